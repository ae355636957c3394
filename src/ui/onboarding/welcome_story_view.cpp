/*
 * Shows the welcome story one page at a time: artwork, chips, title and message between a top bar
 * and a control bar. The library view model holds the current page; buttons and keys only ask it
 * to move, and its stage signal brings the view up to date through updatePage(), updateTexts() and
 * layoutParts(). The title's and message's accessible names keep their whole texts, which
 * layoutParts() measures and fits, so they must be set before it runs. An open modal blocks both
 * the keys and the buttons' actions.
 */
#include "ui/onboarding/welcome_story_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "statistics/analytics_event.h"
#include "ui/kit/animated_value.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/balanced_wrap.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/elided_text_box.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/motion.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/onboarding/story_artwork.h"
#include "ui/onboarding/story_chip_row.h"
#include "ui/onboarding/story_continue_button.h"
#include "ui/onboarding/story_pages.h"
#include "ui/onboarding/story_progress_dots.h"
#include "ui/onboarding/story_skip_button.h"
#include "ui/kit/tone_label.h"
#include "ui/vector/brand_lockup.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QShortcut>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// The message's frame: two lines of its text.
constexpr qreal messageFrameHeight = 44;

// Room around the artwork's frame that its composition may draw into.
constexpr qreal artworkOverhangX = 120;
constexpr qreal artworkOverhangY = 80;

// Shows in `label` as many lines of `text` as its box holds, the last one
// cut short when text remains, as a fixed frame around text does.
void fitText(QLabel *label, const QString &text)
{
    // The label needs its final font and geometry before this call, since both decide how many
    // lines fit: a height of 44 with a line spacing of 20 gives two.
    const QFontMetricsF metrics(label->font());
    const int lines = std::max(1, int(label->height() / metrics.lineSpacing()));
    bool isCut = false;
    QStringList shown = ElidedTextBox::elidedLines(text, label->font(), label->width(), lines, &isCut);
    // A text that fits keeps company on its last line: no lone letter.
    if (!isCut)
        shown = ElidedTextBox::elidedLines(text, label->font(),
                                           balancedWrap::bodyWidth(text, label->font(), label->width()), lines);
    TextFitProbe::report(label, text, isCut ? shown.join(QLatin1Char(' ')) : text);
    // The breaks chosen above are written into the text, so the label shows the same lines that
    // were measured.
    label->setText(shown.join(QLatin1Char('\n')));
}

} // namespace

// Derives the column's sizes from the view's size alone. The narrow layout takes 48 more from the
// height than the wide one (374 against 326), which is what its taller title frame needs (96
// against 48). A wide view 600 high gets artwork 274 high; a narrow one 500 high would get 126 and
// is held at 150.
WelcomeStoryView::Metrics WelcomeStoryView::metricsFor(QSizeF size)
{
    Metrics metrics;
    const qreal available = size.width() - 2 * horizontalPadding;
    metrics.isWide = available >= 660;
    metrics.textWidth = metrics.isWide ? 660 : std::min<qreal>(460, available);
    metrics.titleHeight = metrics.isWide ? 48 : 96;
    metrics.artworkWidth = std::min<qreal>(780, available);
    metrics.artworkHeight = std::clamp<qreal>(size.height() - (metrics.isWide ? 326 : 374), 150, 330);
    return metrics;
}

// Tries pixel sizes from 40 down to 30 and takes the first at which the title needs no more lines
// than the frame holds. The returned height is never below the frame's, but grows when the wrapped
// text is taller, so the caller must place what follows by it rather than by the frame.
WelcomeStoryView::TitleFit WelcomeStoryView::fitTitle(const QString &title, qreal width, qreal frameHeight)
{
    constexpr int fullSize = 40;
    constexpr int smallestSize = 30;
    QFont font = kitFont(fullSize, QFont::Bold);
    for (int size = fullSize; size >= smallestSize; --size) {
        font.setPixelSize(size);
        // The half pixel lets a line spacing slightly over the frame still count: 48.3 in a frame
        // of 48 makes one line. The minimum of one covers a frame lower than a single line.
        const int lines = std::max(1, int((frameHeight + 0.5) / QFontMetricsF(font).lineSpacing()));
        if (ElidedTextBox::linesNeeded(title, font, width) <= lines)
            return {font, std::max(frameHeight, ElidedTextBox::wrappedHeight(title, font, width))};
    }
    // Too long even at the smallest size: more lines, each word whole
    // where it fits the width and broken where it alone does not.
    return {font, std::max(frameHeight, ElidedTextBox::wrappedHeight(title, font, width))};
}

WelcomeStoryView::WelcomeStoryView(LibraryViewModel &library, QWidget *parent, StoryScreenshots *screenshots)
    : QWidget(parent), library_(library)
{
    setFocusPolicy(Qt::StrongFocus);
    setPrefersDefaultFocus(this);

    artwork_ = new StoryArtwork(page(), screenshots, this);
    lockup_ = new BrandLockup(18, this);
    skip_ = new StorySkipButton(this);
    chips_ = new StoryChipRow(this);
    title_ = new BalancedTitleLabel(kitFont(40, QFont::Bold), ToneLabel::Tone::primary, this);
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    markAsHeading(title_);
    message_ = new ToneLabel(kitFont(16), ToneLabel::Tone::secondary, this);
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    back_ = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, 44}, this);
    // The buttons take no focus, so clicking one leaves the keyboard with the view, where the
    // shortcuts work.
    back_->setFocusPolicy(Qt::NoFocus);
    continue_ = new StoryContinueButton(this);
    continue_->setFocusPolicy(Qt::NoFocus);
    dots_ = new StoryProgressDots(pageCount, this);
    // The artwork's widget reaches beyond its frame on all sides, so it has to lie beneath the
    // chips, texts and bars it overlaps.
    artwork_->lower();

    // The chips, title and message fade in after a page change.
    columnFade_ = new AnimatedValue(1, this);
    QWidget *column[] = {chips_, title_, message_};
    for (int i = 0; i < 3; ++i) {
        fades_[i] = new QGraphicsOpacityEffect(column[i]);
        fades_[i]->setEnabled(false);
        // The widget takes ownership of its effect; fades_ only points to it.
        column[i]->setGraphicsEffect(fades_[i]);
    }
    connect(columnFade_, &AnimatedValue::valueChanged, this, &WelcomeStoryView::applyColumnOpacity);

    connect(continue_, &QAbstractButton::clicked, this, &WelcomeStoryView::advance);
    connect(back_, &QAbstractButton::clicked, this, &WelcomeStoryView::goBack);
    connect(skip_, &QAbstractButton::clicked, this, &WelcomeStoryView::skip);
    const auto bind = [this](const QKeySequence &keys, void (WelcomeStoryView::*action)()) {
        auto *shortcut = new QShortcut(keys, this);
        // The shortcuts fire only while this view or a child of it has the focus, which is why
        // showEvent() takes it.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
        shortcuts_.push_back(shortcut);
    };
    // Return and the keypad's Enter are separate keys in Qt, so each needs its own shortcut.
    bind(QKeySequence(Qt::Key_Return), &WelcomeStoryView::advance);
    bind(QKeySequence(Qt::Key_Enter), &WelcomeStoryView::advance);
    bind(QKeySequence(Qt::Key_Right), &WelcomeStoryView::advance);
    bind(QKeySequence(Qt::Key_Left), &WelcomeStoryView::goBack);
    bind(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), &WelcomeStoryView::goBack);
    bind(QKeySequence(Qt::Key_Escape), &WelcomeStoryView::skip);

    connect(&library_, &LibraryViewModel::onboardingStageChanged, this, &WelcomeStoryView::updatePage);
    // While a modal lies over the story its keys are off altogether, so Esc
    // and Return reach the modal rather than being taken here.
    connect(&library_, &LibraryViewModel::activeModalChanged, this, &WelcomeStoryView::updateShortcuts);
    // No signal comes for a modal or page that is already there, so both states are read once
    // here.
    updateShortcuts();
    updatePage();
}

// Gives 0 when the stage carries no page, so 0 alone does not prove that the story is showing;
// skip() asks isStory() for that.
int WelcomeStoryView::page() const
{
    return library_.onboardingStage().page().value_or(0);
}

bool WelcomeStoryView::acceptsKeys() const
{
    // A modal over the screen (the settings panel) owns the keyboard.
    return !library_.activeModal().has_value();
}

// Clicks and keys both end here. The view does not change its own page: that follows when the
// library signals the new stage.
void WelcomeStoryView::advance()
{
    if (acceptsKeys())
        library_.advanceStory();
}

void WelcomeStoryView::goBack()
{
    // The Left key stays bound on the first page, where the Back button is hidden, so the page is
    // checked here too.
    if (acceptsKeys() && page() > 0)
        library_.goBackInStory();
}

void WelcomeStoryView::skip()
{
    // Outside the story nothing is tracked or finished, so a late key or click does not count as a
    // skip.
    if (!acceptsKeys() || !library_.onboardingStage().isStory())
        return;
    library_.analytics().track(AnalyticsEvent::onboardingProgressed(OnboardingStep::storySkipped), 1);
    library_.finishStory();
}

void WelcomeStoryView::updateShortcuts()
{
    const bool enabled = acceptsKeys();
    for (QShortcut *shortcut : shortcuts_)
        shortcut->setEnabled(enabled);
}

qreal WelcomeStoryView::columnOpacity() const
{
    return columnFade_->value();
}

void WelcomeStoryView::applyColumnOpacity()
{
    const qreal opacity = columnFade_->value();
    for (QGraphicsOpacityEffect *fade : fades_) {
        // At full opacity the effects are switched off, so the widgets paint directly and pay for
        // an effect only during a fade.
        fade->setEnabled(opacity < 1);
        fade->setOpacity(opacity);
    }
}

// Brings the view to the library's page. A stage signal that leaves the page as it was returns
// early, so it neither restarts the fade nor lays the view out again.
void WelcomeStoryView::updatePage()
{
    const int current = page();
    if (current == shownPage_)
        return;
    // A negative shownPage_ means that no page has been shown yet, so the first one appears
    // without a fade.
    const bool isChange = shownPage_ >= 0;
    shownPage_ = current;
    artwork_->setStep(current);
    dots_->setCurrent(current);
    // Back keeps its place but is gone on the first page.
    back_->setEnabled(current > 0);
    back_->setVisible(current > 0);
    updateTexts();
    if (isChange && !Motion::reduceMotion()) {
        // The new texts are already in place, so the old ones vanish at once and only the new ones
        // fade in. With reduced motion they are simply replaced.
        columnFade_->jumpTo(0);
        columnFade_->animateTo(1, Motion::panel());
    }
}

void WelcomeStoryView::updateTexts()
{
    const QList<StoryPage> pages = storyPages();
    // The index is held to the last page in the list, should the library's page lie beyond it.
    const StoryPage &shown = pages[std::min<int>(page(), pages.size() - 1)];
    chips_->setChips(shown.chips);
    // The labels may show broken or cut lines, so the whole texts are kept as accessible names,
    // for assistive technology and for layoutParts() to measure.
    title_->setAccessibleName(shown.title);
    message_->setAccessibleName(shown.message);
    skip_->setText(localize(QStringLiteral("Skip")));
    skip_->adjustSize();
    back_->setText(localize(QStringLiteral("Back")));
    continue_->setLabel(localize(QStringLiteral("Continue")));
    setAccessibleName(localize(QStringLiteral("Welcome to Glimora Pro, step %lld of %lld"),
                               {qlonglong(page() + 1), qlonglong(pageCount)}));
    // New texts can change the title's size, the message's height and the buttons' widths, so
    // everything is placed again.
    layoutParts();
}

// Places every part by hand, since the view has no layout object. It works from the current size
// and the accessible names, and can be called again at any time after the constructor has made the
// parts.
void WelcomeStoryView::layoutParts()
{
    const Metrics metrics = metricsFor(size());
    const qreal left = horizontalPadding;
    const qreal right = width() - horizontalPadding;

    // Top bar.
    const QSize lockup = lockup_->sizeHint();
    lockup_->setGeometry(int(left), verticalPadding + (topBarHeight - lockup.height()) / 2, lockup.width(), lockup.height());
    const QSize skip = skip_->sizeHint();
    skip_->setGeometry(int(right) - skip.width(), verticalPadding + (topBarHeight - skip.height()) / 2, skip.width(),
                       skip.height());

    // Control bar.
    const int barTop = height() - verticalPadding - controlBarHeight;
    back_->setGeometry(int(left), barTop, backWidth, controlBarHeight);
    continue_->setGeometry(int(right) - continueWidth, barTop, continueWidth, controlBarHeight);
    const QSize dots = dots_->sizeHint();
    dots_->move((width() - dots.width()) / 2, barTop + (controlBarHeight - dots.height()) / 2);

    // The story column, centred between the two bars.
    const qreal columnTop = verticalPadding + topBarHeight;
    const TitleFit title = fitTitle(title_->accessibleName(), metrics.textWidth, metrics.titleHeight);
    // The message's frame holds two lines; a language that needs more
    // lines gets them rather than losing its end.
    const qreal messageHeight = std::max<qreal>(
        messageFrameHeight, std::ceil(QFontMetricsF(message_->font())
                                          .boundingRect(QRectF(0, 0, metrics.textWidth, 1e6), Qt::TextWordWrap,
                                                        message_->accessibleName())
                                          .height()));
    // The gaps of 24, 22 and 8 are the ones y steps over below, and the last 16 stays empty under
    // the message. A gap changed in one place must change in the other, or the column is no longer
    // centred.
    const qreal contentHeight = metrics.artworkHeight + 24 + StoryChipRow::rowHeight + 22 + title.height + 8
                                + messageHeight + 16;
    // Half of the spare height goes above the column: 600 of room for 520 of content leaves 40.
    // Content taller than the room starts right under the top bar and runs down instead of up into
    // it.
    qreal y = columnTop + std::max<qreal>(0, (barTop - columnTop - contentHeight) / 2);
    const qreal centreX = width() / 2.0;
    artworkFrame_ = QRectF(centreX - metrics.artworkWidth / 2, y, metrics.artworkWidth, metrics.artworkHeight);
    // artworkFrame_ keeps the frame without the overhang, while the widget gets it: a frame of 780
    // by 330 makes a widget of 1020 by 490. toAlignedRect() rounds outwards, so no edge of it is
    // lost.
    artwork_->setGeometry(artworkFrame_.adjusted(-artworkOverhangX, -artworkOverhangY, artworkOverhangX, artworkOverhangY)
                              .toAlignedRect());
    y += metrics.artworkHeight + 24;
    chips_->setGeometry(QRectF(left, y, right - left, StoryChipRow::rowHeight).toRect());
    y += StoryChipRow::rowHeight + 22;
    // The font and width must be the ones fitTitle() measured with, or the title could wrap into
    // more lines than its height allows.
    title_->setFont(title.font);
    title_->setText(title_->accessibleName());
    title_->setGeometry(QRectF(centreX - metrics.textWidth / 2, y, metrics.textWidth, title.height).toRect());
    y += title.height + 8;
    message_->setGeometry(QRectF(centreX - metrics.textWidth / 2, y, metrics.textWidth, messageHeight).toRect());
    // Comes after setGeometry(), because the fit reads the label's width and height.
    fitText(message_, message_->accessibleName());
}

void WelcomeStoryView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void WelcomeStoryView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The arrow keys reach the screen without a click first.
    setFocus(Qt::OtherFocusReason);
}

void WelcomeStoryView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Calls updateTexts() directly, as updatePage() would return early with the page unchanged.
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

} // namespace glimora
