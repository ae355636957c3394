/*
 * Shows a dismissible notice about usage statistics that grows and fades into place. Two model
 * flags decide through isNoticeDue() whether it should be up; followFlags() then animates reveal_
 * towards 1 or 0, and each value passes through applyReveal(), which turns it into height, opacity
 * and, at the end, hiding. The first time the notice is due and visible, a seen mark is written to
 * the defaults of the analytics consent. The buttons act on the model alone and do not touch the
 * animation.
 */
#include "app/statistics_notice_bar.h"

#include "app/text_link_button.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "statistics/analytics_consent.h"
#include "ui/kit/header_icon_button.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {

// The notice's background: the subtle fill with a divider line on top.
class NoticeContent : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        painter.fillRect(rect(), Palette::subtleFill().resolved(appearance));
        painter.fillRect(QRectF(0, 0, width(), 1), Palette::divider().resolved(appearance));
    }
};

class InfoSymbol : public QWidget {
public:
    explicit InfoSymbol(QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedSize(int(StatisticsNoticeBar::symbolSize), int(StatisticsNoticeBar::symbolSize));
        // The symbol adds nothing to the text beside it, so assistive technology skips it.
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SystemSymbol::paint(painter, QRectF(rect()), QStringLiteral("info.circle"),
                            SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

// The label and both buttons take content_ as their parent, so it has to be initialised before
// them. Their texts start empty and are filled by applyTexts(). The dismiss button only clears the
// model's flag; the bar closes when followFlags() finds the notice no longer due.
StatisticsNoticeBar::StatisticsNoticeBar(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
    , content_(new NoticeContent(this))
    , text_(new QLabel(content_))
    , openSettings_(new TextLinkButton(QString(), actionSize, QFont::DemiBold, content_))
    , dismiss_(new HeaderIconButton(PhosphorIcon::x, QString(), false, false, HeaderIconButton::Emphasis::toggle,
                                    [this] { library_.setShowsStatisticsNotice(false); }, content_))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setFont(kitFont(textSize));
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *row = new QHBoxLayout(content_);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(partSpacing);
    // Created without a parent; adding it to the row hands it to content_, which then owns it.
    row->addWidget(new InfoSymbol, 0, Qt::AlignVCenter);
    // Only the text has a stretch factor, so it takes the spare width and wraps when there is
    // little, while the buttons stay as they are.
    row->addWidget(text_, 1, Qt::AlignVCenter);
    row->addSpacing(minimumGap);
    row->addWidget(openSettings_, 0, Qt::AlignVCenter);
    row->addWidget(dismiss_, 0, Qt::AlignVCenter);

    // The settings open in the window's modal; the bar stays.
    connect(openSettings_, &QAbstractButton::clicked, this, [this] { library_.openSettings(); });
    connect(&reveal_, &AnimatedValue::valueChanged, this, &StatisticsNoticeBar::applyReveal);
    // The model sets the two flags one after the other; the bar follows once
    // both have settled, so it never comes on screen (and marks the notice
    // seen) in the moment between them.
    for (auto signal : {&LibraryViewModel::showsStatisticsNoticeChanged,
                        &LibraryViewModel::shouldAskAboutUsageStatisticsChanged})
        connect(&library_, signal, this, &StatisticsNoticeBar::followFlags, Qt::QueuedConnection);

    applyTexts();
    applyColours();
    // A bar created while the notice is due is simply there.
    reveal_.jumpTo(isNoticeDue() ? 1 : 0);
    // An explicit hide() also keeps the bar hidden when its parent is shown later.
    if (!isNoticeDue())
        hide();
    // applyTexts() has already applied the value from before the jump, so it is applied again to
    // give the bar its real starting height.
    applyReveal();
}

// A pending question about usage statistics holds the notice back, even if its own flag is set.
bool StatisticsNoticeBar::isNoticeDue() const
{
    return library_.showsStatisticsNotice() && !library_.shouldAskAboutUsageStatistics();
}

QAbstractButton *StatisticsNoticeBar::openSettingsButton() const
{
    return openSettings_;
}

QAbstractButton *StatisticsNoticeBar::dismissButton() const
{
    return dismiss_;
}

int StatisticsNoticeBar::contentHeight() const
{
    QLayout *layout = content_->layout();
    // The wrapped text makes the height depend on the width. Without a width yet, the layout's
    // preferred one stands in.
    const int width = this->width() > 0 ? this->width() : layout->sizeHint().width();
    return layout->hasHeightForWidth() ? layout->heightForWidth(width) : layout->sizeHint().height();
}

QSize StatisticsNoticeBar::sizeHint() const
{
    // Scaled by the reveal so the surrounding layout makes room step by step: a content height of
    // 41 at 0.5 gives 21.
    return {content_->layout()->sizeHint().width(), int(std::ceil(contentHeight() * reveal_.value()))};
}

QSize StatisticsNoticeBar::minimumSizeHint() const
{
    // A minimum width of 0 keeps the notice from limiting how narrow the window can get.
    return {0, sizeHint().height()};
}

void StatisticsNoticeBar::followFlags()
{
    if (isNoticeDue()) {
        // Shown before the animation starts, since a hidden bar would grow unseen.
        show();
        reveal_.animateTo(1, Motion::reveal());
        // A bar caught while still closing is already visible and gets no show event, so the seen
        // mark is tried here as well.
        markSeenIfOnScreen();
    } else {
        // The bar stays visible while it shrinks; applyReveal() hides it once the value reaches 0.
        reveal_.animateTo(0, Motion::reveal());
    }
}

void StatisticsNoticeBar::applyReveal()
{
    const qreal amount = reveal_.value();
    const int full = contentHeight();
    const int height = int(std::ceil(full * amount));
    // Setting the height can bring a resize event, which calls this method again. Skipping an
    // unchanged height ends that loop.
    if (maximumHeight() != height || minimumHeight() != height)
        setFixedHeight(height);
    // The content keeps its full height at the top of the bar, so while the
    // bar grows it appears to rise out of the bottom edge.
    content_->setGeometry(0, 0, width(), full);
    // The effect exists only between the two ends; clearing it deletes it, so a settled bar is
    // painted directly. The next animation finds none and creates a new one.
    if (amount >= 1 || amount <= 0) {
        content_->setGraphicsEffect(nullptr);
    } else {
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(content_->graphicsEffect());
        if (!fade) {
            fade = new QGraphicsOpacityEffect(content_);
            content_->setGraphicsEffect(fade);
        }
        fade->setOpacity(amount);
    }
    // The value alone is not enough: followFlags() shows the bar while the value is still 0, and a
    // resize at that moment would otherwise hide it again.
    if (amount <= 0 && !isNoticeDue())
        hide();
    updateGeometry();
}

void StatisticsNoticeBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width can wrap the text to another number of lines, so the height is worked out again.
    applyReveal();
}

void StatisticsNoticeBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Covers a bar that was due from the start but whose window opens only later.
    markSeenIfOnScreen();
}

void StatisticsNoticeBar::markSeenIfOnScreen()
{
    // Only a notice the user can see counts as seen: not one waiting behind
    // the consent prompt, nor one in a window that is not shown.
    if (!isNoticeDue() || !isVisible())
        return;
    const AnalyticsConsent &consent = library_.analytics().consent();
    // Written only while the mark is missing, so showing the bar again does not store it anew.
    if (!consent.noticeSeen())
        consent.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
}

void StatisticsNoticeBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void StatisticsNoticeBar::applyTexts()
{
    text_->setText(localize(QStringLiteral(
        "Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.")));
    openSettings_->setText(localize(QStringLiteral("Open Settings")));
    openSettings_->updateGeometry();
    dismiss_->setHelp(localize(QStringLiteral("Dismiss")));
    // A translation can need more or fewer lines, which changes the full height.
    applyReveal();
}

void StatisticsNoticeBar::applyColours()
{
    QPalette colours = text_->palette();
    // The appearance is read from the bar, but the colour is set on the label. Setting it on the
    // bar would bring another palette change back to changeEvent().
    colours.setColor(QPalette::WindowText, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    text_->setPalette(colours);
}

} // namespace glimora
