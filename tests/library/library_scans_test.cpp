/*
 * Exercises how a library view model starts folder scans, applies or drops their results, and
 * reacts to failures and folder changes. Some tests swap the scan function for ControlledScans and
 * end scans by index, counted from 0 for the one that launch starts; the others run real scans
 * over files written into the fixture's folder. Results arrive asynchronously, so a test waits for
 * a condition with waitUntil, or for a fixed time when it must show that nothing happens. The
 * fixture and the controlled scans are declared before the model that uses them, so the model is
 * destroyed first.
 */
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/folder_access_service.h"
#include "services/metadata_store.h"
#include "services/scan_error.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"
#include "support/pdf_fixture.h"
#include "support/recorded_statistics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;
using namespace std::chrono_literals;

// Both halves are needed. The flag alone is also down when no scan was ever started, and the date
// alone stays set from an earlier scan while a rescan runs. After rescanLibrary the date is
// usually there already, so the wait then rests on the flag going up before that call returns.
bool scanSettled(const Model &model)
{
    return !model.isScanning() && model.lastScanDate().has_value();
}

// Scans whose end the test decides, and results for the folder the latest
// one was asked to list.
class ControlledScans : public test::ControlledFutures<ScanResult, QUrl> {
public:
    // At least one scan must have started, since the root comes from the latest scan's argument.
    // Ids are built from that root and the file name, so the same name gives the same id in later
    // results for the same folder. Selections and favourites can therefore carry over from one
    // result to the next. Nothing is read from disk, so the named files need not exist.
    ScanResult resultWith(const QStringList &names, Date scannedAt) const
    {
        // Indexes start at 0: with two scans started this reads argument(1), even when the result
        // is then handed to scan 0.
        const QUrl root = argument(started() - 1);
        ScanResult result;
        result.rootURL = root;
        for (const QString &name : names) {
            Capture capture;
            capture.id = Capture::standardizedPath(QDir(root.toLocalFile()).filePath(name));
            capture.filename = name;
            result.captures.append(capture);
        }
        result.scannedAt = scannedAt;
        return result;
    }
};

// A model whose remembered library folder is open, with its first scan
// started (and, with real scans, finished).
struct OpenLibrary {
    explicit OpenLibrary(LibraryFixture &fixture, ControlledScans *scans = nullptr)
    {
        // The completed setup is stored before launch, which can then open the remembered folder
        // and start scan 0 without further steps. A replacement scan function has to be in the
        // dependencies before the model is constructed from them; with a null pointer the
        // fixture's own scan function stays in place.
        fixture.storeCompletedSetup();
        auto dependencies = fixture.dependencies();
        if (scans)
            dependencies.scanFolder = scans->function();
        model = std::make_unique<Model>(dependencies);
        model->launch();
    }
    std::unique_ptr<Model> model;
};

// Sorting makes the comparisons independent of the order in which the model lists its captures.
QStringList captureNames(const Model &model)
{
    QStringList names;
    for (const Capture &capture : model.captures())
        names.append(capture.filename);
    names.sort();
    return names;
}

// ---- Starting scans and keeping only the latest --------------------------------

TEST(LibraryScans, RescanWithoutAnOpenFolderChangesNothing)
{
    // The model is built but not launched, so no folder is open and the generation is still 0, the
    // value before any scan.
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->rescanLibrary(ScanTrigger::manual);
    EXPECT_EQ(model->scanGeneration(), 0u);
    EXPECT_FALSE(model->isScanning());
    EXPECT_FALSE(model->scanTask().isValid());
}

TEST(LibraryScans, OfTwoQuickRescansOnlyTheLatestApplies)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;
    ASSERT_EQ(scans.started(), 1);

    model.rescanLibrary(ScanTrigger::manual);
    ASSERT_EQ(scans.started(), 2);
    EXPECT_TRUE(model.scanTask().isValid());
    // The spy is attached after both scans have started, so it counts what their results bring: 0
    // after the stale one, 1 after the fresh one.
    QSignalSpy capturesSpy(&model, &Model::capturesChanged);

    scans.succeed(0, scans.resultWith({QStringLiteral("stale.png")}, fixture.clock().now()));
    // There is no condition to wait for when a result should be ignored, so the event loop simply
    // runs long enough for the result to be delivered.
    QTest::qWait(50);
    EXPECT_EQ(capturesSpy.count(), 0) << "the superseded scan's result is dropped";
    EXPECT_TRUE(model.isScanning()) << "the flag waits for the latest scan";

    scans.succeed(1, scans.resultWith({QStringLiteral("fresh.png")}, fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    EXPECT_EQ(captureNames(model), QStringList{QStringLiteral("fresh.png")});
    EXPECT_EQ(capturesSpy.count(), 1);
    EXPECT_EQ(model.lastScanDate(), fixture.clock().now());
}

TEST(LibraryScans, RealScansInQuickSuccessionEndWithTheLatestFolderState)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("one.png"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    // The first scan is already under way here and may or may not see this file. The rescans below
    // start after it exists, so the latest of them has to list both names.
    fixture.addCapture(QStringLiteral("two.png"));
    for (int i = 0; i < 5; ++i)
        model.rescanLibrary(ScanTrigger::manual);

    // One scan from launch and five from the loop make 6. This is checked before waiting, because
    // the folder watcher could report the new file during the wait and start a further scan.
    EXPECT_EQ(model.scanGeneration(), 6u);
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
    EXPECT_EQ(captureNames(model), (QStringList{QStringLiteral("one.png"), QStringLiteral("two.png")}));
}

// A scan cancelled by closing the folder must never apply, even when it ends
// in the very moment it is cancelled.
TEST(LibraryScans, ScanCancelledAsItEndsAppliesNothing)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;
    QSignalSpy capturesSpy(&model, &Model::capturesChanged);

    // The result is on its way to the model when the session closes.
    scans.succeed(0, scans.resultWith({QStringLiteral("late.png")}, fixture.clock().now()));
    // No wait may come between ending the scan and this call. Running the event loop in between
    // would let the result be applied before the session closes, and the test would no longer
    // cover the overlap.
    model.closeLibraryAccess();
    QTest::qWait(50);

    EXPECT_EQ(capturesSpy.count(), 0);
    EXPECT_FALSE(model.lastScanDate().has_value());
}

TEST(LibraryScans, FailureCancelledAsItEndsShowsNothing)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;
    // Kept to show that closing does not advance the generation. The ended scan therefore still
    // carries the current number, and comparing generations would not be enough to drop its
    // failure; the cancellation itself has to count.
    const quint64 generation = model.scanGeneration();

    scans.fail(0, ScanError::folderMissing(fixture.libraryURL()));
    model.closeLibraryAccess();
    QTest::qWait(50);

    EXPECT_EQ(model.scanGeneration(), generation) << "closing leaves the generation alone";
    EXPECT_EQ(model.phase(), Model::Phase::library);
    EXPECT_FALSE(model.didFailInitialScan());
    EXPECT_FALSE(model.errorMessage().has_value());
}

// ---- Failures ----------------------------------------------------------------

TEST(LibraryScans, DeletedLibraryFolderMakesTheFolderUnavailable)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("one.png"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    // A first scan must be applied before the folder is removed; otherwise the failure would count
    // as an initial one and there would be no captures to keep.
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));

    // The watcher notices the folder going away; the debounced rescan fails.
    ASSERT_TRUE(fixture.removeLibraryFolder());
    ASSERT_TRUE(waitUntil([&] { return model.phase() == Model::Phase::folderUnavailable; }));

    EXPECT_EQ(model.unavailablePath(), fixture.libraryPath());
    EXPECT_EQ(model.unavailableReason(), ScanError::folderMissing(fixture.libraryURL()).description());
    EXPECT_TRUE(model.unavailableReason()->contains(QStringLiteral("can’t be found")));
    EXPECT_FALSE(model.isScanning());
    EXPECT_FALSE(model.didFailInitialScan()) << "an earlier scan was applied";
    EXPECT_EQ(model.watcher(), nullptr);
    EXPECT_EQ(captureNames(model), QStringList{QStringLiteral("one.png")}) << "a failed scan keeps the captures";
}

TEST(LibraryScans, FailingFirstScanIsRememberedAsAnInitialFailure)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;

    scans.fail(0, ScanError::folderMissing(fixture.libraryURL()));
    ASSERT_TRUE(waitUntil([&] { return model.phase() == Model::Phase::folderUnavailable; }));
    EXPECT_TRUE(model.didFailInitialScan());
    EXPECT_FALSE(model.isScanning());

    // The next applied scan clears it.
    QDir().mkpath(fixture.libraryPath());
    model.setPhase(Model::Phase::launching);
    model.routeAfterLaunch();
    ASSERT_EQ(scans.started(), 2);
    // An empty result is still an applied scan: finding no captures is a success and clears the
    // initial failure.
    scans.succeed(1, scans.resultWith({}, fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    EXPECT_FALSE(model.didFailInitialScan());
}

TEST(LibraryScans, OtherErrorsWhileTheFolderExistsAreShownAndTheLibraryStaysOpen)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;

    // An exception other than a missing folder takes the other path: its text becomes the error
    // message and the phase stays at library. The watcher stays as well, so later folder changes
    // can still be noticed. With no scan applied yet, it counts as an initial failure all the
    // same.
    scans.fail(0, std::runtime_error("The disk went away"));
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    EXPECT_EQ(model.phase(), Model::Phase::library);
    EXPECT_EQ(model.errorMessage(), QStringLiteral("The disk went away"));
    EXPECT_TRUE(model.didFailInitialScan());
    EXPECT_NE(model.watcher(), nullptr);
}

// ---- Debouncing folder changes -----------------------------------------------------

TEST(LibraryScans, BurstOfChangeReportsGivesOneRescanAfterTheQuietSpell)
{
    LibraryFixture fixture;
    // Set before the model is built, as the model gets its timings through the fixture.
    fixture.timings().rescanDebounce = 200ms;
    OpenLibrary open(fixture);
    Model &model = *open.model;
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
    const quint64 before = model.scanGeneration();

    QElapsedTimer sinceLast;
    // The reports come about 10 ms apart, well inside the 200 ms delay, so each one should restart
    // the wait and no rescan should begin during the loop. The timer restarts with every report
    // and ends up measuring from the last one.
    for (int i = 0; i < 10; ++i) {
        model.scheduleDebouncedRescan();
        sinceLast.start();
        QTest::qWait(10);
    }
    ASSERT_TRUE(waitUntil([&] { return model.scanGeneration() != before; }));
    // The bound is 20 ms below the delay because a coarse Qt timer may fire up to 5 percent early,
    // which is 10 ms of 200. Slow polling can only make the measured time longer.
    EXPECT_GE(sinceLast.elapsed(), 180) << "the rescan waits for the quiet spell after the last report";

    // Twice the delay, so a second rescan left over from the burst would have started by now and
    // raised the generation to before + 2.
    QTest::qWait(400);
    EXPECT_EQ(model.scanGeneration(), before + 1);
}

// PDF headers are read beside the scans: one that arrives after the scan that
// listed its PDF reaches the lists without any change in the folder.
TEST(LibraryScans, APdfHeaderThatArrivesAfterItsScanIsShown)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("shot.png"));
    ASSERT_TRUE(test::PdfFixture::singlePage("612", "792").write(QDir(fixture.libraryPath()).filePath("doc.pdf")));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    // Reads the model's current list on every call. An empty optional, returned while doc.pdf is
    // not listed, compares unequal to 1, so the wait below goes on.
    const auto pages = [&model]() -> std::optional<int> {
        for (const Capture &capture : model.captures()) {
            if (capture.filename == QStringLiteral("doc.pdf"))
                return capture.pageCount;
        }
        return std::nullopt;
    };
    // Nothing is written to the folder and no rescan is requested after the model opens, so the
    // page count has to reach the list by itself. The limit is a generous 60 seconds; the wait
    // ends as soon as the count is there.
    EXPECT_TRUE(waitUntil([&] { return pages() == 1; }, 60000));
}

TEST(LibraryScans, ChangesWhileNoLibraryIsShownStartNoScan)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;
    // The rescan is requested while the library is still shown, and the phase changes before the
    // event loop runs again. Checking the phase at the time of the request would therefore not be
    // enough. The one scan counted at the end is the one from launch.
    model.scheduleDebouncedRescan();
    model.setPhase(Model::Phase::folderUnavailable);
    QTest::qWait(200);
    EXPECT_EQ(scans.started(), 1);
}

TEST(LibraryScans, FilesWrittenInABurstAreScannedOnce)
{
    LibraryFixture fixture;
    fixture.timings().rescanDebounce = 300ms;
    fixture.addCapture(QStringLiteral("first.png"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
    const quint64 before = model.scanGeneration();

    // The files are written without returning to the event loop, and the reports come from the
    // real watcher rather than from direct calls. The first file and these five give the 6
    // captures awaited below.
    for (int i = 0; i < 5; ++i)
        fixture.addCapture(QStringLiteral("burst-%1.png").arg(i));

    ASSERT_TRUE(waitUntil([&] { return model.captures().size() == 6 && !model.isScanning(); }));
    // Longer than the 300 ms delay, so a late watcher report would have had time to cause a second
    // rescan.
    QTest::qWait(500);
    EXPECT_EQ(model.scanGeneration(), before + 1);
}

// ---- Installing a result -------------------------------------------------------------

TEST(LibraryScans, PruningKeepsAnIntactSelectionAndMovesALostPrimary)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));

    model.setSelectedCaptureIDs({a, b});
    model.setPrimarySelectionID(a);
    // Attached after the selection is set, so it shows that pruning a selection whose files are
    // all listed emits nothing, not even a signal for an equal value.
    QSignalSpy selection(&model, &Model::selectedCaptureIDsChanged);
    model.pruneSelection();
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(model.primarySelectionID(), a);

    // Removing a leaves b as the selection, and the primary moves to it. Removing b afterwards
    // leaves no candidate, so the primary becomes empty instead of keeping the id of a missing
    // file.
    ASSERT_TRUE(QFile::remove(a));
    model.rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    EXPECT_EQ(model.selectedCaptureIDs(), QSet<QString>{b});
    EXPECT_EQ(model.primarySelectionID(), b);

    ASSERT_TRUE(QFile::remove(b));
    model.rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
    EXPECT_TRUE(model.selectedCaptureIDs().isEmpty());
    EXPECT_FALSE(model.primarySelectionID().has_value());
}

// The scan's worker looks up the selection as it stood when the scan began;
// what is selected when the result arrives is what gets pruned.
TEST(LibraryScans, TheSelectionWhenTheResultArrivesIsPrunedAgainstTheListFound)
{
    // An empty selectedMeanwhile means no change, so this table cannot express a selection that is
    // cleared while the scan runs.
    struct Case {
        const char *name;
        QStringList selectedAtStart;
        QStringList selectedMeanwhile; // none: left as it was
        QStringList kept;
    };
    // The second result lists a.png and c.png, so b.png is the file that disappears in every case.
    // In the first case b.png is selected only after the scan began: a lookup made for the
    // starting selection {a} knows nothing of b, yet b must still be dropped.
    const QList<Case> cases{
        {"widened while the scan runs", {QStringLiteral("a.png")},
         {QStringLiteral("a.png"), QStringLiteral("b.png")}, {QStringLiteral("a.png")}},
        {"lost by the scan", {QStringLiteral("b.png")}, {}, {}},
        {"all still listed", {QStringLiteral("a.png"), QStringLiteral("c.png")}, {},
         {QStringLiteral("a.png"), QStringLiteral("c.png")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LibraryFixture fixture;
        ControlledScans scans;
        OpenLibrary open(fixture, &scans);
        Model &model = *open.model;
        const QStringList names{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")};
        scans.succeed(0, scans.resultWith(names, fixture.clock().now()));
        ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
        // The ids are collected from the first result, because b.png is no longer among the
        // captures when the final selection is compared.
        QHash<QString, QString> ids;
        for (const Capture &capture : model.captures())
            ids.insert(capture.filename, capture.id);
        const auto idsOf = [&](const QStringList &files) {
            QSet<QString> set;
            for (const QString &file : files)
                set.insert(ids.value(file));
            return set;
        };

        model.setSelectedCaptureIDs(idsOf(c.selectedAtStart));
        // The starting selection has to be in place before this call and the later one set after
        // it, since the call marks the point at which the scan begins.
        model.rescanLibrary(ScanTrigger::manual);
        if (!c.selectedMeanwhile.isEmpty())
            model.setSelectedCaptureIDs(idsOf(c.selectedMeanwhile));
        scans.succeed(1, scans.resultWith({QStringLiteral("a.png"), QStringLiteral("c.png")}, fixture.clock().now()));
        ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));

        ASSERT_EQ(model.captures().size(), 2);
        EXPECT_EQ(model.selectedCaptureIDs(), idsOf(c.kept));
    }
}

TEST(LibraryScans, DestinationsThatDisappearFallBackToTheirOverview)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));

    struct Case {
        const char *name;
        SidebarItem shown;
        SidebarItem after;
        std::function<void()> change;
    };
    // The order matters, as the cases share one model and one folder: the first renames Work to
    // Jobs, and the second relies on Jobs being there. The random id belongs to no collection, and
    // no capture comes from example.com, so those two need no change on disk.
    const Case cases[] = {
        {"renamed project", SidebarItem::project(QStringLiteral("Work")), SidebarItem::allCaptures(),
         [&] { QDir().rename(fixture.libraryPath() + "/Work", fixture.libraryPath() + "/Jobs"); }},
        {"existing project", SidebarItem::project(QStringLiteral("Jobs")), SidebarItem::project(QStringLiteral("Jobs")), [] {}},
        {"deleted collection", SidebarItem::collection(QUuid::createUuid()), SidebarItem::collections(), [] {}},
        {"website without captures", SidebarItem::source(SourceKey::host(QStringLiteral("example.com"))),
         SidebarItem::smart(SmartSection::sources), [] {}},
        {"other destinations stay", SidebarItem::favorites(), SidebarItem::favorites(), [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.setSidebarSelection(c.shown);
        // The change runs after the destination is selected, so the destination is valid when
        // chosen and disappears underneath the selection.
        c.change();
        model.rescanLibrary(ScanTrigger::manual);
        ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));
        EXPECT_EQ(model.sidebarSelection(), c.after);
    }
    // Set by the fourth case, which fell back to the sources section; moving on to favorites in
    // the last case does not reset it.
    EXPECT_EQ(model.smartTab(), SmartSection::sources);
}

TEST(LibraryScans, AppliedResultFillsTheLibraryFigures)
{
    LibraryFixture fixture;
    const QString kept = fixture.addCapture(QStringLiteral("a.png"));
    fixture.addProject(QStringLiteral("Empty"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    // A member whose file is present is refreshed against the scan.
    const CaptureCollection collection =
        model.collectionStore().createCollection(QStringLiteral("Keep"), CaptureCollection::fallbackAppearance());
    // The stub has the real file's id but a false size of 1. It is added before the event loop
    // runs, so the first scan's result is applied with the member already in place and has to
    // replace that size with the real one.
    Capture stub;
    stub.id = kept;
    stub.fileSize = 1;
    model.collectionStore().addCaptures({stub}, collection.id);
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));

    // The project counts although its folder holds no captures.
    EXPECT_EQ(model.projects().size(), 1);
    EXPECT_GT(model.folderSizeBytes().value_or(0), 0);
    ASSERT_TRUE(model.diskSpace().has_value());
    EXPECT_GT(model.diskSpace()->totalBytes.value_or(0), 0);
    EXPECT_EQ(model.lastScanDate(), fixture.clock().now());
    const auto members = model.collectionStore().collectionWithID(collection.id)->members;
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().fileSize, model.captures().first().fileSize);
}

// Rescans bring the collections up to date: a member whose file was renamed
// in the file manager follows it, a member whose file comes back counts
// again, and a collection that the new captures do not concern keeps its
// member list as it was.
TEST(LibraryScans, RescansFollowMembersAndLeaveCollectionsTheyDoNotConcern)
{
    LibraryFixture fixture;
    const QString kept = fixture.addCapture(QStringLiteral("kept.png"));
    const QString renamed = fixture.addCapture(QStringLiteral("before.png"));
    const QString returning = fixture.addCapture(QStringLiteral("returning.png"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
    CollectionStore &store = model.collectionStore();
    const QUuid untouched = store.createCollection(QStringLiteral("Untouched"), {}).id;
    const QUuid changing = store.createCollection(QStringLiteral("Changing"), {}).id;
    store.addCaptures(model.presentCaptures({kept}), untouched);
    store.addCaptures(model.presentCaptures({renamed, returning}), changing);

    // The parent of the library folder is outside what is scanned, so the file vanishes from the
    // library while its contents are kept for the return.
    const QString backup = fixture.libraryPath() + QStringLiteral("/../returning.png");
    ASSERT_TRUE(QFile::rename(returning, backup));
    model.rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model) && model.captures().size() == 2; }));
    // The changing collection still has two members, but only before.png has a file, so one is
    // counted as present. The missing member is kept, which lets it count again later.
    EXPECT_EQ(model.presentMembers(*store.collectionWithID(changing)), 1);

    // Held as a view holds what it shows.
    const CaptureCollection shown = *store.collectionWithID(untouched);
    const QString after = fixture.libraryPath() + QStringLiteral("/after.png");
    ASSERT_TRUE(QFile::rename(renamed, after));
    ASSERT_TRUE(QFile::rename(backup, returning));
    fixture.addCapture(QStringLiteral("new.png"));
    model.rescanLibrary(ScanTrigger::manual);
    // Two captures were left; one is renamed, one comes back and one is new, which makes 4.
    // Waiting for the number as well as the flag skips a scan that saw the folder halfway through
    // the changes.
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model) && model.captures().size() == 4; }));

    const CaptureCollection grown = *store.collectionWithID(changing);
    QStringList paths;
    for (const CaptureCollection::Member &member : grown.members)
        paths.append(member.path);
    // The renamed member takes its new path in its old position, so the members stay in the order
    // in which they were added.
    EXPECT_EQ(paths, (QStringList{after, returning}));
    EXPECT_EQ(model.presentMembers(grown), 2);
    EXPECT_TRUE(store.collectionWithID(untouched)->members.isSharedWith(shown.members));
}

// Each scan that lists captures the library did not have counts them once,
// against the list installed when its result applies: a list that changed
// while the scan ran (a capture moved out) is the one compared.
TEST(LibraryScans, NewCapturesAreCountedAgainstTheListTheResultReplaces)
{
    LibraryFixture fixture;
    test::allowStatistics(fixture.defaults());
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;
    const auto indexed = [&] {
        return test::recordedCount(model, AnalyticsEvent::capturesIndexed(CaptureSourceKind::library));
    };
    // Ends the latest scan, so one must be running: the first comes from launch, the later ones
    // from the rescanLibrary call before each use. Advancing the clock gives every result its own
    // date, and the wait can then tell that this very result was applied and not an earlier one.
    const auto scan = [&](const QStringList &names) {
        fixture.clock().advance(1);
        scans.succeed(scans.started() - 1, scans.resultWith(names, fixture.clock().now()));
        return waitUntil([&] { return scanSettled(model) && model.lastScanDate() == fixture.clock().now(); });
    };
    ASSERT_TRUE(scan({"a.png", "b.png"}));
    EXPECT_EQ(indexed(), 0) << "the first scan counts nothing";

    model.rescanLibrary(ScanTrigger::change);
    ASSERT_TRUE(scan({"a.png", "b.png", "c.png", "d.png"}));
    EXPECT_EQ(indexed(), 2);

    model.rescanLibrary(ScanTrigger::change);
    ASSERT_TRUE(scan({"b.png", "c.png", "d.png"}));
    EXPECT_EQ(indexed(), 2) << "a capture that went is not new";

    model.rescanLibrary(ScanTrigger::change);
    // Cuts the installed list from three captures to one while the scan runs. Three of the four
    // names in the result are then new, and 2 + 3 gives 5. Compared with the list at the scan's
    // start, only e.png would be new and the count would be 3.
    model.setCaptures(model.captures().mid(0, 1));
    ASSERT_TRUE(scan({"b.png", "c.png", "d.png", "e.png"}));
    EXPECT_EQ(indexed(), 5) << "three captures are new to the list the scan's result replaced";
}

// A file that is no capture, new in a project, moves the project's date and
// the folder's size; the capture list stays the one installed, unannounced.
TEST(LibraryScans, AFileThatIsNoCaptureChangesTheProjectAndNotTheCaptures)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"), QStringLiteral("Work"));
    OpenLibrary open(fixture);
    Model &model = *open.model;
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
    // A copy that shares its data with the model's list. The final isSharedWith check thus proves
    // that the list was not even replaced by an equal one, which comparing the values would miss.
    const QList<Capture> captures = model.captures();
    const qint64 folderSize = model.folderSizeBytes().value_or(0);
    QSignalSpy capturesSpy(&model, &Model::capturesChanged);
    QSignalSpy projectsSpy(&model, &Model::projectsChanged);

    const QString work = fixture.libraryPath() + QStringLiteral("/Work");
    QFile notes(work + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    ASSERT_EQ(notes.write("some notes"), 10);
    notes.close();
    // The first entry is the access time, the second the modification time. Creating notes.txt
    // changes the folder's modification time, so the fixed value must be set after the file is
    // written, or it would be overwritten. A known time allows an exact comparison with the
    // project's date.
    const struct timespec folderTime[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(work).constData(), folderTime, 0), 0);
    model.rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(waitUntil([&] { return !model.isScanning(); }));

    EXPECT_EQ(projectsSpy.count(), 1);
    ASSERT_EQ(model.projects().size(), 1);
    EXPECT_EQ(model.projects().first().modifiedAt, Date::fromUnixSeconds(1700000000));
    EXPECT_GT(model.folderSizeBytes().value_or(0), folderSize);
    EXPECT_EQ(capturesSpy.count(), 0);
    EXPECT_TRUE(model.captures().isSharedWith(captures));
}

// The list columns of a result are built from the records as they stood when
// its scan started; records changed while it ran count once it is applied.
TEST(LibraryScans, RecordsChangedWhileTheScanRunsCountOnceItIsApplied)
{
    LibraryFixture fixture;
    ControlledScans scans;
    OpenLibrary open(fixture, &scans);
    Model &model = *open.model;
    const QStringList names{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")};
    scans.succeed(0, scans.resultWith(names, fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));
    // Looks the id up in the current list and gives an empty string for a name that is not listed.
    const auto idOf = [&](const QString &name) {
        for (const Capture &capture : model.captures()) {
            if (capture.filename == name)
                return capture.id;
        }
        return QString();
    };
    MetadataStore &metadata = model.metadata();
    metadata.setFavorite(true, idOf(QStringLiteral("a.png")));
    EXPECT_EQ(model.favouriteCaptures(), 1);

    // At this point a.png is the one favourite. The edits that follow come after the scan has
    // started and before its result, so figures taken from the starting records would give 1
    // favourite instead of the 2 expected.
    model.rescanLibrary(ScanTrigger::manual);
    metadata.setFavorite(false, idOf(QStringLiteral("a.png")));
    metadata.setFavorite(true, idOf(QStringLiteral("b.png")));
    metadata.setFavorite(true, idOf(QStringLiteral("c.png")));
    metadata.markViewed(idOf(QStringLiteral("c.png")));
    // The added d.png makes the list differ from the installed one, so the result really brings a
    // new capture list instead of leaving the old one in place.
    scans.succeed(1, scans.resultWith(names + QStringList{QStringLiteral("d.png")}, fixture.clock().now()));
    ASSERT_TRUE(waitUntil([&] { return scanSettled(model); }));

    ASSERT_EQ(model.captures().size(), 4);
    EXPECT_EQ(model.favouriteCaptures(), 2);
    QStringList favourites;
    for (const Capture &capture : model.capturesForSidebarItem(SidebarItem::favorites()))
        favourites.append(capture.filename);
    favourites.sort();
    EXPECT_EQ(favourites, (QStringList{QStringLiteral("b.png"), QStringLiteral("c.png")}));
    // c.png is the one capture marked as viewed, so it comes first if the view recorded during the
    // scan is taken into account.
    EXPECT_EQ(model.sortCaptures(model.captures(), CaptureSort::lastViewed).first().filename, QStringLiteral("c.png"));
}

} // namespace
} // namespace glimora
