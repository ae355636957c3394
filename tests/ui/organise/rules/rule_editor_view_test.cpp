/*
 * Drives the rule editor as a user would, by typing, picking rows and pressing the confirm button,
 * and compares the draft rule, the preview sentence and the button state with what was entered.
 * Saving is followed through the model: a rule is stored at once, held back while a scan runs,
 * refused with a message, or passed on to the scope question when captures already match. The
 * model's active modal carries the rule between the editor and that question, so tests that save
 * set it first and then read it to learn which way the save went. Projects, collections and the
 * language are also changed under an open editor to see it follow.
 */
#include "foundation/localization.h"
#include "model/project.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/option_card.h"
#include "ui/kit_test_support.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_error_line.h"
#include "ui/organise/rules/rule_preview_row.h"
#include "ui/organise/rules/rule_scope_view.h"
#include "ui/organise/rules/rules_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::listedCapture;
using test::makeRule;
using test::RulesFixture;
using test::waitUntil;
using Model = LibraryViewModel;
using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;
using ConditionKind = CaptureRuleCondition::Kind;
using ActionKind = CaptureRuleAction::Kind;

// Replaces the model's whole project list. The paths are made up, so no folder has to exist for
// these tests.
void setProjects(Model &model, const QStringList &names)
{
    QList<Project> projects;
    for (const QString &name : names)
        projects.append(Project{name, QUrl::fromLocalFile(QStringLiteral("/nowhere/") + name), 0});
    model.setProjects(projects);
}

// An editor as the modal host shows it.
struct ShownEditor {
    // The view goes through a normal show without a window appearing on the screen, so whatever it
    // does on being shown still happens.
    ShownEditor(Model &model, std::optional<CaptureRule> existing = std::nullopt) : view(model, std::move(existing))
    {
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
    }

    // Replaces the old text by real key presses. Unlike setText, these make QLineEdit emit
    // textEdited, so an editor listening for user edits hears them. An empty text leaves the field
    // cleared.
    void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(field, text);
    }

    // Finds the row by the enum value kept as an int in the item data, so tests depend on neither
    // row order nor titles. A value that is not offered gives -1, which pickRow reports.
    template <typename Enum>
    void pick(QComboBox *picker, Enum value)
    {
        const int row = picker->findData(QVariant::fromValue(static_cast<int>(value)));
        pickRow(picker, row);
    }

    // Changing the index in code does not emit activated, which Qt keeps for a choice made by the
    // user, so it is emitted by hand. A failed assertion leaves only this helper; the calling test
    // runs on.
    static void pickRow(QComboBox *picker, int row)
    {
        ASSERT_GE(row, 0);
        picker->setCurrentIndex(row);
        Q_EMIT picker->activated(row);
    }

    RuleEditorView view;
};

TEST(RuleEditor, ANewRuleStartsBlankAndReadsBack)
{
    RulesFixture rules;
    Model &model = *rules.model;
    setProjects(model, {QStringLiteral("Research"), QStringLiteral("Shopping")});
    ShownEditor editor(model);
    RuleEditorView &view = editor.view;

    EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("New rule"));
    EXPECT_EQ(view.confirmButton()->text(), QStringLiteral("Create Rule"));
    // A new rule has neither name nor domain yet, so it cannot be saved, and the preview puts "…"
    // where the domain will stand.
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    EXPECT_TRUE(view.nameField()->text().isEmpty());
    EXPECT_EQ(view.conditionPicker()->currentText(), QStringLiteral("Source domain is"));
    EXPECT_EQ(view.conditionPicker()->count(), 6);
    // isVisibleTo asks whether the field would show if the editor did, so the answer concerns the
    // editor's own hiding of fields and not the state of the window.
    EXPECT_TRUE(view.domainField()->isVisibleTo(&view));
    EXPECT_TRUE(view.domainField()->text().isEmpty());
    EXPECT_EQ(view.actionPicker()->currentText(), QStringLiteral("Move to Project"));
    EXPECT_EQ(view.projectPicker()->currentText(), QStringLiteral("Research"));
    EXPECT_EQ(view.previewRow()->text(), QStringLiteral("When source domain is …, move it to Project “Research”."));
    EXPECT_FALSE(view.errorLabel()->isVisibleTo(&view));

    editor.type(view.nameField(), QStringLiteral("Quillabe"));
    EXPECT_FALSE(view.confirmButton()->isEnabled()) << "no domain yet";
    editor.type(view.domainField(), QStringLiteral("quillabe.com"));
    EXPECT_TRUE(view.confirmButton()->isEnabled());
    EXPECT_EQ(view.previewRow()->text(), QStringLiteral("When source domain is quillabe.com, move it to Project “Research”."));
    // Row 1 is Shopping; the draft has to leave the preselected Research for it.
    ShownEditor::pickRow(view.projectPicker(), 1);
    EXPECT_EQ(view.draftRule().action, Action::moveToProject(QStringLiteral("Shopping")));

    // Blanks are no name and no domain.
    editor.type(view.nameField(), QStringLiteral("  "));
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    editor.type(view.nameField(), QStringLiteral("Quillabe"));
    editor.type(view.domainField(), QStringLiteral(" "));
    EXPECT_FALSE(view.confirmButton()->isEnabled());
}

TEST(RuleEditor, TheWheelOverAPickerChangesNothing)
{
    RulesFixture rules;
    Model &model = *rules.model;
    // With two projects the project picker has another row to move to, so a wheel turn that was
    // obeyed would show.
    setProjects(model, {QStringLiteral("Research"), QStringLiteral("Shopping")});
    ShownEditor editor(model);
    RuleEditorView &view = editor.view;
    // The whole draft is compared at the end as well, which catches a value that changed while the
    // picker's row stayed the same.
    const CaptureRule drafted = view.draftRule();
    for (QComboBox *picker : {view.conditionPicker(), view.actionPicker(), view.projectPicker()}) {
        ASSERT_FALSE(picker->hasFocus());
        const int shown = picker->currentIndex();
        test::turnWheelOver(picker);
        test::turnWheelOver(picker, 1);
        EXPECT_EQ(picker->currentIndex(), shown) << picker->accessibleName().toStdString();
    }
    EXPECT_EQ(view.draftRule(), drafted);
}

TEST(RuleEditor, EachKindKeepsItsValueAndOnlyTheChosenOneIsSaved)
{
    RulesFixture rules;
    Model &model = *rules.model;
    ShownEditor editor(model);
    RuleEditorView &view = editor.view;
    // The name is filled in once, so from here on the confirm button depends only on the condition
    // and the action.
    editor.type(view.nameField(), QStringLiteral("Shops"));

    editor.pick(view.conditionPicker(), ConditionKind::sourceDomainContains);
    editor.type(view.domainField(), QStringLiteral("shop"));
    editor.pick(view.conditionPicker(), ConditionKind::formatIs);
    EXPECT_FALSE(view.domainField()->isVisibleTo(&view));
    EXPECT_TRUE(view.formatPicker()->isVisibleTo(&view));
    EXPECT_EQ(view.formatPicker()->currentText(), QStringLiteral("PNG"));
    editor.pick(view.formatPicker(), CaptureFormat::pdf);
    EXPECT_EQ(view.draftRule().condition, Condition::formatIs(CaptureFormat::pdf));
    // Going to the format and back finds "shop" still in its field, while the draft carries only
    // the value of the kind chosen at the moment.
    editor.pick(view.conditionPicker(), ConditionKind::sourceDomainContains);
    EXPECT_EQ(view.domainField()->text(), QStringLiteral("shop"));
    EXPECT_EQ(view.draftRule().condition, Condition::sourceDomainContains(QStringLiteral("shop")));

    // The Desktop condition and the favourite action need no value.
    editor.pick(view.conditionPicker(), ConditionKind::isDesktopScreenshot);
    editor.pick(view.actionPicker(), ActionKind::favourite);
    for (QWidget *control : std::initializer_list<QWidget *>{view.domainField(), view.formatPicker(), view.shapePicker(),
                                                              view.megabytesField(), view.projectPicker(),
                                                              view.collectionPicker(), view.tagField()})
        EXPECT_FALSE(control->isVisibleTo(&view)) << control->metaObject()->className();
    // No project exists in this test, yet the rule can be saved: a missing project counts only
    // while the action is the one that needs it.
    EXPECT_TRUE(view.confirmButton()->isEnabled());
    EXPECT_EQ(view.previewRow()->text(), QStringLiteral("When source is Desktop Screenshots, add it to Favorites."));

    // Shapes by their titles.
    editor.pick(view.conditionPicker(), ConditionKind::shapeIs);
    EXPECT_EQ(view.shapePicker()->currentText(), QStringLiteral("Landscape"));
    editor.pick(view.shapePicker(), CaptureShape::veryTall);
    EXPECT_EQ(view.draftRule().condition, Condition::shapeIs(CaptureShape::veryTall));

    // The tag as typed; an empty one reads "…" and cannot be saved.
    editor.pick(view.actionPicker(), ActionKind::addTag);
    EXPECT_EQ(view.actionPhrase(), QStringLiteral("add the tag “…”"));
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    editor.type(view.tagField(), QStringLiteral(" "));
    // The phrase shows the blank exactly as typed, but for saving a blank tag counts as empty.
    EXPECT_EQ(view.actionPhrase(), QStringLiteral("add the tag “ ”"));
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    editor.type(view.tagField(), QStringLiteral("long read"));
    EXPECT_TRUE(view.confirmButton()->isEnabled());
}

TEST(RuleEditor, MegabytesAreAWholePositiveNumber)
{
    RulesFixture rules;
    ShownEditor editor(*rules.model);
    RuleEditorView &view = editor.view;
    editor.type(view.nameField(), QStringLiteral("Large"));
    editor.pick(view.actionPicker(), ActionKind::favourite);
    editor.pick(view.conditionPicker(), ConditionKind::fileSizeGreaterThanMB);
    EXPECT_EQ(view.megabytesField()->text(), QStringLiteral("5"));
    EXPECT_EQ(view.megabytesField()->placeholderText(), QStringLiteral("5"));
    EXPECT_TRUE(view.confirmButton()->isEnabled());

    // The order of the rows matters, because all of them are typed into one editor and a text that
    // is no number leaves the last value standing. "twelve" and the empty text therefore both
    // expect the 12 set by the row before them.
    const struct {
        QString typed;
        qint64 megabytes;
        bool enabled;
    } cases[] = {
        {QStringLiteral("0"), 0, false},
        {QStringLiteral("-3"), -3, false},
        {QStringLiteral("12"), 12, true},
        {QStringLiteral("twelve"), 12, true}, // not a number: unchanged
        {QString(), 12, true},
    };
    // Zero and negative numbers are taken into the state but block saving. For "-3" the lone minus
    // is no number yet, and only the digit after it makes the value -3.
    for (const auto &c : cases) {
        editor.type(view.megabytesField(), c.typed);
        EXPECT_EQ(view.state().megabytes, c.megabytes) << c.typed.toStdString();
        EXPECT_EQ(view.confirmButton()->isEnabled(), c.enabled) << c.typed.toStdString();
    }
    // The field is empty by now, but the draft still says 12, the last number that could be read.
    EXPECT_EQ(view.draftRule().condition, Condition::fileSizeGreaterThanMB(12));
}

// The size is written and read as the chosen language writes numbers, and a
// switch while the editor is open writes it anew.
TEST(RuleEditor, MegabytesFollowTheChosenLanguage)
{
    // The language is shared by the whole process, so later tests would inherit German without
    // this. Being declared first, the guard runs last, after the editor is gone, and it runs even
    // when an assertion ends the test early.
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    Localization::shared().applyLanguage(AppLanguage::german);
    RulesFixture rules;
    ShownEditor editor(*rules.model);
    RuleEditorView &view = editor.view;
    editor.pick(view.conditionPicker(), ConditionKind::fileSizeGreaterThanMB);
    // In German the point groups thousands, so this is 1500 and not one and a half.
    editor.type(view.megabytesField(), QStringLiteral("1.500"));
    EXPECT_EQ(view.state().megabytes, 1500);

    Localization::shared().applyLanguage(AppLanguage::english);
    // Gives the open editor the chance to handle the language change before its field is read.
    QApplication::processEvents();
    EXPECT_EQ(view.megabytesField()->text(), QStringLiteral("1,500"));
    editor.type(view.megabytesField(), QStringLiteral("2,048"));
    EXPECT_EQ(view.state().megabytes, 2048);
    EXPECT_EQ(view.draftRule().condition, Condition::fileSizeGreaterThanMB(2048));
}

TEST(RuleEditor, PickersFollowTheProjectsAndCollections)
{
    RulesFixture rules;
    Model &model = *rules.model;
    ShownEditor editor(model);
    RuleEditorView &view = editor.view;
    editor.type(view.nameField(), QStringLiteral("Desk"));
    editor.pick(view.conditionPicker(), ConditionKind::isDesktopScreenshot);

    // No project: nothing to move to.
    EXPECT_EQ(view.projectPicker()->currentText(), QStringLiteral("No Projects yet"));
    EXPECT_EQ(view.previewRow()->text(), QStringLiteral("When source is Desktop Screenshots, move it to Project “…”."));
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    // The open editor picks up the new list by itself: its only project becomes the target and the
    // rule can be saved.
    setProjects(model, {QStringLiteral("Research")});
    EXPECT_EQ(view.projectPicker()->currentText(), QStringLiteral("Research"));
    EXPECT_TRUE(view.confirmButton()->isEnabled());

    // No collection: nothing to add to.
    editor.pick(view.actionPicker(), ActionKind::addToCollection);
    EXPECT_EQ(view.collectionPicker()->currentText(), QStringLiteral("No Collections yet"));
    EXPECT_FALSE(view.draftAction().has_value());
    EXPECT_EQ(view.previewRow()->text(), QStringLiteral("When source is Desktop Screenshots, add it to Collection “…”."));
    EXPECT_FALSE(view.confirmButton()->isEnabled());

    // Until one is picked, the first by name.
    const QUuid zebra = rules.addCollection(QStringLiteral("Zebra"));
    const QUuid apple = rules.addCollection(QStringLiteral("Apple"));
    EXPECT_EQ(view.collectionPicker()->currentText(), QStringLiteral("Apple"));
    EXPECT_EQ(view.draftAction(), Action::addToCollection(apple));
    EXPECT_TRUE(view.confirmButton()->isEnabled());
    // By name Zebra is now row 1. From this pick on the target is the user's own choice.
    ShownEditor::pickRow(view.collectionPicker(), 1);
    EXPECT_EQ(view.draftAction(), Action::addToCollection(zebra));

    // A picked collection that goes away stays the target, unnamed.
    model.collectionStore().deleteCollection(zebra);
    EXPECT_EQ(view.collectionPicker()->currentIndex(), -1);
    // Falling back to Apple would make the rule fill a collection that nobody chose, so the draft
    // keeps the old ID while the picker shows no row.
    EXPECT_EQ(view.draftAction(), Action::addToCollection(zebra));
    EXPECT_EQ(view.actionPhrase(), QStringLiteral("add it to Collection “…”"));
}

TEST(RuleEditor, AStoredRuleLoadsItsValuesOnceAndKeepsItsSwitch)
{
    RulesFixture rules;
    Model &model = *rules.model;
    setProjects(model, {QStringLiteral("Alpha"), QStringLiteral("Beta")});
    CaptureRule stored = makeRule(QStringLiteral("PDFs"), Condition::formatIs(CaptureFormat::pdf),
                                  Action::moveToProject(QStringLiteral("Beta")), /*enabled=*/false);
    stored.appliedCount = 4;
    // Continues with the rule as the store returned it, so the ID and the creation date are
    // compared with the stored values.
    stored = rules.store(stored);
    ShownEditor editor(model, stored);
    RuleEditorView &view = editor.view;

    EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("Edit rule"));
    EXPECT_EQ(view.confirmButton()->text(), QStringLiteral("Save Rule"));
    EXPECT_EQ(view.nameField()->text(), QStringLiteral("PDFs"));
    EXPECT_EQ(view.conditionPicker()->currentText(), QStringLiteral("File format is"));
    EXPECT_EQ(view.formatPicker()->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(view.projectPicker()->currentText(), QStringLiteral("Beta"));
    // The stored condition is about the format, so the size and the domain, which it says nothing
    // of, keep their starting values.
    EXPECT_EQ(view.state().megabytes, 5);
    EXPECT_TRUE(view.state().domainText.isEmpty());

    const CaptureRule draft = view.draftRule();
    EXPECT_EQ(draft.id, stored.id);
    EXPECT_FALSE(draft.isEnabled) << "the editor never switches a rule";
    EXPECT_EQ(draft.appliedCount, 4);
    EXPECT_EQ(draft.createdAt, stored.createdAt);

    // Shown again (the sheet coming back into view) keeps what was typed.
    editor.type(view.nameField(), QStringLiteral("Documents"));
    view.hide();
    view.show();
    EXPECT_EQ(view.nameField()->text(), QStringLiteral("Documents"));

    // A disabled rule is saved at once, renamed.
    model.setActiveModal(Model::Modal::editRule(stored));
    view.confirmButton()->click();
    EXPECT_EQ(model.ruleStore().ruleWithID(stored.id)->name, QStringLiteral("Documents"));
    EXPECT_EQ(model.activeModal(), std::nullopt);
}

TEST(RuleEditor, ScopeQuestionCancelledReturnsTheSameRuleAndItIsStoredOnce)
{
    test::ScopedReduceMotion reduced(true);
    RulesFixture rules;
    Model &model = *rules.model;
    // The captures are dated 3600 seconds before the fixture's clock. That puts them before any
    // rule that starts now, which the last checks rely on.
    const Date start = rules.fixture.clock().now();
    QList<Capture> captures;
    for (int index = 0; index < 3; ++index)
        captures.append(listedCapture(QStringLiteral("shot-%1.png").arg(index), start.addingSeconds(-3600)));
    rules.listCaptures(captures);

    // Held by pointer so that the test can destroy the editor and build another from the modal
    // alone.
    auto editor = std::make_unique<ShownEditor>(model);
    RuleEditorView *view = &editor->view;
    editor->type(view->nameField(), QStringLiteral("Screens"));
    editor->pick(view->conditionPicker(), ConditionKind::formatIs);
    editor->pick(view->actionPicker(), ActionKind::addTag);
    editor->type(view->tagField(), QStringLiteral("screens"));
    // Kept to prove that cancelling and saving later still concern the same rule, not a fresh copy
    // with its own ID.
    const QUuid id = view->state().ruleID;
    model.setActiveModal(Model::Modal::editRule());
    // The format was left at PNG, so all three listed captures match. That leads to the scope
    // question instead of a save.
    view->confirmButton()->click();

    ASSERT_TRUE(model.activeModal().has_value());
    ASSERT_EQ(model.activeModal()->kind(), Model::Modal::Case::ruleScope);
    EXPECT_EQ(model.activeModal()->matches(), 3);
    // Nothing is stored before the question is answered, so cancelling leaves nothing to undo.
    EXPECT_TRUE(model.ruleStore().rules().isEmpty());
    auto scope = std::make_unique<RuleScopeView>(model, *model.activeModal()->rule(), model.activeModal()->matches());
    EXPECT_EQ(scope->messageLabel()->text(), QStringLiteral("This rule matches 3 existing captures."));

    // With the first editor gone, whatever the second one shows can only have come through the
    // modal's rule.
    editor.reset();
    // Escape, as the window's modal host hears it: the editor comes back as
    // it was, still a new rule.
    {
        ModalHost host(new QWidget);
        host.setOnCancel([&model] { model.dismissModal(); });
        host.resize(900, 700);
        // release() gives the view away for good: scope holds null from here, will not delete it,
        // and the later reset() does nothing.
        host.setModal(scope.release());
        host.setPresented(true);
        host.show();
        // Qt answers a window's shortcuts only while that window is active, so Escape would be
        // lost without this and the wait that follows.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        QTest::keyClick(host.modalContainer(), Qt::Key_Escape);
        // A button answers its shortcut with a short press animation.
        waitUntil([&] { return model.activeModal()->kind() == Model::Modal::Case::editRule; }, 1000);
    }
    ASSERT_TRUE(model.activeModal().has_value());
    ASSERT_EQ(model.activeModal()->kind(), Model::Modal::Case::editRule);
    scope.reset();
    // Being given a rule does not alone make this an edit: this one is not in the store, and the
    // title still says "New rule".
    editor = std::make_unique<ShownEditor>(model, model.activeModal()->rule());
    view = &editor->view;
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("New rule"));
    EXPECT_EQ(view->confirmButton()->text(), QStringLiteral("Create Rule"));
    EXPECT_EQ(view->nameField()->text(), QStringLiteral("Screens"));
    EXPECT_EQ(view->conditionPicker()->currentText(), QStringLiteral("File format is"));
    EXPECT_EQ(view->actionPicker()->currentText(), QStringLiteral("Add Tag"));
    EXPECT_EQ(view->tagField()->text(), QStringLiteral("screens"));
    EXPECT_EQ(view->state().ruleID, id);

    // Again, now for future captures only: one rule, dated now, and the
    // three older captures untouched.
    view->confirmButton()->click();
    ASSERT_EQ(model.activeModal()->kind(), Model::Modal::Case::ruleScope);
    scope = std::make_unique<RuleScopeView>(model, *model.activeModal()->rule(), model.activeModal()->matches());
    scope->futureOnlyCard()->click();
    scope->saveButton()->click();
    EXPECT_EQ(model.activeModal(), std::nullopt);
    // The confirm button was pressed twice in all, but the store holds a single rule under the
    // first ID.
    ASSERT_EQ(model.ruleStore().rules().size(), 1);
    const CaptureRule saved = model.ruleStore().rules().first();
    EXPECT_EQ(saved.id, id);
    EXPECT_EQ(saved.scope, CaptureRule::Scope::futureOnly);
    // The rule starts at the clock's present time, an hour after the captures were dated, so none
    // of them may have received the tag.
    EXPECT_EQ(saved.activeFrom, start);
    for (const Capture &capture : captures)
        EXPECT_TRUE(model.metadata().metadataFor(capture.id).tags.isEmpty());
}

TEST(RuleEditor, WhileAScanRunsItChecksAndThenResolvesByItself)
{
    RulesFixture rules;
    Model &model = *rules.model;
    // The scan has to be running before the confirm button is pressed, since the list of captures
    // to match against is not complete until it ends.
    rules.startScanning();
    ASSERT_TRUE(model.isScanning());
    ShownEditor editor(model);
    RuleEditorView &view = editor.view;
    editor.type(view.nameField(), QStringLiteral("Large"));
    editor.pick(view.conditionPicker(), ConditionKind::fileSizeGreaterThanMB);
    editor.pick(view.actionPicker(), ActionKind::favourite);
    model.setActiveModal(Model::Modal::editRule());
    view.confirmButton()->click();

    // The press is remembered, not refused: the editor waits, and the button is disabled so that
    // the same save cannot be asked for twice.
    EXPECT_TRUE(view.isPending());
    EXPECT_EQ(view.previewRow()->text(), QStringLiteral("Checking existing captures…"));
    EXPECT_TRUE(view.previewRow()->isWaiting());
    EXPECT_TRUE(view.previewRow()->spinner()->isVisibleTo(&view));
    EXPECT_FALSE(view.confirmButton()->isEnabled());
    EXPECT_TRUE(view.nameField()->isEnabled()) << "the fields stay editable";
    // The sheet stays open while waiting, as the outcome is not yet known.
    EXPECT_EQ(model.activeModal(), Model::Modal::editRule());

    // Ending the scan completes the save without a second press. No capture is above the default 5
    // MB, so there is no scope question and the rule is stored directly.
    rules.finishScan();
    EXPECT_EQ(model.activeModal(), std::nullopt) << "nothing matched: stored and closed";
    EXPECT_EQ(model.ruleStore().rules().size(), 1);
}

TEST(RuleEditor, TheModelsMessageShowsInRedUntilASuccessfulSave)
{
    RulesFixture rules;
    Model &model = *rules.model;
    // A Desktop that has to be reconnected makes the model refuse a rule about Desktop
    // screenshots, which is how this test gets an error message.
    model.setDesktopConnection(Model::DesktopConnection::needsReconnect(QStringLiteral("/Desktop"), QStringLiteral("gone")));
    ShownEditor editor(model);
    RuleEditorView &view = editor.view;
    editor.type(view.nameField(), QStringLiteral("Desk"));
    editor.pick(view.conditionPicker(), ConditionKind::isDesktopScreenshot);
    editor.pick(view.actionPicker(), ActionKind::favourite);
    model.setActiveModal(Model::Modal::editRule());

    view.confirmButton()->click();
    ASSERT_TRUE(view.errorLabel()->isVisibleTo(&view));
    EXPECT_TRUE(view.errorLabel()->text().startsWith(QStringLiteral("Glimora Pro cannot read your Desktop")));
    // The expected red is resolved for the label's own appearance, so the comparison holds in
    // light and in dark.
    EXPECT_EQ(view.errorLabel()->palette().color(QPalette::WindowText),
              SystemColors::red().resolved(Palette::appearanceOf(view.errorLabel()->palette())));
    EXPECT_EQ(model.activeModal(), Model::Modal::editRule()) << "the sheet stays";
    EXPECT_EQ(view.nameField()->text(), QStringLiteral("Desk"));

    // Unlike a connection that needs repair, having none does not stop such a rule from being
    // saved. The same press now succeeds, and it also clears the old message from both the state
    // and the label.
    model.setDesktopConnection(Model::DesktopConnection::disconnected());
    view.confirmButton()->click();
    EXPECT_FALSE(view.state().errorMessage.has_value());
    EXPECT_FALSE(view.errorLabel()->isVisibleTo(&view));
    EXPECT_EQ(model.ruleStore().rules().size(), 1);
}

} // namespace
} // namespace glimora
