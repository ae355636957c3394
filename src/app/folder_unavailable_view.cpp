/*
 * Shows a centred column of symbol, title, reason, path and two buttons for a library folder that
 * cannot be opened, and turns the buttons into calls on the library model. The model's reason and
 * path signals and a language change all lead to updateTexts(), which reads the current values
 * from the model instead of relying on the signal. updateColours() does the like for the palette.
 * The view does not hide or close itself; it only passes the choice on.
 */
#include "app/folder_unavailable_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/default_action.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/vector_image.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace glimora {

namespace {

// A folder with a question-mark badge at its lower right, in the secondary
// label colour: the desktop's "folder.badge.questionmark".
class FolderQuestionSymbol : public QWidget {
public:
    explicit FolderQuestionSymbol(QWidget *parent = nullptr) : QWidget(parent)
    {
        // At 56 by 48 pixels the widget is 8 wider than the folder's square, which gives the badge
        // room to stick out on the right.
        setFixedSize(FolderUnavailableView::symbolSize + 8, FolderUnavailableView::symbolSize);
        // Clicks on the symbol fall through to the view, which takes the focus on a click.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
        const qreal side = FolderUnavailableView::symbolSize;
        VectorImage::paint(painter, QRectF(0, 0, side, side), QStringLiteral("ph-folder"), true, colour);

        // The badge: a filled disc cut out of the folder by a ring of the
        // background, holding a question mark in the background colour.
        const qreal badge = side * 0.46;
        // With side 48 the badge measures 22.08, so the disc starts at x 32.92 and y 24.92 and
        // ends at x 55, one pixel inside the widget and 7 beyond the folder's square.
        const QRectF disc(width() - badge - 1, height() - badge - 1, badge, badge);
        const QColor background = palette().color(QPalette::Window);
        // The pen straddles the outline: 1.5 pixels of the ring cover the folder and 1.5 cut into
        // the disc, leaving about 19 pixels of its diameter filled.
        painter.setPen(QPen(background, 3));
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        // Rounded to whole pixels: 22.08 * 0.72 is about 15.9, so the question mark is set at 16.
        QFont font = kitFont(qRound(badge * 0.72), QFont::Bold);
        painter.setFont(font);
        painter.setPen(background);
        painter.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
    }
};

} // namespace

FolderUnavailableView::FolderUnavailableView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(40, 40, 40, 40);
    // No automatic spacing, so the gaps in this column are just the 14, 8 and 20 added by hand
    // below.
    column->setSpacing(0);
    // Shares the spare height equally with the stretch at the end, which keeps the block centred
    // vertically; the two stretches in the button row do the same horizontally.
    column->addStretch(1);

    auto *symbol = new FolderQuestionSymbol;
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    column->addSpacing(14);

    title_ = new QLabel;
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setFont(kitFont(20, QFont::Bold));
    column->addWidget(title_);
    column->addSpacing(8);

    // The description: the reason, then (when known) the path, 8 apart.
    auto *description = new QVBoxLayout;
    description->setSpacing(descriptionSpacing);
    reason_ = new QLabel;
    reason_->setTextFormat(Qt::PlainText);
    reason_->setAlignment(Qt::AlignHCenter);
    reason_->setWordWrap(true);
    reason_->setFont(kitFont(13));
    description->addWidget(reason_);
    path_ = new QLabel;
    path_->setObjectName(QStringLiteral("unavailablePath"));
    path_->setTextFormat(Qt::PlainText);
    path_->setAlignment(Qt::AlignHCenter);
    path_->setWordWrap(true);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    path_->setCursor(Qt::IBeamCursor);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Sets the size in pixels, replacing the system font's own size and keeping only its
    // fixed-width face.
    mono.setPixelSize(12);
    path_->setFont(mono);
    description->addWidget(path_);
    column->addLayout(description);
    column->addSpacing(20);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addStretch(1);
    tryAgain_ = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, 32});
    reconnect_ = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, 32});
    actions->addWidget(tryAgain_);
    actions->addWidget(reconnect_);
    actions->addStretch(1);
    column->addLayout(actions);
    column->addStretch(1);

    connect(tryAgain_, &QAbstractButton::clicked, this, &FolderUnavailableView::tryAgain);
    connect(reconnect_, &QAbstractButton::clicked, this, &FolderUnavailableView::reconnect);
    // "Reconnect Glimora Folder" is the default action: Return and Enter
    // choose it while the focus is on this screen.
    new DefaultAction(this, [this] { reconnect(); });
    // The default action needs the focus on this screen, and a click on its empty area brings it
    // back here. Tab does not stop on the view itself.
    setFocusPolicy(Qt::ClickFocus);
    setPrefersDefaultFocus(this);

    connect(&library_, &LibraryViewModel::unavailableReasonChanged, this, &FolderUnavailableView::updateTexts);
    connect(&library_, &LibraryViewModel::unavailablePathChanged, this, &FolderUnavailableView::updateTexts);
    // The signals report only later changes, so the values the model already holds are read once
    // here.
    updateTexts();
    updateColours();
}

void FolderUnavailableView::tryAgain()
{
    // Routing is entered with the phase at launching. When the phase is there already the setter
    // is skipped, but routing still runs.
    if (library_.phase() != LibraryViewModel::Phase::launching)
        library_.setPhase(LibraryViewModel::Phase::launching);
    library_.routeAfterLaunch();
}

// Shared by the button and the default action, so click and Return take the same path.
void FolderUnavailableView::reconnect()
{
    library_.chooseLibraryFolder();
}

void FolderUnavailableView::updateTexts()
{
    title_->setText(localize(QStringLiteral("Glimora folder unavailable")));
    // The reason comes from the model already worded, and the fallback is
    // plain text as well: neither is looked up in the string tables.
    const std::optional<QString> &reason = library_.unavailableReason();
    reason_->setText(reason.value_or(QStringLiteral("The Glimora folder can’t be opened.")));
    const std::optional<QString> &path = library_.unavailablePath();
    path_->setText(path.value_or(QString()));
    // A hidden label takes no room in the layout, and the 8 pixels above it go as well, so without
    // a path the buttons move up under the reason.
    path_->setVisible(path.has_value());
    tryAgain_->setText(localize(QStringLiteral("Try Again")));
    reconnect_->setText(localize(QStringLiteral("Reconnect Glimora Folder")));
}

// The title keeps its inherited colour, and the symbol needs no call from here because it resolves
// its colours at each paint. Each label's palette is copied and changed in one role, which leaves
// the rest alone.
void FolderUnavailableView::updateColours()
{
    const QColor secondary = SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
    for (QLabel *label : {reason_, path_}) {
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::WindowText, secondary);
        label->setPalette(labelPalette);
    }
}

void FolderUnavailableView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
    else if (event->type() == QEvent::PaletteChange)
        updateColours();
}

} // namespace glimora
