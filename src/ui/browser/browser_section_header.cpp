/*
 * Builds and repaints the strip above a browser section from the library's sidebar selection. The
 * constructor lays out the parts that stay (title, optional subtitle, hidden status) and ends in
 * refresh(), which reads the selection again and adds or drops the parts that come and go: icon
 * chip, back button and action button. Each of these has a stored key and is rebuilt only when its
 * key differs, so repeated refreshes leave unchanged widgets alone. paintEvent() draws from the
 * container context that the last refresh() stored.
 */
#include "ui/browser/browser_section_header.h"

#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "ui/browser/browser_back_button.h"
#include "ui/browser/fit_or_nothing_label.h"
#include "ui/browser/opacity_reveal.h"
#include "ui/kit/container_icon_chip.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/tone_label.h"
#include "ui/kit/motion.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace glimora {

namespace {

// A function-local static, built on first use and then shared by all headers.
const MotionCurve &statusFade()
{
    static const MotionCurve curve{QEasingCurve(QEasingCurve::OutQuad), 200};
    return curve;
}

} // namespace

BrowserSectionHeader::BrowserSectionHeader(LibraryViewModel &library, bool showsSubtitle, QWidget *parent)
    : QWidget(parent), library_(library), showsSubtitle_(showsSubtitle)
{
    // The height follows the content; only the width grows with the column.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(horizontalPadding), int(topPadding), int(horizontalPadding), 0);
    row->setSpacing(16);

    titleRow_ = new QHBoxLayout;
    titleRow_->setSpacing(12);
    titleColumn_ = new QVBoxLayout;
    titleColumn_->setSpacing(1);
    // A title longer than the header is cut short with an ellipsis.
    title_ = new ElidedLabel;
    title_->setFont(kitFont(titleSize, QFont::Bold));
    // Ignoring the title's own width lets the header shrink below it; otherwise a long title would
    // set a minimum width for the whole header.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    markAsHeading(title_);
    titleColumn_->addWidget(title_);
    if (showsSubtitle_) {
        subtitle_ = new FitOrNothingLabel;
        titleColumn_->addWidget(subtitle_);
    }
    titleRow_->addLayout(titleColumn_, 1);
    // The title row takes all spare width, which pushes the status and the action button to the
    // trailing end.
    row->addLayout(titleRow_, 1);

    // Secondary text in whatever appearance is shown.
    status_ = new ToneLabel(kitFont(statusSize), ToneLabel::Tone::secondary);
    status_->hide();
    row->addWidget(status_, 0, Qt::AlignVCenter);
    // Fills in the title and container at once, without an action until the owner passes one.
    refresh();
}

// Safe to repeat with unchanged input, when chip, back button and action button stay the same
// objects. Leaving out `action` removes the action button and the status text.
void BrowserSectionHeader::refresh(const std::optional<SectionAction> &action)
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    context_ = BrowserPipeline::containerContext(library_);

    // The icon chip, rebuilt only when the container or its look changes.
    const QString chipKey = context_ ? context_->key + QLatin1Char('|') + QString::number(int(context_->icon)) + QLatin1Char('|')
                                           + QString::number(int(context_->accent))
                                     : QString();
    // The key joins container, icon and accent, so a container that only changes its accent from 2
    // to 3 gets a new chip, while a renamed one with the same key keeps it. Without a container
    // the key is empty.
    if (chipKey != chipKey_) {
        chipKey_ = chipKey;
        // Deleting the widget also takes it out of the layout and sets the QPointer to null, so
        // iconChip() gives null when no new chip follows.
        delete chip_;
        if (context_) {
            chip_ = new ContainerIconChip(context_->icon, accentColor(context_->accent), chipSize);
            chip_->setFixedSize(int(chipSize), int(chipSize));
            // Index 0 puts the chip before the title column, which the constructor has already
            // added.
            titleRow_->insertWidget(0, chip_, 0, Qt::AlignVCenter);
            chip_->show();
        }
    }

    const std::optional<BrowserPipeline::BackTarget> target = BrowserPipeline::backTarget(library_);
    const QString backKey = target ? target->title : QString();
    // The second test covers what the title alone can't tell: an empty key stands both for no
    // target and for a target with an empty title.
    if (backKey != backKey_ || bool(target) != bool(back_)) {
        backKey_ = backKey;
        delete back_;
        if (target) {
            const SidebarItem destination = target->destination;
            // The destination is captured by value, because `target` ends with this call while the
            // button lives on.
            back_ = new BrowserBackButton(target->title, [this, destination] { library_.setSidebarSelection(destination); });
            titleColumn_->insertWidget(0, back_, 0, Qt::AlignLeft);
            back_->show();
        }
    }

    title_->setText(library_.sidebarTitle(selection));
    if (subtitle_)
        subtitle_->setText(library_.sidebarSubtitle(selection));

    // The action: the status fades when its text changes.
    const QString status = action && action->status ? *action->status : QString();
    // Comparing with the label's own text keeps a refresh with the same status from starting the
    // fade again. An empty status hides the label without a fade.
    if (status != status_->text()) {
        status_->setText(status);
        status_->setVisible(!status.isEmpty());
        if (!status.isEmpty())
            fadeIn(status_, statusFade());
    }
    // The busy flag and the callback are left out of the key on purpose of keeping the button: an
    // action that turns busy updates the button below instead of replacing it.
    const QString actionKey = action ? action->title + QLatin1Char('|') + action->help + QLatin1Char('|')
                                           + QString::number(int(action->icon))
                                     : QString();
    if (actionKey != actionKey_) {
        actionKey_ = actionKey;
        delete actionButton_;
        if (action) {
            actionButton_ = new SidebarAddButton(action->icon, action->title, action->help, action->isBusy,
                                                 [this] {
                                                     // The button calls whatever perform_ holds at the
                                                     // time of the click, so a button kept over several
                                                     // refreshes still runs the newest callback.
                                                     if (perform_ && actionButton_ && actionButton_->isEnabled())
                                                         perform_();
                                                 });
            // The cast holds because the constructor installs a QHBoxLayout. Appending places the
            // button after the status.
            static_cast<QHBoxLayout *>(layout())->addWidget(actionButton_, 0, Qt::AlignVCenter);
            actionButton_->show();
        }
    }
    if (action && actionButton_) {
        perform_ = action->perform;
        actionButton_->setBusy(action->isBusy);
        actionButton_->setEnabled(!action->isBusy);
    } else {
        // Dropping the callback also releases whatever it captured.
        perform_ = nullptr;
    }
    // The wash depends on context_, which can change without any child widget changing, so a
    // repaint is asked for here.
    update();
}

// The pointer is good only until a refresh() changes the chip's key, so callers should ask again
// rather than keep it.
ContainerIconChip *BrowserSectionHeader::iconChip() const
{
    return chip_;
}

BrowserBackButton *BrowserSectionHeader::backButton() const
{
    return back_;
}

SidebarAddButton *BrowserSectionHeader::actionButton() const
{
    return actionButton_;
}

QString BrowserSectionHeader::titleText() const
{
    return title_->text();
}

QString BrowserSectionHeader::statusText() const
{
    return status_->isVisible() || !status_->text().isEmpty() ? status_->text() : QString();
}

// The accent is resolved against the current palette on each call, so the wash follows a change of
// appearance without a refresh().
QColor BrowserSectionHeader::shellAccent() const
{
    return context_ ? accentColor(context_->accent).resolved(Palette::appearanceOf(palette())) : QColor();
}

QRectF BrowserSectionHeader::iconFrame() const
{
    return chip_ ? QRectF(chip_->geometry()) : QRectF();
}

// The title label fills its column, so its geometry is cut down to the text plus 2. In a label 400
// wide, a text of 120 gives 122; in one only 90 wide the frame stays at 90.
QRectF BrowserSectionHeader::titleFrame() const
{
    const QFontMetricsF metrics(title_->font());
    QRectF frame(title_->geometry());
    frame.setWidth(std::min(frame.width(), metrics.horizontalAdvance(title_->text()) + 2));
    return frame;
}

void BrowserSectionHeader::paintEvent(QPaintEvent *)
{
    if (!context_)
        return;
    // The container's shell: its accent washing out towards the bottom.
    QPainter painter(this);
    const QColor accent = shellAccent();
    QLinearGradient gradient(0, 0, 0, height());
    QColor top = accent;
    top.setAlphaF(shellOpacity);
    // Both ends share one colour and differ only in alpha, from 0.13 at the top to 0 at the
    // bottom, so about 0.065 is left at half height.
    QColor bottom = accent;
    bottom.setAlphaF(0);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect(), gradient);
}

} // namespace glimora
