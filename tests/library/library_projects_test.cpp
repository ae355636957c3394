/*
 * Checks how LibraryViewModel creates projects, deletes them and works out their figures. The
 * creation and deletion tests lay out files through LibraryFixture, open a scanned model, make a
 * request and then look at both the disk and the model. A deletion moves its files on another
 * thread, so those tests first wait with waitForProjectDeletion and then with waitForScan for the
 * rescan that follows. What is asserted between the two waits is the model's own bookkeeping; what
 * comes after the second is what the folder holds. The figure tests mostly feed made-up captures
 * through setCaptures and need no files.
 */
#include "foundation/name_rule.h"
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "statistics/analytics_event.h"
#include "support/held_project_deletion.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "support/scanned_library.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::recordedCount;
using test::openScannedLibrary;
using test::waitForProjectDeletion;
using test::waitForScan;
using Model = LibraryViewModel;

// Returns a copy, so the caller can keep the project after the model has dropped it, as the
// deletion tests do. The name must match exactly, case included.
Project projectNamed(const Model &model, const QString &name)
{
    for (const Project &project : model.projects()) {
        if (project.name == name)
            return project;
    }
    // A non-void function cannot use ASSERT, so a missing name is recorded as a failure and the
    // calling test runs on with a default Project.
    ADD_FAILURE() << "no project named " << name.toStdString();
    return {};
}

// The ASSERT inside only leaves this helper: when the file cannot be opened the failure is
// recorded, but the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes = "notes")
{
    // QFile::open does not create folders, so names such as "d/e.txt" or ".git/HEAD" need their
    // parents made first. mkpath also succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const ContainerAppearance purpleStar{ContainerIcon::star, ContainerColor::purple};

// ---- Creating ------------------------------------------------------------------

TEST(Projects, CreatingAProjectSelectsItUnderItsTrimmedName)
{
    // The fixture is declared before the model here and in the other tests, so the model is
    // destroyed first and its library folder outlives it.
    LibraryFixture fixture;
    auto model = openScannedLibrary(fixture);
    model->setActiveModal(Model::Modal::newProject());

    // createProject returns nullopt on success and otherwise the text to show. The blanks at both
    // ends and the trailing line break are trimmed, so the folder is plain "Travel".
    EXPECT_EQ(model->createProject(QStringLiteral("  Travel \n"), purpleStar, std::nullopt), std::nullopt);

    const QString folder = QDir(fixture.libraryPath()).filePath(QStringLiteral("Travel"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The appearance is looked up by the folder's path, not by the project's name.
    EXPECT_EQ(model->metadata().appearanceForProject(folder), purpleStar);
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::project(QStringLiteral("Travel")));
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectCreated(false)), 1);
    // Creating a project starts a rescan; the project list is only compared once that has ended.
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(model->projects().size(), 1);

    model->setActiveModal(Model::Modal::newProject());
    // The name is trimmed before it is compared with what exists, so " Travel" clashes with the
    // folder made above. The refusal comes back as the return value and is also counted as a
    // projectCreateFailed error.
    EXPECT_EQ(model->createProject(QStringLiteral(" Travel"), purpleStar, std::nullopt),
              QStringLiteral("An item named “Travel” already exists in that location."));
    EXPECT_TRUE(model->activeModal().has_value()) << "the editor stays open";
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::errorShown(AnalyticsError::organise(
                                        AnalyticsErrorOrganiseCode::projectCreateFailed))),
              1);
}

TEST(Projects, CreatingAProjectWithACaptureMovesItIn)
{
    LibraryFixture fixture;
    const QString id = fixture.addCapture(QStringLiteral("a.png"));
    auto model = openScannedLibrary(fixture);
    // The favourite and the selection are set before the move so that the checks below can tell
    // whether both follow the file to its new path.
    model->metadata().setFavorite(true, id);
    model->setSelectedCaptureIDs({id});
    const Capture capture = model->captures().first();

    EXPECT_EQ(model->createProject(QStringLiteral("Work"), ContainerAppearance(), capture), std::nullopt);

    // A capture's id is its standardized path, so moving the file gives it a new id. Metadata and
    // selection must be carried from the old id to this one, and that is checked before the rescan
    // has ended.
    const QString movedID = Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work/a.png")));
    EXPECT_TRUE(QFile::exists(movedID));
    EXPECT_TRUE(model->metadata().metadataFor(movedID).isFavorite);
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{movedID});
    // Unlike a project created empty, one created around a capture does not become the sidebar
    // selection.
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::allCaptures()) << "the selection stays";
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::projectCreated(true)), 1);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(model->captures().first().projectName, QStringLiteral("Work"));
}

TEST(Projects, ACaptureThatCannotMoveLeavesTheNewProjectAndAnAlert)
{
    LibraryFixture fixture;
    const QString id = fixture.addCapture(QStringLiteral("a.png"));
    auto model = openScannedLibrary(fixture);
    const Capture capture = model->captures().first();
    // The file goes after the scan, so the model still lists a capture that has no file behind it,
    // and the move into the new project has to fail.
    ASSERT_TRUE(QFile::remove(id));

    // The folder could be made, so the call still reports success. The failed move is reported
    // apart from it, through errorMessage and as a moveFailed error.
    EXPECT_EQ(model->createProject(QStringLiteral("Work"), ContainerAppearance(), capture), std::nullopt);

    EXPECT_TRUE(QFileInfo(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work"))).isDir());
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("“a.png” can no longer be found. It may have been moved or deleted outside Glimora Pro."));
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::errorShown(AnalyticsError::organise(AnalyticsErrorOrganiseCode::moveFailed))), 1);
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, CreatingWithoutALibraryFolderIsRefused)
{
    LibraryFixture fixture;
    // The model comes straight from makeModel, without openScannedLibrary, so it has no library
    // folder to create a project in.
    auto model = fixture.makeModel();
    EXPECT_EQ(model->createProject(QStringLiteral("Work"), ContainerAppearance(), std::nullopt),
              QStringLiteral("Choose a Glimora folder first."));
}

TEST(Projects, NamesThatCannotBeAFolderAreRefusedWithTheRuleTheyBreak)
{
    LibraryFixture fixture;
    auto model = openScannedLibrary(fixture);
    const QString separator = QStringLiteral("Please enter a name without “/” or “:” characters.");
    // These three texts are taken from NameRule itself, so rewording them there does not break the
    // test. The separator and leading dot texts are spelled out and must be changed here as well.
    const QString blank = NameRule::description(NameRule::Fault::blank);
    const QString hidden = NameRule::description(NameRule::Fault::hiddenCharacters);
    const QString tooLong = NameRule::description(NameRule::Fault::tooLong);
    const QString leadingDot = QStringLiteral("Please enter a name that doesn’t start with “.”.");
    // Each entry holds a label for failure output, the name to try and the expected refusal.
    // Length is counted in UTF-8 bytes, not letters: 128 times U+00E9 is 128 × 2 = 256 bytes and
    // is refused just like 256 times "x". A line break counts as a hidden character only inside
    // the name, since one at the end is trimmed away.
    const QList<std::tuple<const char *, QString, QString>> cases{
        {"empty", QStringLiteral("   "), blank},
        {"leading dot", QStringLiteral(".hidden"), leadingDot},
        {"slash", QStringLiteral("a/b"), separator},
        {"colon", QStringLiteral("a:b"), separator},
        {"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), hidden},
        {"tab", QStringLiteral("a\tb"), hidden},
        {"line break inside", QStringLiteral("a\nb"), hidden},
        {"escape", QStringLiteral("a\x1b[31mb"), hidden},
        {"delete", QStringLiteral("a") + QChar(0x7f), hidden},
        {"256 bytes", QString(256, QLatin1Char('x')), tooLong},
        {"128 two-byte letters", QString(128, QChar(0xe9)), tooLong},
    };
    for (const auto &[what, name, reason] : cases) {
        // The sheet is opened anew for each name, so the check below shows that this very refusal
        // left it open.
        model->setActiveModal(Model::Modal::newProject());
        EXPECT_EQ(model->createProject(name, purpleStar, std::nullopt), reason) << what;
        EXPECT_TRUE(model->activeModal().has_value()) << what;
    }
    // Hidden folders are listed too; without that flag a ".hidden" folder made by mistake would go
    // unnoticed.
    EXPECT_TRUE(QDir(fixture.libraryPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // The longest name a folder can have still makes one.
    const QString longest(127, QChar(0xe9)); // 254 bytes
    EXPECT_EQ(model->createProject(longest, purpleStar, std::nullopt), std::nullopt);
    EXPECT_TRUE(QFileInfo(QDir(fixture.libraryPath()).filePath(longest)).isDir());
    ASSERT_TRUE(waitForScan(*model));
}

// ---- Deleting ------------------------------------------------------------------

TEST(Projects, DeletingAndKeepingTheCapturesEmptiesAndTrashesTheFolder)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    // This capture has the same name as the one in "Work" but lies at the top of the library,
    // which forces the moved file to take another name. Its size differs so that the two are not
    // the same picture.
    fixture.addCapture(QStringLiteral("a.png"), {}, QSize(9, 9));
    fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    // Marks the capture that will be renamed, so the check after the deletion can find its record
    // under the new name.
    model->metadata().setFavorite(true, a);
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("Work")));
    model->requestProjectDeletion(work);
    ASSERT_EQ(model->activeModal(), Model::Modal::deleteProject(work));

    model->deleteProjectKeepingCaptures(work);
    ASSERT_TRUE(waitForProjectDeletion(*model));

    const QDir library(fixture.libraryPath());
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    // "a.png" is taken at the top of the library, so the capture from "Work" arrives as "a 2.png",
    // and its favourite mark comes along to the new id.
    EXPECT_TRUE(model->metadata().metadataFor(Capture::standardizedPath(library.filePath(QStringLiteral("a 2.png")))).isFavorite);
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    // The selected project no longer exists, so the selection falls back to the list of projects.
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::projects());
    ASSERT_TRUE(waitForScan(*model));
    // Two captures from "Work" and the one that was already at the top: nothing was overwritten or
    // lost.
    EXPECT_EQ(model->captures().size(), 3);
    EXPECT_TRUE(model->projects().isEmpty());
}

TEST(Projects, AFolderThatStillHoldsTheUsersFilesIsLeftInPlace)
{
    // One deletion of a project without captures. The files are paths relative to the project
    // folder, and the expected text is the whole alert.
    struct Case {
        const char *what;
        QStringList files;
        QString expected;
    };
    // The alert counts entries directly inside the project folder, not files at any depth:
    // ".git/HEAD" counts once as ".git", and "d/e.txt" once as "d". Clutter such as ".DS_Store"
    // and ".directory" is not counted. At most three names are listed, so four entries give the
    // number 4 but only a.txt, b.txt and c.txt.
    const QList<Case> cases{
        {"a text file", {QStringLiteral("notes.txt")},
         QStringLiteral("0 captures moved to your Glimora folder. “Work” also contains 1 file Glimora doesn't manage "
                        "(notes.txt), so the folder was left in place.")},
        {"a hidden file", {QStringLiteral(".env")},
         QStringLiteral("0 captures moved to your Glimora folder. “Work” also contains 1 file Glimora doesn't manage "
                        "(.env), so the folder was left in place.")},
        {"a hidden folder beside clutter",
         {QStringLiteral(".git/HEAD"), QStringLiteral(".DS_Store"), QStringLiteral(".directory")},
         QStringLiteral("0 captures moved to your Glimora folder. “Work” also contains 1 file Glimora doesn't manage "
                        "(.git), so the folder was left in place.")},
        {"four entries", {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"), QStringLiteral("d/e.txt")},
         QStringLiteral("0 captures moved to your Glimora folder. “Work” also contains 4 files Glimora doesn't manage "
                        "(a.txt, b.txt, c.txt), so the folder was left in place.")},
    };
    for (const Case &c : cases) {
        // A fresh library for each case, so files left in place by one case cannot add to the
        // count of the next.
        LibraryFixture fixture;
        const QString folder = fixture.addProject(QStringLiteral("Work"));
        for (const QString &file : c.files)
            writeFile(QDir(folder).filePath(file));
        auto model = openScannedLibrary(fixture);
        const Project work = projectNamed(*model, QStringLiteral("Work"));
        model->setSidebarSelection(SidebarItem::project(QStringLiteral("Work")));
        model->requestProjectDeletion(work);
        ASSERT_EQ(model->projectToDelete(), work) << c.what;

        model->deleteProjectKeepingCaptures(work);
        ASSERT_TRUE(waitForProjectDeletion(*model));

        EXPECT_EQ(model->errorMessage(), c.expected) << c.what;
        // The request is over even though the folder stays, so no project may remain marked for
        // deletion.
        EXPECT_FALSE(model->projectToDelete().has_value());
        for (const QString &file : c.files)
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(file))) << c.what;
        // The project still exists, so the selection stays on it instead of going to the list of
        // projects.
        EXPECT_EQ(model->sidebarSelection(), SidebarItem::project(QStringLiteral("Work"))) << c.what;
        ASSERT_TRUE(waitForScan(*model));
    }
}

TEST(Projects, AFolderThatCannotBeListedIsLeftInPlace)
{
    LibraryFixture fixture;
    const QString folder = fixture.addProject(QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    // Taken while the folder is still real, because the scan is what lists the project. The
    // deletion below then works from this older copy.
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    // A link in the folder's place cannot be listed without following it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The link points to an existing folder, so anything that followed it would find a readable,
    // empty folder and could go on to remove it.
    const QString elsewhere = fixture.makeFolder(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QFile::link(elsewhere, folder));

    model->deleteProjectKeepingCaptures(work);
    ASSERT_TRUE(waitForProjectDeletion(*model));

    ASSERT_TRUE(model->errorMessage().has_value());
    // The reason between the parentheses is not compared, only the text on both sides of it.
    EXPECT_TRUE(model->errorMessage()->startsWith(QStringLiteral("0 captures moved to your Glimora folder. “Work” could not be read (")))
        << model->errorMessage()->toStdString();
    EXPECT_TRUE(model->errorMessage()->endsWith(QStringLiteral("), so the folder was left in place.")));
    // Both ends have to survive: the link itself and the folder it points to.
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
    EXPECT_TRUE(QFileInfo(elsewhere).isDir());
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, DeletingWithTheCapturesTrashesThemAndForgetsThem)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    model->metadata().setFavorite(true, a);
    // Both captures are selected and one is the primary selection, so the test also covers how the
    // selection is cleared of ids that no longer exist.
    model->setSelectedCaptureIDs({a, b});
    model->setPrimarySelectionID(a);
    const Project work = projectNamed(*model, QStringLiteral("Work"));

    model->deleteProjectTrashingCaptures(work);
    ASSERT_TRUE(waitForProjectDeletion(*model));

    // These checks run before the rescan is awaited: the deletion itself must drop the record, the
    // selection and the captures from the model rather than leave that to the next scan.
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    EXPECT_FALSE(model->metadata().entries().contains(a));
    EXPECT_TRUE(model->selectedCaptureIDs().isEmpty());
    EXPECT_FALSE(model->primarySelectionID().has_value());
    EXPECT_TRUE(model->captures().isEmpty());
    EXPECT_FALSE(model->errorMessage().has_value());
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, FiguresWorkedOutWithADeletionAreThoseOfTheCapturesLeft)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
    for (const QString name : {QStringLiteral("c.png"), QStringLiteral("d.png"), QStringLiteral("e.png")})
        fixture.addCapture(name, QStringLiteral("Other"));
    fixture.addCapture(QStringLiteral("loose.png"));
    auto model = openScannedLibrary(fixture);
    // Read before, as the overview reads them: two newest of each project.
    ASSERT_EQ(model->newestProjectCaptures(2).value(QStringLiteral("Work")).size(), 2);
    const Project other = projectNamed(*model, QStringLiteral("Other"));
    // What the Projects overview the window goes to lists: never the
    // project whose folder went.
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("Work")));
    QStringList listedOnSwitch;
    // Connected after the selection was set to "Work", so only the switch made by the deletion is
    // recorded. The expected list with a single "Other" means that the signal came once and that
    // the project list had already been updated by then.
    QObject::connect(model.get(), &LibraryViewModel::sidebarSelectionChanged, model.get(), [&] {
        for (const Project &project : model->projects())
            listedOnSwitch.append(project.name);
    });

    model->deleteProjectTrashingCaptures(projectNamed(*model, QStringLiteral("Work")));
    ASSERT_TRUE(waitForProjectDeletion(*model));
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::projects());
    EXPECT_EQ(listedOnSwitch, QStringList{QStringLiteral("Other")});

    // Before the rescan: what the model tells is what its list holds.
    const QList<Capture> left = model->captures();
    // Six captures were added and the two of "Work" are gone: three of "Other" and the loose one
    // remain.
    ASSERT_EQ(left.size(), 4);
    // Compares the figures the model holds with the same figures worked out afresh from the
    // captures left, so the two ways of getting them have to agree.
    EXPECT_EQ(model->projectSummaries(), ProjectDigests::summariesOf(left));
    const auto ids = [](const QList<Capture> &captures) {
        QStringList list;
        for (const Capture &capture : captures)
            list.append(capture.id);
        return list;
    };
    const QHash<QString, QList<Capture>> newest = model->newestProjectCaptures(2);
    // "Work" must not linger as a key with an empty list, and the loose capture, which has no
    // project, adds no key of its own.
    EXPECT_EQ(newest.keys(), QStringList{QStringLiteral("Other")});
    EXPECT_EQ(ids(newest.value(QStringLiteral("Other"))),
              ids(ProjectDigests::newestOf(left, 2).value(QStringLiteral("Other"))));
    // The count is asked for with a Project copied before the deletion, while the next line reads
    // it from the project the model lists now. Both must say three.
    EXPECT_EQ(model->projectCaptureCount(other), 3);
    EXPECT_EQ(projectNamed(*model, QStringLiteral("Other")).captureCount, 3);
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, WhatChangesWhileAProjectGoesToTheTrashIsKept)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
    const QString c = fixture.addCapture(QStringLiteral("c.png"));
    const QString d = fixture.addCapture(QStringLiteral("d.png"));
    // Holds the deletion between two file moves so that the test can change the model at a known
    // moment. It is declared before the model and so outlives it.
    test::HeldProjectDeletion held;
    fixture.setBeforeDeletionMove(held.hook());
    auto model = openScannedLibrary(fixture);
    model->setFavourite(true, {a, b});
    model->setSelectedCaptureIDs({a, c});
    model->setPrimarySelectionID(a);

    model->deleteProjectTrashingCaptures(projectNamed(*model, QStringLiteral("Work")));
    // The hook runs before a move, so a second start means that the first capture has been dealt
    // with and the deletion is now waiting.
    ASSERT_TRUE(test::waitUntil([&] { return held.started() > 1; }));
    // While the second capture is in hand: a tag, a favourite and a wider
    // selection, none of which the lists worked out when it began know.
    model->metadata().addTag(QStringLiteral("kept"), c);
    model->setFavourite(true, {d});
    // Still includes "a", whose file is already on its way out. The end of the deletion must take
    // out just that id and keep the newly added "d".
    model->setSelectedCaptureIDs({a, c, d});
    held.release();
    ASSERT_TRUE(waitForProjectDeletion(*model));

    EXPECT_EQ(model->metadata().metadataFor(c).tags, QStringList{QStringLiteral("kept")});
    EXPECT_FALSE(model->metadata().entries().contains(a));
    EXPECT_FALSE(model->metadata().entries().contains(b));
    // The selection set during the deletion, less the capture that went: {a, c, d} becomes {c, d}.
    EXPECT_EQ(model->selectedCaptureIDs(), (QSet<QString>{c, d}));
    // Read through the sidebar's favourites rather than the records, so the list the window shows
    // must have dropped "a" and "b" and picked up "d".
    QStringList favourites;
    for (const Capture &capture : model->capturesForSidebarItem(SidebarItem::favorites()))
        favourites.append(capture.id);
    EXPECT_EQ(favourites, QStringList{d});
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(model->captures().size(), 2);
}

// Kept captures are listed at the top of the library folder as soon as the
// deletion ends, before the rescan, with their records, memberships and
// selection; records changed while their files moved are kept too (those
// worked out on the deletion's thread are then not taken).
TEST(Projects, KeptCapturesAreListedWhereTheyWentWithWhatTheyHold)
{
    // Runs the same deletion twice: once with untouched records and once with records edited while
    // the files move. Both must end with the same captures, selection and membership.
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "records changed while the files moved" : "nothing changed meanwhile");
        LibraryFixture fixture;
        const QString a = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
        const QString b = fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
        const QString c = fixture.addCapture(QStringLiteral("c.png"), QStringLiteral("Other"));
        test::HeldProjectDeletion held;
        fixture.setBeforeDeletionMove(held.hook());
        auto model = openScannedLibrary(fixture);
        model->metadata().addTag(QStringLiteral("client"), a);
        const CaptureCollection collection =
            model->collectionStore().createCollection(QStringLiteral("Board"), ContainerAppearance());
        // The collection takes whole Capture values, not ids, so the one for "a" is looked up in
        // the model's list first.
        for (const Capture &capture : model->captures())
            if (capture.id == a)
                model->collectionStore().addCaptures({capture}, collection.id);
        model->setSelectedCaptureIDs({a, c});
        model->setPrimarySelectionID(a);

        model->deleteProjectKeepingCaptures(projectNamed(*model, QStringLiteral("Work")));
        ASSERT_TRUE(test::waitUntil([&] { return held.started() > 1; }));
        if (changedMeanwhile) {
            // One edit touches a capture that is being moved and the other a capture outside the
            // project, so both a record that changes its id and one that does not are covered.
            model->metadata().addTag(QStringLiteral("late"), b);
            model->metadata().setFavorite(true, c);
        }
        held.release();
        ASSERT_TRUE(waitForProjectDeletion(*model));

        const QDir library(fixture.libraryPath());
        const QString aKept = Capture::standardizedPath(library.filePath(QStringLiteral("a.png")));
        const QString bKept = Capture::standardizedPath(library.filePath(QStringLiteral("b.png")));
        QHash<QString, std::optional<QString>> listed; // id → project
        for (const Capture &capture : model->captures())
            listed.insert(capture.id, capture.projectName);
        EXPECT_EQ(listed.size(), 3);
        // The fallback matters: without it an unlisted id would give an empty optional, the same
        // as a capture listed without a project, and the check would pass for a capture that is
        // missing.
        EXPECT_EQ(listed.value(aKept, QStringLiteral("missing")), std::nullopt);
        EXPECT_EQ(listed.value(bKept, QStringLiteral("missing")), std::nullopt);
        EXPECT_EQ(listed.value(c), QStringLiteral("Other"));
        EXPECT_EQ(model->metadata().metadataFor(aKept).tags, QStringList{QStringLiteral("client")});
        EXPECT_FALSE(model->metadata().entries().contains(a));
        // Only the id that moved is replaced; "c" lies in another project and keeps its own.
        EXPECT_EQ(model->selectedCaptureIDs(), (QSet<QString>{aKept, c}));
        EXPECT_EQ(model->primarySelectionID(), aKept);
        EXPECT_EQ(model->projectCaptureCount(projectNamed(*model, QStringLiteral("Other"))), 1);
        // The collection holds the new path alone, so the old one has been replaced and not merely
        // joined by the new.
        EXPECT_EQ(model->collectionStore().memberPaths(collection.id), QSet<QString>{aKept});
        if (changedMeanwhile) {
            EXPECT_EQ(model->metadata().metadataFor(bKept).tags, QStringList{QStringLiteral("late")});
            EXPECT_TRUE(model->metadata().metadataFor(c).isFavorite);
        }
        ASSERT_TRUE(waitForScan(*model));
        EXPECT_EQ(model->captures().size(), 3);
    }
}

TEST(Projects, ADeletionThatFailsPartWayKeepsTheProject)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
    const QString c = fixture.addCapture(QStringLiteral("c.png"), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    // Removing the middle file after the scan makes the deletion fail at its second capture, with
    // one before it and one after it.
    ASSERT_TRUE(QFile::remove(b));

    model->deleteProjectTrashingCaptures(work);
    ASSERT_TRUE(waitForProjectDeletion(*model));

    // The count covers what had been moved before the failure: "a.png" is in the Trash, so it
    // reads 1 capture.
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("“Work” was kept. 1 capture moved to the Trash, but “b.png” could not be: “b.png” can no "
                             "longer be found. It may have been moved or deleted outside Glimora Pro."));
    // The deletion stops at the first capture that fails, so "c.png" is never touched.
    EXPECT_TRUE(QFile::exists(c));
    ASSERT_TRUE(waitForScan(*model));

    // The project is fetched again after the rescan, and a second deletion now goes through
    // because the missing file is no longer listed.
    model->deleteProjectKeepingCaptures(projectNamed(*model, QStringLiteral("Work")));
    ASSERT_TRUE(waitForProjectDeletion(*model));
    EXPECT_TRUE(QFile::exists(QDir(fixture.libraryPath()).filePath(QStringLiteral("c.png"))));
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, KeepingFailsWithTheComposedText)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    // This time the first capture is the missing one, so nothing has moved when the deletion stops
    // and the text starts with 0 captures.
    ASSERT_TRUE(QFile::remove(a));

    model->deleteProjectKeepingCaptures(work);
    ASSERT_TRUE(waitForProjectDeletion(*model));

    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("“Work” was kept. 0 captures moved to your Glimora folder, but “a.png” could not be moved: "
                             "“a.png” can no longer be found. It may have been moved or deleted outside Glimora Pro."));
    EXPECT_TRUE(QFileInfo(work.url.toLocalFile()).isDir());
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, TheFilesMoveOffTheWindowThreadWhileTheSheetWaits)
{
    LibraryFixture fixture;
    // Enough files for the deletion to report progress more than once while the test is looking.
    for (int i = 0; i < 40; ++i)
        fixture.addCapture(QStringLiteral("shot %1.png").arg(i), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    model->setActiveModal(Model::Modal::deleteProject(work));
    int progressReports = 0;
    QObject::connect(model.get(), &Model::projectDeletionProgressChanged, [&] { ++progressReports; });

    model->deleteProjectKeepingCaptures(work);

    // The call returns at once: the sheet stays, shows the deletion and
    // ignores Esc, and a second request is refused.
    ASSERT_TRUE(model->projectDeletionProgress().has_value());
    EXPECT_EQ(model->projectDeletionProgress()->project, work);
    EXPECT_EQ(model->projectDeletionProgress()->total, 40);
    model->dismissModal();
    EXPECT_EQ(model->activeModal(), Model::Modal::deleteProject(work));
    // A request of the other kind, so the outcome tells which one was carried out: had it been
    // accepted, the captures would be in the Trash and not at the top of the library, where the
    // loop below looks for them.
    model->deleteProjectTrashingCaptures(work);

    ASSERT_TRUE(waitForProjectDeletion(*model));
    EXPECT_FALSE(model->activeModal().has_value());
    // Only a lower bound: at least two changes must be announced, without tying the test to one
    // report per file.
    EXPECT_GE(progressReports, 2);
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(QFile::exists(QDir(fixture.libraryPath()).filePath(QStringLiteral("shot %1.png").arg(i))));
    EXPECT_FALSE(model->errorMessage().has_value());
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(model->captures().size(), 40);
}

TEST(Projects, ASheetOpenedDuringADeletionStaysOpenAfterIt)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);
    const Project work = projectNamed(*model, QStringLiteral("Work"));
    model->setActiveModal(Model::Modal::deleteProject(work));

    model->deleteProjectTrashingCaptures(work);
    // The deletion's own sheet is replaced while the files move. When the deletion ends it may
    // close only its own sheet, not whichever one is open by then.
    model->setActiveModal(Model::Modal::newProject());

    ASSERT_TRUE(waitForProjectDeletion(*model));
    EXPECT_EQ(model->activeModal(), Model::Modal::newProject());
    EXPECT_FALSE(QFileInfo::exists(work.url.toLocalFile()));
    ASSERT_TRUE(waitForScan(*model));
}

TEST(Projects, EmptiedSubFoldersGoWithTheProjectAndTheUsersFoldersStay)
{
    struct Case {
        const char *what;
        QStringList captures;   // inside the project
        QStringList otherFiles; // inside the project, not captures
        QStringList emptyFolders;
        std::optional<QString> expected; // the alert; none: the folder went to the Trash
        QStringList remaining;           // what is left of the folder
    };
    // A sub-folder is removed only if the deletion itself emptied it. "drafts" was empty before,
    // so it stays and counts. "older/.notes" keeps "older" in place, and "older/empty" with it,
    // while "older/2023" goes; the alert names just "older", the entry directly inside the
    // project. A hidden folder stays even when it is empty.
    const QList<Case> cases{
        {"captures in nested folders", {QStringLiteral("older/2023/a.png"), QStringLiteral("older/b.png")}, {}, {},
         std::nullopt, {}},
        {"a folder empty before is the user's",
         {QStringLiteral("older/2023/a.png"), QStringLiteral("older/b.png")}, {}, {QStringLiteral("drafts")},
         QStringLiteral("2 captures moved to your Glimora folder. “Work” also contains 1 file Glimora doesn't manage "
                        "(drafts), so the folder was left in place."),
         {QStringLiteral("drafts")}},
        {"a hidden file keeps its folder",
         {QStringLiteral("older/2023/a.png")}, {QStringLiteral("older/.notes")}, {QStringLiteral("older/empty")},
         QStringLiteral("1 capture moved to your Glimora folder. “Work” also contains 1 file Glimora doesn't manage "
                        "(older), so the folder was left in place."),
         {QStringLiteral("older/.notes"), QStringLiteral("older/empty")}},
        {"a hidden folder is never removed", {QStringLiteral("a.png")}, {}, {QStringLiteral(".cache")},
         QStringLiteral("1 capture moved to your Glimora folder. “Work” also contains 1 file Glimora doesn't manage "
                        "(.cache), so the folder was left in place."),
         {QStringLiteral(".cache")}},
    };
    for (const Case &c : cases) {
        LibraryFixture fixture;
        const QString folder = fixture.addProject(QStringLiteral("Work"));
        const QDir project(folder);
        for (const QString &capture : c.captures)
            fixture.addCaptureIn(QFileInfo(project.filePath(capture)).path(), QFileInfo(capture).fileName());
        for (const QString &file : c.otherFiles)
            writeFile(project.filePath(file));
        for (const QString &empty : c.emptyFolders)
            ASSERT_TRUE(project.mkpath(empty));
        auto model = openScannedLibrary(fixture);
        // Makes sure that the scan found the nested captures as well; otherwise the counts in the
        // alerts would be wrong for a reason that has nothing to do with the deletion.
        ASSERT_EQ(model->captures().size(), c.captures.size()) << c.what;
        model->setSidebarSelection(SidebarItem::project(QStringLiteral("Work")));

        model->deleteProjectKeepingCaptures(projectNamed(*model, QStringLiteral("Work")));
        ASSERT_TRUE(waitForProjectDeletion(*model));

        EXPECT_EQ(model->errorMessage(), c.expected) << c.what;
        // Captures from any depth arrive at the top of the library under their bare file name,
        // without their sub-folders.
        for (const QString &capture : c.captures)
            EXPECT_TRUE(QFile::exists(QDir(fixture.libraryPath()).filePath(QFileInfo(capture).fileName()))) << c.what;
        // An alert and a folder left behind go together: the folder exists exactly when a text is
        // expected.
        EXPECT_EQ(QFileInfo::exists(folder), c.expected.has_value()) << c.what;
        for (const QString &kept : c.remaining)
            EXPECT_TRUE(QFileInfo::exists(project.filePath(kept))) << c.what << " " << kept.toStdString();
        if (c.expected) {
            // Even when the project stays, a sub-folder that held nothing but moved captures is
            // gone. The ".cache" case has no such folder to begin with.
            EXPECT_FALSE(QFileInfo::exists(project.filePath(QStringLiteral("older/2023")))) << c.what;
        }
        EXPECT_EQ(model->sidebarSelection(), c.expected ? SidebarItem::project(QStringLiteral("Work")) : SidebarItem::projects())
            << c.what;
        ASSERT_TRUE(waitForScan(*model));
    }
}

TEST(Projects, ADeletionIsInvisibleToScansAndRulesWhileItsFilesMove)
{
    LibraryFixture fixture;
    QStringList filed;
    for (const char *name : {"a.png", "b.png", "c.png"})
        filed.append(fixture.addCapture(QString::fromLatin1(name), QStringLiteral("Research")));
    test::HeldProjectDeletion held;
    fixture.setBeforeDeletionMove(held.hook());
    auto model = openScannedLibrary(fixture);
    RuleStore &rules = model->ruleStore();
    // The rule file is the process's: nothing is left for later tests.
    struct ClearedRules {
        RuleStore &store;
        ~ClearedRules()
        {
            // Runs however the test ends, also when an ASSERT leaves it early. The object is
            // declared after the model and so is destroyed first, while the store it refers to
            // still exists.
            store.setRules({});
            store.save();
        }
    } cleared{rules};
    // Filed there by an enabled rule, and tagged since.
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = QStringLiteral("PNG");
    // The rule matches all three captures and sends them to the very project being deleted, so if
    // it ran while the files move, it would pull them back in.
    rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
    rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Research"));
    rules.setRules({rule});
    for (const QString &id : filed) {
        // Marks the rule as already applied to each capture. These marks and the tags belong to
        // ids that change with the move.
        model->metadata().appendAppliedRuleIDs({uuidText(rule.id)}, id);
        model->metadata().addTag(QStringLiteral("paper"), id);
    }
    const Project research = projectNamed(*model, QStringLiteral("Research"));
    const QDir library(fixture.libraryPath());

    model->deleteProjectKeepingCaptures(research);
    // One capture has left the folder; the others wait.
    ASSERT_TRUE(test::waitUntil([&] { return library.entryList(QDir::Files).size() == 1; }));

    // Rescan, the folder watcher and the rules while the files move: the
    // rescan waits, nothing is listed anew and no rule acts.
    QSignalSpy listed(model.get(), &Model::capturesChanged);
    model->rescanLibrary(ScanTrigger::manual);
    // The request is accepted and shown as a running scan, though its result may not arrive before
    // the deletion has ended.
    EXPECT_TRUE(model->isScanning());
    EXPECT_TRUE(model->applyRules().isEmpty());
    // Runs the event loop for up to half a second so that a list announced by mistake has time to
    // arrive. Its result is not needed, as the count is checked next.
    listed.wait(500);
    EXPECT_EQ(listed.count(), 0);
    // One file has already left the folder, yet the model still counts three: its list changes
    // when the deletion ends, not file by file.
    EXPECT_EQ(model->projectCaptureCount(research), 3);
    held.release();

    ASSERT_TRUE(waitForProjectDeletion(*model));
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    EXPECT_FALSE(QFileInfo::exists(research.url.toLocalFile()));
    EXPECT_EQ(model->captures().size(), 3);
    for (const Capture &capture : model->captures()) {
        // A capture with a project here would mean that the rule had filed it back into "Research"
        // after the move.
        EXPECT_FALSE(capture.projectName.has_value()) << capture.id.toStdString();
        EXPECT_EQ(model->metadata().metadataFor(capture.id).tags, QStringList{QStringLiteral("paper")});
    }
    // No record stays behind to be inherited by a later file of the same name.
    for (const QString &id : filed)
        EXPECT_FALSE(model->metadata().entries().contains(id)) << id.toStdString();
}

// ---- Figures -------------------------------------------------------------------

Capture projectCapture(const QString &project, const QString &name, qint64 size, Date modified, Date created = Date())
{
    Capture capture;
    capture.id = QStringLiteral("/lib/") + project + QLatin1Char('/') + name;
    capture.filename = name;
    capture.projectName = project;
    capture.fileSize = size;
    capture.modifiedAt = modified;
    capture.createdAt = created;
    return capture;
}

// Uses the same "/lib" folder as projectCapture, so that project and captures agree on their
// paths. The one date given fills both date fields.
Project project(const QString &name, Date created = Date())
{
    return Project{name, QUrl::fromLocalFile(QStringLiteral("/lib/") + name), 0, created, created};
}

QStringList names(const QList<Project> &projects)
{
    QStringList result;
    for (const Project &p : projects)
        result.append(p.name);
    return result;
}

TEST(Projects, SummariesFiltersAndSorts)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    const Date now = fixture.clock().now();
    // 604800 seconds are 7 × 24 × 3600, exactly a week before the fixture's time. The captures are
    // placed on, just after and just before that mark.
    const Date weekAgo = now.addingSeconds(-604800);
    model->setCaptures({
        projectCapture(QStringLiteral("Beta"), QStringLiteral("1.png"), 10, weekAgo),
        projectCapture(QStringLiteral("alpha"), QStringLiteral("2.png"), 5, weekAgo.addingSeconds(1)),
        projectCapture(QStringLiteral("Beta"), QStringLiteral("3.png"), 7, weekAgo.addingSeconds(-5)),
        projectCapture(QStringLiteral("alpha"), QStringLiteral("4.png"), 1, weekAgo.addingSeconds(-9)),
    });
    const QList<Project> all{project(QStringLiteral("item 10"), now), project(QStringLiteral("alpha"), weekAgo),
                             project(QStringLiteral("Beta"), now.addingSeconds(-1)), project(QStringLiteral("Item 2"), now)};

    // Two captures of 10 and 7 bytes give 17, and the date is the later of weekAgo and weekAgo
    // less five seconds. A project without captures has a default summary.
    EXPECT_EQ(model->projectSummary(all[2]), (Model::ProjectSummary{2, 17, weekAgo}));
    EXPECT_EQ(model->projectSummary(all[0]), Model::ProjectSummary{});

    using F = ProjectFilter;
    using S = ProjectSort;
    // Sorting by name ignores case and compares digits as numbers, so "alpha" comes before "Beta"
    // and "Item 2" before "item 10".
    EXPECT_EQ(names(model->sortedProjects(all, F::all, S::name)),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Item 2"), QStringLiteral("item 10")}));
    // Both projects hold two captures, so this pins the order of a tie: "Beta" comes first,
    // although "alpha" precedes it by name and in the given list.
    EXPECT_EQ(names(model->sortedProjects(all, F::withCaptures, S::mostCaptures)),
              (QStringList{QStringLiteral("Beta"), QStringLiteral("alpha")}));
    EXPECT_EQ(names(model->sortedProjects(all, F::empty, S::leastCaptures)),
              (QStringList{QStringLiteral("Item 2"), QStringLiteral("item 10")}));
    // The limit itself is outside: the latest capture of "alpha" is one second younger than a week
    // and counts, that of "Beta" is exactly a week old and does not. The folders' own dates play
    // no part, or the two projects dated now would be listed.
    EXPECT_EQ(names(model->sortedProjects(all, F::recentlyActive, S::name)), QStringList{QStringLiteral("alpha")});
    // "item 10" and "Item 2" share their date and keep the order of the given list, both here and
    // when sorted oldest first.
    EXPECT_EQ(names(model->sortedProjects(all, F::all, S::newest)),
              (QStringList{QStringLiteral("item 10"), QStringLiteral("Item 2"), QStringLiteral("Beta"), QStringLiteral("alpha")}));
    EXPECT_EQ(names(model->sortedProjects(all, F::all, S::oldest)),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("item 10"), QStringLiteral("Item 2")}));
}

// Four captures of P, one of which is dated by its embedded time, and one
// of Q; two of P share their date.
QList<Capture> capturesOfTwoProjects(Date base)
{
    // By its creation date this capture would be the oldest of P, 100 seconds before base. The
    // embedded time below puts it 50 seconds after base and makes it the newest, so a sort by the
    // wrong date shows at once.
    Capture embedded = projectCapture(QStringLiteral("P"), QStringLiteral("e.png"), 1, base, base.addingSeconds(-100));
    embedded.embedded = EmbeddedCaptureMetadata();
    embedded.embedded.edit().capturedAt = base.addingSeconds(50);
    return {
        projectCapture(QStringLiteral("P"), QStringLiteral("old.png"), 1, base, base.addingSeconds(-10)),
        projectCapture(QStringLiteral("Q"), QStringLiteral("other.png"), 1, base, base),
        projectCapture(QStringLiteral("P"), QStringLiteral("same1.png"), 1, base, base),
        embedded,
        projectCapture(QStringLiteral("P"), QStringLiteral("same2.png"), 1, base, base),
    };
}

TEST(Projects, AProjectsCapturesAreNewestFirstByCaptureDate)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->setCaptures(capturesOfTwoProjects(fixture.clock().now()));
    QStringList order;
    for (const Capture &capture : model->projectCaptures(project(QStringLiteral("P"))))
        order.append(capture.filename);
    // From the newest: base + 50 by the embedded time, then the two at base in list order, then
    // base − 10.
    EXPECT_EQ(order, (QStringList{QStringLiteral("e.png"), QStringLiteral("same1.png"), QStringLiteral("same2.png"),
                                  QStringLiteral("old.png")}));
    EXPECT_EQ(model->projectCaptureCount(project(QStringLiteral("P"))), 4);
    // The captures were handed over by setCaptures and no scan was asked for, so the model may not
    // claim to have scanned and found no projects.
    EXPECT_FALSE(model->hasScannedWithoutProjects());
}

TEST(Projects, KeptFiguresAndNewestCapturesFollowEveryChangeOfTheCaptures)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    const Date base = fixture.clock().now();
    QList<Capture> captures = capturesOfTwoProjects(base);
    // Asks the model again on every call, so the same lambda shows the figures before and after
    // the captures change.
    const auto newest = [&](const QString &name, int limit) {
        QStringList order;
        for (const Capture &capture : model->newestProjectCaptures(limit).value(name))
            order.append(capture.filename);
        return order;
    };
    model->setCaptures(captures);
    // As the project's own list begins: by capture date, ties in list order.
    EXPECT_EQ(newest(QStringLiteral("P"), 2), (QStringList{QStringLiteral("e.png"), QStringLiteral("same1.png")}));
    EXPECT_EQ(newest(QStringLiteral("P"), 3),
              (QStringList{QStringLiteral("e.png"), QStringLiteral("same1.png"), QStringLiteral("same2.png")}));
    EXPECT_EQ(newest(QStringLiteral("Q"), 3), QStringList{QStringLiteral("other.png")});
    // Four captures of one byte each. The date is the latest modification date, base, and not the
    // embedded time of "e.png", which lies 50 seconds later.
    EXPECT_EQ(model->projectSummary(project(QStringLiteral("P"))), (Model::ProjectSummary{4, 4, base}));

    // Read once, the figures are kept; a change of the captures replaces them.
    captures[1].projectName = QStringLiteral("P");
    captures[1].fileSize = 6;
    model->setCaptures(captures);
    // "other.png" is dated base like the two "same" captures but stands before them in the list,
    // so it takes second place and pushes "same2.png" out of the three.
    EXPECT_EQ(newest(QStringLiteral("P"), 3),
              (QStringList{QStringLiteral("e.png"), QStringLiteral("other.png"), QStringLiteral("same1.png")}));
    EXPECT_TRUE(newest(QStringLiteral("Q"), 3).isEmpty());
    // Four captures of 1 byte and one of 6 give five captures and 10 bytes.
    EXPECT_EQ(model->projectSummary(project(QStringLiteral("P"))), (Model::ProjectSummary{5, 10, base}));
    EXPECT_EQ(names(model->sortedProjects({project(QStringLiteral("P")), project(QStringLiteral("Q"))},
                                          ProjectFilter::withCaptures, ProjectSort::name)),
              QStringList{QStringLiteral("P")});
}

TEST(Projects, UnmanagedFilesCountWhatIsNotACapture)
{
    LibraryFixture fixture;
    const QString folder = fixture.addProject(QStringLiteral("Work"));
    // The six that count are notes.txt, README, .hidden.png, "older", "kept" and "dotted". The
    // extension decides whatever its case, as these files hold plain text. ".DS_Store" is ignored,
    // and "sub" holds nothing but a capture. "older" would be like "sub" were it not for the empty
    // folder added below.
    for (const QString &name : {QStringLiteral("a.PNG"), QStringLiteral("b.jpeg"), QStringLiteral("c.pdf"),
                                QStringLiteral("notes.txt"), QStringLiteral("README"), QStringLiteral(".hidden.png"),
                                QStringLiteral(".DS_Store"), QStringLiteral("sub/x.png"), QStringLiteral("older/2023/y.PDF"),
                                QStringLiteral("kept/notes.txt"), QStringLiteral("dotted/2023/.keep")})
        writeFile(QDir(folder).filePath(name));
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("older/empty")));
    auto model = fixture.makeModel();
    // Built by hand with the real folder's path; the files are counted on disk, so the model needs
    // no scan first.
    const Project work{QStringLiteral("Work"), QUrl::fromLocalFile(folder), 0, Date(), Date()};
    // Sub-folders of nothing but captures (and folders of the same kind) go
    // with the deletion; one that holds anything else, an empty folder
    // among it, stays and counts.
    EXPECT_EQ(model->unmanagedFiles(work), 6);
    // A folder that does not exist counts as having no files, not as an error.
    EXPECT_EQ(model->unmanagedFiles(project(QStringLiteral("missing"))), 0);
}

} // namespace
} // namespace glimora
