/*
 * Asks whether a rule should also reach the captures already in the library, and passes the answer
 * to the model. A click on a card goes through choose() into scope_, and refresh() carries scope_
 * and the last refusal into the cards, the Save button and the error line. save() hands over the
 * rule with the chosen scope and shows what comes back, while cancel() returns to the editor. The
 * texts are set apart from this in retranslate(), so a language change can repeat them.
 */
#include "ui/organise/rules/rule_scope_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/option_card.h"
#include "ui/kit/tone_label.h"
#include "ui/organise/rules/rule_error_line.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace glimora {

using Scope = CaptureRule::Scope;

// Cards and buttons are made without texts; retranslate() and refresh() fill them in at the end,
// once all the controls exist. The number of matches is taken as given and is not counted again
// while the sheet is open.
RuleScopeView::RuleScopeView(LibraryViewModel &library, CaptureRule rule, int matches, QWidget *parent)
    : ModalPanel(new QWidget, parent)
    , library_(library)
    , rule_(std::move(rule))
    , matches_(matches)
    , message_(new ToneLabel(kitFont(messageSize), ToneLabel::Tone::secondary))
    , existingAndFuture_(new OptionCard({}, {}, std::nullopt, std::nullopt, false, false))
    , futureOnly_(new OptionCard({}, {}, std::nullopt, std::nullopt, false, false))
    , error_(new RuleErrorLine)
    , cancel_(new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::secondary, buttonHeight}))
    , save_(new GlimoraButton(QString(), {GlimoraButtonStyle::Kind::primary, buttonHeight}))
{
    QWidget *body = content();
    body->setFixedWidth(panelWidth);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);

    title_ = new ToneLabel(kitFont(titleSize, QFont::DemiBold), ToneLabel::Tone::primary);
    markAsHeading(title_);
    message_->setWordWrap(true);
    auto *header = new QVBoxLayout;
    header->setSpacing(headerSpacing);
    header->addWidget(title_);
    header->addWidget(message_);
    column->addLayout(header);

    auto *cards = new QVBoxLayout;
    cards->setSpacing(cardSpacing);
    for (OptionCard *card : {existingAndFuture_, futureOnly_})
        cards->addWidget(card);
    column->addLayout(cards);
    // Only there when the model refused the rule.
    column->addWidget(error_);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    cancel_->setMinimumWidth(cancelWidth);
    // Escape acts as Cancel, so it too leads back to the editor.
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    save_->setMinimumWidth(saveWidth);
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    column->addLayout(buttons);

    connect(existingAndFuture_, &QAbstractButton::clicked, this, [this] { choose(Scope::existingAndFuture); });
    connect(futureOnly_, &QAbstractButton::clicked, this, [this] { choose(Scope::futureOnly); });
    connect(cancel_, &QAbstractButton::clicked, this, &RuleScopeView::cancel);
    connect(save_, &QAbstractButton::clicked, this, &RuleScopeView::save);
    retranslate();
    refresh();
}

void RuleScopeView::retranslate()
{
    title_->setText(localize(QStringLiteral("Apply this rule?")));
    // The count is localized as a phrase of its own and then put into the sentence in place of %@.
    message_->setText(localize(QStringLiteral("This rule matches %@."),
                               {localize(QStringLiteral("%lld existing captures"), {qlonglong(matches_)})}));
    existingAndFuture_->setTexts(
        localize(QStringLiteral("Existing and future captures")),
        localize(QStringLiteral("Apply this rule to the %@ already in your library, and to future captures that match."),
                 {localize(QStringLiteral("%lld matching captures"), {qlonglong(matches_)})}),
        std::nullopt, std::nullopt);
    futureOnly_->setTexts(localize(QStringLiteral("Future captures only")),
                          localize(QStringLiteral("Leave your existing library unchanged. Apply this rule only to new "
                                                  "captures that match from now on.")),
                          std::nullopt, std::nullopt);
    // Done again after each change of the texts, since a translation may wrap to another number of
    // lines.
    for (OptionCard *card : {existingAndFuture_, futureOnly_}) {
        // The dialog's width is fixed, so each card's height is known; left to
        // itself a card would ask for the height of its narrowest form.
        card->setMinimumHeight(card->heightForWidth(panelWidth - 2 * margin));
    }
    cancel_->setText(localize(QStringLiteral("Cancel")));
    save_->setText(localize(QStringLiteral("Save Rule")));
}

void RuleScopeView::changeEvent(QEvent *event)
{
    ModalPanel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RuleScopeView::showEvent(QShowEvent *event)
{
    ModalPanel::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the focus then stays where the user left it.
    if (focusedOnce_ || event->spontaneous())
        return;
    focusedOnce_ = true;
    // The first choice, showing its focus, as the other sheets do.
    focusWhenPlaced(existingAndFuture_);
}

void RuleScopeView::choose(Scope scope)
{
    // Only noted here; the model hears of the choice in save().
    scope_ = scope;
    refresh();
}

void RuleScopeView::cancel()
{
    // The rule goes along, so the editor is opened on what was entered. The chosen scope is not
    // passed on.
    library_.setActiveModal(LibraryViewModel::Modal::editRule(rule_));
}

void RuleScopeView::save()
{
    // Guards the use of *scope_ below, which needs a choice to have been made.
    if (!scope_)
        return;
    library_.setPendingRule(std::nullopt);
    // The model is asked before applyRule() can store the rule. Only a change it classes as edited
    // asks for the applied state to be reset.
    const bool resetApplied = library_.ruleChangeKind(rule_) == LibraryViewModel::RuleChangeKind::edited;
    // The model closes the dialog once the rule is stored. A refusal leaves
    // everything as it was, so the dialog stays and says why.
    errorMessage_ = library_.applyRule(rule_, *scope_, library_.clock().now(), resetApplied);
    // Still works on the members after applyRule() has returned, so this dialog has to exist until
    // then, even when the model has closed it.
    refresh();
}

void RuleScopeView::refresh()
{
    // While scope_ is empty it equals neither value, so no card is selected and Save stays off.
    existingAndFuture_->setSelected(scope_ == Scope::existingAndFuture);
    futureOnly_->setSelected(scope_ == Scope::futureOnly);
    save_->setEnabled(scope_.has_value());
    // A refusal stays in view while another card is chosen, until the next save() replaces it.
    error_->setMessage(errorMessage_);
}

} // namespace glimora
