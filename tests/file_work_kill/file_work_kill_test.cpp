// Killing the application while it moves files loses neither a file nor a
// record: a helper program (file_work_kill_child) launches a library of a
// few hundred captures, each with tags, notes, a favourite flag and a
// source, and moves them: its loose captures into a project and then
// another project deleted keeping its captures, or every capture by a rule,
// or every capture renamed one after another. It is killed with SIGKILL or
// SIGTERM at a random point of that work; a relaunch over the same folders
// (a new model, as the application's launch makes) then finds every file
// exactly once and every capture with the record it had before.

#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "platform/file_identity.h"
#include "services/file_move_journal.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <signal.h>

using namespace glimora;
using namespace glimora::test;

namespace {

constexpr int looseCaptures = 150; // moved into "Alpha"
constexpr int alphaCaptures = 20;  // in "Alpha" already, under names the move then numbers
constexpr int betaCaptures = 100;  // moved back to the library folder as "Beta" is deleted
constexpr int runsPerSignal = 20;
// The move and the deletion last about this long; kill points are spread a
// little beyond it.
constexpr int killWindowMs = 600;
// A rule moves every capture in one go; the records are written a moment
// later. Renames go one at a time, each listed before the next.
constexpr int ruleKillWindowMs = 1500;
constexpr int renameKillWindowMs = 2500;
constexpr int runsPerWork = 10;

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

CaptureMetadata recordNumber(int number)
{
    CaptureMetadata record;
    record.tags = {QStringLiteral("tag %1").arg(number), QStringLiteral("kept")};
    record.notes = QStringLiteral("Notes of capture %1").arg(number);
    record.isFavorite = number % 2 == 0;
    record.sourceURL = QStringLiteral("https://example.com/page/%1").arg(number);
    return record;
}

// One run's library as an earlier run of the application left it: the files,
// their records in the metadata store, the folder remembered in the user
// defaults, and the HOME and XDG folders the stores live in.
class KilledLibrary {
public:
    KilledLibrary()
    {
        pointHomeAndXdgFoldersAt(dir_.filePath(QStringLiteral("env")));
        libraryPath_ = Capture::standardizedPath(dir_.filePath(QStringLiteral("Glimora")));
        defaultsPath_ = dir_.filePath(QStringLiteral("defaults.json"));

        static const QByteArray png = pngBytes();
        MetadataStore::Entries records;
        int number = 0;
        const auto add = [&](const QString &folder, const QString &name) {
            QDir().mkpath(folder);
            const QString path = QDir(folder).filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
                return false;
            file.close();
            const std::optional<FileIdentity> identity = FileIdentity::of(path);
            if (!identity)
                return false;
            const CaptureMetadata record = recordNumber(++number);
            records.insert(Capture::standardizedPath(path), record);
            expected_.insert(identity->inode, record);
            return true;
        };
        const QString alpha = QDir(libraryPath_).filePath(QStringLiteral("Alpha"));
        const QString beta = QDir(libraryPath_).filePath(QStringLiteral("Beta"));
        for (int i = 1; i <= alphaCaptures; ++i)
            ready_ = add(alpha, QStringLiteral("shot-%1.png").arg(i)) && ready_;
        for (int i = 1; i <= looseCaptures; ++i)
            ready_ = add(libraryPath_, QStringLiteral("shot-%1.png").arg(i)) && ready_;
        for (int i = 1; i <= betaCaptures; ++i)
            ready_ = add(beta, QStringLiteral("beta-%1.png").arg(i)) && ready_;
        // Where the rule moves every capture.
        ready_ = QDir().mkpath(QDir(libraryPath_).filePath(QStringLiteral("Gamma"))) && ready_;

        MetadataStore store(MetadataStore::defaultFileURL());
        store.setEntries(records);
        store.save();

        UserDefaults defaults(defaultsPath_);
        FolderAccessService::library(defaults).saveBookmark(libraryPath_);
        defaults.setBool(QString::fromLatin1(FirstRunState::productOnboardingSeenKey), true);
        defaults.setBool(QString::fromLatin1(FirstRunState::folderSetupCompletedKey), true);
    }

    bool isReady() const { return ready_ && dir_.isValid(); }
    QString defaultsPath() const { return defaultsPath_; }

    // Starts the helper, lets it work for `delayMs` once it has begun the
    // move, then sends `signalNumber`; whether the work was done by then.
    bool runAndKill(int signalNumber, int delayMs, const QString &work) const
    {
        QProcess child;
        child.setProgram(QStringLiteral(GLIMORA_FILE_WORK_KILL_CHILD));
        child.setArguments({defaultsPath_, work});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        EXPECT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("working") && child.waitForReadyRead(20000))
            said += child.readAllStandardOutput();
        EXPECT_TRUE(said.contains("working")) << said.toStdString();
        child.waitForFinished(delayMs); // it does not end by itself: this waits `delayMs`
        said += child.readAllStandardOutput();
        ::kill(pid_t(child.processId()), signalNumber);
        EXPECT_TRUE(child.waitForFinished(30000));
        if (signalNumber == SIGTERM) {
            // Ended as a quit ends the application, stores written: no note
            // of the work is left for the next launch to replay.
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 0);
            EXPECT_EQ(QDir(FileMoveJournal::defaultFolder())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                          .join(u' ')
                          .toStdString(),
                      "");
        } else {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        }
        return said.contains("done");
    }

    // Every file of the library before the run is in the library folder
    // exactly once, and a model launched over the folders lists each of them
    // once with the record it had.
    void expectEveryFileOnceWithItsRecord() const
    {
        QHash<quint64, int> onDisk;
        QDirIterator files(libraryPath_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const std::optional<FileIdentity> identity = FileIdentity::of(files.next());
            ASSERT_TRUE(identity);
            onDisk[identity->inode] += 1;
        }
        EXPECT_EQ(onDisk.size(), expected_.size());
        for (auto it = expected_.cbegin(); it != expected_.cend(); ++it)
            EXPECT_EQ(onDisk.value(it.key()), 1) << "inode " << it.key();

        // A rule stored by the run would act again at this launch: the
        // records are compared as the run left them.
        QFile::remove(RuleStore::defaultFileURL());
        UserDefaults defaults(defaultsPath_);
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = &defaults;
        LibraryViewModel model(dependencies);
        model.launch();
        ASSERT_TRUE(waitUntil([&] { return model.lastScanDate() && !model.isScanning(); }, 30000));

        EXPECT_EQ(model.captures().size(), expected_.size());
        QHash<quint64, int> listed;
        QStringList wrongRecords;
        for (const Capture &capture : model.captures()) {
            ASSERT_TRUE(capture.fileID) << capture.id.toStdString();
            listed[*capture.fileID] += 1;
            // The rules that matched a capture are remembered in its record.
            CaptureMetadata record = model.metadata().metadataFor(capture.id);
            record.appliedRuleIDs.clear();
            if (record != expected_.value(*capture.fileID))
                wrongRecords.append(capture.id);
        }
        for (auto it = expected_.cbegin(); it != expected_.cend(); ++it)
            EXPECT_EQ(listed.value(it.key()), 1) << "inode " << it.key();
        EXPECT_TRUE(wrongRecords.isEmpty()) << wrongRecords.size() << " captures without their record, first "
                                            << wrongRecords.mid(0, 5).join(QStringLiteral(", ")).toStdString();
    }

private:
    QTemporaryDir dir_;
    QString libraryPath_;
    QString defaultsPath_;
    QHash<quint64, CaptureMetadata> expected_; // by inode
    bool ready_ = true;
};

void killAtRandomPoints(int signalNumber, const QString &work = QStringLiteral("move"), int windowMs = killWindowMs,
                        int runs = runsPerSignal)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    int interrupted = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int run = 0; run < runs; ++run) {
        const int delayMs = random.bounded(windowMs);
        SCOPED_TRACE(::testing::Message() << "run " << run << ", killed " << delayMs << " ms into the work");
        const KilledLibrary library;
        ASSERT_TRUE(library.isReady());
        if (!library.runAndKill(signalNumber, delayMs, work))
            ++interrupted;
        library.expectEveryFileOnceWithItsRecord();
        if (::testing::Test::HasFatalFailure())
            return;
    }
    std::cout << runs << " runs in " << elapsed.elapsed() << " ms, " << interrupted
              << " killed before the work was done\n";
}

} // namespace

TEST(FileWorkKill, SigkillAtAnyPointLosesNoFileAndTheRelaunchCarriesEveryRecord)
{
    killAtRandomPoints(SIGKILL);
}

TEST(FileWorkKill, SigtermAtAnyPointSavesLikeQuitAndLosesNoFileOrRecord)
{
    killAtRandomPoints(SIGTERM);
}

TEST(FileWorkKill, SigkillWhileARuleMovesCapturesLosesNoFileAndTheRelaunchCarriesEveryRecord)
{
    killAtRandomPoints(SIGKILL, QStringLiteral("rule"), ruleKillWindowMs, runsPerWork);
}

TEST(FileWorkKill, SigkillDuringRenamesLosesNoFileAndTheRelaunchCarriesEveryRecord)
{
    killAtRandomPoints(SIGKILL, QStringLiteral("rename"), renameKillWindowMs, runsPerWork);
}
