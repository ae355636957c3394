/*
 * Lays out a consent question whose two buttons and Escape all end in choose(), which records the
 * answer, clears the model's ask flag and then signals the host. Widgets are made with empty
 * texts; applyTexts() and applyColours() complete them at the end of construction and again when a
 * language or palette change arrives. The address behind the link is looked up twice: once to
 * decide whether the link shows, and again on each click.
 */
#include "app/dialogs/usage_statistics_prompt.h"

#include "app/text_link_button.h"
#include "foundation/bundle_info.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "model/capture_file_inspection.h"
#include "statistics/analytics.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace glimora {

namespace {

QLabel *wrappingLabel(qreal size, QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(kitFont(size, weight));
    return label;
}

// Changes only the WindowText role in a copy of the label's palette, so the other roles stay as
// they were.
void setTextColour(QLabel *label, const DynamicColor &colour, EffectiveAppearance appearance)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour.resolved(appearance));
    label->setPalette(colours);
}

} // namespace

UsageStatisticsPrompt::UsageStatisticsPrompt(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
    , title_(new BalancedTitleLabel(kitFont(titleSize, QFont::DemiBold), ToneLabel::Tone::primary))
    , message_(wrappingLabel(messageSize))
    , note_(wrappingLabel(noteSize))
    , notNow_(new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, buttonHeight}))
    , share_(new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, buttonHeight}))
    , link_(new TextLinkButton(QString(), linkSize, QFont::Normal))
{
    setFixedWidth(promptWidth);
    markAsHeading(title_);
    // The note's own top margin adds to the layout spacing: 8 + 2 puts 10 pixels between message
    // and note, against 8 between title and message.
    note_->setContentsMargins(0, noteExtraSpacing, 0, 0);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(sectionSpacing);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    texts->addWidget(title_);
    texts->addWidget(message_);
    texts->addWidget(note_);
    // The labels have no parent until this point: attaching the nested layout to the column hands
    // them to the prompt, which then owns them.
    column->addLayout(texts);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(buttonSpacing);
    buttons->addWidget(notNow_);
    buttons->addWidget(share_);
    column->addLayout(buttons);

    // Left alignment keeps the link at its own width; without it the clickable area would stretch
    // across the column.
    column->addWidget(link_, 0, Qt::AlignLeft);
    const auto page = statisticsPageURL();
    // Without a page to open the link would lead nowhere.
    link_->setVisible(page.has_value());

    connect(notNow_, &QAbstractButton::clicked, this, [this] { choose(false); });
    connect(share_, &QAbstractButton::clicked, this, [this] { choose(true); });
    connect(link_, &QAbstractButton::clicked, this, [] {
        if (const auto page = statisticsPageURL())
            QDesktopServices::openUrl(*page);
    });
    // Escape answers "Not now" itself, before a dialog hosting the prompt
    // could treat it as closing the sheet without an answer.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits the shortcut to times when the focus is in the prompt or one of its children. The
    // default context would take Escape from the whole host window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { choose(false); });

    applyTexts();
    applyColours();
}

std::optional<QUrl> UsageStatisticsPrompt::statisticsPageURL()
{
    // Trimmed first, so blanks around the configured address do not reach the web-address test or
    // the strict parser.
    const QString address = BundleInfo::privacyURL().trimmed();
    if (!CaptureFileInspection::isWebURL(address))
        return std::nullopt;
    // Strict mode does not repair a malformed address, as QUrl's default tolerant parsing would.
    return QUrl(address, QUrl::StrictMode);
}

// Every answer comes through here, and the order matters: the consent and the cleared flag are
// stored before the signal goes out, so a host that reacts at once finds both in place. Nothing in
// the prompt is used after the signal.
void UsageStatisticsPrompt::choose(bool granted)
{
    library_.analytics().setUsageGranted(granted);
    library_.setShouldAskAboutUsageStatistics(false);
    Q_EMIT dismissRequested();
}

QAbstractButton *UsageStatisticsPrompt::notNowButton() const
{
    return notNow_;
}

QAbstractButton *UsageStatisticsPrompt::shareButton() const
{
    return share_;
}

QAbstractButton *UsageStatisticsPrompt::whatsSharedLink() const
{
    return link_;
}

void UsageStatisticsPrompt::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void UsageStatisticsPrompt::keyPressEvent(QKeyEvent *event)
{
    // Escape reaching the prompt without the shortcut (its window is not the
    // active one) still answers "Not now".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returning without the base handler matters: QWidget ignores keys it does not use, which
        // would pass Escape on to the host. Escape with a modifier is not an answer and does take
        // that way.
        event->accept();
        choose(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void UsageStatisticsPrompt::applyTexts()
{
    title_->setText(localize(QStringLiteral("Help make Glimora better")));
    message_->setText(localize(QStringLiteral(
        "Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.")));
    note_->setText(localize(QStringLiteral("Optional. You can change this anytime.")));
    notNow_->setText(localize(QStringLiteral("Not now")));
    share_->setText(localize(QStringLiteral("Share statistics")));
    link_->setText(localize(QStringLiteral("What’s shared?")));
    // The new text may need another width, so the layout is told to ask for the size hint again.
    link_->updateGeometry();
}

// The title is left out, having been given its tone at construction. Setting the labels' palettes
// sends the change event to them and not to the prompt, so this does not call itself again through
// changeEvent().
void UsageStatisticsPrompt::applyColours()
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    setTextColour(message_, SystemColors::secondaryLabel(), appearance);
    setTextColour(note_, SystemColors::tertiaryLabel(), appearance);
}

} // namespace glimora
