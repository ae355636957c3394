/*
 * Sets an icon beside a title and a message, and keeps the title cut in the middle to the width it
 * has. title_ holds the whole localized title while titleLabel_ may show a shortened one, so each
 * fit starts again from title_ and a wider card gets its lost letters back. A language change
 * reloads both texts; a resize only fits the title again.
 */
#include "ui/onboarding/suggested_folder_card.h"

#include "foundation/localization.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/onboarding/symbol_glyph.h"
#include "ui/kit/tone_label.h"
#include "ui/vector/decorative_accessibility.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace glimora {

SuggestedFolderCard::SuggestedFolderCard(QWidget *parent) : OnboardingCardBackground(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(new SymbolGlyph(QStringLiteral("folder.fill"), 24,
                                   [](EffectiveAppearance appearance) { return Palette::folderBlue().resolved(appearance); }),
                   0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    titleLabel_ = new ToneLabel(kitFont(15, QFont::Medium), ToneLabel::Tone::primary);
    // With Ignored the layout disregards the label's size hint, so a long title cannot force the
    // card wider, and the cut text does not feed back into the width it is cut to.
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    titleLabel_->setMinimumWidth(0);
    message_ = new BalancedTitleLabel(kitFont(12), ToneLabel::Tone::secondary, nullptr, balancedWrap::Wrap::body);
    texts->addWidget(titleLabel_);
    texts->addWidget(message_);
    row->addLayout(texts, 1);
    // Assistive technology reads the card as one element.
    hideFromAccessibility(titleLabel_);
    hideFromAccessibility(message_);
    updateTexts();
}

QString SuggestedFolderCard::shownTitle() const
{
    return titleLabel_->text();
}

void SuggestedFolderCard::fitTitle()
{
    const int available = std::max(titleLabel_->width(), 0);
    titleLabel_->setText(elidedText(titleLabel_->fontMetrics(), title_, Qt::ElideMiddle, available, this));
}

void SuggestedFolderCard::updateTexts()
{
    title_ = localize(QStringLiteral("Downloads / Glimora"));
    titleLabel_->setText(title_);
    message_->setText(localize(QStringLiteral("Where the Chrome extension usually saves. Choose it below, or pick another folder.")));
    // Both labels are hidden from assistive technology, so the card's name carries their texts,
    // with the whole title_ rather than the label's possibly cut one.
    setAccessibleName(title_ + QStringLiteral(", ") + message_->text());
    fitTitle();
}

void SuggestedFolderCard::resizeEvent(QResizeEvent *event)
{
    OnboardingCardBackground::resizeEvent(event);
    // The layout has placed the title by now; cut it to the width it got.
    layout()->activate();
    fitTitle();
}

void SuggestedFolderCard::changeEvent(QEvent *event)
{
    OnboardingCardBackground::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

} // namespace glimora
