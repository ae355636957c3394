/*
 * Checks when the model looks for duplicate captures and what it does with the outcome. The model
 * compares the start of its last check with the dates of the last library scan and Desktop
 * synchronisation; a request made during a check is remembered and decided on when that check
 * ends. Most tests end the checks by hand through controlled futures, so that scans, requests,
 * failures and cancellation can fall in the middle of one. The last test runs the real finder on
 * real files and looks at the digest cache it leaves.
 */
#include "library/library_view_model.h"
#include "services/file_hash_store.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"

#include <QDir>
#include <QFile>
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
using Checks = test::ControlledFutures<QList<DuplicateGroup>, QList<Capture>>;

const QString checked = QStringLiteral("duplicates_checked");
const SidebarItem duplicatesSection = SidebarItem::smart(SmartSection::duplicates);

// The groups hold no captures, since the hash is enough to tell results apart. An empty list
// stands for a check that found nothing.
QList<DuplicateGroup> groupsNamed(const QStringList &hashes)
{
    QList<DuplicateGroup> groups;
    for (const QString &hash : hashes)
        groups.append(DuplicateGroup{hash, {}});
    return groups;
}

// A model whose duplicate checks end when the test says so, with the
// statistics notice seen so that checks are counted.
class DuplicatesFixture {
public:
    // The finder is replaced before the model is built from the dependencies.
    DuplicatesFixture()
    {
        fixture.defaults().setBool(QStringLiteral("statsNoticeSeen"), true);
        auto dependencies = fixture.dependencies();
        dependencies.findDuplicates = checks.function();
        model = std::make_unique<Model>(dependencies);
    }

    // What a library scan applied now leaves behind for the checks.
    void scanLands()
    {
        // The clock moves first, because a scan at the very moment a check started would not make
        // that check stale.
        fixture.clock().advance(1);
        model->setLastScanDate(fixture.clock().now());
        model->refreshDuplicatesIfNeeded();
    }
    // True at once when no check is running, so it has to follow the start of one.
    bool idle() const { return waitUntil([&] { return !model->isFindingDuplicates(); }); }
    int recorded(const QString &props) const { return RecordedStatistics(model->analytics()).count(checked, props); }

    // The model comes last in this order and is therefore destroyed before the fixture and the
    // checks it uses.
    LibraryFixture fixture;
    Checks checks;
    std::unique_ptr<Model> model;
};

TEST(LibraryDuplicates, ResultIsStaleOnceAScanLandsAfterTheCheckStarted)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    const Date at = fixture.clock().now();
    struct Case {
        const char *name;
        std::optional<Date> checkedAt, lastScan, lastDesktopSync;
        bool stale;
    };
    // A check is stale if there was none, or if either date is strictly later than its start. A
    // missing date does not count, an equal one is not later, and half a second is enough.
    const Case cases[] = {
        {"never checked", std::nullopt, at, at, true},
        {"checked, nothing scanned", at, std::nullopt, std::nullopt, false},
        {"scans at the same moment", at, at, at, false},
        {"scans before", at, at.addingSeconds(-1), at.addingSeconds(-1), false},
        {"library scan after", at, at.addingSeconds(1), std::nullopt, true},
        {"desktop synchronisation after", at, at.addingSeconds(-1), at.addingSeconds(0.5), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model->setDuplicatesScannedAt(c.checkedAt);
        model->setLastScanDate(c.lastScan);
        model->setDesktopLastScanDate(c.lastDesktopSync);
        EXPECT_EQ(model->needsDuplicateCheck(), c.stale);
    }
}

TEST(LibraryDuplicates, ChecksRunWhenStaleOrAskedForAndOnlyForTheShownSection)
{
    DuplicatesFixture duplicates;
    Model &model = *duplicates.model;
    // A single default capture, there only so that the argument handed to the finder can be
    // counted.
    model.setCaptures({Capture{}});

    // A scan while another section is shown starts nothing.
    duplicates.scanLands();
    EXPECT_EQ(duplicates.checks.started(), 0);

    // The review appears: a first check, with the captures as they are now.
    model.setSidebarSelection(duplicatesSection);
    // No check has been made so far, so even a request that is not manual starts one.
    model.refreshDuplicates(/*manual=*/false);
    ASSERT_EQ(duplicates.checks.started(), 1);
    EXPECT_EQ(duplicates.checks.argument(0).size(), 1);
    EXPECT_TRUE(model.isFindingDuplicates());
    const Date startedAt = duplicates.fixture.clock().now();
    // Moving the clock during the check separates its start from its end. Keeping the start means
    // that a scan landing in between still makes the result stale.
    duplicates.fixture.clock().advance(30);
    duplicates.checks.succeed(0, groupsNamed({QStringLiteral("a")}));
    ASSERT_TRUE(duplicates.idle());
    EXPECT_EQ(model.duplicateGroups(), groupsNamed({QStringLiteral("a")}));
    EXPECT_EQ(model.duplicatesScannedAt(), startedAt) << "the start of the check, not its end";
    // One group falls into the "1-5" band of the event.
    EXPECT_EQ(duplicates.recorded(R"({"found":"1-5","trigger":"auto"})"), 1);

    // Shown again with nothing new: no check. The button always checks.
    model.refreshDuplicates(/*manual=*/false);
    // The last scan is not later than the last check's start, so both automatic requests are
    // turned down.
    model.refreshDuplicatesIfNeeded();
    EXPECT_EQ(duplicates.checks.started(), 1);
    model.refreshDuplicates(/*manual=*/true);
    ASSERT_EQ(duplicates.checks.started(), 2);
    duplicates.checks.succeed(1, groupsNamed({}));
    ASSERT_TRUE(duplicates.idle());
    EXPECT_TRUE(model.duplicateGroups().isEmpty());
    EXPECT_EQ(duplicates.recorded(R"({"found":"0","trigger":"manual"})"), 1);

    // A scan while the section is shown checks again.
    duplicates.scanLands();
    EXPECT_EQ(duplicates.checks.started(), 3);
}

TEST(LibraryDuplicates, BurstOfScansDuringACheckGivesOneMorePass)
{
    DuplicatesFixture duplicates;
    Model &model = *duplicates.model;
    model.setSidebarSelection(duplicatesSection);
    model.refreshDuplicates(/*manual=*/true);
    ASSERT_EQ(duplicates.checks.started(), 1);

    // If the check started at t, the scans land at t+1, t+2 and t+3. Together with the manual
    // request after them they leave a single flag, not a queue of four.
    for (int i = 0; i < 3; ++i)
        duplicates.scanLands();
    model.refreshDuplicates(/*manual=*/true);
    EXPECT_EQ(duplicates.checks.started(), 1);
    EXPECT_TRUE(model.duplicatesNeedAnotherPass());

    duplicates.checks.succeed(0, groupsNamed({}));
    // The ended check dates from t and the last scan from t+3, so the wanted pass is needed. It
    // starts at t+3 itself, which is why no third check follows.
    ASSERT_TRUE(waitUntil([&] { return duplicates.checks.started() == 2; }));
    EXPECT_FALSE(model.duplicatesNeedAnotherPass());
    duplicates.checks.succeed(1, groupsNamed({}));
    ASSERT_TRUE(duplicates.idle());
    QTest::qWait(50);
    EXPECT_EQ(duplicates.checks.started(), 2);
    EXPECT_EQ(duplicates.recorded(R"({"found":"0","trigger":"manual"})"), 1);
    EXPECT_EQ(duplicates.recorded(R"({"found":"0","trigger":"auto"})"), 1) << "the follow-up pass is automatic";
}

TEST(LibraryDuplicates, RequestDuringACheckOverUnchangedFilesAddsNoPass)
{
    DuplicatesFixture duplicates;
    Model &model = *duplicates.model;
    model.refreshDuplicates(/*manual=*/true);
    model.refreshDuplicates(/*manual=*/true);
    // The flag only records the wish. No scan has landed by the time the check ends, so its result
    // is not stale and the wish is dropped.
    EXPECT_TRUE(model.duplicatesNeedAnotherPass());

    duplicates.checks.succeed(0, groupsNamed({}));
    ASSERT_TRUE(duplicates.idle());
    QTest::qWait(50);
    EXPECT_EQ(duplicates.checks.started(), 1);
    EXPECT_FALSE(model.duplicatesNeedAnotherPass());
}

TEST(LibraryDuplicates, FailedCheckKeepsThePreviousGroupsAndRunsAWantedPass)
{
    DuplicatesFixture duplicates;
    Model &model = *duplicates.model;
    model.refreshDuplicates(/*manual=*/true);
    duplicates.checks.succeed(0, groupsNamed({QStringLiteral("a")}));
    ASSERT_TRUE(duplicates.idle());
    const auto checkedAt = model.duplicatesScannedAt();

    model.refreshDuplicates(/*manual=*/true);
    // The Duplicates section is not shown here, so the landing scan only makes the result stale.
    // The request after it is what asks for another pass.
    duplicates.scanLands();
    model.refreshDuplicates(/*manual=*/false);
    // Attached after the first result, so it would catch a change caused by the failure.
    QSignalSpy groups(&model, &Model::duplicateGroupsChanged);
    duplicates.checks.fail(1, std::runtime_error("Input/output error"));
    ASSERT_TRUE(waitUntil([&] { return duplicates.checks.started() == 3; })) << "the wanted pass still runs";
    EXPECT_EQ(model.duplicateGroups(), groupsNamed({QStringLiteral("a")}));
    // Because the older date stays, the scan that landed since is still later than it, and the
    // wanted pass goes ahead.
    EXPECT_EQ(model.duplicatesScannedAt(), checkedAt);
    EXPECT_EQ(groups.count(), 0);
    EXPECT_EQ(duplicates.recorded(R"({"found":"1-5","trigger":"manual"})"), 1) << "a failed check is not counted";
    duplicates.checks.succeed(2, groupsNamed({}));
    ASSERT_TRUE(duplicates.idle());
}

TEST(LibraryDuplicates, CancelledCheckDropsItsResultAndKeepsAWantedPass)
{
    DuplicatesFixture duplicates;
    Model &model = *duplicates.model;
    model.refreshDuplicates(/*manual=*/true);
    model.refreshDuplicates(/*manual=*/true);
    // Cancelling through this handle reaches the future the finder returned.
    TaskHandle running = model.duplicateTask();
    running.cancel();
    EXPECT_TRUE(duplicates.checks.isCancelled(0));

    // The finder delivers all the same, and the result must be dropped.
    duplicates.checks.succeed(0, groupsNamed({QStringLiteral("late")}));
    ASSERT_TRUE(duplicates.idle());
    EXPECT_TRUE(model.duplicateGroups().isEmpty());
    EXPECT_FALSE(model.duplicatesScannedAt().has_value());
    // Unlike a failed check, a cancelled one does not start the wanted pass; the flag stays set.
    EXPECT_TRUE(model.duplicatesNeedAnotherPass());
    EXPECT_EQ(duplicates.checks.started(), 1);
    EXPECT_EQ(RecordedStatistics(model.analytics()).count(checked), 0);
}

// With the real finder over a real library: the section shown while the
// first scan lands checks at once, and the digest cache ends up holding the
// examined files only, saved.
TEST(LibraryDuplicates, CompletedCheckPrunesAndSavesTheDigestCache)
{
    LibraryFixture fixture;
    const QString first = fixture.addCapture(QStringLiteral("first.png"));
    const QString copy = QDir(fixture.libraryPath()).filePath(QStringLiteral("copy.png"));
    // An exact copy has the same content and so the same digest, which makes one group of two
    // captures.
    ASSERT_TRUE(QFile::copy(first, copy));
    const QString outside = fixture.addCaptureIn(fixture.makeFolder(QStringLiteral("Elsewhere")), QStringLiteral("gone.png"));
    // The completed setup is stored before the model is built, so that launching it can go on to
    // scan the library.
    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();

    // An entry for a file that is not part of the library.
    Capture stranger;
    stranger.id = outside;
    stranger.fileSize = QFileInfo(outside).size();
    // Asking for the digest stores it in the cache; the call returns a future, so the test waits
    // for it.
    model->hashStore()->hashFor(stranger).waitForFinished();
    // Without this, the entry's absence at the end could simply mean that it had never been there.
    ASSERT_TRUE(model->hashStore()->entries().result().contains(outside));

    // Shown before the first scan lands (opening the folder resets the section).
    model->launch();
    model->setSidebarSelection(duplicatesSection);
    // Both conditions are needed: before the first check starts the model is not finding
    // duplicates either.
    ASSERT_TRUE(waitUntil([&] { return model->duplicatesScannedAt().has_value() && !model->isFindingDuplicates(); }));
    ASSERT_EQ(model->duplicateGroups().size(), 1);
    EXPECT_EQ(model->duplicateGroups().first().captures.size(), 2);

    const auto entries = model->hashStore()->entries().result();
    EXPECT_TRUE(entries.contains(first));
    // The cache is keyed by capture identifiers, which are standardised paths, so the copy's path
    // is brought into that form first.
    EXPECT_TRUE(entries.contains(Capture::standardizedPath(copy)));
    EXPECT_FALSE(entries.contains(outside)) << "a file outside the examined list is forgotten";
    EXPECT_FALSE(model->hashStore()->isDirty().result());
    QFile saved(*model->hashStore()->fileURL());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Decoding the file itself shows that the pruned entries reached the disk, not just the memory
    // of the store.
    EXPECT_EQ(FileHashStore::decode(saved.readAll()), entries);
}

} // namespace
} // namespace glimora
