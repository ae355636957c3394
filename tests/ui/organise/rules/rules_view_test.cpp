/*
 * Tests the list of rules and its rows against a live model: the empty state, the status,
 * condition and action texts, the layout in narrow and wide columns, the dimming of disabled
 * rules, and the switch, Edit and Delete controls. Stored rules enter through the fixture, and the
 * view is expected to add, update and drop rows by itself as the model changes. Clicks travel the
 * other way, from a row to the model, and come back as a stored value, a modal or a status text.
 * Where a report or a removal takes time, the tests wait on a condition instead of a fixed delay.
 */
#include "ui/kit/confirmation_dialog.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/system_colors.h"
#include "ui/kit_test_support.h"
#include "ui/organise/rules/rule_row.h"
#include "ui/organise/rules/rule_status_line.h"
#include "ui/organise/rules/rule_switch.h"
#include "ui/organise/rules/rules_test_support.h"
#include "ui/organise/rules/rules_view.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace glimora {
namespace {

using test::makeRule;
using test::RulesFixture;
using test::waitUntil;
using Model = LibraryViewModel;
using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;
using Scope = CaptureRule::Scope;

TEST(RulesView, WithoutRulesInvitesTheFirstOneAndReturnCreatesIt)
{
    RulesFixture rules;
    QWidget window;
    // The window owns the view as its child. It is declared after the fixture, so both are
    // destroyed before the model the view refers to.
    auto *view = new RulesView(*rules.model, &window);
    window.resize(700, 500);
    view->resize(700, 500);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    ASSERT_TRUE(view->isShowingEmptyState());
    ContentUnavailableView *empty = view->emptyState();
    EXPECT_EQ(empty->symbol(), QStringLiteral("wand.and.rays"));
    EXPECT_EQ(empty->title(), QStringLiteral("No rules yet"));
    EXPECT_EQ(empty->descriptionLines(),
              QStringList{QStringLiteral("A rule tidies new captures for you: when something is true about a capture, "
                                         "Glimora Pro files it. Rules never delete anything.")});
    ASSERT_NE(empty->defaultAction(), nullptr);
    EXPECT_EQ(empty->defaultAction()->text(), QStringLiteral("Create a Rule"));

    // Sent to the window rather than to the button, so the test covers how Return finds its way to
    // the default action.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(rules.model->activeModal(), Model::Modal::editRule());

    // The first rule replaces the invitation; deleting it brings it back.
    const CaptureRule rule = rules.store(makeRule(QStringLiteral("PDFs"), Condition::formatIs(CaptureFormat::pdf), Action::favourite()));
    // Read right after the store call, with no event processing between, so the view has to follow
    // the store's change within the call.
    EXPECT_FALSE(view->isShowingEmptyState());
    ASSERT_EQ(view->rows().size(), 1);
    rules.model->deleteRule(rule.id);
    EXPECT_TRUE(view->isShowingEmptyState());
    EXPECT_TRUE(view->rows().isEmpty());
}

TEST(RuleRow, StatusLineFollowsTheRuleAndItsActivity)
{
    RulesFixture rules;
    Model &model = *rules.model;
    CaptureRule rule = makeRule(QStringLiteral("Shop"), Condition::sourceDomainEquals(QString()), Action::favourite());

    // An activity outranks the rule's own state: the checking case is a disabled, future-only
    // rule, yet its line says only that captures are being checked. Without one, an enabled rule
    // shows scope and count, and a disabled rule leaves out the count, even 7. A finished activity
    // shows its report and is no longer busy.
    const struct {
        const char *name;
        bool enabled;
        Scope scope;
        qint64 applied;
        std::optional<Model::RuleActivity> activity;
        QString text;
        bool busy;
    } cases[] = {
        {"never matched", true, Scope::existingAndFuture, 0, std::nullopt,
         QStringLiteral("Enabled · Existing + future · no matches yet"), false},
        {"future only", true, Scope::futureOnly, 0, std::nullopt, QStringLiteral("Enabled · Future only · no matches yet"), false},
        {"filed three", true, Scope::existingAndFuture, 3, std::nullopt,
         QStringLiteral("Enabled · Existing + future · applied to 3 captures"), false},
        {"filed one", true, Scope::existingAndFuture, 1, std::nullopt,
         QStringLiteral("Enabled · Existing + future · applied to 1 capture"), false},
        {"disabled", false, Scope::futureOnly, 7, std::nullopt, QStringLiteral("Disabled · Future only"), false},
        {"checking", false, Scope::futureOnly, 0, Model::RuleActivity::checking(), QStringLiteral("Checking captures…"), true},
        {"applying", true, Scope::existingAndFuture, 0, Model::RuleActivity::applying(), QStringLiteral("Applying rule…"), true},
        {"report", true, Scope::existingAndFuture, 0, Model::RuleActivity::finished(QStringLiteral("No matching captures")),
         QStringLiteral("No matching captures"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rule.isEnabled = c.enabled;
        rule.scope = c.scope;
        rule.appliedCount = c.applied;
        // Built afresh in each pass, so a case without an activity hands the model an empty table
        // rather than what the case before left.
        QHash<QUuid, Model::RuleActivity> activity;
        if (c.activity)
            activity.insert(rule.id, *c.activity);
        model.setRuleActivity(activity);
        // The static functions need no row and no stored rule: they go by the rule passed in and
        // by the model's activity under its id.
        EXPECT_EQ(RuleRow::statusText(model, rule), c.text);
        EXPECT_EQ(RuleRow::isBusy(model, rule), c.busy);

        RuleRow row(model, rule);
        EXPECT_EQ(row.statusLine()->text(), c.text);
        EXPECT_EQ(row.statusLine()->isBusy(), c.busy);
        EXPECT_EQ(row.statusLine()->spinner()->isVisibleTo(&row), c.busy);
    }

    // The condition line takes the summary, "…" for an empty domain.
    RuleRow row(model, rule);
    EXPECT_EQ(row.nameText(), QStringLiteral("Shop"));
    EXPECT_EQ(row.conditionText(), QStringLiteral("When source domain is …"));
}

TEST(RuleRow, ActionLineNamesTheTargetOrADeletedCollection)
{
    RulesFixture rules;
    Model &model = *rules.model;
    const QUuid inspiration = rules.addCollection(QStringLiteral("Inspiration"));
    const Condition anything = Condition::isDesktopScreenshot();
    // The third action holds a fresh random id that no collection has, so the text falls back to
    // the words for a deleted one.
    const struct {
        Action action;
        QString text;
    } cases[] = {
        {Action::moveToProject(QStringLiteral("Research")), QStringLiteral("Move to Project “Research”")},
        {Action::addToCollection(inspiration), QStringLiteral("Add to Collection “Inspiration”")},
        {Action::addToCollection(QUuid::createUuid()), QStringLiteral("Add to Collection “deleted Collection”")},
        {Action::addTag(QStringLiteral("receipts")), QStringLiteral("Add the tag “receipts”")},
        {Action::favourite(), QStringLiteral("Add to Favorites")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RuleRow::actionText(model, makeRule(QStringLiteral("R"), anything, c.action)), c.text);

    // A row follows its collection's name, and its deletion.
    rules.store(makeRule(QStringLiteral("Mood"), anything, Action::addToCollection(inspiration)));
    RulesView view(model);
    ASSERT_EQ(view.rows().size(), 1);
    // The same pointer is used through the rename and the deletion, so the row has to update its
    // text in place; a view that replaced its rows here would leave it dangling.
    RuleRow *row = view.rows().first();
    model.collectionStore().renameCollection(inspiration, QStringLiteral("Moodboard"));
    EXPECT_EQ(row->actionLineText(), QStringLiteral("Add to Collection “Moodboard”"));
    model.collectionStore().deleteCollection(inspiration);
    EXPECT_EQ(row->actionLineText(), QStringLiteral("Add to Collection “deleted Collection”"));
}

// In a narrow column (the browser of the smallest window, in German) the
// cards keep their texts readable and Edit and Delete whole: the buttons go
// below the texts rather than past the card's edge, and go back beside them
// when the column widens.
TEST(RulesView, ANarrowColumnKeepsEveryCardAndItsButtonsInView)
{
    // Puts English back even when an ASSERT leaves the test early, since the language is shared by
    // the whole process. Being declared first, it is destroyed last, after the view and the
    // fixture.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { Localization::shared().applyLanguage(AppLanguage::english); }
    } restore;
    Localization::shared().applyLanguage(AppLanguage::german);
    RulesFixture rules;
    Model &model = *rules.model;
    rules.store(makeRule(QStringLiteral("Receipts from the shop"),
                         Condition::sourceDomainContains(QStringLiteral("shop.quillabe.com")),
                         Action::moveToProject(QStringLiteral("Receipts"))));
    rules.store(makeRule(QStringLiteral("Mood board"), Condition::isDesktopScreenshot(), Action::favourite(), false));
    RulesView view(model);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(350, 600);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.rows().size(), 2);

    // Maps both rectangles into the view's coordinates, as the widgets have different parents.
    // Touching edges count as inside, and the height is checked as well as the width.
    const auto expectInside = [&](const QWidget *inner, const QWidget *outer) {
        const QRect rect(inner->mapTo(&view, QPoint()), inner->size());
        const QRect room(outer->mapTo(&view, QPoint()), outer->size());
        EXPECT_TRUE(room.contains(rect)) << qPrintable(inner->metaObject()->className()) << " at x " << rect.left()
                                         << "–" << rect.right() << " in " << room.left() << "–" << room.right();
    };
    for (RuleRow *row : view.rows()) {
        EXPECT_FALSE(row->fitsButtonsBeside(row->width()));
        // Measured against the scroll area's viewport, because a card may lie inside the scrolled
        // content and still reach past what can be seen.
        expectInside(row, view.findChild<QScrollArea *>()->viewport());
        expectInside(row->deleteButton(), row);
        expectInside(row->editButton(), row);
        EXPECT_EQ(row->deleteButton()->text(), QStringLiteral("Löschen"));
        // A button narrower than its size hint would cut its label, even while lying wholly inside
        // the card.
        EXPECT_GE(row->deleteButton()->width(), row->deleteButton()->sizeHint().width());
    }

    view.resize(760, 600);
    QApplication::processEvents();
    for (RuleRow *row : view.rows()) {
        EXPECT_TRUE(row->fitsButtonsBeside(row->width()));
        expectInside(row->deleteButton(), row);
        // Beside the texts: level with the rule's name.
        EXPECT_LT(row->deleteButton()->mapTo(row, QPoint()).y(), row->height() / 2);
    }
}

TEST(RuleRow, ADisabledRuleDimsItsContentButNotItsCard)
{
    // Held for the whole test: the two pictures are compared, and a running animation could make
    // them differ by chance.
    test::ScopedReduceMotion reduced(true);
    RulesFixture rules;
    Model &model = *rules.model;
    const Condition pngs = Condition::formatIs(CaptureFormat::png);
    // The points sampled below follow from this height: 110 / 2 gives (0, 55) on the left edge and
    // (5, 55) just inside it.
    const QSize size(560, 110);
    // Returns the picture and the opacity by value, because the row lives only as long as the
    // call. Each call makes a new rule, so the two differ in id as well as in isEnabled.
    const auto grab = [&](bool enabled) {
        RuleRow row(model, makeRule(QStringLiteral("Screens"), pngs, Action::favourite(), enabled));
        test::showInAppearance(row, EffectiveAppearance::dark);
        row.resize(size);
        row.setAttribute(Qt::WA_DontShowOnScreen);
        row.show();
        return std::make_pair(row.grab().toImage(), row.contentOpacity());
    };
    const auto [enabled, enabledOpacity] = grab(true);
    const auto [disabled, disabledOpacity] = grab(false);
    EXPECT_EQ(enabledOpacity, 1.0);
    EXPECT_EQ(disabledOpacity, RuleRow::disabledOpacity);

    // The border (left edge, halfway down) and the fill beside it are drawn
    // alike; the Edit button's label is not.
    for (const QPoint point : {QPoint(0, size.height() / 2), QPoint(5, size.height() / 2)})
        EXPECT_EQ(enabled.pixel(point), disabled.pixel(point)) << point.x();
    EXPECT_NE(enabled, disabled);
}

TEST(RuleRow, TheSwitchAsksTheModelAndShowsTheStoredValueWhileAScanRuns)
{
    test::ScopedReduceMotion reduced(true);
    RulesFixture rules;
    Model &model = *rules.model;
    // The scan stays open until finishScan() is called below, which gives the test time to look at
    // the waiting state.
    rules.startScanning();
    ASSERT_TRUE(model.isScanning());
    const CaptureRule rule = rules.store(
        makeRule(QStringLiteral("Receipts"), Condition::formatIs(CaptureFormat::pdf), Action::favourite(), false));
    RulesView view(model);
    RuleRow *row = view.rows().value(0);
    ASSERT_NE(row, nullptr);
    RuleSwitch *toggle = row->ruleSwitch();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->toolTip().contains(QStringLiteral("Turn this rule on")), true);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Receipts, off"));

    // On during the scan: the check waits, the switch stays off and locked.
    toggle->click();
    // The click only leaves a request with the model; the switch shows the stored value, so it
    // cannot run ahead of the outcome.
    EXPECT_TRUE(model.isRulePending(rule.id));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_EQ(row->statusLine()->text(), QStringLiteral("Checking captures…"));
    EXPECT_TRUE(row->statusLine()->isBusy());
    EXPECT_TRUE(row->editButton()->isEnabled());
    EXPECT_TRUE(row->deleteButton()->isEnabled());

    // The scan ends with nothing to ask about: stored on, with the report,
    // which goes after a while.
    // The report is caught as it appears (the tests' reports go after 0.1 s).
    std::optional<std::tuple<QString, bool, QColor>> report;
    // Qt calls directly connected slots in the order they were connected, so anything the row
    // connected to this signal earlier has run before its line is read. Only the first report is
    // kept; later signals leave it alone. The view as context ends the connection with it.
    QObject::connect(&model, &LibraryViewModel::ruleActivityChanged, &view, [&] {
        const auto activity = model.ruleActivity().constFind(rule.id);
        if (!report && activity != model.ruleActivity().cend()
            && activity->kind() == LibraryViewModel::RuleActivity::Case::finished)
            report = {row->statusLine()->text(), row->statusLine()->isBusy(), row->statusLine()->textColor()};
    });
    // Ends the scan with no captures, so nothing matches and the rule is switched on without a
    // question about its scope.
    rules.finishScan();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Receipts, on"));
    EXPECT_TRUE(toggle->toolTip().contains(QStringLiteral("Turn this rule off")));
    ASSERT_TRUE(waitUntil([&] { return report.has_value(); }));
    EXPECT_EQ(std::get<0>(*report), QStringLiteral("No matching captures"));
    EXPECT_FALSE(std::get<1>(*report));
    EXPECT_EQ(std::get<2>(*report),
              SystemColors::tertiaryLabel().resolved(Palette::appearanceOf(row->statusLine()->palette())));
    ASSERT_TRUE(waitUntil([&] { return !model.ruleActivity().contains(rule.id); }));
    EXPECT_EQ(row->statusLine()->text(), QStringLiteral("Enabled · Existing + future · no matches yet"));

    // Off: stored at once, dimmed at once.
    toggle->click();
    EXPECT_FALSE(model.ruleStore().ruleWithID(rule.id)->isEnabled);
    EXPECT_EQ(row->statusLine()->text(), QStringLiteral("Disabled · Existing + future"));
    EXPECT_EQ(row->contentOpacity(), RuleRow::disabledOpacity);
}

TEST(RuleRow, EditOpensTheEditorAndDeleteAsksFirst)
{
    RulesFixture rules;
    Model &model = *rules.model;
    // Two rules, so that the deletion can be seen to take the right one and spare the other.
    const CaptureRule kept = rules.store(makeRule(QStringLiteral("Keep"), Condition::isDesktopScreenshot(), Action::favourite()));
    // Has quotes in its name, which the dialog's title must take over unchanged inside its own.
    const CaptureRule doomed = rules.store(makeRule(QStringLiteral("Old “stuff”"), Condition::isDesktopScreenshot(),
                                                    Action::addTag(QStringLiteral("old"))));
    QWidget window;
    auto *view = new RulesView(model, &window);
    window.resize(700, 400);
    view->resize(700, 400);
    window.show();
    ASSERT_EQ(view->rows().size(), 2);
    RuleRow *row = view->rows().at(1);
    EXPECT_EQ(row->rule().id, doomed.id);

    row->editButton()->click();
    EXPECT_EQ(model.activeModal(), Model::Modal::editRule(doomed));
    model.setActiveModal(std::nullopt);

    row->deleteButton()->click();
    ASSERT_TRUE(row->isConfirmingDelete());
    ConfirmationDialog *dialog = row->deleteConfirmation();
    EXPECT_EQ(dialog->title(), QStringLiteral("Delete “Old “stuff””?"));
    EXPECT_EQ(dialog->message(),
              QStringLiteral("Only the rule is deleted. Captures it has already filed stay where they are."));
    EXPECT_EQ(dialog->confirmButton()->text(), QStringLiteral("Delete Rule"));
    dialog->cancel();
    QApplication::processEvents();
    EXPECT_FALSE(row->isConfirmingDelete());
    EXPECT_EQ(model.ruleStore().rules().size(), 2);

    row->deleteButton()->click();
    // Fetched anew from the row, as the dialog from the first round has been dismissed.
    row->deleteConfirmation()->confirm();
    // The row may outlast the confirmation for a moment, hence the wait. From here on its pointer
    // must not be used, so the checks go through the view and the store.
    ASSERT_TRUE(waitUntil([&] { return view->rows().size() == 1; }));
    EXPECT_EQ(view->rows().first()->rule().id, kept.id);
    EXPECT_EQ(model.ruleStore().rules().size(), 1);
    EXPECT_FALSE(model.ruleStore().ruleWithID(doomed.id).has_value());
}

} // namespace
} // namespace glimora
