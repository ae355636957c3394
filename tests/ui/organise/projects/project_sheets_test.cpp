/*
 * Drives the project editor and the delete-project dialog against a real view model whose library
 * is made of files in a fixture's folder. The tests set the model's active modal themselves, build
 * the view by hand, press its controls, then read the result from the view, the model, the
 * recorded statistics and the disk. The modal is set so that its closing can be observed. Scans,
 * captures being moved and deletions end later than the call that starts them, so the tests wait
 * for each before checking what it left.
 */
#include "foundation/app_paths.h"
#include "foundation/formatters.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "statistics/analytics_event.h"
#include "support/held_project_deletion.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "support/scanned_library.h"
#include "ui/kit/borderless_button.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_editor_preview.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/option_card.h"
#include "ui/organise/projects/delete_project_view.h"
#include "ui/organise/projects/project_editor_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::recordedCount;
using Model = LibraryViewModel;
using Mode = ProjectEditorView::Mode;

// Returns a copy, which stays usable after the model rescans. An unknown name marks the test as
// failed without stopping it, and the caller goes on with a default Project.
Project projectNamed(const Model &model, const QString &name)
{
    for (const Project &project : model.projects()) {
        if (project.name == name)
            return project;
    }
    ADD_FAILURE() << "no project named " << name.toStdString();
    return {};
}

// Must return void, because ASSERT_TRUE leaves the function with a bare return. A failed open
// therefore ends this helper, not the test that called it.
void writeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("notes");
}

// For create mode: an editor opened with Mode::edit returns a null nameField(), as the edit test
// checks.
void type(ProjectEditorView &editor, const QString &text)
{
    editor.nameField()->setName(text);
}

// ---- Project editor ------------------------------------------------------------

TEST(ProjectEditor, ThePreviewShowsWhereTheFolderWillBe)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    // A root below the home folder is shown from the home folder on, with " / " between the parts,
    // so the home path itself is absent from the expected text.
    model->setRootURL(QUrl::fromLocalFile(AppPaths::homeFolder() + QStringLiteral("/Downloads/Glimora")));
    ProjectEditorView editor(*model, Mode::create(std::nullopt));

    // With nothing typed, "Project Name" stands in for the last part, and the footer's button is
    // disabled.
    EXPECT_EQ(editor.previewPath(), QStringLiteral("Downloads / Glimora / Project Name"));
    EXPECT_TRUE(editor.preview()->showsPlaceholder());
    EXPECT_FALSE(editor.footer()->confirmButton()->isEnabled());

    // The blanks around the name are dropped in both the path and the preview's name, while the
    // one between the words stays.
    type(editor, QStringLiteral("  Client Work "));
    EXPECT_EQ(editor.previewPath(), QStringLiteral("Downloads / Glimora / Client Work"));
    EXPECT_EQ(editor.preview()->detail(), editor.previewPath());
    EXPECT_EQ(editor.preview()->name(), QStringLiteral("Client Work"));
    EXPECT_TRUE(editor.footer()->confirmButton()->isEnabled());

    // Nothing is typed between this line and the check, so the open editor has to follow the
    // model's root by itself. Without a root there is no path to show and the name stands alone.
    model->setRootURL(std::nullopt);
    EXPECT_EQ(editor.preview()->detail(), QStringLiteral("Client Work"));

    // Blanks only: Create stays disabled and Return does nothing.
    type(editor, QStringLiteral("   "));
    EXPECT_FALSE(editor.footer()->confirmButton()->isEnabled());
    // Emitting the signal stands for Return and goes round the disabled button, so the editor's
    // own check for an empty name is what is tested. Blanks give no message, unlike the refused
    // names in the next test.
    Q_EMIT editor.nameField()->submitted();
    EXPECT_EQ(editor.errorMessage(), std::nullopt);
}

TEST(ProjectEditor, CreateMakesTheFolderSelectsTheProjectAndShowsRefusals)
{
    LibraryFixture fixture;
    auto model = test::openScannedLibrary(fixture);
    // Added after the library was opened, so the refusal below must hold for a folder that was not
    // there at that time.
    fixture.addProject(QStringLiteral("Existing"));
    model->setActiveModal(Model::Modal::newProject());
    ProjectEditorView editor(*model, Mode::create(std::nullopt));

    type(editor, QStringLiteral("Existing"));
    editor.footer()->confirmButton()->click();
    EXPECT_EQ(editor.errorMessage(), QStringLiteral("An item named “Existing” already exists in that location."));
    EXPECT_EQ(editor.nameField()->errorMessage(), editor.errorMessage());
    // A refusal leaves the sheet open so that the name can be corrected.
    EXPECT_TRUE(model->activeModal().has_value());
    type(editor, QStringLiteral("Existing 2"));
    EXPECT_EQ(editor.errorMessage(), std::nullopt) << "editing the name clears the message";

    // Each refusal names the rule the name broke.
    const struct {
        QString name;
        QString refusal;
    } refusals[] = {
        {QStringLiteral("a\tb"),
         QStringLiteral("Please enter a name without line breaks, control characters or invisible formatting characters.")},
        {QString(300, QLatin1Char('x')), QStringLiteral("This name is too long. Please enter a shorter name.")},
        {QStringLiteral(".secret"), QStringLiteral("Please enter a name that doesn’t start with “.”.")},
        {QStringLiteral("a/b"), QStringLiteral("Please enter a name without “/” or “:” characters.")},
    };
    // The same editor takes all four names in turn. Typing the next one clears the previous
    // message, so each comparison sees the answer to its own name.
    for (const auto &refused : refusals) {
        type(editor, refused.name);
        editor.confirm();
        EXPECT_EQ(editor.errorMessage(), refused.refusal);
    }

    // A chosen look goes with the new folder.
    editor.iconPicker()->setIcon(ContainerIcon::rocket);
    // Emitted by hand, so the editor hears of the pick whether or not setIcon announces it.
    Q_EMIT editor.iconPicker()->iconChanged(ContainerIcon::rocket);
    type(editor, QStringLiteral("  Client Work "));
    Q_EMIT editor.nameField()->submitted(); // Return in the field
    // The folder carries the trimmed name, "Client Work", and so does the sidebar item below.
    const QString folder = QDir(fixture.libraryPath()).filePath(QStringLiteral("Client Work"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::project(QStringLiteral("Client Work")));
    EXPECT_EQ(model->metadata().appearanceForProject(folder)->icon, ContainerIcon::rocket);
    // Creating the folder is followed by a scan. It is waited for here, before the model and the
    // fixture are destroyed.
    ASSERT_TRUE(test::waitForScan(*model));
}

TEST(ProjectEditor, EditShowsTheStoredLookAndEverySaveCounts)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Plain"));
    fixture.addProject(QStringLiteral("Styled"));
    auto model = test::openScannedLibrary(fixture);
    const Project plain = projectNamed(*model, QStringLiteral("Plain"));
    const Project styled = projectNamed(*model, QStringLiteral("Styled"));
    // Written straight to the metadata store, which counts nothing: the count of 1 further down
    // comes from the editor's save alone. Plain gets no look, so its editor shows the default one.
    model->metadata().setAppearanceForProject({ContainerIcon::star, ContainerColor::purple}, styled.url);

    ProjectEditorView plainEditor(*model, Mode::edit(plain));
    EXPECT_EQ(plainEditor.appearance(), ContainerAppearance());
    EXPECT_EQ(plainEditor.nameField(), nullptr);
    EXPECT_EQ(plainEditor.previewPath(), displayPath(fixture.libraryPath()) + QStringLiteral(" / Plain"));

    model->setActiveModal(Model::Modal::editProject(styled));
    ProjectEditorView editor(*model, Mode::edit(styled));
    EXPECT_EQ(editor.appearance(), (ContainerAppearance{ContainerIcon::star, ContainerColor::purple}));
    editor.footer()->confirmButton()->click();
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectAppearanceChanged()), 1) << "unchanged, still counted";

    // Cancel stores nothing.
    model->setActiveModal(Model::Modal::editProject(styled));
    ProjectEditorView cancelled(*model, Mode::edit(styled));
    // The signal alone gives the editor a pending look of house. After Cancel the store must still
    // say star and the count must still be 1.
    Q_EMIT cancelled.iconPicker()->iconChanged(ContainerIcon::house);
    cancelled.footer()->cancelButton()->click();
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(model->metadata().appearanceForProject(styled.url)->icon, ContainerIcon::star);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectAppearanceChanged()), 1);
}

TEST(ProjectEditor, DeleteProjectClosesTheEditorThenAsksTheRightWay)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Empty"));
    // One project with a capture and one without, because the two are confirmed in different ways.
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Full"));
    auto model = test::openScannedLibrary(fixture);
    const Project empty = projectNamed(*model, QStringLiteral("Empty"));
    const Project full = projectNamed(*model, QStringLiteral("Full"));

    model->setActiveModal(Model::Modal::editProject(full));
    ProjectEditorView fullEditor(*model, Mode::edit(full));
    ASSERT_NE(fullEditor.deleteButton(), nullptr);
    // Two steps: the click clears the modal at once, and the delete dialog is set later, once the
    // event loop has run. Hence the check straight after the click and the wait that follows.
    fullEditor.deleteButton()->click();
    EXPECT_FALSE(model->activeModal().has_value()) << "closed at once";
    ASSERT_TRUE(test::waitUntil([&] { return model->activeModal().has_value(); }));
    EXPECT_EQ(model->activeModal(), Model::Modal::deleteProject(full));

    model->setActiveModal(Model::Modal::editProject(empty));
    ProjectEditorView emptyEditor(*model, Mode::edit(empty));
    emptyEditor.deleteButton()->click();
    // A project without captures is put in projectToDelete() and leaves the modal empty, so the
    // wait is on that value.
    ASSERT_TRUE(test::waitUntil([&] { return model->projectToDelete().has_value(); }));
    EXPECT_EQ(model->projectToDelete(), empty);
    EXPECT_FALSE(model->activeModal().has_value());
}

// ---- Delete-project dialog -----------------------------------------------------

class DeleteDialogTest : public ::testing::Test {
protected:
    // The captures have to be on disk before the library is opened, since the Work project is
    // looked up right after. Three of them give the "3 captures" in the texts below.
    void SetUp() override
    {
        for (const char *name : {"a.png", "b.png", "c.png"})
            fixture.addCapture(QString::fromLatin1(name), QStringLiteral("Work"));
        model = test::openScannedLibrary(fixture);
        work = projectNamed(*model, QStringLiteral("Work"));
        model->setActiveModal(Model::Modal::deleteProject(work));
    }

    // Declared before the model, so it is destroyed after it.
    LibraryFixture fixture;
    std::unique_ptr<Model> model;
    // A copy taken in SetUp and not refreshed. Its url still names the old folder after a
    // deletion, which lets the tests check that the folder is gone.
    Project work;
};

TEST_F(DeleteDialogTest, NothingIsChosenAtFirstAndCancelChangesNothing)
{
    DeleteProjectView dialog(*model, work);
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("Delete project?"));
    EXPECT_EQ(dialog.explanationLabel()->text(), QStringLiteral("Choose what should happen to the 3 captures inside “Work”."));
    EXPECT_FALSE(dialog.keepCard()->isSelected());
    EXPECT_FALSE(dialog.trashCard()->isSelected());
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    EXPECT_TRUE(dialog.deleteButton()->shortcut().isEmpty()) << "Return never deletes";
    EXPECT_TRUE(dialog.note()->isHidden());
    EXPECT_TRUE(dialog.progressRow()->isHidden());
    // Called directly because the button is disabled. With neither card chosen, confirm() itself
    // must leave the folder alone.
    dialog.confirm();
    EXPECT_TRUE(QFileInfo(work.url.toLocalFile()).isDir());

    dialog.trashCard()->click();
    EXPECT_TRUE(dialog.trashCard()->isSelected());
    EXPECT_TRUE(dialog.deleteButton()->isEnabled());
    dialog.keepCard()->click();
    EXPECT_TRUE(dialog.keepCard()->isSelected());
    EXPECT_FALSE(dialog.trashCard()->isSelected());

    dialog.cancelButton()->click();
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(model->projectCaptureCount(work), 3);
    // Counting by the event's name covers every outcome, whereas projectDeleted(outcome) elsewhere
    // counts a single one.
    EXPECT_EQ(recordedCount(*model, QStringLiteral("project_deleted")), 0);
}

TEST_F(DeleteDialogTest, TheDestinationIsTheLibraryFolderAsTheUserSeesIt)
{
    DeleteProjectView outside(*model, work);
    // This library is not shown relative to the home folder, so the full path appears. The other
    // two cases are a root below home, which is shortened, and no root, which gives a fixed text.
    EXPECT_EQ(outside.destinationText(), fixture.libraryPath());

    model->setRootURL(QUrl::fromLocalFile(AppPaths::homeFolder() + QStringLiteral("/Downloads/Glimora")));
    EXPECT_EQ(DeleteProjectView(*model, work).destinationText(), QStringLiteral("Downloads / Glimora"));
    model->setRootURL(std::nullopt);
    EXPECT_EQ(DeleteProjectView(*model, work).destinationText(), QStringLiteral("Glimora folder"));
}

TEST_F(DeleteDialogTest, AFileThatIsNotACaptureShowsTheNoteAndKeepsTheFolder)
{
    // What file managers leave in a folder is not the user's.
    writeFile(QDir(work.url.toLocalFile()).filePath(QStringLiteral(".directory")));
    DeleteProjectView clutterOnly(*model, work);
    EXPECT_TRUE(clutterOnly.note()->isHidden());

    writeFile(QDir(work.url.toLocalFile()).filePath(QStringLiteral("notes.txt")));
    DeleteProjectView dialog(*model, work);
    // Qt counts a new child widget as hidden until it or its parent is shown, so the dialog is
    // shown before isHidden() is expected to be false.
    dialog.show();
    EXPECT_FALSE(dialog.note()->isHidden());
    // The folder now holds .directory and notes.txt besides the captures, yet the text says 1
    // file: the first is not counted.
    EXPECT_EQ(dialog.noteLabel()->text(),
              QStringLiteral("“Work” also contains 1 file Glimora doesn't manage. Those are never touched, so the folder "
                             "itself stays until you remove them."));

    dialog.keepCard()->click();
    dialog.deleteButton()->click();
    // While the files move the sheet stays, disabled, with its progress.
    EXPECT_TRUE(dialog.isDeleting());
    EXPECT_FALSE(dialog.progressRow()->isHidden());
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    EXPECT_FALSE(dialog.trashCard()->isEnabled());
    // Dismissing is refused while the deletion runs. The sheet closes once the deletion has ended,
    // as checked after the wait.
    model->dismissModal();
    EXPECT_TRUE(model->activeModal().has_value());

    ASSERT_TRUE(test::waitForProjectDeletion(*model));
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectDeleted(ProjectDeletionOutcome::kept)), 1);
    // Keeping moves the captures from Work to the top of the library, while notes.txt stays where
    // it was and the folder with it.
    for (const char *name : {"a.png", "b.png", "c.png"})
        EXPECT_TRUE(QFile::exists(QDir(fixture.libraryPath()).filePath(QString::fromLatin1(name))));
    EXPECT_TRUE(QFile::exists(QDir(work.url.toLocalFile()).filePath(QStringLiteral("notes.txt"))));
    // ASSERT, not EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(model->errorMessage().has_value());
    EXPECT_TRUE(model->errorMessage()->startsWith(QStringLiteral("3 captures moved to your Glimora folder. “Work” also contains 1 file")))
        << model->errorMessage()->toStdString();
    EXPECT_TRUE(model->errorMessage()->endsWith(QStringLiteral("so the folder was left in place.")));
    ASSERT_TRUE(test::waitForScan(*model));
}

TEST_F(DeleteDialogTest, TheOutcomeIsCountedWhenConfirmed)
{
    DeleteProjectView dialog(*model, work);
    dialog.trashCard()->click();
    // Every capture left the project while the sheet was open.
    for (const Capture &capture : model->projectCaptures(work))
        ASSERT_TRUE(QFile::rename(capture.id, QDir(fixture.libraryPath()).filePath(capture.filename)));
    // The files were renamed on disk without the model, which uses each capture's id as its path.
    // The scan brings its count from 3 down to 0, and the open sheet's text follows.
    model->rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(test::waitForScan(*model));
    EXPECT_EQ(dialog.explanationLabel()->text(), QStringLiteral("Choose what should happen to the 0 captures inside “Work”."));

    dialog.confirm();
    ASSERT_TRUE(test::waitForProjectDeletion(*model));
    // The trash card was chosen while there were 3 captures, but with 0 left at confirmation the
    // outcome is none, not recycled.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectDeleted(ProjectDeletionOutcome::none)), 1);
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile())) << "the chosen deletion still runs";
    ASSERT_TRUE(test::waitForScan(*model));
}

TEST_F(DeleteDialogTest, TrashingCountsAsRecycled)
{
    DeleteProjectView dialog(*model, work);
    dialog.trashCard()->click();
    dialog.deleteButton()->click();
    ASSERT_TRUE(test::waitForProjectDeletion(*model));
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectDeleted(ProjectDeletionOutcome::recycled)), 1);
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    ASSERT_TRUE(test::waitForScan(*model));
}

TEST(DeleteDialogWhileAnotherRuns, DeleteProjectWaitsAndSaysWhy)
{
    LibraryFixture fixture;
    for (const char *name : {"a.png", "b.png"})
        fixture.addCapture(QString::fromLatin1(name), QStringLiteral("Work"));
    fixture.addCapture(QStringLiteral("c.png"), QStringLiteral("Other"));
    const QString emptyFolder = fixture.addProject(QStringLiteral("Empty"));
    test::HeldProjectDeletion held;
    // Installed before the model is opened. The hook keeps the deletion unfinished until
    // release(), so the checks in between do not depend on timing.
    fixture.setBeforeDeletionMove(held.hook());
    auto model = test::openScannedLibrary(fixture);
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    const Project other = projectNamed(*model, QStringLiteral("Other"));

    model->setActiveModal(Model::Modal::deleteProject(work));
    DeleteProjectView working(*model, work);
    working.keepCard()->click();
    working.deleteButton()->click();
    ASSERT_TRUE(working.isDeleting());

    // Another project's sheet, meanwhile: its choice can be made, but
    // Delete Project waits, and the sheet says for what.
    DeleteProjectView waiting(*model, other);
    waiting.show();
    waiting.trashCard()->click();
    EXPECT_FALSE(waiting.deleteButton()->isEnabled());
    EXPECT_TRUE(waiting.cancelButton()->isEnabled());
    EXPECT_FALSE(waiting.progressRow()->isHidden());
    EXPECT_EQ(waiting.progressLabel()->text(),
              QStringLiteral("“Work” is still being deleted. You can delete this project once that has finished."));
    // Two ways in: a click on the disabled button, then confirm() without the button. Neither may
    // start a second deletion.
    QTest::mouseClick(waiting.deleteButton(), Qt::LeftButton);
    waiting.confirm();
    // The count is already 1 although the first deletion is still held, so the event is recorded
    // at confirmation and not at the end.
    EXPECT_EQ(recordedCount(*model, QStringLiteral("project_deleted")), 1) << "only the deletion that runs";
    EXPECT_TRUE(QFileInfo(other.url.toLocalFile()).isDir());

    // An empty project's confirmation follows the deletion under way (files
    // moving might be on their way into it).
    model->deleteProjectKeepingCaptures(projectNamed(*model, QStringLiteral("Empty")));
    // The request was accepted but has not run: the folder stays until the held deletion is
    // released, and is gone after the waits below.
    EXPECT_TRUE(QFileInfo::exists(emptyFolder));
    EXPECT_TRUE(working.isDeleting());

    held.release();
    ASSERT_TRUE(test::waitForProjectDeletion(*model));
    ASSERT_TRUE(test::waitForScan(*model));
    EXPECT_FALSE(QFileInfo::exists(emptyFolder));
    // The waiting sheet recovers without being reopened, and its trash choice from before still
    // holds, so one click is enough.
    EXPECT_TRUE(waiting.deleteButton()->isEnabled());
    EXPECT_TRUE(waiting.progressRow()->isHidden());
    waiting.deleteButton()->click();
    ASSERT_TRUE(test::waitForProjectDeletion(*model));
    // The first deletion kept its captures and is counted under another outcome, which leaves 1
    // for Other.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectDeleted(ProjectDeletionOutcome::recycled)), 1);
    EXPECT_FALSE(QFileInfo::exists(other.url.toLocalFile()));
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(test::waitForScan(*model));
}

TEST(DeleteDialogWhileAMoveRuns, DeleteProjectWaitsAndCountsWhatTheMoveLeft)
{
    LibraryFixture fixture;
    QStringList ids;
    for (const char *name : {"a.png", "b.png"})
        ids.append(fixture.addCapture(QString::fromLatin1(name), QStringLiteral("Work")));
    // Left out of ids on purpose: c.png stays in Work when the other two move, so the sheet still
    // has one capture to deal with.
    fixture.addCapture(QStringLiteral("c.png"), QStringLiteral("Work"));
    fixture.addProject(QStringLiteral("Other"));
    test::HeldProjectDeletion held;
    fixture.setBeforeCaptureMove(held.hook());
    auto model = test::openScannedLibrary(fixture);
    const Project work = projectNamed(*model, QStringLiteral("Work"));

    // Two of Work's captures are moving to Other when its sheet opens.
    ASSERT_TRUE(model->moveCaptures(ids, QStringLiteral("Other")));
    // Waits until a.png has left its old path, so that the move has really begun on disk before
    // the sheet opens. The hook keeps it from finishing.
    ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(ids[0]); }));
    model->setActiveModal(Model::Modal::deleteProject(work));
    DeleteProjectView sheet(*model, work);
    sheet.show();
    sheet.keepCard()->click();
    EXPECT_FALSE(sheet.deleteButton()->isEnabled());
    EXPECT_FALSE(sheet.progressRow()->isHidden());
    EXPECT_EQ(sheet.progressLabel()->text(),
              QStringLiteral("Captures are still being moved. You can delete this project once that has finished."));
    QTest::mouseClick(sheet.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(recordedCount(*model, QStringLiteral("project_deleted")), 0);

    held.release();
    ASSERT_TRUE(test::waitForCaptureMove(*model));
    ASSERT_TRUE(test::waitForScan(*model));
    EXPECT_TRUE(sheet.deleteButton()->isEnabled());
    EXPECT_TRUE(sheet.progressRow()->isHidden());
    // The count follows the move: 3 captures less the 2 that moved leaves 1, with the noun in the
    // singular.
    EXPECT_EQ(sheet.explanationLabel()->text(), QStringLiteral("Choose what should happen to the 1 capture inside “Work”."));
    // The keep choice made during the move still holds. This deletion therefore takes just c.png
    // to the top of the library, while a.png and b.png stay in Other.
    QTest::mouseClick(sheet.deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(test::waitForProjectDeletion(*model));
    ASSERT_TRUE(test::waitForScan(*model));
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    const QDir library(fixture.libraryPath());
    EXPECT_TRUE(QFile::exists(library.filePath(QStringLiteral("Other/a.png"))));
    EXPECT_TRUE(QFile::exists(library.filePath(QStringLiteral("Other/b.png"))));
    EXPECT_TRUE(QFile::exists(library.filePath(QStringLiteral("c.png"))));
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
}

} // namespace
} // namespace glimora
