/*
 * Tests the dialog that asks, before a rule is saved, whether it covers existing captures too or
 * future ones only. Each test builds a RulesFixture, puts a RuleScopeView over the fixture's live
 * model and drives it through its cards and buttons or the matching methods. Results are then read
 * from the model: the rule store, the capture metadata, the active modal and the pending rule. The
 * view gets its rule and match count from the caller, so a test can pick them freely without
 * listing captures.
 */
#include "ui/kit/glimora_button.h"
#include "ui/kit/option_card.h"
#include "ui/organise/rules/rule_error_line.h"
#include "ui/organise/rules/rule_scope_view.h"
#include "ui/organise/rules/rules_test_support.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::listedCapture;
using test::makeRule;
using test::RulesFixture;
using Model = LibraryViewModel;
using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;
using Scope = CaptureRule::Scope;

TEST(RuleScope, NothingIsChosenAtFirstAndTheCountStandsInBothTexts)
{
    RulesFixture rules;
    const CaptureRule rule = makeRule(QStringLiteral("PNGs"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    // The count is handed in and no captures are listed, so both texts must come from the
    // constructor's argument. 3 and 1 cover the plural and the singular wording. Both passes share
    // one fixture, which works because neither pass saves anything: the store is still empty when
    // the second begins.
    for (const auto &[matches, message, description] :
         {std::tuple{3, "This rule matches 3 existing captures.",
                     "Apply this rule to the 3 matching captures already in your library, and to future captures that match."},
          std::tuple{1, "This rule matches 1 existing capture.",
                     "Apply this rule to the 1 matching capture already in your library, and to future captures that match."}}) {
        RuleScopeView view(*rules.model, rule, matches);
        EXPECT_EQ(view.messageLabel()->text(), QString::fromUtf8(message));
        EXPECT_EQ(view.existingAndFutureCard()->title(), QStringLiteral("Existing and future captures"));
        EXPECT_EQ(view.existingAndFutureCard()->description(), QString::fromUtf8(description));
        EXPECT_EQ(view.futureOnlyCard()->title(), QStringLiteral("Future captures only"));
        EXPECT_FALSE(view.existingAndFutureCard()->isSelected());
        EXPECT_FALSE(view.futureOnlyCard()->isSelected());
        EXPECT_FALSE(view.saveButton()->isEnabled());

        // Calls save() directly, since a click on the disabled button would never reach it; the
        // view itself has to refuse a save without a choice.
        view.save();
        EXPECT_TRUE(rules.model->ruleStore().rules().isEmpty()) << "nothing without a choice";
        view.existingAndFutureCard()->click();
        EXPECT_TRUE(view.saveButton()->isEnabled());
        view.futureOnlyCard()->click();
        EXPECT_TRUE(view.futureOnlyCard()->isSelected());
        EXPECT_FALSE(view.existingAndFutureCard()->isSelected());
        EXPECT_EQ(view.scope(), Scope::futureOnly);
    }
}

TEST(RuleScope, OnlyAChangedRuleIsJudgedAfresh)
{
    RulesFixture rules;
    Model &model = *rules.model;
    // Dated at the fixture clock's present moment, which lets the future-only rule further down
    // still take it in.
    const Capture shot = listedCapture(QStringLiteral("shot.png"), rules.fixture.clock().now());
    rules.listCaptures({shot});
    const CaptureRule stored = rules.store(
        makeRule(QStringLiteral("Tagged"), Condition::formatIs(CaptureFormat::png), Action::addTag(QStringLiteral("a"))));
    model.applyRules();
    ASSERT_EQ(model.metadata().metadataFor(shot.id).tags, QStringList{QStringLiteral("a")});

    // Switched off and on again unchanged: the capture it filed stays filed.
    model.setRuleEnabled(false, stored);
    CaptureRule again = *model.ruleStore().ruleWithID(stored.id);
    again.isEnabled = true;
    RuleScopeView unchanged(model, again, 1);
    unchanged.choose(Scope::existingAndFuture);
    unchanged.save();
    EXPECT_EQ(model.activeModal(), std::nullopt);
    // Filing the shot a second time would have raised the count to 2, as the changed rule does
    // below.
    EXPECT_EQ(model.ruleStore().ruleWithID(stored.id)->appliedCount, 1);

    // A changed action forgets what the old one filed, whatever the choice.
    CaptureRule changed = *model.ruleStore().ruleWithID(stored.id);
    changed.action = Action::addTag(QStringLiteral("b"));
    model.setPendingRule(changed);
    RuleScopeView edited(model, changed, 1);
    edited.choose(Scope::futureOnly);
    edited.save();
    EXPECT_FALSE(model.pendingRule().has_value());
    // The run over the library is applied once worked out.
    ASSERT_TRUE(test::waitUntil([&] { return model.ruleStore().ruleWithID(stored.id)->appliedCount == 2; }));
    // Tag b joins tag a instead of replacing it: what the old action filed is not undone. The
    // count likewise carries on from 1 to 2.
    EXPECT_EQ(model.metadata().metadataFor(shot.id).tags, (QStringList{QStringLiteral("a"), QStringLiteral("b")}))
        << "dated at the new start, so it counts as new";
    EXPECT_EQ(model.ruleStore().ruleWithID(stored.id)->appliedCount, 2);
    // Saved under the same id, the edited rule takes the old one's place rather than joining it.
    ASSERT_EQ(model.ruleStore().rules().size(), 1);
    EXPECT_EQ(model.ruleStore().rules().first().action, Action::addTag(QStringLiteral("b")));
}

TEST(RuleScope, CancelReturnsToTheEditorWithTheRule)
{
    RulesFixture rules;
    const CaptureRule rule = makeRule(QStringLiteral("PNGs"), Condition::formatIs(CaptureFormat::png), Action::favourite());
    RuleScopeView view(*rules.model, rule, 2);
    // A choice is made first, so the empty store below shows that cancelling drops it even when
    // saving was possible.
    view.existingAndFutureCard()->click();
    view.cancelButton()->click();
    EXPECT_EQ(rules.model->activeModal(), Model::Modal::editRule(rule));
    EXPECT_TRUE(rules.model->ruleStore().rules().isEmpty());
}

TEST(RuleScope, ARefusedRuleSaysWhyAndStaysAsItWas)
{
    RulesFixture rules;
    Model &model = *rules.model;
    // One capture has to match, or there would be nothing to ask about and no dialog would open.
    rules.listCaptures({listedCapture(QStringLiteral("shot.png"), rules.fixture.clock().now())});
    // A hand-edited rules file can hold a rule without a name; switching it
    // on reaches this dialog, whose save the store then refuses.
    CaptureRule nameless = makeRule(QStringLiteral("  "), Condition::formatIs(CaptureFormat::png), Action::favourite(), false);
    model.ruleStore().setRules({nameless});
    model.setRuleEnabled(true, nameless);
    ASSERT_TRUE(model.activeModal().has_value());
    ASSERT_EQ(model.activeModal()->kind(), Model::Modal::Case::ruleScope);

    RuleScopeView view(model, *model.activeModal()->rule(), model.activeModal()->matches());
    EXPECT_FALSE(view.errorLabel()->isVisibleTo(&view));
    view.existingAndFutureCard()->click();
    view.saveButton()->click();
    EXPECT_EQ(view.errorMessage(), QStringLiteral("Please give the rule a name."));
    EXPECT_TRUE(view.errorLabel()->isVisibleTo(&view));
    EXPECT_EQ(view.errorLabel()->text(), QStringLiteral("Please give the rule a name."));
    ASSERT_TRUE(model.activeModal().has_value());
    EXPECT_EQ(model.activeModal()->kind(), Model::Modal::Case::ruleScope) << "the dialog stays open";
    EXPECT_FALSE(model.ruleStore().rules().first().isEnabled) << "the stored rule is unchanged";
    // The path is the id listedCapture gave the shot. Still not a favourite, it shows that the
    // refused save filed nothing.
    EXPECT_FALSE(model.metadata().metadataFor(QStringLiteral("/nowhere/shot.png")).isFavorite);
}

} // namespace
} // namespace glimora
