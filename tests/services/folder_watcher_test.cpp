#include "services/folder_watcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

using namespace glimora;
using namespace std::chrono_literals;

namespace {

void writeFile(const QString &path, const QByteArray &contents = "data", QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode)) << path.toStdString();
    file.write(contents);
}

class FolderWatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = temp_.filePath("Library");
        ASSERT_TRUE(QDir().mkpath(root_ + "/A/B/C"));
    }

    // Waits until no report has come for `quiet` ms (a single change can
    // span two batches: its creation at once, its writes a latency later);
    // returns how many reports arrived meanwhile.
    static qsizetype reportsUntilQuiet(QSignalSpy &spy, int quiet = 400)
    {
        const auto before = spy.count();
        for (int rounds = 0; rounds < 50 && spy.wait(quiet); ++rounds) {
        }
        return spy.count() - before;
    }

    static constexpr auto latency = 500ms;
    QTemporaryDir temp_;
    QString root_;
};

} // namespace

TEST_F(FolderWatcherTest, ReportsADeepBurstAtOnceAndThenAtMostOncePerLatency)
{
    writeFile(root_ + "/A/before.png"); // before start: never reported
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> reports;
    bool onGuiThread = true;
    FolderWatcher watcher([&] { onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread(); },
                          FolderWatcher::Timings{latency});
    QObject::connect(&watcher, &FolderWatcher::changed, [&] { reports.push_back(clock.elapsed()); });
    QSignalSpy spy(&watcher, &FolderWatcher::changed);
    watcher.start(root_);
    ASSERT_TRUE(watcher.isWatching());
    EXPECT_EQ(reportsUntilQuiet(spy, int(latency.count()) + 200), 0);

    // A new file three folders down is reported at once (leading edge).
    const qint64 firstChange = clock.elapsed();
    writeFile(root_ + "/A/B/C/new.png");
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_LT(reports.front() - firstChange, latency.count()) << "the first change of a quiet period is not held back";

    // A burst: content writes, a new deep folder with a file, and finally the
    // watched folder's own rename.
    int step = 0;
    QEventLoop loop;
    QTimer ticker;
    qint64 renameAt = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++step;
        if (step < 30) {
            writeFile(root_ + "/A/B/C/new.png", "more", QIODevice::Append);
            if (step == 10) {
                QDir().mkpath(root_ + "/A/B/C/D");
                writeFile(root_ + "/A/B/C/D/deeper.png");
            }
        } else {
            renameAt = clock.elapsed();
            QDir().rename(root_, temp_.filePath("Library renamed"));
            ticker.stop();
            loop.quit();
        }
    });
    ticker.start(50);
    loop.exec();
    // The last change, the rename, comes through too.
    reportsUntilQuiet(spy, int(latency.count()) + 300);
    ASSERT_FALSE(reports.empty());
    EXPECT_GE(reports.back(), renameAt);

    ASSERT_GE(reports.size(), 3u);
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i] - reports[i - 1], latency.count() - 100) << "report " << i;
    const qint64 burst = reports.back() - firstChange;
    EXPECT_LE(qint64(reports.size()), burst / latency.count() + 2);
    EXPECT_TRUE(onGuiThread);
}

TEST_F(FolderWatcherTest, WatchesFoldersMadeAfterStartAndTheRootItself)
{
    FolderWatcher watcher({}, FolderWatcher::Timings{100ms});
    QSignalSpy spy(&watcher, &FolderWatcher::changed);
    watcher.start(root_);

    // A folder made after start gets its own watch.
    ASSERT_TRUE(QDir().mkpath(root_ + "/A/B/C/New/Sub"));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    writeFile(root_ + "/A/B/C/New/Sub/x.png");
    EXPECT_GT(reportsUntilQuiet(spy), 0);

    // Changes beside the watched folder are not its changes.
    writeFile(temp_.filePath("sibling.txt"));
    ASSERT_TRUE(QDir().mkpath(temp_.filePath("Other")));
    EXPECT_EQ(reportsUntilQuiet(spy), 0);

    // Renamed: reported, and followed under its new name.
    const QString renamed = temp_.filePath("Library 2");
    ASSERT_TRUE(QDir().rename(root_, renamed));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    ASSERT_TRUE(QDir().mkpath(renamed + "/Later"));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    writeFile(renamed + "/Later/y.png");
    EXPECT_GT(reportsUntilQuiet(spy), 0);

    // Deleted: reported as well; and a new folder under the old name is
    // watched again.
    ASSERT_TRUE(QDir(renamed).removeRecursively());
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    ASSERT_TRUE(QDir().mkpath(temp_.filePath("Library 2")));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    writeFile(temp_.filePath("Library 2/z.png"));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
}

// The library folder may be a link to a folder elsewhere: its contents are
// those of the folder it points to, and the link itself is still the root.
TEST_F(FolderWatcherTest, ALinkedFolderIsWatchedThroughTheLinkAndAsTheRoot)
{
    const QString link = temp_.filePath("Linked Library");
    ASSERT_TRUE(QFile::link(root_, link));
    FolderWatcher watcher({}, FolderWatcher::Timings{100ms});
    QSignalSpy spy(&watcher, &FolderWatcher::changed);
    watcher.start(link);
    ASSERT_TRUE(watcher.isWatching());

    writeFile(root_ + "/top.png");
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    writeFile(root_ + "/A/B/C/deep.png");
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    ASSERT_TRUE(QDir().mkpath(root_ + "/A/New"));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    writeFile(root_ + "/A/New/later.png");
    EXPECT_GT(reportsUntilQuiet(spy), 0);

    // The link renamed, then removed: each is a change of the root.
    const QString renamed = temp_.filePath("Linked Library 2");
    ASSERT_TRUE(QFile::rename(link, renamed));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
    ASSERT_TRUE(QFile::remove(renamed));
    EXPECT_GT(reportsUntilQuiet(spy), 0);
}

TEST_F(FolderWatcherTest, ASecondStartWatchesOnlyTheNewFolderAndStopEndsReports)
{
    const QString other = temp_.filePath("Other");
    ASSERT_TRUE(QDir().mkpath(other));
    int calls = 0;
    FolderWatcher watcher([&] { ++calls; }, FolderWatcher::Timings{100ms});
    QSignalSpy spy(&watcher, &FolderWatcher::changed);
    watcher.start(root_);
    watcher.start(other);

    writeFile(root_ + "/A/old.png");
    EXPECT_EQ(reportsUntilQuiet(spy), 0);
    writeFile(other + "/new.png");
    const auto reports = reportsUntilQuiet(spy);
    EXPECT_GT(reports, 0);
    EXPECT_EQ(calls, reports);

    watcher.stop();
    EXPECT_FALSE(watcher.isWatching());
    writeFile(other + "/after-stop.png");
    EXPECT_EQ(reportsUntilQuiet(spy), 0);
    EXPECT_EQ(calls, reports);
}

TEST_F(FolderWatcherTest, AFolderThatCannotBeWatchedReportsNothing)
{
    FolderWatcher watcher({}, FolderWatcher::Timings{100ms});
    QSignalSpy spy(&watcher, &FolderWatcher::changed);
    watcher.start(temp_.filePath("missing/deeper"));
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_EQ(reportsUntilQuiet(spy, 300), 0);
}

// The watches below the folder itself are set up on the worker thread: a file
// written in place right after start, in a folder watched only later, is
// still reported; one written before start is not.
TEST_F(FolderWatcherTest, AChangeMadeWhileTheWatchesAreSetUpIsReported)
{
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/Project %1/Drafts").arg(i)));
    const QString last = root_ + "/Project 299/Drafts/shot.png";
    writeFile(last);
    writeFile(root_ + "/Project 0/Drafts/before.png");

    FolderWatcher watcher({}, FolderWatcher::Timings{100ms});
    QSignalSpy spy(&watcher, &FolderWatcher::changed);
    watcher.start(root_);
    writeFile(last, "changed in place", QIODevice::Append);
    // Edits to existing files are found by a check on a lowest-priority
    // thread, which a loaded machine may hold back for a while: the report
    // may come late, but it must come.
    EXPECT_GE(reportsUntilQuiet(spy, 5000), 1);

    FolderWatcher quiet({}, FolderWatcher::Timings{100ms});
    QSignalSpy quietSpy(&quiet, &FolderWatcher::changed);
    quiet.start(root_);
    EXPECT_EQ(reportsUntilQuiet(quietSpy), 0);
}

// Switching libraries stops a watcher whose set-up is still walking a large
// tree: the walk ends at the next folder instead of watching the rest first.
TEST_F(FolderWatcherTest, StoppingEndsATreeSetUpMidway)
{
    constexpr int folders = 200;
    for (int i = 0; i < folders; ++i)
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/Many/%1").arg(i)));
    std::atomic<int> watched = 0;
    FolderWatcher::Timings timings{100ms};
    // Each folder costs 5 ms: the whole set-up would take over a second.
    timings.folderWatched = [&watched] {
        ++watched;
        std::this_thread::sleep_for(5ms);
    };
    FolderWatcher watcher({}, timings);
    watcher.start(root_);
    watcher.stop();
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_LT(watched.load(), folders / 2) << "the set-up went on after the stop";
}
