/*
 * Stacks the mock window over a caption card and places both by hand in resizeEvent, while a
 * layout inside the card arranges its contents. The height depends on how the caption text wraps
 * at a fixed width, so a change of text must announce new geometry.
 */
#include "ui/onboarding/onboarding_illustration.h"

#include "foundation/localization.h"
#include "ui/kit/kit_font.h"
#include "ui/onboarding/finder_illustration.h"
#include "ui/onboarding/onboarding_card_background.h"
#include "ui/onboarding/photo_stack_illustration.h"
#include "ui/kit/tone_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace glimora {

namespace {
constexpr int margin = FinderIllustration::margin;
constexpr int windowWidth = int(FinderIllustration::windowWidth);
} // namespace

OnboardingIllustration::OnboardingIllustration(QWidget *parent) : QWidget(parent)
{
    finder_ = new FinderIllustration(this);

    caption_ = new OnboardingCardBackground(this);
    auto *row = new QHBoxLayout(caption_);
    row->setContentsMargins(captionPadding, captionPadding, captionPadding, captionPadding);
    row->setSpacing(captionSpacing);
    row->addWidget(new PhotoStackIllustration, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    captionTitle_ = new ToneLabel(kitFont(15, QFont::DemiBold), ToneLabel::Tone::primary);
    captionText_ = new ToneLabel(kitFont(13), ToneLabel::Tone::secondary);
    captionText_->setWordWrap(true);
    texts->addWidget(captionTitle_);
    texts->addWidget(captionText_);
    row->addLayout(texts, 1);
    caption_->setAccessibleName(QString());

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateTexts();
}

int OnboardingIllustration::captionHeight() const
{
    // The layout's answer includes its own padding and the wrapped text, measured at the width
    // resizeEvent gives the card.
    return caption_->layout()->heightForWidth(windowWidth);
}

int OnboardingIllustration::heightForWidth(int) const
{
    // The offered width is ignored because the card keeps its 560 points and so wraps the same way
    // at any width.
    return sizeHint().height();
}

QSize OnboardingIllustration::sizeHint() const
{
    // The margin appears once in the height: it lies above the window, and nothing is added below
    // the caption.
    return QSize(windowWidth + 2 * margin,
                 margin + int(FinderIllustration::windowHeight) + windowSpacing + captionHeight());
}

QSize OnboardingIllustration::minimumSizeHint() const
{
    return sizeHint();
}

void OnboardingIllustration::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window keeps its exact size, centred in whatever width it is given.
    const int left = (width() - (windowWidth + 2 * margin)) / 2;
    // The finder widget carries its own margin, so it starts at the top while the caption is
    // shifted by that margin to line up with the window. At width 716, left is 50 and the caption
    // starts at 78.
    finder_->move(left, 0);
    caption_->setGeometry(left + margin, margin + int(FinderIllustration::windowHeight) + windowSpacing, windowWidth,
                          captionHeight());
}

void OnboardingIllustration::updateTexts()
{
    captionTitle_->setText(localize(QStringLiteral("Your captures, organised")));
    captionText_->setText(localize(QStringLiteral(
        "The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.")));
    // A translation may wrap to a different number of lines, so the parent layout has to ask for
    // the height again.
    updateGeometry();
}

void OnboardingIllustration::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

} // namespace glimora
