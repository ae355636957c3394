/*
 * Renames, moves, trashes, favourites and tags captures as real files in a fixture library, and
 * checks that disk, metadata, collections, selection, statistics and change signals agree
 * afterwards. A capture's id is its standardized path, so a rename or move changes the id and
 * whatever is keyed by it has to follow. Moves, large trashings and project deletions run on a
 * worker, so tests wait for them, check what was applied, and then wait for the rescan to confirm
 * it. Some install a hook, before the model is made, that holds the worker between files so they
 * can edit, rescan or quit at a known point.
 */
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "statistics/analytics_event.h"
#include "support/held_project_deletion.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "support/scanned_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QUuid>
#include <array>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::recordedCount;
using test::openScannedLibrary;
using test::waitForCaptureMove;
using test::waitForProjectDeletion;
using test::waitForScan;
using Model = LibraryViewModel;
using OrganiseCode = AnalyticsErrorOrganiseCode;

// Builds the event the model is expected to record, so a count matches this one code and not other
// organising errors.
AnalyticsEvent organiseError(OrganiseCode code)
{
    return AnalyticsEvent::errorShown(AnalyticsError::organise(code));
}

// Searches the library's list, not the Desktop's, and returns a copy of the first match. Without
// one the test is marked failed but goes on with a default Capture; `what` serves the message
// alone.
Capture findCapture(const Model &model, const std::function<bool(const Capture &)> &wanted, const QString &what)
{
    for (const Capture &capture : model.captures()) {
        if (wanted(capture))
            return capture;
    }
    // FAIL() would return without a value, which a function returning a Capture cannot do.
    ADD_FAILURE() << "no capture " << what.toStdString();
    return {};
}

// A filename is unique only within its folder. Where the library folder and a project both hold
// "shot.png", use captureWithID.
Capture captureNamed(const Model &model, const QString &filename)
{
    return findCapture(model, [&](const Capture &capture) { return capture.filename == filename; }, filename);
}

Capture captureWithID(const Model &model, const QString &id)
{
    return findCapture(model, [&](const Capture &capture) { return capture.id == id; }, id);
}

// The Desktop list's entry for the screenshot file at `path`.
Capture desktopScreenshot(const QString &path)
{
    // The path becomes the id unchanged, so pass it in the form the fixture returned. Fields not
    // set here keep their defaults.
    Capture screenshot;
    screenshot.id = path;
    screenshot.filename = QFileInfo(path).fileName();
    screenshot.source = CaptureSource::desktop;
    return screenshot;
}

// Gives "Work/a.png" for a capture in a project and "a.png" for one at the top, so a single
// comparison checks names and places. Sorting makes it independent of the list's order; "Work/shot
// 2.png" comes before "Work/shot.png" because a space sorts before a dot.
QStringList filenames(const Model &model)
{
    QStringList names;
    for (const Capture &capture : model.captures())
        names.append(capture.projectName ? *capture.projectName + QLatin1Char('/') + capture.filename : capture.filename);
    names.sort();
    return names;
}

// A file that cannot be opened gives the same empty result as an empty file, so compare with bytes
// known not to be empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A collection holding `captures`, under a name no other test uses.
QUuid collectionWith(Model &model, const QList<Capture> &captures)
{
    // This copy is taken before the captures are added, so it does not list them. Callers get the
    // id and look the collection up again.
    const CaptureCollection collection
        = model.collectionStore().createCollection(QUuid::createUuid().toString(QUuid::WithoutBraces), ContainerAppearance());
    model.collectionStore().addCaptures(captures, collection.id);
    return collection.id;
}

// Reads the collection from the store at the time of the call, so it sees what a move or the Trash
// changed. The id must belong to an existing collection. The paths come in the store's order; sort
// them or use a set where order does not matter.
QStringList memberPaths(const Model &model, const QUuid &collection)
{
    QStringList paths;
    const std::optional<CaptureCollection> stored = model.collectionStore().collectionWithID(collection);
    for (const auto &member : stored->members)
        paths.append(member.path);
    return paths;
}

// ---- Renaming ----------------------------------------------------------------

TEST(OrganiseCaptures, RenameCarriesMetadataMembershipsAndSelection)
{
    LibraryFixture fixture;
    const QString oldID = fixture.addCapture(QStringLiteral("draft.png"));
    auto model = openScannedLibrary(fixture);
    const Capture capture = captureNamed(*model, QStringLiteral("draft.png"));
    // The record, the membership and the selection are all keyed by the old path, and the rename
    // has to carry the three of them over.
    model->metadata().setFavorite(true, oldID);
    const QUuid collection = collectionWith(*model, {capture});
    model->setSelectedCaptureIDs({oldID});
    model->setPrimarySelectionID(oldID);

    // The spaces are trimmed and the extension is kept, so "  final  " turns draft.png into
    // final.png.
    model->setRenameText(QStringLiteral("  final  "));
    model->setCaptureToRename(capture);
    // Takes its input from the two setters above and finishes before returning, so the checks need
    // no wait until the rescan.
    model->commitRename();

    const QString newID = Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(QStringLiteral("final.png")));
    EXPECT_FALSE(model->captureToRename().has_value()) << "the prompt closes";
    EXPECT_TRUE(QFile::exists(newID));
    EXPECT_FALSE(QFile::exists(oldID));
    EXPECT_TRUE(model->metadata().metadataFor(newID).isFavorite);
    // The old key has to be gone, not just copied. entries() shows this, while metadataFor() can
    // also be read for a path without a record.
    EXPECT_FALSE(model->metadata().entries().contains(oldID));
    EXPECT_EQ(memberPaths(*model, collection), QStringList{newID});
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{newID});
    EXPECT_EQ(model->primarySelectionID(), newID);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), QStringList{QStringLiteral("final.png")});
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::renamed, OrganiseVia::inspector)), 1);
}

TEST(OrganiseCaptures, RenameNeverReplacesAFileWhoseNameDiffersOnlyInCase)
{
    // Both names can exist side by side only on a file system that tells case apart. The different
    // image sizes give the files different bytes, so an overwritten one would show.
    LibraryFixture fixture;
    const QString lower = fixture.addCapture(QStringLiteral("shot.png"), {}, QSize(4, 3));
    const QString upper = fixture.addCapture(QStringLiteral("Shot.png"), {}, QSize(9, 9));
    const QByteArray upperBytes = contents(upper);
    auto model = openScannedLibrary(fixture);
    model->metadata().setFavorite(true, upper);

    // With the kept extension this becomes "Shot.png", exactly the name of the other file.
    model->setRenameText(QStringLiteral("Shot"));
    model->setCaptureToRename(captureNamed(*model, QStringLiteral("shot.png")));
    model->commitRename();

    EXPECT_EQ(model->errorMessage(), QStringLiteral("An item named “Shot.png” already exists in that location."));
    EXPECT_TRUE(QFile::exists(lower));
    EXPECT_EQ(contents(upper), upperBytes);
    EXPECT_TRUE(model->metadata().metadataFor(upper).isFavorite) << "the other file keeps its record";
    EXPECT_EQ(recordedCount(*model, organiseError(OrganiseCode::renameFailed)), 1);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::renamed, OrganiseVia::inspector)), 0);
    ASSERT_TRUE(waitForScan(*model));
}

TEST(OrganiseCaptures, RenameWithoutAPendingCaptureDoesNothing)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"));
    auto model = openScannedLibrary(fixture);
    // An unchanged generation at the end proves that not even a rescan was started.
    const quint64 generation = model->scanGeneration();
    model->setRenameText(QStringLiteral("b"));
    model->commitRename();
    EXPECT_EQ(model->scanGeneration(), generation);
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_EQ(filenames(*model), QStringList{QStringLiteral("a.png")});
}

// ---- Moving ------------------------------------------------------------------

TEST(OrganiseCaptures, MoveIntoAProjectTakesANumberedNameAndCarriesEverything)
{
    LibraryFixture fixture;
    const QString topID = fixture.addCapture(QStringLiteral("shot.png"), {}, QSize(4, 3));
    const QString inside = fixture.addCapture(QStringLiteral("shot.png"), QStringLiteral("Work"), QSize(9, 9));
    const QByteArray insideBytes = contents(inside);
    auto model = openScannedLibrary(fixture);
    // Looked up by id because two captures are named "shot.png".
    const Capture top = captureWithID(*model, topID);
    model->metadata().addTag(QStringLiteral("keep"), topID);
    const QUuid collection = collectionWith(*model, {top});
    model->setSelectedCaptureIDs({topID});
    model->setPrimarySelectionID(topID);

    // The repeated id and the unknown path are dropped, leaving one capture to move, as the count
    // of 1 at the end confirms. True says the move was accepted; its outcome is there after the
    // wait.
    EXPECT_TRUE(model->moveCaptures({topID, topID, QStringLiteral("/nowhere.png")}, QStringLiteral("Work")));
    ASSERT_TRUE(waitForCaptureMove(*model));

    // "Work/shot.png" is taken, so the capture arrives as "shot 2.png".
    const QString movedID = Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work/shot 2.png")));
    EXPECT_TRUE(QFile::exists(movedID));
    EXPECT_EQ(contents(inside), insideBytes) << "the file already there is untouched";
    EXPECT_FALSE(QFile::exists(topID));
    EXPECT_EQ(model->metadata().metadataFor(movedID).tags, QStringList{QStringLiteral("keep")});
    EXPECT_EQ(memberPaths(*model, collection), QStringList{movedID});
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{movedID});
    EXPECT_EQ(model->primarySelectionID(), movedID);
    EXPECT_FALSE(model->errorMessage().has_value());
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), (QStringList{QStringLiteral("Work/shot 2.png"), QStringLiteral("Work/shot.png")}));
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::movedToProject, OrganiseVia::drag)), 1);
}

TEST(OrganiseCaptures, AMoveGoesOnAfterAFailureAndReportsTheLastError)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Work"));
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    const QString c = fixture.addCapture(QStringLiteral("c.png"));
    auto model = openScannedLibrary(fixture);
    model->metadata().setFavorite(true, c);
    // The model still lists b.png, so the failure happens during the move and not when the
    // identifiers are looked up.
    ASSERT_TRUE(QFile::remove(b)); // gone behind the model's back

    EXPECT_TRUE(model->moveCaptures({c, b, a}, QStringLiteral("Work")));
    ASSERT_TRUE(waitForCaptureMove(*model));

    const QDir work(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work")));
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("a.png"))));
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("c.png"))));
    // The record of c.png follows it although another file of the same move failed.
    EXPECT_TRUE(model->metadata().metadataFor(Capture::standardizedPath(work.filePath(QStringLiteral("c.png")))).isFavorite);
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("“b.png” can no longer be found. It may have been moved or deleted outside Glimora Pro."));
    EXPECT_EQ(recordedCount(*model, organiseError(OrganiseCode::moveFailed)), 1);
    // Counts the three captures the move was given, not the two that arrived.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::movedToProject, OrganiseVia::drag)), 3);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), (QStringList{QStringLiteral("Work/a.png"), QStringLiteral("Work/c.png")}));
}

TEST(OrganiseCaptures, AMoveOnlyGoesIntoAProjectOfTheLibrary)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Work"));
    const QString outside = fixture.makeFolder(QStringLiteral("Elsewhere"));
    const QString id = fixture.addCapture(QStringLiteral("a.png"));
    auto model = openScannedLibrary(fixture);

    // These names lead to the library folder itself, above it or outside it, or to a project that
    // does not exist. A project name is therefore not simply joined to the library's path.
    const QStringList refused{QStringLiteral(".."), QStringLiteral("."), QStringLiteral(""), QStringLiteral("../Elsewhere"),
                              QStringLiteral("Work/.."), outside, QStringLiteral("Missing")};
    for (const QString &name : refused) {
        // Reset so that each name has to produce its own message.
        model->setErrorMessage(std::nullopt);
        EXPECT_FALSE(model->moveCaptures({id}, name)) << name.toStdString();
        EXPECT_TRUE(model->errorMessage().has_value()) << name.toStdString();
        EXPECT_TRUE(QFile::exists(id)) << name.toStdString();
    }
    EXPECT_TRUE(QDir(outside).isEmpty());
    // Seven names are refused, so seven errors are recorded.
    EXPECT_EQ(recordedCount(*model, organiseError(OrganiseCode::moveFailed)), int(refused.size()));
    ASSERT_TRUE(waitForScan(*model));
}

TEST(OrganiseCaptures, MovingBackToTheLibraryFolderRecordsNothing)
{
    LibraryFixture fixture;
    const QString inside = fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    auto model = openScannedLibrary(fixture);

    // With no known capture among the identifiers there is nothing to move, and the call says so
    // by returning false.
    EXPECT_FALSE(model->moveCaptures({QStringLiteral("/not/a/capture.png")}, std::nullopt));
    // No project name means the library folder itself.
    EXPECT_TRUE(model->moveCaptures({inside}, std::nullopt));
    ASSERT_TRUE(waitForCaptureMove(*model));

    EXPECT_TRUE(QFile::exists(QDir(fixture.libraryPath()).filePath(QStringLiteral("a.png"))));
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), QStringList{QStringLiteral("a.png")});
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::movedToProject, OrganiseVia::drag)), 0);
}

TEST(OrganiseCaptures, MovingADesktopScreenshotLeavesTheDesktopList)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Work"));
    const QString desktopFolder = fixture.makeFolder(QStringLiteral("Desktop"));
    const QString desktopFile = fixture.addCaptureIn(desktopFolder, QStringLiteral("Screenshot.png"));
    auto model = openScannedLibrary(fixture);
    // Desktop screenshots are moved from beneath the connected Desktop folder.
    fixture.picker().willChoose(QUrl::fromLocalFile(desktopFolder));
    model->chooseDesktopFolder();
    // The sync has to be over before the Desktop list is set by hand, or its result could replace
    // that list.
    ASSERT_TRUE(test::waitUntil([&] { return !model->isSyncingDesktop(); }));
    model->setDesktopCaptures({desktopScreenshot(desktopFile)});

    EXPECT_TRUE(model->moveCaptures({desktopFile}, QStringLiteral("Work")));
    ASSERT_TRUE(waitForCaptureMove(*model));

    EXPECT_FALSE(model->errorMessage().has_value());
    // Checked before the wait for the rescan: applying the move itself takes the screenshot off
    // the list.
    EXPECT_TRUE(model->desktopCaptures().isEmpty());
    EXPECT_FALSE(QFile::exists(desktopFile));
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), QStringList{QStringLiteral("Work/Screenshot.png")});
}

// Three captures at the top of a library with the project "Work", whose
// moves wait after the first capture until `held` is released.
struct HeldMove {
    // The order of the members matters. The hook belongs to `held` and the model uses the fixture,
    // so the model comes last and is destroyed first.
    LibraryFixture fixture;
    QStringList ids;
    test::HeldProjectDeletion held;
    std::unique_ptr<Model> model;

    HeldMove()
    {
        fixture.addProject(QStringLiteral("Work"));
        for (const char *name : {"a.png", "b.png", "c.png"})
            ids.append(fixture.addCapture(QString::fromLatin1(name)));
        // Set before openScannedLibrary makes the model, so the hook is in place when the first
        // move starts.
        fixture.setBeforeCaptureMove(held.hook());
        model = openScannedLibrary(fixture);
    }
};

TEST(OrganiseCaptures, WhatChangesWhileCapturesMoveIsKeptBesideWhatMoved)
{
    HeldMove move;
    Model &model = *move.model;
    const QString a = move.ids[0];
    const QString b = move.ids[1];
    const QString c = move.ids[2];
    // Gives the captures different things to carry: a tag and a membership for a.png, a favourite
    // and the primary selection for b.png, and a membership for c.png, which stays behind.
    model.metadata().addTag(QStringLiteral("first"), a);
    model.setFavourite(true, {b});
    const QUuid collection = collectionWith(model, {captureWithID(model, a), captureWithID(model, c)});
    model.setSelectedCaptureIDs({a, b});
    model.setPrimarySelectionID(b);

    ASSERT_TRUE(model.moveCaptures({a, b}, QStringLiteral("Work")));
    // The hook runs before a capture is moved and lets the first one through. A second start means
    // that a.png has moved and b.png is waiting.
    ASSERT_TRUE(test::waitUntil([&] { return move.held.started() > 1; }));
    // While the second file is in hand: none of this is in the lists and
    // records the move started from.
    model.metadata().addTag(QStringLiteral("meanwhile"), c);
    // c.png joins the selection during the move. Applying the move must swap the two old paths in
    // the selection as it is now, not restore the one it started with.
    model.setSelectedCaptureIDs({a, b, c});
    move.held.release();
    ASSERT_TRUE(waitForCaptureMove(model));

    const QDir work(QDir(move.fixture.libraryPath()).filePath(QStringLiteral("Work")));
    const QString movedA = Capture::standardizedPath(work.filePath(QStringLiteral("a.png")));
    const QString movedB = Capture::standardizedPath(work.filePath(QStringLiteral("b.png")));
    EXPECT_EQ(model.metadata().metadataFor(movedA).tags, QStringList{QStringLiteral("first")});
    EXPECT_EQ(model.metadata().metadataFor(c).tags, QStringList{QStringLiteral("meanwhile")});
    EXPECT_FALSE(model.metadata().entries().contains(a));
    EXPECT_EQ(model.selectedCaptureIDs(), (QSet<QString>{movedA, movedB, c}));
    EXPECT_EQ(model.primarySelectionID(), movedB);
    const QStringList members = memberPaths(model, collection);
    // Compared as sets because the order of the members is not what is tested: a.png has its new
    // path, c.png its old one.
    EXPECT_EQ(QSet<QString>(members.cbegin(), members.cend()), (QSet<QString>{movedA, c}));
    QStringList favourites;
    // Read before the rescan, so the favourites already have to list the capture under its new
    // path.
    for (const Capture &capture : model.capturesForSidebarItem(SidebarItem::favorites()))
        favourites.append(capture.id);
    EXPECT_EQ(favourites, QStringList{movedB});
    ASSERT_TRUE(waitForScan(model));
    EXPECT_EQ(filenames(model), (QStringList{QStringLiteral("Work/a.png"), QStringLiteral("Work/b.png"), QStringLiteral("c.png")}));
}

TEST(OrganiseCaptures, WhileAMoveRunsRescansAndRulesWaitForItsOutcome)
{
    HeldMove move;
    // Named references, not structured bindings: lambdas capture them.
    LibraryFixture &fixture = move.fixture;
    const QStringList &ids = move.ids;
    test::HeldProjectDeletion &held = move.held;
    std::unique_ptr<Model> &model = move.model;
    for (const QString &id : ids)
        model->metadata().addTag(QStringLiteral("paper"), id);
    const QDir work(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work")));

    EXPECT_TRUE(model->moveCaptures(ids, QStringLiteral("Work")));
    // One file has moved; the others wait.
    ASSERT_TRUE(test::waitUntil([&] { return work.entryList(QDir::Files).size() == 1; }));
    ASSERT_TRUE(model->captureMoveProgress().has_value());
    EXPECT_EQ(model->captureMoveProgress()->total, 3);

    // A rescan (the folder watcher's too) and the rules while the files
    // move: nothing is listed anew and no rule acts.
    QSignalSpy listed(model.get(), &Model::capturesChanged);
    // The model reports scanning at once although the scan is held back until the move is over.
    model->rescanLibrary(ScanTrigger::manual);
    EXPECT_TRUE(model->isScanning());
    EXPECT_TRUE(model->applyRules().isEmpty());
    // Runs the event loop for up to 300 ms, or until the signal comes, so that a listing made too
    // early has the chance to show itself.
    listed.wait(300);
    EXPECT_EQ(listed.count(), 0);
    held.release();

    ASSERT_TRUE(waitForCaptureMove(*model));
    // The rescan asked for during the move runs now and finds the files in their new places.
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), (QStringList{QStringLiteral("Work/a.png"), QStringLiteral("Work/b.png"),
                                              QStringLiteral("Work/c.png")}));
    // The tags were set under the old paths. Finding them under the new ones shows that the
    // held-back rescan did not drop the records.
    for (const Capture &capture : model->captures())
        EXPECT_EQ(model->metadata().metadataFor(capture.id).tags, QStringList{QStringLiteral("paper")})
            << capture.filename.toStdString();
    for (const QString &id : ids)
        EXPECT_TRUE(model->metadata().metadataFor(id).tags.isEmpty()) << "no record is left at the old path";
}

TEST(OrganiseCaptures, RescansAskedForWithoutPauseNeverHoldAMoveBack)
{
    HeldMove move;
    // Named references, not structured bindings: lambdas capture them.
    LibraryFixture &fixture = move.fixture;
    const QStringList &ids = move.ids;
    test::HeldProjectDeletion &held = move.held;
    std::unique_ptr<Model> &model = move.model;
    EXPECT_TRUE(model->moveCaptures(ids, QStringLiteral("Work")));
    // A folder watcher reporting every change: a rescan asked for on every
    // turn of the event loop, during the move and after it.
    QTimer asking;
    QObject::connect(&asking, &QTimer::timeout, model.get(), [&] { model->rescanLibrary(ScanTrigger::change); });
    // An interval of zero fires on every pass of the event loop. It starts before the release, so
    // the requests compete with the move from its first free moment.
    asking.start(0);
    held.release();

    ASSERT_TRUE(waitForCaptureMove(*model));
    EXPECT_TRUE(test::waitUntil([&] { return filenames(*model).size() == 3 && filenames(*model).first().startsWith(QStringLiteral("Work/")); }, 10000))
        << "the rescan after the move lists its outcome";
    // Has to stop before the next wait: while it runs, new scans keep being asked for and the
    // model might not come to rest.
    asking.stop();
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), (QStringList{QStringLiteral("Work/a.png"), QStringLiteral("Work/b.png"),
                                              QStringLiteral("Work/c.png")}));
}

TEST(OrganiseCaptures, AFileThatCannotMoveIsReportedAndStaysWithItsRecord)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Work"));
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    // A Desktop screenshot while no Desktop folder is connected: it cannot
    // be reached, so it cannot be moved.
    const QString desktopFolder = fixture.makeFolder(QStringLiteral("Desktop"));
    const QString desktopFile = fixture.addCaptureIn(desktopFolder, QStringLiteral("Screenshot.png"));
    auto model = openScannedLibrary(fixture);
    model->setDesktopCaptures({desktopScreenshot(desktopFile)});
    model->metadata().setFavorite(true, desktopFile);

    // Accepted because there are captures to move; that one of them cannot be reached comes out
    // during the move, as an error.
    EXPECT_TRUE(model->moveCaptures({a, desktopFile}, QStringLiteral("Work")));
    ASSERT_TRUE(waitForCaptureMove(*model));

    EXPECT_TRUE(model->errorMessage().has_value());
    EXPECT_EQ(recordedCount(*model, organiseError(OrganiseCode::moveFailed)), 1);
    EXPECT_TRUE(QFile::exists(desktopFile));
    EXPECT_TRUE(model->metadata().metadataFor(desktopFile).isFavorite);
    // The screenshot stays listed, since its file did not go anywhere.
    EXPECT_EQ(model->desktopCaptures().size(), 1);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), QStringList{QStringLiteral("Work/a.png")});
}

TEST(OrganiseCaptures, QuittingDuringAMoveKeepsTheRecordsOfWhatMoved)
{
    HeldMove move;
    // Named references, not structured bindings: lambdas capture them.
    LibraryFixture &fixture = move.fixture;
    const QStringList &ids = move.ids;
    test::HeldProjectDeletion &held = move.held;
    std::unique_ptr<Model> &model = move.model;
    // Favourites make the records traceable: the first two must turn up under new paths, the third
    // under its old one.
    for (const QString &id : ids)
        model->metadata().setFavorite(true, id);
    const QDir work(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work")));

    EXPECT_TRUE(model->moveCaptures(ids, QStringLiteral("Work")));
    // The second capture is in hand once the worker waits at it.
    ASSERT_TRUE(test::waitUntil([&] { return work.entryList(QDir::Files).size() == 1 && held.started() >= 2; }));
    // The quit lets the capture in hand (the second) finish and stops there.
    std::thread releasing([&] {
        // The release comes from another thread because prepareForTermination() keeps this one
        // until the worker stops, and the worker waits for the release. The delay lets the quit
        // begin first; released earlier, the worker could go on to the third capture.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.release();
    });
    model->prepareForTermination();
    // The thread uses `held` by reference, so it must have ended before the test goes on and its
    // locals are destroyed.
    releasing.join();

    EXPECT_FALSE(model->captureMoveProgress().has_value());
    EXPECT_EQ(work.entryList(QDir::Files), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
    EXPECT_TRUE(QFile::exists(ids[2]));
    // No rescan has run since the move, so these records were carried over by the quit itself:
    // a.png and b.png under "Work", the third at the top.
    for (const QString &path : {work.filePath(QStringLiteral("a.png")), work.filePath(QStringLiteral("b.png")), ids[2]})
        EXPECT_TRUE(model->metadata().metadataFor(Capture::standardizedPath(path)).isFavorite) << path.toStdString();

    // The next launch tells which move stopped and how far it came, once.
    model.reset();
    // The second pass shows that the message is not repeated once it has been given.
    for (int launch = 0; launch < 2; ++launch) {
        // Lives for one pass, so the first relaunched model is gone before the next is made.
        auto relaunched = fixture.makeModel();
        relaunched->launch();
        if (launch == 0)
            EXPECT_EQ(relaunched->errorMessage(),
                      QStringLiteral("Glimora Pro was closed while it moved captures into “Work”: 2 of 3 were moved, "
                                     "and the others stayed where they were."));
        else
            EXPECT_EQ(relaunched->errorMessage(), std::nullopt);
    }
}

// ---- The Trash -----------------------------------------------------------------

TEST(OrganiseCaptures, TrashStopsAtTheFirstFailureAndForgetsWhatWent)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    const QString c = fixture.addCapture(QStringLiteral("c.png"));
    auto model = openScannedLibrary(fixture);
    const QUuid collection = collectionWith(*model, model->captures());
    for (const QString &id : {a, b, c})
        model->metadata().setFavorite(true, id);
    model->setSelectedCaptureIDs({a, c});
    model->setPrimarySelectionID(a);
    // Removed behind the model's back so that the second of three targets fails.
    ASSERT_TRUE(QFile::remove(b));

    // The repeated id is dropped, which leaves three targets. They are taken in the list's order
    // and not the order given: a.png goes, b.png fails and c.png is not tried.
    model->requestTrash({c, b, a, a}, OrganiseVia::duplicates);
    ASSERT_EQ(model->trashTargets().size(), 3);
    // A few files are trashed before the call returns, so the checks follow without a wait; large
    // numbers go to a worker instead.
    model->confirmTrash();

    EXPECT_TRUE(model->trashTargets().isEmpty());
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(model->metadata().entries().contains(a));
    EXPECT_FALSE(memberPaths(*model, collection).contains(a));
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{c});
    EXPECT_EQ(model->primarySelectionID(), c) << "the primary moves to what remains selected";
    EXPECT_TRUE(QFile::exists(c)) << "nothing after the failure is tried";
    EXPECT_TRUE(model->metadata().metadataFor(c).isFavorite);
    EXPECT_TRUE(memberPaths(*model, collection).contains(c));
    EXPECT_EQ(model->errorMessage(),
              QStringLiteral("“b.png” can no longer be found. It may have been moved or deleted outside Glimora Pro."));
    // Back to the default, so a later request does not inherit this one's origin. The statistic
    // below was still recorded with the duplicates as its origin.
    EXPECT_EQ(model->trashContext(), OrganiseVia::menu);
    // One for a.png; neither the failed file nor the untried one is counted.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::recycled, OrganiseVia::duplicates)), 1);
    EXPECT_EQ(recordedCount(*model, organiseError(OrganiseCode::recycleFailed)), 1);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), QStringList{QStringLiteral("c.png")});
}

TEST(OrganiseCaptures, ManyCapturesGoToTheTrashOnAWorkerThatAQuitStopsAfterTheFileInHand)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Work"));
    QStringList ids;
    // 201 files are enough to send the Trash to a worker. The padded numbers, "shot 000.png" to
    // "shot 200.png", make name order equal number order, so ids[0] and ids[1] are the first two
    // to go.
    for (int index = 0; index < 201; ++index)
        ids.append(fixture.addCapture(QStringLiteral("shot %1.png").arg(index, 3, 10, QLatin1Char('0')), {}, QSize(1, 1)));
    test::HeldProjectDeletion held;
    // Has to be set before the model is made, as with the hook for moves.
    fixture.setBeforeDeletionMove(held.hook());
    auto model = openScannedLibrary(fixture);
    for (const QString &id : ids)
        model->metadata().addTag(QStringLiteral("paper"), id);

    model->requestTrash(ids, OrganiseVia::menu);
    model->confirmTrash();
    // The first file has gone and the second is in hand; the window's
    // thread is free meanwhile.
    ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(ids[0]) && held.started() >= 2; }));
    ASSERT_TRUE(model->captureTrashProgress().has_value());
    EXPECT_EQ(model->captureTrashProgress()->total, 201);
    // A move given now follows the Trash; a rescan waits for it.
    EXPECT_TRUE(model->moveCaptures({ids[200]}, QStringLiteral("Work")));
    // Neither the Trash nor the rescan is applied while the worker is held, so the list keeps its
    // 201 captures although a file has already gone.
    model->rescanLibrary(ScanTrigger::manual);
    EXPECT_EQ(model->captures().size(), 201);

    // The quit lets the file in hand (the second) go and stops there.
    std::thread releasing([&] {
        // The release needs its own thread, since the quit below waits for the worker. It is
        // delayed so that the worker finds the quit already asked for once it has finished the
        // second file.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.release();
    });
    model->prepareForTermination();
    releasing.join();

    EXPECT_FALSE(model->captureTrashProgress().has_value());
    EXPECT_FALSE(QFile::exists(ids[1]));
    // Two files went before the stop. Their records are removed by the quit, without a rescan.
    for (const QString &id : ids.mid(0, 2))
        EXPECT_FALSE(model->metadata().entries().contains(id)) << "forgotten once trashed";
    // The other 199 keep file and record. They include ids[200], whose move was still queued
    // behind the Trash and was not begun.
    for (const QString &id : ids.mid(2)) {
        ASSERT_TRUE(QFile::exists(id)) << "not begun, not moved: " << id.toStdString();
        EXPECT_EQ(model->metadata().metadataFor(id).tags, QStringList{QStringLiteral("paper")});
    }
    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage().value_or(QString()).toStdString();
}

// "Move All to Trash…" hands a duplicate group's copies over in the lists'
// order, the library's before the Desktop's, whatever the group's order:
// the Trash stops at the first failure, so that order decides which go.
TEST(OrganiseCaptures, MoveAllToTrashHandsTheLibrarysCopiesFirst)
{
    LibraryFixture fixture;
    const QString first = fixture.addCapture(QStringLiteral("copy.png"));
    const QString second = fixture.addCapture(QStringLiteral("copy 2.png"));
    const QString desktopFile
        = fixture.addCaptureIn(fixture.makeFolder(QStringLiteral("Desktop")), QStringLiteral("Screenshot.png"));
    auto model = openScannedLibrary(fixture);
    model->setDesktopCaptures({desktopScreenshot(desktopFile)});
    // The order is read from the model, so the test does not depend on how "copy.png" and "copy
    // 2.png" are sorted.
    QStringList libraryOrder;
    for (const Capture &capture : model->captures())
        libraryOrder.append(capture.id);
    ASSERT_EQ(libraryOrder.size(), 2);

    // Oldest first, the Desktop copy leads the group, the library's come reversed.
    const QList<Capture> group{model->desktopCaptures().first(), captureWithID(*model, libraryOrder[1]),
                               captureWithID(*model, libraryOrder[0])};
    // Takes captures instead of identifiers, in a group order that is the reverse of the one
    // expected below.
    model->requestTrashOf(group, OrganiseVia::duplicates);

    QStringList handed;
    for (const Capture &capture : model->trashTargets())
        handed.append(capture.id);
    EXPECT_EQ(handed, (QStringList{libraryOrder[0], libraryOrder[1], desktopFile}));
    EXPECT_EQ(model->trashContext(), OrganiseVia::duplicates);
    // Confirms that the two captures in the expected order really are the two library files added
    // above.
    EXPECT_TRUE(QSet<QString>({first, second}) == QSet<QString>(libraryOrder.cbegin(), libraryOrder.cend()));
}

TEST(OrganiseCaptures, TrashFromTheDuplicatesReviewCountsTheGroups)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    auto model = openScannedLibrary(fixture);
    // The groups have no members, so the number of groups is what can be counted: 2 are recorded
    // as resolved although a single file is trashed.
    model->setDuplicateGroups({DuplicateGroup{QStringLiteral("1"), {}}, DuplicateGroup{QStringLiteral("2"), {}}});

    model->requestTrash({a}, OrganiseVia::duplicates);
    model->confirmTrash();

    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::duplicatesResolved()), 2);
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_TRUE(model->captures().isEmpty());
}

TEST(OrganiseCaptures, ATrashWhoseFirstTargetFailsRecordsOnlyTheError)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    auto model = openScannedLibrary(fixture);
    // a.png comes first in the list, so the Trash fails before anything has gone. b.png is left
    // alone, and no recycled event is recorded, not even one for zero files.
    ASSERT_TRUE(QFile::remove(a));

    model->requestTrash({a, b}, OrganiseVia::menu);
    model->confirmTrash();

    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(recordedCount(*model, organiseError(OrganiseCode::recycleFailed)), 1);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::recycled, OrganiseVia::menu)), 0);
    ASSERT_TRUE(waitForScan(*model));
}

// ---- Favourites, tags and menu targets ------------------------------------------

TEST(OrganiseCaptures, TagsAreAddedOnceIgnoringCaseAndEveryTargetCounts)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    auto model = openScannedLibrary(fixture);
    model->metadata().addTag(QStringLiteral("Design"), a);

    // Nothing but white space, so no tag is added.
    model->setTagText(QStringLiteral("  \n "));
    model->setTagTargets({a});
    model->commitTags();
    EXPECT_TRUE(model->tagTargets().isEmpty()) << "a blank tag still closes the prompt";

    // Trimmed to "design". a.png already has "Design" and keeps that spelling; b.png had no such
    // tag and gets it as typed.
    model->setTagText(QStringLiteral(" design\n"));
    model->setTagTargets({b, a, QStringLiteral("/gone.png")});
    model->commitTags();

    EXPECT_TRUE(model->tagTargets().isEmpty());
    EXPECT_EQ(model->tagText(), QString());
    EXPECT_EQ(model->metadata().metadataFor(a).tags, QStringList{QStringLiteral("Design")});
    EXPECT_EQ(model->metadata().metadataFor(b).tags, QStringList{QStringLiteral("design")});
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::tagChanged(TagAction::added, TagVia::batch)), 2);
}

TEST(OrganiseCaptures, FavouritesAreWrittenForEveryIdentifierGiven)
{
    LibraryFixture fixture;
    auto model = openScannedLibrary(fixture);
    const QString absent = QStringLiteral("/not/scanned.png");
    // An empty list records nothing, so the single event counted at the end belongs to the call
    // after it.
    model->setFavourite(true, {});
    model->setFavourite(true, {absent});
    // The record is written although no scan has listed the path: unlike a move, a favourite does
    // not need a known capture.
    EXPECT_TRUE(model->metadata().metadataFor(absent).isFavorite);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::favourited, OrganiseVia::menu)), 1);
}

TEST(OrganiseCaptures, MenuTargetsAreTheSelectionOnlyWhenTheClickedCaptureIsPartOfIt)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    const QString c = fixture.addCapture(QStringLiteral("c.png"));
    auto model = openScannedLibrary(fixture);

    model->setSelectedCaptureIDs({c, a, QStringLiteral("/gone.png")});
    // c.png is part of the selection, so the whole selection is meant. It comes back in the list's
    // order, without the path that no capture has.
    EXPECT_EQ(model->actionTargetIDs(captureNamed(*model, QStringLiteral("c.png"))), (QStringList{a, c}));
    // b.png lies outside the selection and is therefore the sole target, while the selection
    // itself is not used.
    EXPECT_EQ(model->actionTargetIDs(captureNamed(*model, QStringLiteral("b.png"))), QStringList{b});
    model->setSelectedCaptureIDs({a});
    EXPECT_EQ(model->actionTargetIDs(captureNamed(*model, QStringLiteral("a.png"))), QStringList{a});
}

// ---- One operation, one notification ----------------------------------------------

// The observers of everything an organising operation changes.
struct Notifications {
    // The spies count from construction on, so build this after the setup has made its own
    // changes. Read the counts before a rescan is applied, as that may send signals of its own.
    explicit Notifications(Model &model)
        : entries(&model.metadata(), &MetadataStore::entriesChanged)
        , collections(&model.collectionStore(), &CollectionStore::collectionsChanged)
        , captures(&model, &Model::capturesChanged)
        , desktop(&model, &Model::desktopCapturesChanged)
        , selection(&model, &Model::selectedCaptureIDsChanged)
    {
    }

    QSignalSpy entries;
    QSignalSpy collections;
    QSignalSpy captures;
    QSignalSpy desktop;
    QSignalSpy selection;
};

TEST(OrganiseCaptures, FavouritesAndTagsForManyCapturesNotifyOnce)
{
    LibraryFixture fixture;
    QStringList ids;
    for (int i = 0; i < 5; ++i)
        ids.append(fixture.addCapture(QStringLiteral("shot %1.png").arg(i)));
    auto model = openScannedLibrary(fixture);
    Notifications heard(*model);

    model->setFavourite(true, ids);
    // Five records changed under one signal. A signal for each would make the views refresh once
    // per capture.
    EXPECT_EQ(heard.entries.count(), 1);
    model->setFavourite(true, ids);
    EXPECT_EQ(heard.entries.count(), 1) << "nothing changed, nothing heard";

    model->setTagText(QStringLiteral("Review"));
    model->setTagTargets(ids);
    model->commitTags();
    // One signal for the favourites and one for the tags make 2.
    EXPECT_EQ(heard.entries.count(), 2);
    for (const QString &id : ids) {
        EXPECT_TRUE(model->metadata().metadataFor(id).isFavorite);
        EXPECT_EQ(model->metadata().metadataFor(id).tags, QStringList{QStringLiteral("Review")});
    }
}

TEST(OrganiseCaptures, MovingManyCapturesNotifiesOnce)
{
    LibraryFixture fixture;
    fixture.addProject(QStringLiteral("Work"));
    QStringList ids;
    for (int i = 0; i < 4; ++i)
        ids.append(fixture.addCapture(QStringLiteral("shot %1.png").arg(i)));
    auto model = openScannedLibrary(fixture);
    const QUuid collection = collectionWith(*model, model->captures());
    model->setFavourite(true, ids);
    model->setSelectedCaptureIDs(QSet<QString>(ids.cbegin(), ids.cend()));
    Notifications heard(*model);
    // What the move itself announced, read once it is applied: the rescan
    // that follows it (on a worker) may apply before the wait below returns
    // and announce what it changed, as any scan does.
    std::optional<std::array<qsizetype, 3>> announced;
    // The progress signal also comes while the move runs, so it is ignored until the progress is
    // empty, which marks the end.
    QObject::connect(model.get(), &Model::captureMoveProgressChanged, model.get(), [&] {
        if (model->captureMoveProgress())
            return;
        // Queued so that it reads the counts after the code that emitted the signal has finished
        // its work, including changes it makes after clearing the progress.
        QMetaObject::invokeMethod(
            model.get(),
            [&] {
                // Keeps the first reading, so a later progress signal cannot replace it with
                // counts that include the rescan's.
                if (!announced)
                    announced = { heard.entries.count(), heard.collections.count(), heard.selection.count() };
            },
            Qt::QueuedConnection);
    });

    EXPECT_TRUE(model->moveCaptures(ids, QStringLiteral("Work")));
    ASSERT_TRUE(waitForCaptureMove(*model));
    // The wait runs the event loop, without which the queued reading would not be delivered.
    ASSERT_TRUE(test::waitUntil([&] { return announced.has_value(); }));

    EXPECT_EQ((*announced)[0], 1) << "metadata";
    EXPECT_EQ((*announced)[1], 1) << "collections";
    EXPECT_EQ((*announced)[2], 1) << "selection";
    QStringList moved;
    for (int i = 0; i < 4; ++i)
        moved.append(Capture::standardizedPath(QDir(fixture.libraryPath()).filePath(QStringLiteral("Work/shot %1.png").arg(i))));
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>(moved.cbegin(), moved.cend()));
    QStringList members = memberPaths(*model, collection);
    // `moved` was built in ascending order, from "shot 0.png" to "shot 3.png", so sorting the
    // members is enough to compare the two lists.
    members.sort();
    EXPECT_EQ(members, moved);
    for (const QString &id : moved)
        EXPECT_TRUE(model->metadata().metadataFor(id).isFavorite);
    ASSERT_TRUE(waitForScan(*model));
}

TEST(OrganiseCaptures, TrashingManyCapturesNotifiesOnce)
{
    LibraryFixture fixture;
    QStringList ids;
    for (int i = 0; i < 4; ++i)
        ids.append(fixture.addCapture(QStringLiteral("shot %1.png").arg(i)));
    const QString kept = fixture.addCapture(QStringLiteral("kept.png"));
    auto model = openScannedLibrary(fixture);
    collectionWith(*model, model->captures());
    model->setFavourite(true, ids);
    // Two of the trashed captures and the kept one are selected. Removing both has to come as a
    // single change of the selection.
    model->setSelectedCaptureIDs({ids[0], ids[1], kept});
    Notifications heard(*model);

    model->requestTrash(ids, OrganiseVia::menu);
    model->confirmTrash();

    EXPECT_EQ(heard.entries.count(), 1);
    EXPECT_EQ(heard.collections.count(), 1);
    // The Trash is finished when confirmTrash() returns, and the event loop has not run since, so
    // the rescan's own signals are not among these counts.
    EXPECT_EQ(heard.captures.count(), 1);
    EXPECT_EQ(heard.selection.count(), 1);
    EXPECT_EQ(heard.desktop.count(), 0) << "no Desktop screenshot was among them";
    EXPECT_EQ(model->captures().size(), 1);
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{kept});
    for (const QString &id : ids)
        EXPECT_FALSE(model->metadata().entries().contains(id));
    ASSERT_TRUE(waitForScan(*model));
}

TEST(OrganiseCaptures, ManyCapturesTrashedOnAWorkerLeaveEveryStoreAndListAtOnce)
{
    LibraryFixture fixture;
    QStringList trashed;
    for (int index = 0; index < 201; ++index)
        trashed.append(fixture.addCapture(QStringLiteral("shot %1.png").arg(index, 3, 10, QLatin1Char('0')), {}, QSize(1, 1)));
    const QString kept = fixture.addCapture(QStringLiteral("kept.png"));
    const QString alsoKept = fixture.addCapture(QStringLiteral("also kept.png"));
    auto model = openScannedLibrary(fixture);
    const QList<Capture> all = model->captures();
    // Members of both collections, the kept ones too; records for every one.
    const QUuid first = collectionWith(*model, all);
    // The second collection holds both kept captures and one that is trashed, shot 007. It shows
    // that a collection with a single loss is updated together with one that loses 201.
    QList<Capture> some;
    for (const Capture &capture : all) {
        if (capture.id == kept || capture.id == alsoKept || capture.id == trashed[7])
            some.append(capture);
    }
    const QUuid second = collectionWith(*model, some);
    model->setFavourite(true, trashed + QStringList{kept, alsoKept});
    model->setSelectedCaptureIDs({trashed[0], trashed[200], kept, alsoKept});
    // The primary selection is among the trashed, so it has to move to another capture.
    model->setPrimarySelectionID(trashed[200]);
    Notifications heard(*model);

    model->requestTrash(trashed, OrganiseVia::menu);
    model->confirmTrash();
    ASSERT_TRUE(model->captureTrashProgress().has_value()) << "more than the window's thread takes";
    // The progress is cleared when the worker's result has been applied, so the stores and lists
    // can be checked from here on.
    ASSERT_TRUE(test::waitUntil([&] { return !model->captureTrashProgress().has_value(); }));

    // Applied as one change, before the rescan lists the outcome.
    EXPECT_EQ(heard.entries.count(), 1);
    EXPECT_EQ(heard.collections.count(), 1);
    EXPECT_EQ(heard.captures.count(), 1);
    EXPECT_EQ(heard.selection.count(), 1);
    EXPECT_EQ(heard.desktop.count(), 0);
    QStringList listed;
    for (const Capture &capture : model->captures())
        listed.append(capture.id);
    EXPECT_EQ(QSet<QString>(listed.cbegin(), listed.cend()), (QSet<QString>{kept, alsoKept}));
    for (const QString &id : trashed) {
        ASSERT_FALSE(QFile::exists(id));
        EXPECT_FALSE(model->metadata().entries().contains(id)) << id.toStdString();
    }
    // Both collections end with the same two members, though they started with 203 and 3.
    for (const QUuid &collection : {first, second}) {
        const QStringList members = memberPaths(*model, collection);
        EXPECT_EQ(QSet<QString>(members.cbegin(), members.cend()), (QSet<QString>{kept, alsoKept}));
    }
    for (const QString &id : {kept, alsoKept})
        EXPECT_TRUE(model->metadata().metadataFor(id).isFavorite);
    EXPECT_EQ(model->selectedCaptureIDs(), (QSet<QString>{kept, alsoKept}));
    // Two captures remain selected and either may become the primary, so the check asks for
    // membership and not for a certain one.
    ASSERT_TRUE(model->primarySelectionID().has_value());
    EXPECT_TRUE(model->selectedCaptureIDs().contains(*model->primarySelectionID()))
        << "the primary moves to what remains selected";
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(filenames(*model), (QStringList{QStringLiteral("also kept.png"), QStringLiteral("kept.png")}));
}

TEST(OrganiseCaptures, DeletingAProjectNotifiesOncePerChoice)
{
    LibraryFixture fixture;
    for (int i = 0; i < 3; ++i) {
        fixture.addCapture(QStringLiteral("kept %1.png").arg(i), QStringLiteral("Keep"));
        fixture.addCapture(QStringLiteral("gone %1.png").arg(i), QStringLiteral("Bin"));
    }
    auto model = openScannedLibrary(fixture);
    QStringList ids;
    for (const Capture &capture : model->captures())
        ids.append(capture.id);
    model->setFavourite(true, ids);
    // Looks the project up in the model's current list, so it can be used again after the first
    // deletion. A missing name fails the test and gives a default Project.
    const auto project = [&](const QString &name) {
        for (const Project &candidate : model->projects()) {
            if (candidate.name == name)
                return candidate;
        }
        ADD_FAILURE() << name.toStdString();
        return Project();
    };

    // Built after the favourites were set, so their signal is not counted.
    Notifications keeping(*model);
    model->deleteProjectKeepingCaptures(project(QStringLiteral("Keep")));
    ASSERT_TRUE(waitForProjectDeletion(*model));
    EXPECT_EQ(keeping.entries.count(), 1);
    // The kept captures move from "Keep" to the top of the library and take their favourites with
    // them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(model->metadata()
                        .metadataFor(Capture::standardizedPath(
                            QDir(fixture.libraryPath()).filePath(QStringLiteral("kept %1.png").arg(i))))
                        .isFavorite);
    }
    // The rescan after the first deletion has to finish before the second set of spies is built,
    // or its signals would be counted as the second deletion's.
    ASSERT_TRUE(waitForScan(*model));

    Notifications trashing(*model);
    model->deleteProjectTrashingCaptures(project(QStringLiteral("Bin")));
    ASSERT_TRUE(waitForProjectDeletion(*model));
    EXPECT_EQ(trashing.entries.count(), 1);
    EXPECT_EQ(trashing.captures.count(), 1);
    // `ids` holds the paths from before both deletions. Just those under "Bin" are checked here,
    // as the captures of "Keep" live on under new paths.
    for (const QString &id : ids) {
        if (id.contains(QStringLiteral("/Bin/")))
            EXPECT_FALSE(model->metadata().entries().contains(id));
    }
    ASSERT_TRUE(waitForScan(*model));
}

} // namespace
} // namespace glimora
