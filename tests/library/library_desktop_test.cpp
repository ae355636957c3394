/*
 * Checks the model's link to a Desktop folder: choosing it, synchronising its screenshots,
 * announcing the result, repeating this automatically and letting go of it. Some tests scan a real
 * temporary folder; others use controlled futures, which the test ends by index to force a certain
 * order of completion. Two kinds of time are at work: freshness follows the fixture's clock, which
 * the tests advance by hand, while the intervals in Timings pass in real time. The scan generation
 * shows whether a synchronisation was started, and the busy flag whether one is still awaited.
 */
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "services/folder_access_service.h"
#include "services/metadata_store.h"
#include "services/scan_error.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "support/xattr_fixture.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::RecordedStatistics;
using test::waitUntil;
using Model = LibraryViewModel;
using Connection = LibraryViewModel::DesktopConnection;
using DesktopScans = test::ControlledFutures<DesktopScanResult, QUrl>;
using namespace std::chrono_literals;

// Names of recorded events. Counting with a second argument narrows the count to events with those
// JSON properties; counting by name alone takes them together.
const QString sourceChanged = QStringLiteral("screenshots_source_changed");
const QString indexed = QStringLiteral("captures_indexed");

// The number is padded to two digits, so 5 gives "Screenshot from 2024-05-01 10-22-05.png". The
// name is what makes the file count as a screenshot in these tests.
QString screenshotName(int second)
{
    return QStringLiteral("Screenshot from 2024-05-01 10-22-%1.png").arg(second, 2, 10, QLatin1Char('0'));
}

// A model beside a Desktop folder of screenshots, with the statistics
// notice seen so that events are counted. With `scans`, the test decides
// when each synchronisation ends; `adjust` changes the short test timings.
class DesktopFixture {
public:
    // The defaults, the timings and the scan function are all set before the model is built from
    // them at the end. Without scans the fixture's own scan stays in place and reads the folder on
    // disk.
    explicit DesktopFixture(DesktopScans *scans = nullptr, const std::function<void(Timings &)> &adjust = {})
        : scans(scans)
    {
        desktopPath = fixture.makeFolder(QStringLiteral("Desktop"));
        fixture.defaults().setBool(QStringLiteral("statsNoticeSeen"), true);
        if (adjust)
            adjust(fixture.timings());
        auto dependencies = fixture.dependencies();
        if (scans)
            dependencies.scanDesktop = scans->function();
        model = std::make_unique<Model>(dependencies);
    }

    QUrl desktopURL() const { return QUrl::fromLocalFile(desktopPath); }
    // Puts a file into the folder, for the tests that really scan it, and returns its path.
    QString addScreenshot(int second) const { return fixture.addCaptureIn(desktopPath, screenshotName(second)); }

    // The picker needs its answer before the model asks for it. On return the folder is connected,
    // but its first synchronisation may still be running.
    void choose()
    {
        fixture.picker().willChoose(desktopURL());
        model->chooseDesktopFolder();
    }
    // This is true at once when nothing is running, so call it after the synchronisation has been
    // started. It yields false if the wait runs out, hence the ASSERT_TRUE around most uses.
    bool synced() const { return waitUntil([&] { return !model->isSyncingDesktop(); }); }
    // Chooses the Desktop and ends its first synchronisation with these screenshots.
    bool connectWith(const QList<int> &seconds)
    {
        // Needs a fixture built with scans. Choosing starts a scan, and the newest one has index
        // started() - 1, which is 0 for the first.
        choose();
        scans->succeed(scans->started() - 1, resultWith(seconds));
        return synced();
    }

    // Builds a result without touching the disk. The same seconds give equal screenshots on each
    // call, so a test can compare the model's list with a second result made here. The scan time
    // is the clock's at the moment of the call.
    DesktopScanResult resultWith(const QList<int> &seconds)
    {
        DesktopScanResult result;
        result.folderURL = desktopURL();
        for (const int second : seconds) {
            Capture capture;
            capture.id = Capture::standardizedPath(QDir(desktopPath).filePath(screenshotName(second)));
            capture.filename = screenshotName(second);
            capture.source = CaptureSource::desktop;
            result.screenshots.append(capture);
        }
        result.scannedAt = fixture.clock().now();
        return result;
    }

    // Not owned, and null when the folder is really scanned. Tests declare their DesktopScans
    // before the fixture, so it outlives the model that uses it.
    DesktopScans *scans;
    LibraryFixture fixture;
    QString desktopPath;
    // Declared last so that it is destroyed first, while the fixture it was built from still
    // exists.
    std::unique_ptr<Model> model;
};

// ---- Choosing, connecting, revealing -------------------------------------------

TEST(LibraryDesktop, ChoosingTheDesktopConnectsAndSynchronisesIt)
{
    DesktopFixture desktop;
    for (int second = 0; second < 20; ++second)
        desktop.addScreenshot(second);
    // Its name is not that of a screenshot, so 20 of the 21 files are expected in the list.
    desktop.fixture.addCaptureIn(desktop.desktopPath, QStringLiteral("holiday.png"));
    Model &model = *desktop.model;

    desktop.choose();
    const auto &request = desktop.fixture.picker().requests().last();
    EXPECT_EQ(request.title, QStringLiteral("Choose your Desktop folder"));
    EXPECT_EQ(request.message, QStringLiteral("Select your Desktop so Glimora Pro can find the screenshots in it. "
                                              "Your files are not moved or changed."));
    EXPECT_EQ(request.confirmButtonText, QStringLiteral("Connect Desktop"));
    EXPECT_FALSE(request.allowsCreatingFolders);
    EXPECT_EQ(request.startDirectory, QUrl::fromLocalFile(FolderAccessService::defaultDesktopURL()));

    // These hold as soon as the choice returns, before waiting for the synchronisation.
    EXPECT_EQ(model.desktopConnection(), Connection::connected(desktop.desktopURL()));
    EXPECT_TRUE(model.didAttemptDesktopRestore());
    EXPECT_EQ(model.desktopScopedURL(), desktop.desktopURL());
    EXPECT_EQ(desktop.fixture.defaults().string(model.desktopAccess().pathKey()), desktop.desktopPath);
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(model.desktopCaptures().size(), 20);
    EXPECT_EQ(model.desktopLastScanDate(), desktop.fixture.clock().now());
    EXPECT_FALSE(model.desktopSyncResult().has_value()) << "only an announced synchronisation shows a result";

    const RecordedStatistics recorded(model.analytics());
    EXPECT_EQ(recorded.count(sourceChanged, R"({"action":"connected"})"), 1);
    // The synchronisation that follows a choice is counted as a manual one.
    EXPECT_EQ(recorded.count(sourceChanged, R"({"action":"synced_manually"})"), 1);
    EXPECT_EQ(recorded.count(indexed), 0) << "the first synchronisation of a connection is not counted";

    // Choosing again starts at the connected folder; cancelling changes nothing.
    desktop.fixture.picker().willCancel();
    // The generation goes up when a synchronisation starts, so an unchanged value shows that
    // cancelling started none.
    const quint64 generation = model.desktopScanGeneration();
    model.chooseDesktopFolder();
    EXPECT_EQ(desktop.fixture.picker().requests().last().startDirectory, desktop.desktopURL());
    EXPECT_EQ(model.desktopScanGeneration(), generation);
    // Still the one connection and the one manual synchronisation from the first choice.
    EXPECT_EQ(RecordedStatistics(model.analytics()).count(sourceChanged), 2);
}

TEST(LibraryDesktop, RevealShowsOnlyAConnectedFolder)
{
    DesktopFixture desktop;
    Model &model = *desktop.model;
    // Nothing is connected yet, so there is no folder to show.
    model.revealDesktopFolder();
    EXPECT_TRUE(desktop.fixture.desktop().revealed.isEmpty());

    desktop.choose();
    model.revealDesktopFolder();
    EXPECT_EQ(desktop.fixture.desktop().revealed, QList<QUrl>{desktop.desktopURL()});
}

// ---- The announced result --------------------------------------------------------

TEST(LibraryDesktop, AnnouncedSynchronisationShowsWhatItFoundForAWhile)
{
    // A whole second leaves enough time to notice the text and to measure how long it stays.
    DesktopFixture desktop(nullptr, [](Timings &timings) { timings.desktopSyncResultDuration = 1000ms; });
    Model &model = *desktop.model;
    // This screenshot is found by the first synchronisation and so is not new in any of the cases
    // below.
    desktop.addScreenshot(0);
    desktop.choose();
    ASSERT_TRUE(desktop.synced());

    struct Case {
        QList<int> added;
        QString text;
    };
    // The cases build on each other, since files stay in the folder: only what was added since the
    // last synchronisation is new. They cover the plural, the empty and the singular text.
    const Case cases[] = {
        {{1, 2}, QStringLiteral("2 new screenshots found")},
        {{}, QStringLiteral("Everything is up to date")},
        {{3}, QStringLiteral("1 new screenshot found")},
    };
    int indexedSoFar = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        for (const int second : c.added)
            desktop.addScreenshot(second);
        model.syncDesktop(/*manual=*/true, /*announce=*/true);
        EXPECT_FALSE(model.desktopSyncResult().has_value());
        ASSERT_TRUE(waitUntil([&] { return model.desktopSyncResult().has_value(); }));
        QElapsedTimer shown;
        shown.start();
        EXPECT_EQ(model.desktopSyncResult(), c.text);
        EXPECT_FALSE(model.isSyncingDesktop());

        // A running total, because events add up over the test: 2 after the first case, still 2
        // after the second and 3 after the third.
        indexedSoFar += c.added.size();
        EXPECT_EQ(RecordedStatistics(model.analytics()).count(indexed, R"({"source":"screenshots"})"), indexedSoFar);

        // The next case expects no text at its start, so this one has to be gone first.
        ASSERT_TRUE(waitUntil([&] { return !model.desktopSyncResult().has_value(); }));
        // The timer starts only once the wait has noticed the text, so 100 ms of the 1000 are
        // allowed for that delay.
        EXPECT_GE(shown.elapsed(), 900) << "the text stays for its whole duration";
    }
}

TEST(LibraryDesktop, NewAnnouncementRestartsTheClearing)
{
    DesktopFixture desktop(nullptr, [](Timings &timings) { timings.desktopSyncResultDuration = 300ms; });
    Model &model = *desktop.model;
    desktop.choose();
    ASSERT_TRUE(desktop.synced());

    model.syncDesktop(true, true);
    ASSERT_TRUE(waitUntil([&] { return model.desktopSyncResult().has_value(); }));
    // With 200 of the 300 ms gone, the first clearing is due about 100 ms from now. If it still
    // counted, the second text would vanish well before the 250 ms required below.
    QTest::qWait(200);
    model.syncDesktop(true, true);
    ASSERT_TRUE(waitUntil([&] { return model.desktopSyncResult().has_value(); }));
    QElapsedTimer shown;
    shown.start();
    ASSERT_TRUE(waitUntil([&] { return !model.desktopSyncResult().has_value(); }));
    EXPECT_GE(shown.elapsed(), 250) << "the first announcement's clearing no longer counts";
}

// ---- Only the latest synchronisation applies ---------------------------------------

TEST(LibraryDesktop, OfTwoManualSynchronisationsOnlyTheLatestApplies)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    desktop.choose();
    model.syncDesktop(/*manual=*/true, /*announce=*/true);
    ASSERT_EQ(scans.started(), 2);
    // A manual request cancels the running scan instead of waiting for it.
    EXPECT_TRUE(scans.isCancelled(0));
    QSignalSpy captures(&model, &Model::desktopCapturesChanged);

    // The cancelled scan is made to deliver a result anyway, as one that finished too late to stop
    // would.
    scans.succeed(0, desktop.resultWith({1}));
    // That nothing happens cannot be waited for, so the event loop gets 50 ms in which a wrongly
    // applied result would show up.
    QTest::qWait(50);
    EXPECT_EQ(captures.count(), 0) << "the superseded run changes nothing";
    EXPECT_TRUE(model.isSyncingDesktop()) << "the flag waits for the latest run";

    scans.succeed(1, desktop.resultWith({2, 3}));
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(model.desktopCaptures(), desktop.resultWith({2, 3}).screenshots);
    // The first run was never applied, so both screenshots are new to the model.
    EXPECT_EQ(model.desktopSyncResult(), QStringLiteral("2 new screenshots found"));
    EXPECT_EQ(captures.count(), 1);
}

TEST(LibraryDesktop, AutomaticSynchronisationNeverInterruptsARunningOne)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    desktop.choose();
    ASSERT_EQ(scans.started(), 1);

    // Neither the freshness check nor a request that is not manual replaces a running scan,
    // whereas a manual one would.
    model.syncDesktopIfStale();
    model.syncDesktop(/*manual=*/false, /*announce=*/false);
    EXPECT_EQ(scans.started(), 1);
    EXPECT_FALSE(scans.isCancelled(0));
    // The one event comes from choosing the folder; the two automatic requests add none.
    EXPECT_EQ(RecordedStatistics(model.analytics()).count(sourceChanged, R"({"action":"synced_manually"})"), 1);

    scans.succeed(0, desktop.resultWith({1}));
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(model.desktopCaptures().size(), 1);
}

// A rule that moves a Desktop screenshot while a result is being installed
// starts a newer synchronisation; the completing run leaves the busy flag to it.
TEST(LibraryDesktop, SynchronisationStartedWhileInstallingKeepsTheFlag)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    desktop.choose();
    // The signal arrives while the first result is being installed, so the new synchronisation
    // starts inside the old one's completion. The check on started() keeps the second result,
    // which changes the list as well, from starting a third.
    QObject::connect(&model, &Model::desktopCapturesChanged, &model, [&] {
        if (scans.started() == 1)
            model.syncDesktop(/*manual=*/true, /*announce=*/false);
    });

    scans.succeed(0, desktop.resultWith({1}));
    ASSERT_TRUE(waitUntil([&] { return scans.started() == 2; }));
    QTest::qWait(50);
    // Had the first run cleared the flag on its way out, this would be false although the second
    // scan is still open.
    EXPECT_TRUE(model.isSyncingDesktop());
    EXPECT_EQ(model.desktopCaptures().size(), 1);

    scans.succeed(1, desktop.resultWith({1, 2}));
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(model.desktopCaptures().size(), 2);
}

// ---- Freshness and the automatic loop --------------------------------------------

TEST(LibraryDesktop, SynchronisationYoungerThanFiveSecondsIsFreshEnough)
{
    DesktopFixture desktop;
    Model &model = *desktop.model;
    model.syncDesktopIfStale();
    EXPECT_EQ(model.desktopScanGeneration(), 0u) << "nothing is connected";

    desktop.choose();
    ASSERT_TRUE(desktop.synced());
    const quint64 generation = model.desktopScanGeneration();

    // Three seconds after the scan is fresh enough. Three more make six, past the limit, and
    // exactly one synchronisation starts.
    desktop.fixture.clock().advance(3);
    model.syncDesktopIfStale();
    EXPECT_EQ(model.desktopScanGeneration(), generation);

    desktop.fixture.clock().advance(3);
    model.syncDesktopIfStale();
    EXPECT_EQ(model.desktopScanGeneration(), generation + 1);
    // The generation has already risen while the scan is still running.
    EXPECT_TRUE(model.isSyncingDesktop());
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(RecordedStatistics(model.analytics()).count(sourceChanged, R"({"action":"synced_manually"})"), 1)
        << "freshness checks are not manual";
}

TEST(LibraryDesktop, AutomaticLoopSynchronisesOnlyWhenStaleAndStopsWhenAsked)
{
    DesktopFixture desktop(nullptr, [](Timings &timings) { timings.desktopAutoSyncInterval = 50ms; });
    Model &model = *desktop.model;

    // Starting without a connection does not leave a request behind, so the loop has to be started
    // again after the choice.
    model.startDesktopAutoSync();
    EXPECT_FALSE(model.desktopAutoSyncTask().isValid()) << "no loop without a connected Desktop";

    desktop.choose();
    ASSERT_TRUE(desktop.synced());
    const quint64 generation = model.desktopScanGeneration();
    model.startDesktopAutoSync();
    // Long enough for several wake-ups at an interval of 50 ms.
    QTest::qWait(200);
    EXPECT_EQ(model.desktopScanGeneration(), generation) << "fresh: every wake-up skips";

    desktop.addScreenshot(1);
    // The clock has stood still since the last scan, so its age is now exactly five seconds, which
    // already counts as stale.
    desktop.fixture.clock().advance(5);
    ASSERT_TRUE(waitUntil([&] { return model.desktopCaptures().size() == 1; }));
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(model.desktopScanGeneration(), generation + 1) << "the new date makes the next wake-ups skip";

    model.stopDesktopAutoSync();
    // Ten seconds would make the scan stale for a loop that was still alive, so an unchanged
    // generation shows that it has ended.
    desktop.fixture.clock().advance(10);
    QTest::qWait(200);
    EXPECT_EQ(model.desktopScanGeneration(), generation + 1);
}

TEST(LibraryDesktop, DeletedDesktopNeedsReconnectingAndEndsTheLoop)
{
    DesktopFixture desktop(nullptr, [](Timings &timings) { timings.desktopAutoSyncInterval = 50ms; });
    Model &model = *desktop.model;
    desktop.addScreenshot(1);
    desktop.choose();
    ASSERT_TRUE(desktop.synced());
    const auto lastScan = model.desktopLastScanDate();
    model.startDesktopAutoSync();

    ASSERT_TRUE(QDir(desktop.desktopPath).removeRecursively());
    // Six seconds make the last scan stale, so the loop's next wake-up scans the missing folder
    // and fails.
    desktop.fixture.clock().advance(6);
    ASSERT_TRUE(waitUntil([&] { return model.desktopConnection().kind() == Connection::Case::needsReconnect; }));
    EXPECT_EQ(model.desktopConnection(),
              Connection::needsReconnect(desktop.desktopPath, ScanError::folderMissing(desktop.desktopURL()).description()));
    EXPECT_TRUE(model.desktopCaptures().isEmpty());
    EXPECT_FALSE(model.isSyncingDesktop());
    EXPECT_EQ(model.desktopLastScanDate(), lastScan) << "the date stays";
    EXPECT_EQ(model.desktopScopedURL(), desktop.desktopURL()) << "the access stays";

    // Once it has woken up to a Desktop that is not connected, the loop is over.
    QTest::qWait(300);
    // Connecting by hand removes the one obstacle a living loop would have. The last scan is still
    // six seconds old, so such a loop would synchronise within the next 200 ms.
    model.setDesktopConnection(Connection::connected(desktop.desktopURL()));
    const quint64 generation = model.desktopScanGeneration();
    QTest::qWait(200);
    EXPECT_EQ(model.desktopScanGeneration(), generation);
}

TEST(LibraryDesktop, FailureOtherThanAScanErrorAsksForPermissionAgain)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    desktop.choose();
    // The text of an unknown exception is not shown; the connection gets the general permission
    // reason instead. A ScanError, as in the deleted folder's case, supplies its own description.
    scans.fail(0, std::runtime_error("Operation not permitted"));
    ASSERT_TRUE(desktop.synced());
    EXPECT_EQ(model.desktopConnection(),
              Connection::needsReconnect(desktop.desktopPath, FolderAccessService::folderPermissionReason));
}

TEST(LibraryDesktop, CancelledSynchronisationLeavesNoTrace)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    desktop.choose();
    // The spy is attached after the choice, so it sees only changes made from here on.
    QSignalSpy connection(&model, &Model::desktopConnectionChanged);
    model.stopDesktopAccess();
    // For a run still in force, this error would turn the connection into one that needs
    // reconnecting.
    scans.fail(0, ScanError::folderMissing(desktop.desktopURL()));
    QTest::qWait(50);
    EXPECT_EQ(connection.count(), 0);
    EXPECT_TRUE(model.desktopConnection().isConnected());
}

// ---- Disconnecting -----------------------------------------------------------------

TEST(LibraryDesktop, DisconnectingForgetsTheFolderItsScreenshotsAndTheRunningSynchronisation)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    ASSERT_TRUE(desktop.connectWith({1, 2}));
    model.startDesktopAutoSync();
    const QString first = model.desktopCaptures().at(0).id;
    const QString second = model.desktopCaptures().at(1).id;

    // A library capture stays selected and takes over as the primary one.
    Capture kept;
    kept.id = QStringLiteral("/library/kept.png");
    model.setCaptures({kept});
    model.setSelectedCaptureIDs({first, second, kept.id});
    model.setPrimarySelectionID(first);

    // Leaves a scan open, so that disconnecting has something to cancel.
    model.syncDesktop(/*manual=*/true, /*announce=*/true);
    ASSERT_EQ(scans.started(), 2);
    const quint64 generation = model.desktopScanGeneration();
    model.disconnectDesktop();

    // Disconnecting raises the generation itself, although it starts no scan.
    EXPECT_EQ(model.desktopScanGeneration(), generation + 1);
    EXPECT_TRUE(scans.isCancelled(1));
    EXPECT_FALSE(model.desktopAutoSyncTask().isValid());
    EXPECT_FALSE(model.desktopScopedURL().has_value());
    // Both stored keys have to go, the bookmark as well as the path, for the folder to be
    // forgotten in the defaults too.
    EXPECT_FALSE(desktop.fixture.defaults().value(model.desktopAccess().bookmarkKey()).isValid());
    EXPECT_FALSE(desktop.fixture.defaults().value(model.desktopAccess().pathKey()).isValid());
    EXPECT_TRUE(model.desktopCaptures().isEmpty());
    EXPECT_FALSE(model.desktopLastScanDate().has_value());
    EXPECT_FALSE(model.isSyncingDesktop());
    EXPECT_FALSE(model.desktopSyncResult().has_value());
    EXPECT_EQ(model.desktopConnection(), Connection::disconnected());
    // The identifiers of Desktop captures leave the selection together with the captures. The
    // primary one was among them, so it moves to what is left.
    EXPECT_EQ(model.selectedCaptureIDs(), QSet<QString>{kept.id});
    EXPECT_EQ(model.primarySelectionID(), kept.id);
    EXPECT_EQ(RecordedStatistics(model.analytics()).count(sourceChanged, R"({"action":"disconnected"})"), 1);

    // The run that was going on when the Desktop was forgotten never lands.
    scans.succeed(1, desktop.resultWith({1, 2, 3}));
    QTest::qWait(50);
    EXPECT_TRUE(model.desktopCaptures().isEmpty());
    // Even a manual request is ignored without a connection.
    model.syncDesktop(true, false);
    EXPECT_EQ(scans.started(), 2) << "a disconnected Desktop is not synchronised";
}

TEST(LibraryDesktop, DisconnectingWithOnlyDesktopCapturesSelectedLeavesNoPrimary)
{
    DesktopScans scans;
    DesktopFixture desktop(&scans);
    Model &model = *desktop.model;
    ASSERT_TRUE(desktop.connectWith({1}));
    const QString only = model.desktopCaptures().at(0).id;
    model.setSelectedCaptureIDs({only});
    model.setPrimarySelectionID(only);

    model.disconnectDesktop();
    // With nothing left in the selection, no capture can take over as the primary one.
    EXPECT_TRUE(model.selectedCaptureIDs().isEmpty());
    EXPECT_FALSE(model.primarySelectionID().has_value());
}

} // namespace
} // namespace glimora

namespace glimora {
namespace {

// On Linux a Desktop screenshot is often one only by its name: renamed
// through the app, it is marked as a screen capture first, so it stays in
// the Desktop list under its new name, with its metadata.
TEST(LibraryDesktop, ARenamedScreenshotStaysListedWithItsMetadata)
{
    DesktopFixture desktop;
    // The mark is kept in a user attribute of the file, so on a file system without them the test
    // is skipped rather than failed.
    if (!test::userAttributesSupported(desktop.desktopPath))
        GTEST_SKIP() << "no user attributes in the temporary folder";
    Model &model = *desktop.model;
    const QString shot = desktop.addScreenshot(5);
    desktop.choose();
    ASSERT_TRUE(desktop.synced());
    ASSERT_EQ(model.desktopCaptures().size(), 1);
    const Capture capture = model.desktopCaptures().first();
    // Metadata is looked up by the capture's path, so the favourite flag has to move with the file
    // to be found under the new name.
    model.metadata().setFavorite(true, capture.id);

    // The text has no extension; the file keeps its own and becomes "Quarterly chart.png".
    model.setRenameText(QStringLiteral("Quarterly chart"));
    model.setCaptureToRename(capture);
    model.commitRename();
    // The message is streamed only when the assertion fails, which is when there is an error to
    // dereference.
    ASSERT_FALSE(model.errorMessage().has_value()) << model.errorMessage()->toStdString();

    const QString renamed = Capture::standardizedPath(QDir(desktop.desktopPath).filePath("Quarterly chart.png"));
    // The list also held one capture before the rename, so its size alone would prove nothing. The
    // new path must be there and no synchronisation may be running.
    ASSERT_TRUE(waitUntil([&] {
        return !model.isSyncingDesktop() && model.desktopCaptures().size() == 1
            && model.desktopCaptures().first().id == renamed;
    })) << "the renamed screenshot left the Desktop list";
    EXPECT_FALSE(QFile::exists(shot));
    EXPECT_TRUE(model.metadata().metadataFor(renamed).isFavorite);
}

} // namespace
} // namespace glimora
