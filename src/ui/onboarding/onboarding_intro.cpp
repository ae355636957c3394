/*
 * Builds a column with the introductory texts, the folder card and the choose button, and passes a
 * click on the button to the library view model. The constructor creates the labels and button
 * without their texts, and updateTexts fills them in, both at the end of construction and on a
 * language change. What follows a choice is left to the view model; nothing here waits for a
 * result.
 */
#include "ui/onboarding/onboarding_intro.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/onboarding/suggested_folder_card.h"
#include "ui/kit/tone_label.h"

#include <QEvent>
#include <QVBoxLayout>

namespace glimora {

// The view model is kept by reference and not owned, so it must outlive this widget.
OnboardingIntro::OnboardingIntro(LibraryViewModel &library, QWidget *parent) : QWidget(parent), library_(library)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(groupSpacing);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(12);
    welcome_ = new ToneLabel(kitFont(14), ToneLabel::Tone::secondary);
    heading_ = new BalancedTitleLabel(kitFont(40, QFont::Bold), ToneLabel::Tone::primary);
    markAsHeading(heading_);
    body_ = new BalancedTitleLabel(kitFont(16), ToneLabel::Tone::secondary, nullptr, balancedWrap::Wrap::body);
    heading->addWidget(welcome_);
    heading->addWidget(heading_);
    heading->addWidget(body_);
    column->addLayout(heading);

    card_ = new SuggestedFolderCard;
    column->addWidget(card_);

    auto *actions = new QVBoxLayout;
    actions->setSpacing(10);
    choose_ = new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, buttonHeight});
    later_ = new ToneLabel(kitFont(12), ToneLabel::Tone::secondary);
    later_->setAlignment(Qt::AlignHCenter);
    later_->setWordWrap(true);
    actions->addWidget(choose_);
    // This adds to the layout's own spacing of 10, putting the note 12 points below the button.
    actions->addSpacing(2);
    actions->addWidget(later_);
    column->addLayout(actions);

    // With this as the context object, the connection ends when the widget is destroyed, so the
    // captured pointer is not used afterwards.
    connect(choose_, &QAbstractButton::clicked, this, [this] { library_.chooseLibraryFolder(); });
    updateTexts();
}

// Needs the labels and the button to exist already, hence the call at the end of the constructor.
// The folder card is not touched from here.
void OnboardingIntro::updateTexts()
{
    welcome_->setText(localize(QStringLiteral("Welcome to Glimora Pro")));
    heading_->setText(localize(QStringLiteral("Choose where Glimora lives")));
    body_->setText(localize(QStringLiteral(
        "Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.")));
    choose_->setText(localize(QStringLiteral("Choose Glimora Folder")));
    later_->setText(localize(QStringLiteral("You can change this later in Settings.")));
}

void OnboardingIntro::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

} // namespace glimora
