#include "ui/onboarding/onboarding_view.h"

#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "ui/kit/default_action.h"
#include "ui/kit/default_focus.h"
#include "ui/onboarding/finder_illustration.h"
#include "ui/onboarding/onboarding_illustration.h"
#include "ui/onboarding/onboarding_intro.h"
#include "ui/onboarding/onboarding_privacy_notes.h"
#include "ui/onboarding/onboarding_sidebar.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

namespace glimora {

namespace {

// The illustration keeps room for its window's glow on its sides and top;
// the spacings around it give that room back.
constexpr int glowMargin = FinderIllustration::margin;
constexpr int wideSpacing = 56 - glowMargin;
constexpr int stackedSpacing = 40 - glowMargin;
constexpr int wideIntroWidth = 430;
constexpr int stackedIntroWidth = 460;

} // namespace

OnboardingView::OnboardingView(LibraryViewModel &library, QWidget *parent) : QWidget(parent), library_(library)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sidebar_ = new OnboardingSidebar(library_);
    row->addWidget(sidebar_);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    row->addLayout(column, 1);

    // The scrolling part: the arrangement centred in at least the visible
    // height, so short content sits in the middle and long content scrolls.
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    // A container: Tab goes to the controls inside it, never to the area itself.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    auto *pageRows = new QVBoxLayout(page);
    pageRows->setContentsMargins(horizontalPadding - glowMargin, verticalPadding - glowMargin, horizontalPadding - glowMargin,
                                 verticalPadding);
    pageRows->addStretch(1);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    arrangement_ = new QWidget;
    arrangement_->setMaximumWidth(contentMaxWidth - 2 * horizontalPadding + 2 * glowMargin);
    arrangementLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, arrangement_);
    arrangementLayout_->setContentsMargins(glowMargin, 0, 0, 0);
    intro_ = new OnboardingIntro(library_);
    illustration_ = new OnboardingIllustration;
    arrangementLayout_->addWidget(intro_);
    arrangementLayout_->addWidget(illustration_);
    centred->addWidget(arrangement_, 100);
    centred->addStretch(1);
    pageRows->addLayout(centred);
    pageRows->addStretch(1);
    scroll_->setWidget(page);
    column->addWidget(scroll_, 1);

    rule_ = new QWidget;
    rule_->setFixedHeight(1);
    auto *ruleRow = new QHBoxLayout;
    ruleRow->setContentsMargins(horizontalPadding, 0, horizontalPadding, 0);
    ruleRow->addWidget(rule_);
    column->addLayout(ruleRow);

    notes_ = new OnboardingPrivacyNotes(library_.analytics().consent().defaults());
    column->addWidget(notes_);

    // "Choose Glimora Folder" is the screen's default action. While a modal
    // (the settings panel) lies over the screen the focus is in the modal,
    // so Return reaches the modal instead.
    new DefaultAction(this, [this] { chooseFolder(); });
    // The screen holds the focus when it appears, so Return reaches its
    // default action at once; Tab visits its controls, not the screen.
    setFocusPolicy(Qt::ClickFocus);
    setPrefersDefaultFocus(this);
    arrange(width() - OnboardingSidebar::columnWidth);
}

void OnboardingView::chooseFolder()
{
    // The screen's keys belong to it only while nothing lies over it.
    if (library_.activeModal())
        return;
    library_.chooseLibraryFolder();
}

void OnboardingView::arrange(int columnWidth)
{
    const bool sideBySide = columnWidth >= sideBySideWidth;
    // The wrapped texts need their height at the width they get: box layouts
    // nested in a scroll area would otherwise squeeze them to one line each.
    const auto fitIntroHeight = [&] {
        const int content = std::min(columnWidth, contentMaxWidth) - 2 * horizontalPadding;
        const int introWidth = sideBySide ? std::min(wideIntroWidth, content - 56 - int(FinderIllustration::windowWidth))
                                          : glowMargin + std::min(stackedIntroWidth, content);
        intro_->setMinimumHeight(intro_->heightForWidth(std::max(introWidth, 1)));
    };
    if (hasArranged_ && sideBySide == isSideBySide_) {
        fitIntroHeight();
        return;
    }
    hasArranged_ = true;
    isSideBySide_ = sideBySide;
    if (sideBySide) {
        arrangementLayout_->setDirection(QBoxLayout::LeftToRight);
        arrangementLayout_->setSpacing(wideSpacing);
        // No horizontal alignment: the intro takes the width up to its maximum.
        arrangementLayout_->setAlignment(intro_, Qt::AlignVCenter);
        arrangementLayout_->setAlignment(illustration_, Qt::AlignHCenter | Qt::AlignVCenter);
        arrangementLayout_->setStretch(0, 1);
        arrangementLayout_->setStretch(1, 0);
    } else {
        arrangementLayout_->setDirection(QBoxLayout::TopToBottom);
        arrangementLayout_->setSpacing(stackedSpacing);
        arrangementLayout_->setAlignment(intro_, Qt::Alignment());
        arrangementLayout_->setAlignment(illustration_, Qt::AlignLeft | Qt::AlignTop);
        arrangementLayout_->setStretch(0, 0);
        arrangementLayout_->setStretch(1, 0);
    }
    // The intro's left edge stays where the padding puts it; the
    // illustration's glow margin is inside its own frame, so when stacked
    // the window lines up with the intro.
    arrangementLayout_->setContentsMargins(sideBySide ? glowMargin : 0, sideBySide ? 0 : glowMargin, 0, 0);
    intro_->setContentsMargins(sideBySide ? 0 : glowMargin, 0, 0, 0);
    intro_->setMaximumWidth((sideBySide ? wideIntroWidth : stackedIntroWidth + glowMargin));
    fitIntroHeight();
    arrangementLayout_->invalidate();
}

void OnboardingView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width() - OnboardingSidebar::columnWidth);
}

void OnboardingView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(rule_->geometry(), Palette::divider().resolved(appearance));
}

} // namespace glimora
