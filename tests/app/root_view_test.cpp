// The window's content: one screen per phase, the modal with its closing
// rules and the settings panel's height bound, the error alert over a modal,
// and the live language switch.
#include "app/folder_unavailable_view.h"
#include "app/dialogs/error_alert.h"
#include "app/library_view.h"
#include "app/root_view.h"
#include "app/settings/settings_view.h"
#include "foundation/localization.h"
#include "ui/kit_test_support.h"
#include "library/library_view_model.h"
#include "model/capture_rule.h"
#include "support/library_fixture.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/confirmation_dialog.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/option_card.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/welcome_story_view.h"
#include "ui/organise/collections/collection_editor_view.h"
#include "ui/organise/projects/delete_project_view.h"
#include "ui/organise/projects/project_editor_view.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_scope_view.h"

#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;
using Screen = RootView::Screen;

// With this flag stored and no setup completed, a launch goes to the setup; with nothing stored it
// goes to the welcome story.
const QString seenKey = QStringLiteral("productOnboardingSeen");

// A root view over a fixture's model, shown offscreen at the window's
// minimum content size.
struct ShownRoot {
    // The constructor returns without waiting for the launch it starts, so a test that depends on
    // a certain screen or on scanned projects waits for it itself. The root holds a reference to
    // the model, which is why the model is declared before it and destroyed after it.
    explicit ShownRoot(LibraryFixture &fixture) : model(fixture.makeModel()), root(*model)
    {
        root.resize(1000, 700);
        root.show();
    }
    std::unique_ptr<Model> model;
    // Declared between the model and the root, so reduced motion is in force before the root is
    // built and until it is gone. A test that needs the animations creates its own
    // ScopedReduceMotion{false} after this object, which then ends first.
    test::ScopedReduceMotion reduceMotion{true};
    RootView root;
};

// The key event goes straight to the modal's container, so the result does not depend on which
// widget has the keyboard focus.
void pressEscape(ModalHost &host)
{
    QTest::keyClick(host.modalContainer(), Qt::Key_Escape);
}

TEST(RootView, ShowsTheSpinnerUntilTheModelRoutes)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    RootView root(*model);
    // Nothing has been shown yet, so the model is still unrouted and the spinner can be checked
    // without racing the launch.
    EXPECT_EQ(root.screen(), Screen::launching);
    EXPECT_NE(root.screenWidget()->findChild<ActivitySpinner *>(), nullptr);
    // Showing the view launches the model.
    root.show();
    ASSERT_TRUE(waitUntil([&] { return model->phase() != Model::Phase::launching; }));
    // A fresh fixture has neither the seen flag nor a completed setup, so the first route is the
    // welcome story.
    EXPECT_EQ(root.screen(), Screen::story);
}

TEST(RootView, RoutesEachPhaseToItsScreen)
{
    struct Case {
        const char *name;
        // Runs on the fixture before ShownRoot makes and launches the model, so the stored state
        // is in place when the model picks its phase.
        std::function<void(LibraryFixture &)> prepare;
        Screen screen;
        // Checks the class of the widget on show as well as the enum value, so a right value above
        // a wrong widget still fails.
        std::function<bool(QWidget *)> isScreen;
    };
    const Case cases[] = {
        {"fresh: the welcome story", [](LibraryFixture &) {}, Screen::story,
         [](QWidget *w) { return qobject_cast<WelcomeStoryView *>(w) != nullptr; }},
        {"story seen, no folder: the setup", [](LibraryFixture &f) { f.defaults().setBool(seenKey, true); },
         Screen::setup, [](QWidget *w) { return qobject_cast<OnboardingView *>(w) != nullptr; }},
        {"set up: the library", [](LibraryFixture &f) { f.storeCompletedSetup(); }, Screen::library,
         [](QWidget *w) { return qobject_cast<LibraryView *>(w) != nullptr; }},
        {"folder gone: folder unavailable",
         [](LibraryFixture &f) {
             // The setup is stored first and its folder taken away after, so the launch meets a
             // finished setup whose folder is missing. Without the stored setup the route would be
             // the story, as in the first case.
             f.storeCompletedSetup();
             f.removeLibraryFolder();
         },
         Screen::folderUnavailable, [](QWidget *w) { return qobject_cast<FolderUnavailableView *>(w) != nullptr; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each pass keeps the flags of one case out of the next one.
        LibraryFixture fixture;
        c.prepare(fixture);
        ShownRoot shown(fixture);
        // A wrong route shows up here as a timeout. The assertion then leaves the whole test, so
        // the cases after the failing one are not run.
        ASSERT_TRUE(waitUntil([&] { return shown.root.screen() == c.screen; }));
        EXPECT_TRUE(c.isScreen(shown.root.screenWidget()));
    }
}

TEST(RootView, StoryPagesKeepOneStoryScreenAndLeavingTheLibraryDiscardsIt)
{
    LibraryFixture fixture;
    fixture.storeCompletedSetup();
    ShownRoot shown(fixture);
    ASSERT_TRUE(waitUntil([&] { return shown.root.screen() == Screen::library; }));
    // A QPointer turns null when its widget is destroyed, which is how the release of the library
    // screen is observed below.
    QPointer<QWidget> library = shown.root.screenWidget();

    shown.model->resetOnboarding();
    EXPECT_EQ(shown.root.screen(), Screen::story);
    // The new screen is expected at once, but the old one may be deleted later from the event
    // loop, so this check waits.
    ASSERT_TRUE(waitUntil([&] { return library.isNull(); }));
    QWidget *story = shown.root.screenWidget();
    shown.model->advanceStory();
    // Compares the widget's identity, not its class: a second story view built for the next page
    // would fail here.
    EXPECT_EQ(shown.root.screenWidget(), story);
}

// ---- The modal -----------------------------------------------------------------

CaptureRule someRule()
{
    // Only the name is set and the rest keeps its defaults, so the name is what tells this rule
    // apart when a view is asked for it.
    CaptureRule rule;
    rule.name = QStringLiteral("Receipts");
    return rule;
}

TEST(RootView, PresentsTheViewOfEveryModalCase)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    Project project;
    project.name = QStringLiteral("Client");
    CaptureCollection collection;
    collection.name = QStringLiteral("Moodboard");
    const CaptureRule rule = someRule();

    // Each check casts the presented widget and tests the pointer before reading from it, so a
    // view of another class gives a plain failure and not a null access. Beyond the class, most
    // checks look for the data the modal carried, such as the 7 matches or the name “Client”.
    struct Case {
        const char *name;
        Model::Modal modal;
        std::function<bool(QWidget *)> check;
    };
    const Case cases[] = {
        {"new project", Model::Modal::newProject(), [](QWidget *w) {
             auto *v = qobject_cast<ProjectEditorView *>(w);
             return v && v->mode().kind == ProjectEditorView::Mode::Case::create && !v->mode().capture;
         }},
        {"edit project", Model::Modal::editProject(project), [](QWidget *w) {
             auto *v = qobject_cast<ProjectEditorView *>(w);
             return v && v->mode().kind == ProjectEditorView::Mode::Case::edit && v->mode().project->name == QStringLiteral("Client");
         }},
        {"new collection", Model::Modal::newCollection({QStringLiteral("/a.png")}), [](QWidget *w) {
             auto *v = qobject_cast<CollectionEditorView *>(w);
             return v && v->mode().kind == CollectionEditorView::Mode::Case::create
                    && v->mode().captureIDs == QStringList{QStringLiteral("/a.png")};
         }},
        {"rename collection", Model::Modal::renameCollection(collection), [](QWidget *w) {
             auto *v = qobject_cast<CollectionEditorView *>(w);
             return v && v->mode().kind == CollectionEditorView::Mode::Case::rename;
         }},
        {"delete project", Model::Modal::deleteProject(project), [](QWidget *w) {
             auto *v = qobject_cast<DeleteProjectView *>(w);
             return v && v->project().name == QStringLiteral("Client");
         }},
        {"new rule", Model::Modal::editRule(), [](QWidget *w) {
             auto *v = qobject_cast<RuleEditorView *>(w);
             return v && !v->existing();
         }},
        {"rule scope", Model::Modal::ruleScope(rule, 7), [](QWidget *w) {
             auto *v = qobject_cast<RuleScopeView *>(w);
             return v && v->matches() == 7 && v->rule().name == QStringLiteral("Receipts");
         }},
        {"settings", Model::Modal::settings(), [](QWidget *w) { return qobject_cast<SettingsView *>(w) != nullptr; }},
    };
    // The modals follow one another without a close in between, so from the second pass on the
    // host has to swap the content of a modal that is already presented. Only after the loop is
    // the last one closed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shown.model->setActiveModal(c.modal);
        EXPECT_TRUE(shown.root.modalHost()->isPresented());
        EXPECT_TRUE(c.check(shown.root.modalContent()));
    }
    shown.model->setActiveModal(std::nullopt);
    EXPECT_FALSE(shown.root.modalHost()->isPresented());
}

// A modal that replaces another while presented (the rule editor's Save
// turning into the scope question) gets the room it asks for with the
// layout that change requests: the new view used to be shown only later, so
// that layout measured an empty slot and left the modal 0 × 0, the backdrop
// alone on screen and clicks falling through, until something else laid it
// out again.
TEST(RootView, AModalReplacingAnotherIsLaidOutAtItsOwnSize)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    // Overrides the reduced motion that ShownRoot set up, so the modal goes through its animated
    // path. It must be created after the root holder, and it ends before it.
    test::ScopedReduceMotion motion{false};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.root));
    ModalHost &host = *shown.root.modalHost();
    // True when there is content, it is visible, it has a real size, and the container has exactly
    // the size it asks for. The test for an empty size is needed as well, because a container can
    // match its hint while the content inside is still 0 × 0.
    const auto settled = [&] {
        QWidget *content = shown.root.modalContent();
        return content && content->isVisible() && !content->size().isEmpty()
            && host.modalContainer()->size() == host.modalContainer()->sizeHint();
    };
    shown.model->setActiveModal(Model::Modal::editRule());
    // The first modal has to be fully laid out, so that what follows is a replacement and not a
    // first presentation.
    ASSERT_TRUE(waitUntil(settled));

    // From within the editor's own click, as its Save does.
    auto *editor = qobject_cast<RuleEditorView *>(shown.root.modalContent());
    ASSERT_NE(editor, nullptr);
    // The slot runs inside the click, so the modal changes while the editor's button is still
    // handling its event.
    QObject::connect(editor->confirmButton(), &QAbstractButton::clicked, shown.model.get(),
                     [&] { shown.model->setActiveModal(Model::Modal::ruleScope(someRule(), 3)); });
    // A disabled button ignores the mouse and would not emit clicked, so it is enabled by hand,
    // without filling in a valid rule.
    editor->confirmButton()->setEnabled(true);
    QTest::mouseClick(editor->confirmButton(), Qt::LeftButton);
    // Checked straight after the click: the replacement happens within the model's change, without
    // a turn of the event loop.
    ASSERT_NE(qobject_cast<RuleScopeView *>(shown.root.modalContent()), nullptr);
    // The layout the change asked for, and nothing after it.
    QCoreApplication::sendPostedEvents();
    // Evaluated once and not waited on, because a retry would give some later layout the time to
    // set the size right and hide the failure.
    EXPECT_TRUE(settled()) << "container " << host.modalContainer()->size().width() << " × "
                                    << host.modalContainer()->size().height();
    QWidget *scope = shown.root.modalContent();
    // A size that is merely not empty is not enough; the new view must not inherit the size of the
    // editor it replaced.
    EXPECT_EQ(scope->size(), scope->sizeHint());
}

// A closed sheet lets go of itself once it has left the screen, cancelled
// or having done its work, faded out or gone at once: closed sheets used to
// stay alive, each still following the model's changes.
TEST(RootView, AClosedDeleteProjectSheetLetsGoOfItself)
{
    // The two captures are stored under different project names, and the wait below relies on the
    // scan turning them into two listed projects.
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("One"));
    fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Two"));
    fixture.storeCompletedSetup();
    ShownRoot shown(fixture);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.root));
    ASSERT_TRUE(waitUntil([&] { return shown.model->projects().size() == 2 && !shown.model->isScanning(); }));

    enum class Close { cancel, keepCaptures, trashCaptures };
    struct Case {
        const char *what;
        bool reduceMotion;
        QString project;
        Close close;
    };
    // The order matters. “One” has to survive two cancelled sheets before the third case deletes
    // it, and the last case deletes “Two”, which leaves the empty list checked at the end.
    const Case cases[] = {
        {"Cancel, at once", true, QStringLiteral("One"), Close::cancel},
        {"Cancel, faded out", false, QStringLiteral("One"), Close::cancel},
        {"captures kept, faded out", false, QStringLiteral("One"), Close::keepCaptures},
        {"captures trashed, at once", true, QStringLiteral("Two"), Close::trashCaptures},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedReduceMotion motion{c.reduceMotion};
        // Looked up again by name on every pass, since the model's list may have changed with the
        // previous case.
        Project project;
        for (const Project &listed : shown.model->projects())
            if (listed.name == c.project)
                project = listed;
        shown.model->requestProjectDeletion(project);
        // The sheet is expected as soon as the request returns. The QPointer does not keep it
        // alive, so it can report the sheet's destruction later.
        QPointer<DeleteProjectView> sheet = qobject_cast<DeleteProjectView *>(shown.root.modalContent());
        ASSERT_NE(sheet, nullptr);
        // On screen at its own size, as the user sees it before a click.
        QWidget *container = shown.root.modalHost()->modalContainer();
        // The mouse clicks below aim at the centre of a button, so they need the entry animation
        // finished and the buttons laid out. A click on a button without a size would prove
        // nothing.
        ASSERT_TRUE(waitUntil([&] {
            return shown.root.modalHost()->transitionProgress() >= 1 && sheet->isVisible()
                   && container->size() == container->sizeHint() && !sheet->cancelButton()->size().isEmpty();
        }));
        if (c.close == Close::cancel) {
            QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
        } else {
            // A card chooses what becomes of the captures; the delete button then carries it out.
            // Both clicks are needed for the two deleting cases.
            QTest::mouseClick(c.close == Close::keepCaptures ? sheet->keepCard() : sheet->trashCard(), Qt::LeftButton);
            QTest::mouseClick(sheet->deleteButton(), Qt::LeftButton);
        }
        // The sheet must be destroyed, not just hidden. With motion on, that comes after the fade,
        // hence the wait.
        ASSERT_TRUE(waitUntil([&] { return sheet.isNull(); }));
        EXPECT_EQ(shown.root.modalContent(), nullptr);
        EXPECT_FALSE(shown.root.modalHost()->isPresented());
        // A deletion can go on after its sheet has closed. Waiting for it and for any scan gives
        // the next pass a settled project list; after a cancel this normally holds at once.
        ASSERT_TRUE(waitUntil([&] { return !shown.model->projectDeletionProgress() && !shown.model->isScanning(); }));
    }
    EXPECT_TRUE(shown.model->projects().isEmpty());
}

TEST(RootView, EscapeClosesEveryModalButTheScopeQuestionReturnsToTheRuleEditor)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    ModalHost &host = *shown.root.modalHost();

    for (const Model::Modal &modal : {Model::Modal::newProject(), Model::Modal::newCollection(), Model::Modal::editRule(),
                                      Model::Modal::settings()}) {
        shown.model->setActiveModal(modal);
        pressEscape(host);
        // Both sides are checked: a host that only hid itself would leave the model believing that
        // the modal is still open.
        EXPECT_FALSE(shown.model->activeModal().has_value());
        EXPECT_FALSE(host.isPresented());
    }

    const CaptureRule rule = someRule();
    shown.model->setActiveModal(Model::Modal::ruleScope(rule, 3));
    pressEscape(host);
    ASSERT_TRUE(shown.model->activeModal().has_value());
    // Escape goes one step back here and keeps the modal open. The same rule value is used for the
    // question and for the expected editor, so a rule lost or replaced on the way back fails the
    // comparison.
    EXPECT_EQ(*shown.model->activeModal(), Model::Modal::editRule(rule));
    EXPECT_TRUE(host.isPresented());
    auto *editor = qobject_cast<RuleEditorView *>(shown.root.modalContent());
    ASSERT_NE(editor, nullptr);
    // The editor view itself must have received the rule; the model's state alone would not show
    // an editor opened blank.
    EXPECT_EQ(editor->existing(), rule);
}

TEST(RootView, ABackdropClickClosesOnlyTheSettingsPanel)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    ModalHost &host = *shown.root.modalHost();
    const QPoint corner(5, 5); // on the backdrop, away from the centred modal

    for (const Model::Modal &modal : {Model::Modal::newProject(), Model::Modal::editRule(), Model::Modal::ruleScope(someRule(), 2)}) {
        shown.model->setActiveModal(modal);
        // The click is sent to whichever child lies under the point. The same coordinates are
        // passed on as that child's local ones, which suits a child that begins at the host's
        // origin.
        QTest::mouseClick(host.childAt(corner), Qt::LeftButton, {}, corner);
        // Compares the whole modal with what it carries, so one swapped for another of the same
        // kind is noticed too.
        EXPECT_EQ(shown.model->activeModal(), modal);
    }
    // Set beforehand so that the last check means something: closing the settings from the
    // backdrop must also drop the pending rule.
    shown.model->setPendingRule(someRule());
    shown.model->setActiveModal(Model::Modal::settings());
    QTest::mouseClick(host.childAt(corner), Qt::LeftButton, {}, corner);
    EXPECT_FALSE(shown.model->activeModal().has_value());
    EXPECT_FALSE(shown.model->pendingRule().has_value());
}

TEST(RootView, TheSettingsPanelIsBoundedByTheContentHeightAtEveryResize)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    shown.model->openSettings();
    auto *settings = qobject_cast<SettingsView *>(shown.root.modalContent());
    ASSERT_NE(settings, nullptr);

    // The bound is the content's height less 64: 700 gives 636, 640 gives 576 and 1000 gives 936.
    // The heights go down and then up, so the bound must follow in both directions, and it is read
    // right after each resize without running the event loop.
    for (const auto &[height, bound] : {std::pair{700, 636}, std::pair{640, 576}, std::pair{1000, 936}}) {
        shown.root.resize(1000, height);
        EXPECT_EQ(shown.root.modalMaxHeight(), bound);
    }
}

// What the window shows now: its backing store, not a fresh rendering.
QImage onScreen(QWidget &window)
{
    // Both this image and the fresh rendering are converted to the same format, since QImage
    // treats images of different formats as unequal whatever their pixels.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage freshlyRendered(QWidget &window)
{
    // grab() makes the widgets paint again into a new pixmap, so it gives the expected picture
    // even when the window still holds old pixels.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The settings grow in with the entry animation; once it ends, the window
// shows the panel's form as its widgets paint it (it used to keep stale
// pixels until scrolled), and the form lets the panel's colour through.
TEST(RootView, TheSettingsFormIsPaintedAfterTheEntryAnimation)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    // Set before the root is built. ShownRoot is not used here because it would start with reduced
    // motion.
    test::ScopedReduceMotion motion{false};
    RootView root(*model);
    root.resize(1000, 700);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    ASSERT_TRUE(waitUntil([&] { return model->phase() != Model::Phase::launching; }));

    // The second pass opens the settings again after a complete close, so a panel that is painted
    // properly only the first time fails as well.
    for (int opening = 0; opening < 2; ++opening) {
        model->openSettings();
        ASSERT_TRUE(waitUntil([&] { return root.modalHost()->transitionProgress() >= 1; }));
        // The end of the animation may still leave paint events queued; this gives them time to
        // reach the window before it is captured.
        QTest::qWait(50);
        auto *settings = qobject_cast<SettingsView *>(root.modalContent());
        ASSERT_NE(settings, nullptr);
        QWidget *form = settings->scrollArea()->widget();
        EXPECT_FALSE(form->autoFillBackground());

        // The viewport's place within the root is used directly as a pixel rectangle in both
        // images, which holds at a device pixel ratio of 1.
        const QRect formArea(settings->scrollArea()->viewport()->mapTo(&root, QPoint(0, 0)),
                             settings->scrollArea()->viewport()->size());
        const QImage shown = onScreen(root).copy(formArea);
        const QImage expected = freshlyRendered(root).copy(formArea);
        EXPECT_EQ(shown, expected) << "opening " << opening;
        // Rows were drawn: the area holds more than the panel's colour.
        const QColor panel = Palette::panelBackground().resolved(Palette::appearanceOf(settings->palette()));
        // Counts the sampled pixels that differ from the panel's colour, taking every fourth pixel
        // in both directions, which is about one in sixteen.
        int other = 0;
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                other += shown.pixel(x, y) != panel.rgb();
        // More than a twentieth of the samples must differ. An area of 400 × 500 gives 12500
        // samples and so needs over 625. This catches the case where both images agree because
        // both are blank.
        EXPECT_GT(other, shown.width() * shown.height() / 16 / 20);
        // Between the groups the panel's own colour shows.
        const QPoint gap = form->mapTo(&root, QPoint(form->width() / 2, SettingsView::formVerticalPadding / 2)) -
                           formArea.topLeft();
        EXPECT_EQ(shown.pixel(gap), panel.rgb());

        model->closeModal();
        // Waits for the closing animation to run out, so the next opening starts from nothing and
        // its wait for a progress of 1 cannot be met by the old one.
        ASSERT_TRUE(waitUntil([&] { return root.modalHost()->transitionProgress() <= 0; }));
    }
}

// ---- The error alert -----------------------------------------------------------

ConfirmationDialog *visibleAlert(RootView &root)
{
    // The alert may have no dialog yet, or one that is hidden; both count as no alert, so callers
    // can wait on a single null check.
    ConfirmationDialog *dialog = root.errorAlert()->dialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QLabel *alertMessageLabel(ConfirmationDialog &alert)
{
    // Finds the label by its text, as the dialog may hold other labels. Null means that no label
    // shows the message exactly as it was given.
    for (QLabel *label : alert.findChildren<QLabel *>()) {
        if (label->text() == alert.message())
            return label;
    }
    return nullptr;
}

TEST(RootView, TheAlertShowsOverAnOpenModalAndItsDismissalLeavesTheModal)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    shown.model->setActiveModal(Model::Modal::newProject());

    // Holds a tag and an ampersand on purpose: a QLabel left to detect the format itself could
    // take this for rich text and swallow the tag. The plain-text format checked below keeps the
    // characters as they are.
    const QString message = QStringLiteral("<b>Disk</b> & full");
    shown.model->setErrorMessage(message);
    ASSERT_TRUE(waitUntil([&] { return visibleAlert(shown.root) != nullptr; }));
    ConfirmationDialog *alert = visibleAlert(shown.root);
    EXPECT_EQ(alert->title(), QStringLiteral("Something went wrong"));
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Something went wrong"));
    EXPECT_EQ(alert->message(), message);
    QLabel *informative = alertMessageLabel(*alert);
    ASSERT_NE(informative, nullptr);
    EXPECT_EQ(informative->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert->confirmButton()->text(), QStringLiteral("OK"));

    QTest::mouseClick(alert->confirmButton(), Qt::LeftButton);
    EXPECT_FALSE(shown.model->errorMessage().has_value());
    EXPECT_TRUE(shown.root.modalHost()->isPresented());
    // Dismissing the alert clears the error alone; the modal underneath stays both in the model
    // and on screen.
    EXPECT_EQ(shown.model->activeModal(), Model::Modal::newProject());

    // Any other way of closing clears the text too.
    shown.model->setErrorMessage(QStringLiteral("Again"));
    ASSERT_TRUE(waitUntil([&] { return visibleAlert(shown.root) != nullptr; }));
    QTest::keyClick(visibleAlert(shown.root), Qt::Key_Escape);
    EXPECT_FALSE(shown.model->errorMessage().has_value());
    EXPECT_TRUE(shown.root.modalHost()->isPresented());
}

// The alert holds its title in the window's title bar (with room for the
// title bar's buttons) and its message in lines of a comfortable length;
// its one button, OK, carries no icon.
TEST(RootView, TheAlertIsWideEnoughForItsTitleAndReadableLines)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    shown.model->setErrorMessage(QStringLiteral(
        "“Checkout page – step 2 of 3.png” could not be moved to “Client Portal”: No space left on device"));
    ASSERT_TRUE(waitUntil([&] { return visibleAlert(shown.root) != nullptr; }));
    ConfirmationDialog *alert = visibleAlert(shown.root);

    // The window's own title bar cannot be measured from here, so its font is estimated as the
    // application font in bold.
    QFont titleBarFont = QApplication::font();
    titleBarFont.setBold(true);
    // Allows for three buttons of 32 pixels each, 96 in all, next to the title.
    constexpr int titleBarButtons = 3 * 32;
    EXPECT_GE(alert->width(), QFontMetrics(titleBarFont).horizontalAdvance(alert->windowTitle()) + titleBarButtons);

    QLabel *message = alertMessageLabel(*alert);
    ASSERT_NE(message, nullptr);
    // The limits scale with the font: with an average character of 7 pixels the message must be
    // between 280 and 448 pixels wide.
    const int averageCharacter = QFontMetrics(message->font()).averageCharWidth();
    EXPECT_GE(message->width(), 40 * averageCharacter);
    EXPECT_LE(message->width(), 64 * averageCharacter);
    EXPECT_TRUE(alert->confirmButton()->icon().isNull());
    // The cancel button exists in the dialog but must not be on show, which leaves OK as the
    // visible choice.
    EXPECT_FALSE(alert->cancelButton()->isVisible());
}

TEST(RootView, AnErrorClearedByTheModelClosesTheAlert)
{
    LibraryFixture fixture;
    ShownRoot shown(fixture);
    shown.model->setErrorMessage(QStringLiteral("Gone"));
    ASSERT_TRUE(waitUntil([&] { return visibleAlert(shown.root) != nullptr; }));
    // The error goes away from the model's side here, with no click or key on the alert, so the
    // alert has to follow the model.
    shown.model->setErrorMessage(std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return visibleAlert(shown.root) == nullptr; }));
}

// ---- Language ------------------------------------------------------------------

// Leaves the shared localisation in English for the tests that follow.
struct EnglishAfterwards {
    // Done in a destructor so that it also happens when a failed assertion leaves the test early.
    ~EnglishAfterwards() { Localization::shared().applyLanguage(AppLanguage::english); }
};

TEST(RootView, SwitchesTheLanguageLiveFromTheStoredChoice)
{
    // Declared first and therefore destroyed last, after the root view and the fixture are gone,
    // so the final switch to English is not followed by any of their widgets.
    EnglishAfterwards restore;
    LibraryFixture fixture;
    fixture.storeCompletedSetup();
    fixture.removeLibraryFolder();
    // English is stored explicitly, so the first text does not depend on the language of the
    // machine that runs the test.
    fixture.defaults().setString(QStringLiteral("appLanguage"), QStringLiteral("english"));
    ShownRoot shown(fixture);
    ASSERT_TRUE(waitUntil([&] { return shown.root.screen() == Screen::folderUnavailable; }));
    // The pointer is kept through both switches. The texts are read from this same screen, so they
    // must change in place and not by building a new view.
    auto *screen = qobject_cast<FolderUnavailableView *>(shown.root.screenWidget());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tryAgainButton()->text(), QStringLiteral("Try Again"));

    fixture.defaults().setString(QStringLiteral("appLanguage"), QStringLiteral("german"));
    // Gives any events queued by the switch their turn before the texts are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Localization::shared().locale().name(), QStringLiteral("de_DE"));
    // Keyed texts of the views and texts built in code switch together.
    EXPECT_EQ(screen->tryAgainButton()->text(), QStringLiteral("Erneut versuchen"));
    EXPECT_EQ(localize(QStringLiteral("Try Again")), QStringLiteral("Erneut versuchen"));

    // Switching back shows that the texts are looked up again from their keys and not translated
    // once for good.
    fixture.defaults().setString(QStringLiteral("appLanguage"), QStringLiteral("english"));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->tryAgainButton()->text(), QStringLiteral("Try Again"));
}

} // namespace
} // namespace glimora
