#include "library/library_view_model.h"
#include "foundation/json.h"
#include "platform/file_identity.h"
#include "services/collection_store.h"
#include "services/file_move_journal.h"
#include "services/file_operations.h"
#include "services/folder_access_service.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::LogCapture;
using test::waitUntil;

CaptureMetadata tagged(const QString &tag)
{
    CaptureMetadata record;
    record.tags = {tag};
    record.notes = tag + QStringLiteral(" notes");
    record.isFavorite = true;
    record.sourceURL = QStringLiteral("https://example.com/") + tag;
    return record;
}

Capture captureAt(const QString &id)
{
    Capture capture;
    capture.id = id;
    return capture;
}

bool moveFile(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).path());
    return QFile::rename(from, to);
}

// A run that noted its files and moved them, but ended before their records
// followed (a kill): the next launch finds each moved file by its identity
// and carries its record to it, once, and removes the journal. A record
// stays where it is when its file never left, when the file's new path has
// a record of its own, and when no capture has the file's identity; a page
// of another library folder waits for that folder.
TEST(LibraryMoveJournal, LaunchCarriesTheRecordsOfFilesMovedBeforeTheLastRunEnded)
{
    LibraryFixture fixture;
    const QString moved = fixture.addCapture(QStringLiteral("moved.png"));
    const QString numbered = fixture.addCapture(QStringLiteral("numbered.png"), QStringLiteral("Beta"));
    const QString stayed = fixture.addCapture(QStringLiteral("stayed.png"));
    const QString claimed = fixture.addCapture(QStringLiteral("claimed.png"));
    const QString gone = fixture.addCapture(QStringLiteral("gone.png"));
    const QString elsewhere = fixture.makeFolder(QStringLiteral("Other"));
    const QString root = fixture.libraryPath();

    MetadataStore::Entries records;
    for (const QString &id : {moved, numbered, stayed, claimed, gone})
        records.insert(id, tagged(QFileInfo(id).baseName()));
    const QString movedTo = QDir(root).filePath(QStringLiteral("Alpha/moved.png"));
    const QString numberedTo = QDir(root).filePath(QStringLiteral("numbered 2.png"));
    const QString claimedTo = QDir(root).filePath(QStringLiteral("Alpha/claimed.png"));
    records.insert(claimedTo, tagged(QStringLiteral("made after the move")));
    {
        MetadataStore store(MetadataStore::defaultFileURL());
        store.setEntries(records);
        store.save();
    }

    const FileMoveJournal journal(FileMoveJournal::defaultFolder());
    journal.record({captureAt(moved), captureAt(stayed), captureAt(claimed), captureAt(gone)}, root);
    journal.record({captureAt(numbered)}, root);
    journal.record({captureAt(moved)}, elsewhere);
    ASSERT_EQ(journal.pages(root).size(), 2);
    ASSERT_EQ(journal.pages(elsewhere).size(), 1);
    ASSERT_TRUE(moveFile(moved, movedTo));
    ASSERT_TRUE(moveFile(numbered, numberedTo));
    ASSERT_TRUE(moveFile(claimed, claimedTo));
    ASSERT_TRUE(QFile::remove(gone));

    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }));

    const MetadataStore &metadata = model->metadata();
    EXPECT_EQ(metadata.metadataFor(movedTo), tagged(QStringLiteral("moved")));
    EXPECT_FALSE(metadata.entries().contains(moved));
    EXPECT_EQ(metadata.metadataFor(numberedTo), tagged(QStringLiteral("numbered")));
    EXPECT_EQ(metadata.metadataFor(stayed), tagged(QStringLiteral("stayed")));
    EXPECT_EQ(metadata.metadataFor(claimedTo), tagged(QStringLiteral("made after the move")));
    EXPECT_EQ(metadata.metadataFor(claimed), tagged(QStringLiteral("claimed")));
    EXPECT_EQ(metadata.metadataFor(gone), tagged(QStringLiteral("gone")));

    // Written before the journal went: a kill now would lose nothing.
    MetadataStore reread(MetadataStore::defaultFileURL());
    reread.load();
    EXPECT_EQ(reread.metadataFor(movedTo), tagged(QStringLiteral("moved")));
    EXPECT_EQ(reread.metadataFor(numberedTo), tagged(QStringLiteral("numbered")));
    EXPECT_TRUE(journal.pages(root).isEmpty());
    const QList<FileMoveJournal::Page> left = journal.pages(elsewhere);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front().libraryFolder, Capture::standardizedPath(elsewhere));
}

// A move in this run notes its files before the first one moves, and a
// project deletion keeping its captures does too; the next launch finds
// nothing left to carry.
TEST(LibraryMoveJournal, MovesAndDeletionsNoteTheirFilesBeforeTheyMove)
{
    LibraryFixture fixture;
    const QString loose = fixture.addCapture(QStringLiteral("loose.png"));
    const QString inBeta = fixture.addCapture(QStringLiteral("kept.png"), QStringLiteral("Beta"));
    fixture.addProject(QStringLiteral("Alpha"));
    const FileMoveJournal journal(FileMoveJournal::defaultFolder());
    QList<QStringList> notedBeforeMoving;
    const auto noteWhatIsJournaled = [&](const Capture &) {
        QStringList paths;
        for (const FileMoveJournal::Page &page : journal.pages(fixture.libraryPath()))
            for (const FileMoveJournal::Entry &entry : page.entries)
                paths.append(entry.path);
        notedBeforeMoving.append(paths);
    };
    fixture.setBeforeCaptureMove(noteWhatIsJournaled);
    fixture.setBeforeDeletionMove(noteWhatIsJournaled);
    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }));

    ASSERT_TRUE(model->moveCaptures({loose}, QStringLiteral("Alpha")));
    ASSERT_TRUE(waitUntil([&] { return !model->captureMoveProgress() && !model->isScanning(); }));
    const auto beta = std::find_if(model->projects().cbegin(), model->projects().cend(),
                                   [](const Project &project) { return project.name == QLatin1String("Beta"); });
    ASSERT_NE(beta, model->projects().cend());
    model->deleteProjectKeepingCaptures(*beta);
    ASSERT_TRUE(waitUntil([&] { return !model->projectDeletionProgress() && !model->isScanning(); }));

    // Each work's own page is there as it moves its file (the move's page
    // may be retired by then: its capture has no record to save).
    ASSERT_EQ(notedBeforeMoving.size(), 2);
    EXPECT_TRUE(notedBeforeMoving[0].contains(loose));
    EXPECT_TRUE(notedBeforeMoving[1].contains(inBeta));
    model.reset();
    auto relaunched = fixture.makeModel();
    relaunched->launch();
    ASSERT_TRUE(waitUntil([&] { return relaunched->lastScanDate() && !relaunched->isScanning(); }));
    EXPECT_TRUE(journal.pages(fixture.libraryPath()).isEmpty());
}

// ---- Journals shaped by someone else ------------------------------------------
//
// The move journal trusts only what it wrote itself, where it wrote it: a
// launch over a journal folder that someone else shaped (a link in its
// place, links, FIFOs, a huge page, pages of another library, forged
// entries) reads, carries, deletes and hangs on nothing it should not; and
// every path that moves a file with a record notes it first, or does not
// move it at all.

QString journalFolder()
{
    return FileMoveJournal::defaultFolder();
}

// The journal folder as a fresh run finds it: absent.
void clearJournalFolder()
{
    const QFileInfo folder(journalFolder());
    if (folder.isSymLink() || folder.isFile())
        QFile::remove(folder.filePath());
    else if (folder.isDir())
        QDir(folder.filePath()).removeRecursively();
}

QString pageName(const QString &libraryFolder, int number = 0)
{
    return FileMoveJournal::pageNamePrefix(libraryFolder) + QStringLiteral("%1-%2.json")
                                                                 .arg(1'700'000'000'000LL + number, 16, 10, QLatin1Char('0'))
                                                                 .arg(QStringLiteral("0d3e4c3a-6f0e-4a51-9a4e-6a1f2b3c4d5e"));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a page-like name in the journal folder, set aside or not.
QStringList journalEntries()
{
    return QDir(journalFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Writes beyond a few bytes fail, as on a full disk, while it lives.
class FullDisk {
public:
    FullDisk()
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit tiny = previous_;
        tiny.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// One library with a capture "a.png" in its folder and a project "Alpha",
// its record stored, the journal folder cleared.
struct HostileLibrary {
    LibraryFixture fixture;
    QString root;
    QString capture;
    QString alpha;
    FileMoveJournal journal{journalFolder()};
    std::unique_ptr<LibraryViewModel> model;

    HostileLibrary()
    {
        clearJournalFolder();
        root = Capture::standardizedPath(fixture.libraryPath());
        capture = fixture.addCapture(QStringLiteral("a.png"));
        alpha = fixture.addProject(QStringLiteral("Alpha"));
        storeRecords({{capture, tagged(QStringLiteral("a"))}});
        fixture.storeCompletedSetup();
    }
    ~HostileLibrary()
    {
        model.reset();
        clearJournalFolder();
    }

    static void storeRecords(const MetadataStore::Entries &records)
    {
        MetadataStore store(MetadataStore::defaultFileURL());
        store.setEntries(records);
        store.save();
    }

    void launch()
    {
        model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning(); }, 20000));
    }

    void waitForFileWork() const
    {
        ASSERT_TRUE(waitUntil(
            [&] { return !model->captureMoveProgress() && !model->projectDeletionProgress() && !model->isScanning(); },
            20000));
    }

    // A move into "Alpha" is refused with the reason, and nothing moved.
    void expectMoveRefused()
    {
        model->setErrorMessage(std::nullopt);
        ASSERT_TRUE(model->moveCaptures({capture}, QStringLiteral("Alpha")));
        waitForFileWork();
        ASSERT_TRUE(model->errorMessage());
        EXPECT_TRUE(model->errorMessage()->contains(QStringLiteral("could not note which files it is about to move")))
            << model->errorMessage()->toStdString();
        EXPECT_TRUE(QFile::exists(capture));
        EXPECT_TRUE(QDir(alpha).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(model->metadata().metadataFor(capture), tagged(QStringLiteral("a")));
    }
};

struct HostileCase {
    const char *name;
    // Shapes the journal (and the files) before the launch.
    std::function<void(HostileLibrary &library)> shape;
    // What must hold after the launch.
    std::function<void(HostileLibrary &library)> check;
};

void PrintTo(const HostileCase &hostile, std::ostream *out)
{
    *out << hostile.name;
}

// Opens the write end of the FIFOs the moment a reader waits on one, so
// that a launch that opened a FIFO goes on (and the test can say so)
// instead of waiting for ever.
class FifoRescuer {
public:
    explicit FifoRescuer(const QStringList &fifos)
        : thread_([this, fifos] {
            while (!done_.load()) {
                for (const QString &fifo : fifos) {
                    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        rescued_ = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~FifoRescuer()
    {
        done_ = true;
        thread_.join();
    }
    bool rescued() const { return rescued_.load(); }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

std::unique_ptr<FifoRescuer> fifoRescuer;

const HostileCase hostileCases[] = {
    {"LinkedFolderWithForeignFiles",
     [](HostileLibrary &library) {
         // Someone's folder, linked in place of the journal: a JSON file of
         // theirs, an old file named like an interrupted page write, and a
         // page naming the capture as moved.
         const QString theirs = library.fixture.makeFolder(QStringLiteral("Theirs"));
         QFile foreign(QDir(theirs).filePath(QStringLiteral("settings.json")));
         ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
         foreign.write("not a page");
         foreign.close();
         const QString saving = QDir(theirs).filePath(QLatin1Char('.') + pageName(library.root) + QStringLiteral(".saving-x"));
         QFile leftover(saving);
         ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
         leftover.write("theirs");
         leftover.close();
         const utimbuf old{1'000'000'000, 1'000'000'000};
         ASSERT_EQ(::utime(QFile::encodeName(saving).constData(), &old), 0);
         FileMoveJournal(theirs).record({captureAt(library.capture)}, library.root);
         const QString movedTo = QDir(library.alpha).filePath(QStringLiteral("a.png"));
         ASSERT_TRUE(QFile::rename(library.capture, movedTo));
         ASSERT_TRUE(QFile::link(theirs, journalFolder()));
     },
     [](HostileLibrary &library) {
         const QDir theirs(library.fixture.makeFolder(QStringLiteral("Theirs")));
         const QStringList files = theirs.entryList(QDir::Files | QDir::Hidden);
         EXPECT_EQ(files.size(), 3) << files.join(QStringLiteral(", ")).toStdString();
         EXPECT_EQ(contentOf(theirs.filePath(QStringLiteral("settings.json"))), QByteArray("not a page"));
         // Nothing was read through the link: the record stayed.
         EXPECT_EQ(library.model->metadata().metadataFor(library.capture), tagged(QStringLiteral("a")));
         EXPECT_TRUE(QFileInfo(journalFolder()).isSymLink());
         // A move is not made unnoted.
         const QString movedTo = QDir(library.alpha).filePath(QStringLiteral("a.png"));
         ASSERT_TRUE(QFile::rename(movedTo, library.capture));
         library.model->rescanLibrary(ScanTrigger::manual);
         library.waitForFileWork();
         library.expectMoveRefused();
         EXPECT_EQ(theirs.entryList(QDir::Files | QDir::Hidden).size(), 3);
     }},
    {"LinkToAFifo",
     [](HostileLibrary &library) {
         const QString fifo = QDir(library.fixture.makeFolder(QStringLiteral("Pipes"))).filePath(QStringLiteral("pipe"));
         ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
         ASSERT_TRUE(QDir().mkpath(journalFolder()));
         ASSERT_TRUE(QFile::link(fifo, QDir(journalFolder()).filePath(pageName(library.root, 1))));
         const QString inJournal = QDir(journalFolder()).filePath(pageName(library.root, 2));
         ASSERT_EQ(::mkfifo(QFile::encodeName(inJournal).constData(), 0600), 0);
         fifoRescuer = std::make_unique<FifoRescuer>(QStringList{fifo, inJournal});
     },
     [](HostileLibrary &library) {
         EXPECT_FALSE(fifoRescuer->rescued()) << "the launch waited on the FIFO";
         fifoRescuer.reset();
         const QString suffix = FileMoveJournal::setAsideSuffix();
         EXPECT_EQ(journalEntries(), (QStringList{pageName(library.root, 1) + suffix, pageName(library.root, 2) + suffix}));
         EXPECT_TRUE(QFileInfo(QDir(journalFolder()).filePath(pageName(library.root, 1) + suffix)).isSymLink());
     }},
    {"HugePage",
     [](HostileLibrary &library) {
         ASSERT_TRUE(QDir().mkpath(journalFolder()));
         QFile huge(QDir(journalFolder()).filePath(pageName(library.root)));
         ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
         huge.write("{\"version\":2,");
         ASSERT_TRUE(huge.resize(qint64(1) << 30)); // sparse: a gigabyte that takes no disk
     },
     [](HostileLibrary &library) {
         // Refused like a damaged page: set aside, whole.
         const QString kept = pageName(library.root) + FileMoveJournal::setAsideSuffix();
         EXPECT_EQ(journalEntries(), QStringList{kept});
         EXPECT_EQ(QFileInfo(QDir(journalFolder()).filePath(kept)).size(), qint64(1) << 30);
     }},
    {"ManyPagesOfAnotherFolder",
     [](HostileLibrary &library) {
         const QString other = library.fixture.makeFolder(QStringLiteral("OtherLibrary"));
         const QString otherCapture = library.fixture.addCaptureIn(other, QStringLiteral("o.png"));
         for (int page = 0; page < 100; ++page)
             ASSERT_EQ(FileMoveJournal(journalFolder()).record({captureAt(otherCapture)}, other), std::nullopt);
         // A damaged one among them is not this launch's to look at.
         QFile damaged(QDir(journalFolder()).filePath(pageName(other)));
         ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
         ASSERT_TRUE(damaged.resize(qint64(1) << 30));
     },
     [](HostileLibrary &library) {
         const QString other = Capture::standardizedPath(library.fixture.makeFolder(QStringLiteral("OtherLibrary")));
         const QStringList entries = journalEntries();
         EXPECT_EQ(entries.size(), 101);
         EXPECT_TRUE(entries.contains(pageName(other)));
         for (const QString &name : entries)
             EXPECT_TRUE(name.startsWith(FileMoveJournal::pageNamePrefix(other)) && name.endsWith(QStringLiteral(".json")))
                 << name.toStdString();
     }},
    {"UnwritableFolder",
     [](HostileLibrary &) {},
     [](HostileLibrary &library) {
         const FullDisk full;
         library.expectMoveRefused();
     }},
    {"InodeReusedByANewFile",
     [](HostileLibrary &library) {
         // The file noted leaves, and what lists its inode and size now is
         // not it: a new file would have another modification time.
         ASSERT_EQ(library.journal.record({captureAt(library.capture)}, library.root), std::nullopt);
         const QString movedTo = QDir(library.alpha).filePath(QStringLiteral("b.png"));
         ASSERT_TRUE(QFile::rename(library.capture, movedTo));
         const utimbuf later{1'800'000'000, 1'800'000'000};
         ASSERT_EQ(::utime(QFile::encodeName(movedTo).constData(), &later), 0);
     },
     [](HostileLibrary &library) {
         const QString b = Capture::standardizedPath(QDir(library.alpha).filePath(QStringLiteral("b.png")));
         EXPECT_EQ(library.model->metadata().metadataFor(b), CaptureMetadata());
         EXPECT_EQ(library.model->metadata().metadataFor(library.capture), tagged(QStringLiteral("a")));
     }},
    {"EntryOutsideTheLibraryFolder",
     [](HostileLibrary &library) {
         const QString outside = library.fixture.addCaptureIn(library.fixture.makeFolder(QStringLiteral("Outside")),
                                                              QStringLiteral("o.png"));
         HostileLibrary::storeRecords({{library.capture, tagged(QStringLiteral("a"))}, {outside, tagged(QStringLiteral("o"))}});
         ASSERT_EQ(library.journal.record({captureAt(outside)}, library.root), std::nullopt);
         ASSERT_TRUE(QFile::rename(outside, QDir(library.root).filePath(QStringLiteral("o.png"))));
     },
     [](HostileLibrary &library) {
         const QString outside = Capture::standardizedPath(
             QDir(library.fixture.makeFolder(QStringLiteral("Outside"))).filePath(QStringLiteral("o.png")));
         const QString inside = Capture::standardizedPath(QDir(library.root).filePath(QStringLiteral("o.png")));
         EXPECT_EQ(library.model->metadata().metadataFor(inside), CaptureMetadata());
         EXPECT_EQ(library.model->metadata().metadataFor(outside), tagged(QStringLiteral("o")));
     }},
};

class JournalHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(JournalHostile, LaunchReadsCarriesAndRemovesOnlyWhatItWroteItself)
{
    HostileLibrary library;
    GetParam().shape(library);
    if (HasFatalFailure())
        return;
    library.launch();
    if (HasFatalFailure())
        return;
    GetParam().check(library);
}

INSTANTIATE_TEST_SUITE_P(journal_hostile, JournalHostile, ::testing::ValuesIn(hostileCases),
                         [](const ::testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.name); });

// ---- Every move notes its files first ---------------------------------------------

enum class MovingPath { moveWorker, projectDeletion, rename, newProjectWithCapture, ruleMove };

struct MovingCase {
    MovingPath path;
    bool journalWritable;
};

std::string movingCaseName(const MovingCase &moving)
{
    static const char *const names[] = {"MoveWorker", "ProjectDeletion", "Rename", "NewProjectWithCapture", "RuleMove"};
    return std::string(names[int(moving.path)]) + (moving.journalWritable ? "Noted" : "RefusedOnAFullDisk");
}

void PrintTo(const MovingCase &moving, std::ostream *out)
{
    *out << movingCaseName(moving);
}

class EveryMove : public ::testing::TestWithParam<MovingCase> {};

TEST_P(EveryMove, NotesItsFilesBeforeMovingOrDoesNotMove)
{
    HostileLibrary library;
    const MovingPath path = GetParam().path;
    // The project deletion moves a capture of "Beta" back to the library folder.
    const QString inBeta = library.fixture.addCapture(QStringLiteral("b.png"), QStringLiteral("Beta"));
    HostileLibrary::storeRecords({{library.capture, tagged(QStringLiteral("a"))}, {inBeta, tagged(QStringLiteral("b"))}});
    const QString moving = path == MovingPath::projectDeletion ? inBeta : library.capture;
    library.launch();
    if (HasFatalFailure())
        return;
    LibraryViewModel &model = *library.model;
    const Capture listed = *std::find_if(model.captures().cbegin(), model.captures().cend(),
                                         [&](const Capture &capture) { return capture.id == moving; });

    // The pages are looked at before the stores' saves retire them.
    model.metadata().setSaveDelay(24 * 3600 * 1000);
    model.collectionStore().setSaveDelay(24 * 3600 * 1000);
    std::optional<FullDisk> full;
    if (!GetParam().journalWritable)
        full.emplace();
    std::optional<QString> sheetRefusal;
    switch (path) {
    case MovingPath::moveWorker:
        model.moveCaptures({moving}, QStringLiteral("Alpha"));
        break;
    case MovingPath::projectDeletion:
        for (const Project &project : model.projects()) {
            if (project.name == QLatin1String("Beta"))
                model.deleteProjectKeepingCaptures(project);
        }
        break;
    case MovingPath::rename:
        model.setRenameText(QStringLiteral("renamed"));
        model.setCaptureToRename(listed);
        model.commitRename();
        break;
    case MovingPath::newProjectWithCapture:
        // A refusal is the sheet's to show, before anything is made.
        sheetRefusal = model.createProject(QStringLiteral("Fresh"), ContainerAppearance(), listed);
        EXPECT_EQ(sheetRefusal.has_value(), !GetParam().journalWritable);
        break;
    case MovingPath::ruleMove: {
        CaptureRule rule;
        rule.id = QUuid::createUuid();
        rule.name = QStringLiteral("PNG");
        rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
        rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Alpha"));
        EXPECT_EQ(model.applyRule(rule, CaptureRule::Scope::existingAndFuture, Date(), false), std::nullopt);
        break;
    }
    }
    if (!GetParam().journalWritable) {
        ASSERT_TRUE(waitUntil([&] { return sheetRefusal || model.errorMessage().has_value(); }, 20000));
        full.reset();
        library.waitForFileWork();
        const QString refusal = sheetRefusal.value_or(model.errorMessage().value_or(QString()));
        EXPECT_TRUE(refusal.contains(QStringLiteral("could not note which files it is about to move")))
            << refusal.toStdString();
        EXPECT_TRUE(QFile::exists(moving));
        EXPECT_EQ(model.metadata().metadataFor(moving).tags, tagged(QFileInfo(moving).baseName()).tags);
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(moving); }, 20000));
    library.waitForFileWork();
    QStringList noted;
    for (const FileMoveJournal::Page &page : library.journal.pages(library.root))
        for (const FileMoveJournal::Entry &entry : page.entries)
            noted.append(entry.path);
    EXPECT_TRUE(noted.contains(moving)) << noted.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    journal_noted, EveryMove,
    ::testing::Values(MovingCase{MovingPath::moveWorker, true}, MovingCase{MovingPath::moveWorker, false},
                      MovingCase{MovingPath::projectDeletion, true}, MovingCase{MovingPath::projectDeletion, false},
                      MovingCase{MovingPath::rename, true}, MovingCase{MovingPath::rename, false},
                      MovingCase{MovingPath::newProjectWithCapture, true},
                      MovingCase{MovingPath::newProjectWithCapture, false}, MovingCase{MovingPath::ruleMove, true},
                      MovingCase{MovingPath::ruleMove, false}),
    [](const ::testing::TestParamInfo<MovingCase> &info) { return movingCaseName(info.param); });

// ---- What a refusal says ------------------------------------------------------
//
// A journal that cannot be written refuses the move with what the user can
// do about it, naming Glimora Pro's data folder as they find it; the page it
// tried to write, the journal folder and the system's words go to the log.

struct RefusalCase {
    const char *name;
    // Makes the journal unwritable before the record (false: skip the case).
    std::function<bool(const QString &dataFolder)> shape;
    bool diskFull;
    // What the text tells the user to do.
    const char *whatToDo;
};

void PrintTo(const RefusalCase &refusal, std::ostream *out)
{
    *out << refusal.name;
}

class JournalRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(JournalRefusal, SaysWhatToDoAndNamesNothingInternal)
{
    LibraryFixture fixture;
    const QString capture = fixture.addCapture(QStringLiteral("a.png"));
    const QString dataFolder = QFileInfo(journalFolder()).path();
    clearJournalFolder();
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    const auto restore = qScopeGuard([&] {
        if (QFileInfo(dataFolder).isFile())
            QFile::remove(dataFolder);
        QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (QFileInfo(journalFolder()).isDir() && !QFileInfo(journalFolder()).isSymLink())
            QFile::setPermissions(journalFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        clearJournalFolder();
    });
    if (!GetParam().shape(dataFolder))
        GTEST_SKIP() << "permissions do not hold for root";

    const test::LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Metadata"));
    std::optional<QString> refusal;
    {
        std::optional<FullDisk> full;
        if (GetParam().diskFull)
            full.emplace();
        refusal = FileMoveJournal(journalFolder()).record({captureAt(capture)}, fixture.libraryPath());
    }
    ASSERT_TRUE(refusal);
    const std::string said = refusal->toStdString();
    EXPECT_TRUE(refusal->contains(QString::fromUtf8(GetParam().whatToDo))) << said;
    EXPECT_TRUE(refusal->contains(QStringLiteral("(~/.local/share/Glimora Pro)"))) << said;
    for (const QString &internal :
         {journalFolder(), QFileInfo(journalFolder()).fileName(), QStringLiteral(".json"), QStringLiteral(".saving-"),
          FileMoveJournal::pageNamePrefix(fixture.libraryPath()), QString::fromLocal8Bit(std::strerror(EFBIG)),
          QString::fromLocal8Bit(std::strerror(EACCES))})
        EXPECT_FALSE(refusal->contains(internal)) << said << " names " << internal.toStdString();
    // The detail is the log's.
    const QStringList logged = log.messages();
    EXPECT_TRUE(std::any_of(logged.cbegin(), logged.cend(),
                            [](const QString &message) { return message.contains(journalFolder()); }))
        << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(capture));
}

bool makeReadOnly(const QString &folder)
{
    return ::geteuid() != 0 && QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0500) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    causes, JournalRefusal,
    ::testing::Values(
        RefusalCase{"DiskFull", [](const QString &) { return true; }, true, "free some space"},
        RefusalCase{"ReadOnlyJournalFolder", [](const QString &) { return makeReadOnly(journalFolder()); }, false,
                    "check their permissions"},
        RefusalCase{"ReadOnlyDataFolder", [](const QString &dataFolder) { return makeReadOnly(dataFolder); }, false,
                    "check their permissions"},
        RefusalCase{"FileInPlaceOfTheDataFolder",
                    [](const QString &dataFolder) {
                        QFile file(dataFolder);
                        return QDir(dataFolder).removeRecursively() && file.open(QIODevice::WriteOnly);
                    },
                    false, "check their permissions"},
        RefusalCase{"LinkInPlaceOfTheJournalFolder",
                    [](const QString &dataFolder) {
                        const QString theirs = QDir(dataFolder).filePath(QStringLiteral("../Theirs"));
                        return QDir().mkpath(theirs) && QFile::link(theirs, journalFolder());
                    },
                    false, "move it away"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// ---- Paths reused before a kill -------------------------------------------------
//
// The user works with the model (renames, moves, a Desktop, rules, New
// Project) and the run "dies" before the stores' delayed saves: they wait
// longer than the run lasts, and the model goes without its quit-time
// save, while the files and the journal stay as the work left them. A new
// model is then launched over the same folders.

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A page as the previous version named and wrote it: no folder key, and
// only each file's path, inode and size.
void writeFirstVersionPage(const QString &libraryFolder, const QList<std::pair<QString, FileIdentity>> &moves, int number)
{
    Json entries = Json::array();
    for (const auto &[path, identity] : moves)
        entries.push_back(Json{{"path", json::toStd(path)}, {"fileID", identity.inode}, {"fileSize", identity.size}});
    const QString name = QStringLiteral("%1-%2.json")
                             .arg(1'600'000'000'000LL + number, 16, 10, QLatin1Char('0'))
                             .arg(QStringLiteral("5b1c7d2e-0f3a-4b6c-8d9e-0a1b2c3d4e5f"));
    writeFile(QDir(journalFolder()).filePath(name),
              json::encodeCompact(Json{{"version", 1}, {"libraryFolder", json::toStd(libraryFolder)}, {"moves", entries}}));
}

// The birth time, where the file system records it.
std::optional<Date> birthTime(const QString &path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) != 0
        || !(info.stx_mask & STATX_BTIME))
        return std::nullopt;
    return Date::fromUnixSeconds(double(info.stx_btime.tv_sec) + double(info.stx_btime.tv_nsec) / 1e9);
}

enum class RunEnd {
    killed, // before the delayed saves: the stores are as the launch left them
    quit,   // as the application quits: the stores written, the pages retired
};

// A name the Desktop source lists as a screenshot's.
const QString screenshotName = QStringLiteral("Screenshot from 2024-05-01 10-22-33");

struct ReusedPaths {
    LibraryFixture fixture;
    QString root;
    QString desktop;
    std::unique_ptr<QTemporaryDir> otherFileSystem;
    std::unique_ptr<LibraryViewModel> model;
    MetadataStore::Entries records;
    // Each file's own tags, by its inode: what it must carry wherever it is.
    QHash<quint64, QStringList> own;

    ReusedPaths()
    {
        clearJournalFolder();
        root = Capture::standardizedPath(fixture.libraryPath());
        fixture.storeCompletedSetup();
    }
    ~ReusedPaths()
    {
        model.reset();
        clearJournalFolder();
    }

    QString at(const QString &relative) const { return Capture::standardizedPath(QDir(root).filePath(relative)); }

    // A capture with the record tagged `tag` (none when empty); with
    // `onlyTheTag`, a record that holds nothing else.
    QString add(const QString &relative, const QString &tag, bool onlyTheTag = false)
    {
        const QFileInfo path(at(relative));
        const QString folder = path.path();
        QDir().mkpath(folder);
        const QString id = Capture::standardizedPath(fixture.addCaptureIn(folder, path.fileName()));
        if (!tag.isEmpty()) {
            CaptureMetadata record = tagged(tag);
            if (onlyTheTag) {
                record = CaptureMetadata();
                record.tags = {tag};
            }
            records.insert(id, record);
            own.insert(FileIdentity::of(id)->inode, {tag});
        }
        HostileLibrary::storeRecords(records);
        return id;
    }

    // A Desktop folder (on another file system when asked and there is
    // one) with one screenshot tagged `tag`, remembered as connected.
    QString addDesktopScreenshot(const QString &tag, bool onAnotherFileSystem)
    {
        if (onAnotherFileSystem) {
            otherFileSystem = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/glimora-journal-XXXXXX"));
            const std::optional<FileIdentity> there = FileIdentity::of(otherFileSystem->path());
            if (!otherFileSystem->isValid() || !there || there->device == FileIdentity::of(root)->device)
                return {};
            desktop = Capture::standardizedPath(otherFileSystem->filePath(QStringLiteral("Desktop")));
            QDir().mkpath(desktop);
        } else {
            desktop = Capture::standardizedPath(fixture.makeFolder(QStringLiteral("Desktop")));
        }
        const QString id = Capture::standardizedPath(fixture.addCaptureIn(desktop, screenshotName + QStringLiteral(".png")));
        records.insert(id, tagged(tag));
        HostileLibrary::storeRecords(records);
        FolderAccessService::desktop(fixture.defaults()).saveBookmark(desktop);
        return id;
    }

    // `beforeTheScan` runs once the stores are read, before the first
    // scan is applied (and with it the journal's replay).
    void launch(const std::function<void()> &beforeTheScan = {})
    {
        model = fixture.makeModel();
        model->launch();
        if (beforeTheScan)
            beforeTheScan();
        waitForScan();
    }

    void waitForScan() const
    {
        ASSERT_TRUE(waitUntil([&] { return model->lastScanDate() && !model->isScanning() && !model->isSyncingDesktop(); },
                              20000));
    }

    // The user chooses `folder` as the library folder in this run.
    void open(const QString &folder)
    {
        fixture.picker().willChoose(QUrl::fromLocalFile(folder));
        model->chooseLibraryFolder();
        ASSERT_EQ(model->rootURL(), QUrl::fromLocalFile(folder));
        waitForScan();
    }

    void waitForFileWork() const
    {
        ASSERT_TRUE(waitUntil(
            [&] { return !model->captureMoveProgress() && !model->isScanning() && !model->isSyncingDesktop(); }, 20000));
    }

    Capture listed(const QString &id) const
    {
        for (const QList<Capture> *list : {&model->captures(), &model->desktopCaptures()}) {
            const auto found = std::find_if(list->cbegin(), list->cend(), [&](const Capture &capture) { return capture.id == id; });
            if (found != list->cend())
                return *found;
        }
        ADD_FAILURE() << "not listed: " << id.toStdString();
        return captureAt(id);
    }

    // Renames the capture; a store's failing save may be said meanwhile.
    void renameSayingWhatFails(const QString &id, const QString &name)
    {
        model->setRenameText(name);
        model->setCaptureToRename(listed(id));
        model->commitRename();
        waitForFileWork();
        ASSERT_TRUE(QFile::exists(FileOperations::renamedPath(id, name))) << name.toStdString();
    }

    void rename(const QString &id, const QString &name)
    {
        renameSayingWhatFails(id, name);
        ASSERT_FALSE(model->errorMessage()) << model->errorMessage()->toStdString();
    }

    void move(const QString &id, const QString &project)
    {
        ASSERT_TRUE(model->moveCaptures({id}, project));
        waitForFileWork();
        ASSERT_FALSE(model->errorMessage()) << model->errorMessage()->toStdString();
    }

    // The stores' delayed saves wait longer than any test runs.
    void holdSaves() const
    {
        model->metadata().setSaveDelay(24 * 3600 * 1000);
        model->collectionStore().setSaveDelay(24 * 3600 * 1000);
    }

    // The stores' delayed saves come due now and are written; then they are
    // held again.
    void letStoresSave() const
    {
        MetadataStore &metadata = model->metadata();
        CollectionStore &collections = model->collectionStore();
        metadata.setSaveDelay(0);
        collections.setSaveDelay(0);
        ASSERT_TRUE(waitUntil([&] {
            return metadata.hasSaved(metadata.revision()) && collections.hasSaved(collections.revision());
        }));
        holdSaves();
    }

    void end(RunEnd how)
    {
        if (how == RunEnd::quit)
            model->prepareForTermination();
        model.reset();
    }

    QStringList tagsOf(const QString &id) const { return model->metadata().metadataFor(id).tags; }

    // The user adds a tag with Add Tag….
    void tag(const QString &id, const QString &text)
    {
        model->setTagTargets({id});
        model->setTagText(text);
        model->commitTags();
        own[FileIdentity::of(id)->inode].append(text);
    }

    // The user removes a tag in the inspector.
    void untag(const QString &id, const QString &text)
    {
        model->metadata().removeTag(text, id);
        own[FileIdentity::of(id)->inode].removeAll(text);
    }

    // Another program changes the library, and a rescan lists it.
    void otherProgram(const std::function<void()> &change)
    {
        change();
        model->rescanLibrary(ScanTrigger::manual);
        waitForFileWork();
    }

    // Every listed file carries its own record (what it had, with the
    // user's edits) and no other.
    void expectEachFileWithItsOwnRecord() const
    {
        for (const Capture &capture : model->captures()) {
            const std::optional<FileIdentity> file = FileIdentity::of(capture.id);
            ASSERT_TRUE(file) << capture.id.toStdString();
            EXPECT_EQ(tagsOf(capture.id).join(u',').toStdString(), own.value(file->inode).join(u',').toStdString()) << capture.id.toStdString();
        }
    }
};

struct PathReuseCase {
    const char *name;
    // The files and records before the first launch, or the state a killed
    // run of an earlier version left.
    std::function<void(ReusedPaths &)> prepare;
    // What the user does in a run that then ends as `end` says; none: the
    // next launch is the first.
    std::function<void(ReusedPaths &)> act;
    RunEnd end;
    // What the next launch shows.
    std::function<void(ReusedPaths &)> check;
};

void PrintTo(const PathReuseCase &reuse, std::ostream *out)
{
    *out << reuse.name;
}

QStringList tags(const char *tag)
{
    return {QString::fromLatin1(tag)};
}

CaptureRule moveEveryPngTo(const QString &project)
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = QStringLiteral("PNG");
    rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
    rule.action = CaptureRule::Action::moveToProject(project);
    return rule;
}

// New Project with a capture while the journal is refused: the sheet gets
// the reason (`cause` names it), and nothing is made or moved.
void expectNewProjectRefused(ReusedPaths &paths, const char *cause)
{
    const QString capture = paths.at(QStringLiteral("a.png"));
    const std::optional<QString> refusal =
        paths.model->createProject(QStringLiteral("Fresh"), ContainerAppearance(), paths.listed(capture));
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains(QString::fromUtf8(cause))) << refusal->toStdString();
    paths.waitForFileWork();
    EXPECT_FALSE(QFileInfo::exists(paths.at(QStringLiteral("Fresh"))));
    EXPECT_TRUE(QFile::exists(capture));
    EXPECT_EQ(paths.tagsOf(capture), tags("p"));
}

const PathReuseCase pathReuseCases[] = {
    {"RenamesIntoALeftPath",
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         paths.add(QStringLiteral("c.png"), QStringLiteral("q"));
     },
     [](ReusedPaths &paths) {
         paths.rename(paths.at(QStringLiteral("a.png")), QStringLiteral("b"));
         paths.rename(paths.at(QStringLiteral("c.png")), QStringLiteral("a"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("b.png"))), tags("p"));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("a.png"))), tags("q"));
         EXPECT_FALSE(paths.model->metadata().entries().contains(paths.at(QStringLiteral("c.png"))));
     }},
    {"RenamesSwappingTwoNames",
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         paths.add(QStringLiteral("b.png"), QStringLiteral("q"));
     },
     [](ReusedPaths &paths) {
         paths.rename(paths.at(QStringLiteral("a.png")), QStringLiteral("x"));
         paths.rename(paths.at(QStringLiteral("b.png")), QStringLiteral("a"));
         paths.rename(paths.at(QStringLiteral("x.png")), QStringLiteral("b"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("b.png"))), tags("p"));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("a.png"))), tags("q"));
         EXPECT_FALSE(paths.model->metadata().entries().contains(paths.at(QStringLiteral("x.png"))));
     }},
    {"MovesIntoALeftPath",
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("Alpha/a.png"), QStringLiteral("p"));
         paths.add(QStringLiteral("Zed/a.png"), QStringLiteral("q"));
         paths.fixture.addProject(QStringLiteral("Beta"));
     },
     [](ReusedPaths &paths) {
         paths.move(paths.at(QStringLiteral("Alpha/a.png")), QStringLiteral("Beta"));
         paths.move(paths.at(QStringLiteral("Zed/a.png")), QStringLiteral("Alpha"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Beta/a.png"))), tags("p"));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Alpha/a.png"))), tags("q"));
         EXPECT_FALSE(paths.model->metadata().entries().contains(paths.at(QStringLiteral("Zed/a.png"))));
     }},
    {"MoveThenRenameIntoItsPath",
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("Alpha/a.png"), QStringLiteral("p"));
         paths.add(QStringLiteral("Alpha/c.png"), QStringLiteral("q"));
         paths.fixture.addProject(QStringLiteral("Beta"));
     },
     [](ReusedPaths &paths) {
         paths.move(paths.at(QStringLiteral("Alpha/a.png")), QStringLiteral("Beta"));
         paths.rename(paths.at(QStringLiteral("Alpha/c.png")), QStringLiteral("a"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Beta/a.png"))), tags("p"));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Alpha/a.png"))), tags("q"));
     }},
    {"AnotherProgramSavesAtALeftPath",
     [](ReusedPaths &paths) { paths.add(QStringLiteral("a.png"), QStringLiteral("p")); },
     [](ReusedPaths &paths) {
         paths.rename(paths.at(QStringLiteral("a.png")), QStringLiteral("b"));
         paths.fixture.addCapture(QStringLiteral("a.png"), {}, QSize(7, 5));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("b.png"))), tags("p"));
         EXPECT_FALSE(paths.model->metadata().entries().contains(paths.at(QStringLiteral("a.png"))));
     }},
    {"RenamesIntoALeftPathThenAQuit",
     // The record at a.png is the one that followed its file there, and the
     // file that left had none.
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("a.png"), {});
         paths.add(QStringLiteral("c.png"), QStringLiteral("q"));
     },
     [](ReusedPaths &paths) {
         paths.rename(paths.at(QStringLiteral("a.png")), QStringLiteral("b"));
         paths.rename(paths.at(QStringLiteral("c.png")), QStringLiteral("a"));
     },
     RunEnd::quit,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("a.png"))), tags("q"));
         EXPECT_FALSE(paths.model->metadata().entries().contains(paths.at(QStringLiteral("b.png"))));
     }},
    {"DesktopRename",
     [](ReusedPaths &paths) { paths.addDesktopScreenshot(QStringLiteral("p"), false); },
     [](ReusedPaths &paths) {
         paths.rename(QDir(paths.desktop).filePath(screenshotName + QStringLiteral(".png")), QStringLiteral("Renamed"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(QDir(paths.desktop).filePath(QStringLiteral("Renamed.png"))), tags("p"));
         EXPECT_FALSE(paths.model->metadata().entries().contains(
             QDir(paths.desktop).filePath(screenshotName + QStringLiteral(".png"))));
     }},
    {"DesktopMoveOnTheLibrarysFileSystem",
     [](ReusedPaths &paths) {
         paths.addDesktopScreenshot(QStringLiteral("p"), false);
         paths.fixture.addProject(QStringLiteral("Work"));
     },
     [](ReusedPaths &paths) {
         paths.move(QDir(paths.desktop).filePath(screenshotName + QStringLiteral(".png")), QStringLiteral("Work"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Work/") + screenshotName + QStringLiteral(".png"))), tags("p"));
     }},
    {"DesktopMoveFromAnotherFileSystem",
     [](ReusedPaths &paths) {
         if (paths.addDesktopScreenshot(QStringLiteral("p"), true).isEmpty())
             GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";
         // One screenshot there already: the moved one is numbered.
         paths.add(QStringLiteral("Work/") + screenshotName + QStringLiteral(".png"), QStringLiteral("w"));
     },
     [](ReusedPaths &paths) {
         paths.move(QDir(paths.desktop).filePath(screenshotName + QStringLiteral(".png")), QStringLiteral("Work"));
     },
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Work/") + screenshotName + QStringLiteral(" 2.png"))), tags("p"));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Work/") + screenshotName + QStringLiteral(".png"))), tags("w"));
     }},
    {"FirstVersionPage",
     [](ReusedPaths &paths) {
         const QString moved = paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         const QString other = Capture::standardizedPath(paths.fixture.makeFolder(QStringLiteral("OtherLibrary")));
         writeFirstVersionPage(paths.root, {{moved, *FileIdentity::of(moved)}}, 1);
         writeFirstVersionPage(other, {{QDir(other).filePath(QStringLiteral("o.png")), *FileIdentity::of(moved)}}, 2);
         ASSERT_TRUE(moveFile(moved, paths.at(QStringLiteral("Alpha/a.png"))));
     },
     {},
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Alpha/a.png"))), tags("p"));
         // Replayed and gone; the other folder's page waits for that folder.
         const QString other = Capture::standardizedPath(paths.fixture.makeFolder(QStringLiteral("OtherLibrary")));
         const QStringList left = journalEntries();
         ASSERT_EQ(left.size(), 1) << left.join(QStringLiteral(", ")).toStdString();
         EXPECT_TRUE(left.front().startsWith(FileMoveJournal::pageNamePrefix(other)));
         ASSERT_EQ(FileMoveJournal(journalFolder()).pages(other).size(), 1);
     }},
    {"NewFileWithACopiedModificationTimeOnAFreedInode",
     [](ReusedPaths &paths) {
         // The capture noted at a.png is deleted; a file made since got its
         // inode, and a copy's size and modification time (cp -p).
         const QString deleted = paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         const QString made = paths.add(QStringLiteral("Alpha/b.png"), {});
         ASSERT_TRUE(QFile::remove(deleted));
         const std::optional<FileIdentity> identity = FileIdentity::of(made);
         const std::optional<Date> bornAt = birthTime(made);
         if (!bornAt)
             GTEST_SKIP() << "no birth times on this file system";
         Json entry{{"path", json::toStd(deleted)},
                    {"device", identity->device},
                    {"fileID", identity->inode},
                    {"fileSize", identity->size},
                    {"modifiedAt", identity->modifiedAt.secondsSinceReferenceDate()},
                    {"bornAt", bornAt->secondsSinceReferenceDate() - 60}};
         writeFile(QDir(journalFolder()).filePath(pageName(paths.root)),
                   json::encodeCompact(Json{{"version", 2},
                                            {"libraryFolder", json::toStd(paths.root)},
                                            {"moves", Json::array({entry})}}));
     },
     {},
     RunEnd::killed,
     [](ReusedPaths &paths) {
         EXPECT_FALSE(paths.model->metadata().entries().contains(paths.at(QStringLiteral("Alpha/b.png"))));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("a.png"))), tags("p"));
     }},
    {"RefusedRuleMove",
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         paths.fixture.addProject(QStringLiteral("Alpha"));
     },
     [](ReusedPaths &paths) {
         const CaptureRule rule = moveEveryPngTo(QStringLiteral("Alpha"));
         {
             const FullDisk full;
             EXPECT_EQ(paths.model->applyRule(rule, CaptureRule::Scope::existingAndFuture, Date(), false), std::nullopt);
             ASSERT_TRUE(waitUntil([&] { return paths.model->errorMessage().has_value(); }, 20000));
         }
         paths.waitForFileWork();
         EXPECT_TRUE(paths.model->errorMessage()->contains(QStringLiteral("The disk is full")))
             << paths.model->errorMessage()->toStdString();
         EXPECT_TRUE(QFile::exists(paths.at(QStringLiteral("a.png"))));
         // The rule's next run moves it.
         paths.model->setErrorMessage(std::nullopt);
         paths.model->rescanLibrary(ScanTrigger::manual);
         ASSERT_TRUE(waitUntil([&] { return QFile::exists(paths.at(QStringLiteral("Alpha/a.png"))); }, 20000));
         paths.waitForFileWork();
     },
     RunEnd::quit,
     [](ReusedPaths &paths) {
         EXPECT_FALSE(QFile::exists(paths.at(QStringLiteral("a.png"))));
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("Alpha/a.png"))), tags("p"));
     }},
    {"RefusedNewProjectOnAFullDisk",
     [](ReusedPaths &paths) { paths.add(QStringLiteral("a.png"), QStringLiteral("p")); },
     [](ReusedPaths &paths) {
         const FullDisk full;
         expectNewProjectRefused(paths, "The disk is full");
     },
     RunEnd::quit,
     [](ReusedPaths &paths) {
         EXPECT_TRUE(paths.model->projects().isEmpty());
         EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("a.png"))), tags("p"));
     }},
    {"RefusedNewProjectThroughALink",
     [](ReusedPaths &paths) {
         paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         ASSERT_TRUE(QFile::link(paths.fixture.makeFolder(QStringLiteral("Theirs")), journalFolder()));
     },
     [](ReusedPaths &paths) { expectNewProjectRefused(paths, "A link or a folder of another user"); },
     RunEnd::quit,
     [](ReusedPaths &paths) { EXPECT_TRUE(paths.model->projects().isEmpty()); }},
    {"RefusedNewProjectInAReadOnlyFolder",
     [](ReusedPaths &paths) {
         if (::geteuid() == 0)
             GTEST_SKIP() << "permissions do not hold for root";
         paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
         ASSERT_TRUE(QDir().mkpath(journalFolder()));
         ASSERT_EQ(::chmod(QFile::encodeName(journalFolder()).constData(), 0500), 0);
     },
     [](ReusedPaths &paths) {
         expectNewProjectRefused(paths, "read-only or cannot be written");
         ::chmod(QFile::encodeName(journalFolder()).constData(), 0700);
     },
     RunEnd::quit,
     [](ReusedPaths &paths) { EXPECT_TRUE(paths.model->projects().isEmpty()); }},
};

class JournalPathReuse : public ::testing::TestWithParam<PathReuseCase> {};

TEST_P(JournalPathReuse, EachRecordLandsOnItsOwnFileAtTheNextLaunch)
{
    ReusedPaths paths;
    const PathReuseCase &reuse = GetParam();
    reuse.prepare(paths);
    if (HasFatalFailure() || IsSkipped())
        return;
    if (reuse.act) {
        paths.launch();
        if (HasFatalFailure())
            return;
        if (reuse.end == RunEnd::killed)
            paths.holdSaves();
        reuse.act(paths);
        if (HasFatalFailure())
            return;
        paths.end(reuse.end);
    }
    paths.launch();
    if (HasFatalFailure())
        return;
    reuse.check(paths);
}

INSTANTIATE_TEST_SUITE_P(journal_path_reuse, JournalPathReuse, ::testing::ValuesIn(pathReuseCases),
                         [](const ::testing::TestParamInfo<PathReuseCase> &info) { return std::string(info.param.name); });

// ---- Records after a normal quit, and after a kill ---------------------------------
//
// Whatever the user does with names and folders, each file keeps its own
// record: after a quit as the application quits (which leaves no page to
// replay), and after a run that dies at any step, before or after the
// stores' delayed saves (only what was not saved is carried).

using Step = std::function<void(ReusedPaths &)>;

struct Sequence {
    const char *name;
    Step prepare;
    QList<Step> steps;
};

Step renameStep(const char *from, const char *to)
{
    return [=](ReusedPaths &paths) { paths.rename(paths.at(QString::fromUtf8(from)), QString::fromUtf8(to)); };
}

Step moveStep(const char *from, const char *project)
{
    return [=](ReusedPaths &paths) { paths.move(paths.at(QString::fromUtf8(from)), QString::fromUtf8(project)); };
}

Step captures(QList<std::pair<const char *, const char *>> files, QStringList projects = {})
{
    return [=](ReusedPaths &paths) {
        for (const QString &project : projects)
            paths.fixture.addProject(project);
        for (const auto &[relative, tag] : files)
            paths.add(QString::fromUtf8(relative), QString::fromUtf8(tag));
    };
}

const Sequence sequences[] = {
    {"SwapByRename",
     captures({{"a.png", "p"}, {"b.png", "q"}}),
     {renameStep("a.png", "x"), renameStep("b.png", "a"), renameStep("x.png", "b")}},
    {"CycleOfThreeByRename",
     captures({{"a.png", "p"}, {"b.png", "q"}, {"c.png", "r"}}),
     {renameStep("a.png", "x"), renameStep("c.png", "a"), renameStep("b.png", "c"), renameStep("x.png", "b")}},
    {"ChainByRename", captures({{"a.png", "p"}, {"c.png", "q"}}), {renameStep("a.png", "b"), renameStep("c.png", "a")}},
    {"SwapByMove",
     captures({{"Alpha/a.png", "p"}, {"Beta/a.png", "q"}}, {QStringLiteral("Gamma")}),
     {moveStep("Alpha/a.png", "Gamma"), moveStep("Beta/a.png", "Alpha"), moveStep("Gamma/a.png", "Beta")}},
    {"CycleOfThreeByMove",
     captures({{"Alpha/a.png", "p"}, {"Beta/a.png", "q"}, {"Gamma/a.png", "r"}}, {QStringLiteral("Delta")}),
     {moveStep("Alpha/a.png", "Delta"), moveStep("Gamma/a.png", "Alpha"), moveStep("Beta/a.png", "Gamma"),
      moveStep("Delta/a.png", "Beta")}},
    {"ChainByMove",
     captures({{"Alpha/a.png", "p"}, {"Beta/a.png", "q"}}, {QStringLiteral("Gamma")}),
     {moveStep("Alpha/a.png", "Gamma"), moveStep("Beta/a.png", "Alpha")}},
};

// The pages in the journal folder, of any library, and leftovers of page writes.
QStringList pagesLeft()
{
    return journalEntries();
}

TEST(records_after_a_normal_quit, SwapsCyclesAndChainsLeaveEachRecordOnItsFile)
{
    for (const Sequence &sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        ReusedPaths paths;
        sequence.prepare(paths);
        paths.launch();
        for (const Step &step : sequence.steps) {
            step(paths);
            if (HasFatalFailure())
                return;
        }
        paths.end(RunEnd::quit);
        EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
        paths.launch();
        paths.expectEachFileWithItsOwnRecord();
    }
}

// P is renamed (or moved) away from a.png; later in the run its record
// leaves it (its only tag removed, or another program moves the file), and
// a new file another program saves at a.png is tagged by the user.
TEST(records_after_a_normal_quit, ANewcomerAtALeftPathKeepsItsOwnRecord)
{
    const struct {
        const char *name;
        bool byMove;
        bool fileManagerMovesP;
    } cases[] = {{"RenamedThenUntagged", false, false},
                 {"RenamedThenMovedByTheFileManager", false, true},
                 {"MovedThenUntagged", true, false},
                 {"MovedThenMovedByTheFileManager", true, true}};
    for (const auto &newcomer : cases) {
        SCOPED_TRACE(newcomer.name);
        ReusedPaths paths;
        const QString a = paths.add(QStringLiteral("a.png"), QStringLiteral("p"), /*onlyTheTag=*/true);
        paths.fixture.addProject(QStringLiteral("Work"));
        paths.launch();
        QString p;
        if (newcomer.byMove) {
            paths.move(a, QStringLiteral("Work"));
            p = paths.at(QStringLiteral("Work/a.png"));
        } else {
            paths.rename(a, QStringLiteral("b"));
            p = paths.at(QStringLiteral("b.png"));
        }
        if (HasFatalFailure())
            return;
        if (newcomer.fileManagerMovesP) {
            // Its record stays behind at the path it left.
            paths.otherProgram([&] { ASSERT_TRUE(moveFile(p, paths.at(QStringLiteral("Elsewhere/p.png")))); });
            paths.own[FileIdentity::of(paths.at(QStringLiteral("Elsewhere/p.png")))->inode] = {};
        } else {
            paths.untag(p, QStringLiteral("p"));
        }
        paths.otherProgram([&] { paths.fixture.addCapture(QStringLiteral("a.png"), {}, QSize(7, 5)); });
        paths.tag(a, QStringLiteral("n"));
        paths.end(RunEnd::quit);
        EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
        paths.launch();
        EXPECT_EQ(paths.tagsOf(a), tags("n"));
        paths.expectEachFileWithItsOwnRecord();
    }
}

// The run dies after each step of a sequence, the stores having saved
// after an earlier step or not at all: the records saved stay where they
// are, and only the moves made since are carried.
TEST(replay_after_a_kill, OnlyTheMovesNotSavedAreCarried)
{
    const Sequence saveBetween{"SaveBetween",
                               captures({{"a.png", "p"}, {"b.png", "q"}}),
                               {renameStep("a.png", "x"), renameStep("b.png", "a"), renameStep("x.png", "z"),
                                renameStep("a.png", "y")}};
    for (const Sequence *sequence : {&saveBetween, &sequences[0], &sequences[3]}) {
        for (qsizetype killedAfter = 1; killedAfter <= sequence->steps.size(); ++killedAfter) {
            for (qsizetype savedAfter = 0; savedAfter < killedAfter; ++savedAfter) {
                SCOPED_TRACE(QStringLiteral("%1, saved after step %2, killed after step %3")
                                 .arg(QString::fromUtf8(sequence->name))
                                 .arg(savedAfter)
                                 .arg(killedAfter)
                                 .toStdString());
                ReusedPaths paths;
                sequence->prepare(paths);
                paths.launch();
                paths.holdSaves();
                for (qsizetype step = 1; step <= killedAfter; ++step) {
                    sequence->steps.at(step - 1)(paths);
                    if (step == savedAfter)
                        paths.letStoresSave();
                    if (HasFatalFailure())
                        return;
                }
                paths.end(RunEnd::killed);
                paths.launch();
                paths.expectEachFileWithItsOwnRecord();
                EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
            }
        }
    }
}

// P = a.png is tagged "p"; the file at its destination was tagged "old",
// then deleted by another program, and a rescan listed the library without
// it. P is renamed to b (or moved into Work) and the run dies before the
// stores save: P carries "p", as it did in the run.
TEST(replay_after_a_kill, AStaleRecordAtTheDestinationDoesNotKeepTheMovedRecordBack)
{
    for (const bool byMove : {false, true}) {
        SCOPED_TRACE(byMove ? "moved into Work" : "renamed to b");
        ReusedPaths paths;
        const QString a = paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
        const QString destination = paths.at(byMove ? QStringLiteral("Work/a.png") : QStringLiteral("b.png"));
        paths.add(byMove ? QStringLiteral("Work/a.png") : QStringLiteral("b.png"), QStringLiteral("old"));
        paths.launch();
        paths.holdSaves();
        paths.otherProgram([&] { ASSERT_TRUE(QFile::remove(destination)); });
        if (byMove)
            paths.move(a, QStringLiteral("Work"));
        else
            paths.rename(a, QStringLiteral("b"));
        if (HasFatalFailure())
            return;
        ASSERT_EQ(paths.tagsOf(destination), tags("p"));
        paths.end(RunEnd::killed);
        paths.launch();
        EXPECT_EQ(paths.tagsOf(destination), tags("p"));
        EXPECT_FALSE(paths.model->metadata().entries().contains(a));
        EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
    }
}

// ---- What a saved file holds is never carried again ---------------------------
//
// The records and the collections each go to their own file, and the pages
// go after both: a kill can land between any two of these writes, and a
// store may not be able to write at all. Whatever is on disk then, the next
// launch carries a record or a membership only where the saved file does
// not already hold its move: a swap or a cycle carried again would put
// every record on the other file.

// The files a kill leaves behind: the two stores' files and the journal's
// pages as they are at one instant.
struct DiskAtAKill {
    std::optional<QByteArray> records;
    std::optional<QByteArray> collections;
    QList<std::pair<QString, QByteArray>> pages;

    static std::optional<QByteArray> bytesOf(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    static DiskAtAKill now()
    {
        DiskAtAKill disk{bytesOf(MetadataStore::defaultFileURL()), bytesOf(CollectionStore::defaultFileURL()), {}};
        for (const QString &name : journalEntries())
            disk.pages.append({name, contentOf(QDir(journalFolder()).filePath(name))});
        return disk;
    }

    void restore() const
    {
        for (const auto &[path, bytes] :
             {std::pair{MetadataStore::defaultFileURL(), records}, {CollectionStore::defaultFileURL(), collections}}) {
            QFile::remove(path);
            if (bytes)
                writeFile(path, *bytes);
        }
        clearJournalFolder();
        for (const auto &[name, bytes] : pages)
            writeFile(QDir(journalFolder()).filePath(name), bytes);
    }
};

// A folder in a file's place while it lives: every write of the file
// fails, for root too (a read-only folder would not stop root). Then the
// file is as it was.
class UnwritableFile {
public:
    explicit UnwritableFile(QString path)
        : path_(std::move(path))
        , saved_(DiskAtAKill::bytesOf(path_))
    {
        QFile::remove(path_);
        EXPECT_TRUE(QDir().mkpath(QDir(path_).filePath(QStringLiteral("in-the-way"))));
    }
    ~UnwritableFile()
    {
        QDir(path_).removeRecursively();
        if (saved_)
            writeFile(path_, *saved_);
    }
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;

private:
    QString path_;
    std::optional<QByteArray> saved_;
};

enum class CommitKill {
    // The collections are saved, then the records' file is replaced and
    // the run is killed before its window hears of it.
    recordsJustReplaced,
    // A run is killed before saving; its relaunch replays its pages and is
    // killed right after the replay's save of the records.
    relaunchAfterReplaySave,
    // The collections file cannot be written; the user quits as usual.
    collectionsUnwritable,
    // The records are saved, the collections' save is still to come: killed.
    collectionsSavedLater,
};

// One collection per file with a record, each holding that file alone.
struct OwnCollections {
    QHash<QUuid, quint64> inodeOf;

    explicit OwnCollections(ReusedPaths &paths)
    {
        for (const Capture &capture : paths.model->captures()) {
            const quint64 inode = FileIdentity::of(capture.id)->inode;
            const QStringList tags = paths.own.value(inode);
            if (tags.isEmpty())
                continue;
            const QString name = QStringLiteral("Holds ") + tags.front();
            EXPECT_EQ(paths.model->createCollection(name, ContainerAppearance(), {capture.id}), std::nullopt);
            for (const CaptureCollection &collection : paths.model->collectionStore().collections()) {
                if (collection.name == name)
                    inodeOf.insert(collection.id, inode);
            }
        }
        paths.model->collectionStore().save();
    }

    void expectEachWithItsOwnFile(const ReusedPaths &paths) const
    {
        for (auto held = inodeOf.cbegin(); held != inodeOf.cend(); ++held) {
            const std::optional<CaptureCollection> collection =
                paths.model->collectionStore().collectionWithID(held.key());
            ASSERT_TRUE(collection);
            QList<quint64> inodes;
            for (const Capture &capture : paths.model->capturesInCollection(*collection))
                inodes.append(FileIdentity::of(capture.id)->inode);
            EXPECT_EQ(inodes, QList<quint64>{held.value()}) << collection->name.toStdString();
        }
    }
};

// P (a.png, whose record holds only its tag) is renamed to b and loses its
// tag; another program saves a new file at a.png, which the user tags.
const Sequence newcomerAtALeftPath{
    "NewcomerAtALeftPath",
    [](ReusedPaths &paths) { paths.add(QStringLiteral("a.png"), QStringLiteral("p"), /*onlyTheTag=*/true); },
    {renameStep("a.png", "b"),
     [](ReusedPaths &paths) { paths.untag(paths.at(QStringLiteral("b.png")), QStringLiteral("p")); },
     [](ReusedPaths &paths) {
         paths.otherProgram([&] { paths.fixture.addCapture(QStringLiteral("a.png"), {}, QSize(7, 5)); });
     },
     [](ReusedPaths &paths) { paths.tag(paths.at(QStringLiteral("a.png")), QStringLiteral("n")); }}};

using CommitCase = std::tuple<const Sequence *, CommitKill>;

void PrintTo(const Sequence *sequence, std::ostream *out)
{
    *out << sequence->name;
}

void PrintTo(CommitKill moment, std::ostream *out)
{
    static const char *const moments[] = {"RecordsJustReplaced", "RelaunchAfterReplaySave", "CollectionsUnwritable",
                                          "CollectionsSavedLater"};
    *out << moments[int(moment)];
}

class a_saved_record_is_never_carried_again : public ::testing::TestWithParam<CommitCase> {
protected:
    void runSteps(ReusedPaths &paths, const Sequence &sequence)
    {
        for (const Step &step : sequence.steps) {
            step(paths);
            if (HasFatalFailure())
                return;
        }
    }

    // The run ends, and the files are as they were at `disk`.
    static void kill(ReusedPaths &paths, const DiskAtAKill &disk)
    {
        paths.model.reset();
        disk.restore();
    }
};

TEST_P(a_saved_record_is_never_carried_again, EveryRecordAndMembershipStaysOnItsOwnFile)
{
    const auto [sequence, moment] = GetParam();
    ReusedPaths paths;
    sequence->prepare(paths);
    paths.launch();
    const OwnCollections held(paths);
    if (HasFatalFailure())
        return;

    switch (moment) {
    case CommitKill::recordsJustReplaced: {
        paths.holdSaves();
        runSteps(paths, *sequence);
        if (HasFatalFailure())
            return;
        paths.model->collectionStore().save();
        {
            // The records' file is replaced; the window has not heard of it.
            const QSignalBlocker unheard(&paths.model->metadata());
            paths.model->metadata().save();
        }
        kill(paths, DiskAtAKill::now());
        break;
    }
    case CommitKill::relaunchAfterReplaySave: {
        // Nothing of the run is saved: its moves are replayed, its other
        // edits are lost with it.
        const QHash<quint64, QStringList> saved = paths.own;
        paths.holdSaves();
        runSteps(paths, *sequence);
        if (HasFatalFailure())
            return;
        kill(paths, DiskAtAKill::now());
        paths.own = saved;
        paths.model = paths.fixture.makeModel();
        std::optional<DiskAtAKill> afterReplay;
        QObject::connect(&paths.model->metadata(), &MetadataStore::saved, paths.model.get(), [&] {
            if (!afterReplay)
                afterReplay = DiskAtAKill::now();
        });
        paths.model->launch();
        ASSERT_TRUE(waitUntil(
            [&] { return paths.model->lastScanDate() && !paths.model->isScanning() && !paths.model->isSyncingDesktop(); },
            20000));
        ASSERT_TRUE(afterReplay) << "the relaunch saved no records";
        kill(paths, *afterReplay);
        break;
    }
    case CommitKill::collectionsUnwritable: {
        const UnwritableFile unwritable(CollectionStore::defaultFileURL());
        runSteps(paths, *sequence);
        paths.end(RunEnd::quit);
        break;
    }
    case CommitKill::collectionsSavedLater: {
        paths.holdSaves();
        runSteps(paths, *sequence);
        if (HasFatalFailure())
            return;
        paths.model->metadata().save();
        kill(paths, DiskAtAKill::now());
        break;
    }
    }
    if (HasFatalFailure())
        return;

    paths.launch();
    paths.expectEachFileWithItsOwnRecord();
    held.expectEachWithItsOwnFile(paths);
    EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
}

std::string commitCaseName(const ::testing::TestParamInfo<CommitCase> &info)
{
    return ::testing::PrintToString(std::get<0>(info.param)) + "_" + ::testing::PrintToString(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    commit_point, a_saved_record_is_never_carried_again,
    ::testing::Combine(::testing::Values(&sequences[0], &sequences[1], &sequences[2], &sequences[3],
                                         &newcomerAtALeftPath),
                       ::testing::Values(CommitKill::recordsJustReplaced, CommitKill::relaunchAfterReplaySave,
                                         CommitKill::collectionsUnwritable, CommitKill::collectionsSavedLater)),
    commitCaseName);

// ---- A page goes only once the store files it protects name it ------------------
//
// A page protects the moves a store has not written yet: it goes once the
// file of every store that needs it names it, and a store forgets a name
// only once its page is gone. Whatever refuses a write or a removal, the
// next launch replays a page against exactly the files that lack its
// moves, and the journal does not grow while one store cannot save.

// The journal's folder refuses to remove the pages of a swap (each page is
// a folder of its name, which root cannot unlink either): the stores go on
// naming them, so that the next launch, the pages mended, does not carry
// the records again; each refusal is logged once.
TEST(pages_and_store_files, a_page_that_cannot_be_removed_keeps_its_name)
{
    ReusedPaths paths;
    sequences[0].prepare(paths);
    paths.launch();
    paths.holdSaves();
    for (const Step &step : sequences[0].steps) {
        step(paths);
        if (HasFatalFailure())
            return;
    }
    QList<std::pair<QString, QByteArray>> pages;
    for (const QString &name : journalEntries()) {
        const QString path = QDir(journalFolder()).filePath(name);
        pages.append({name, contentOf(path)});
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(QDir(path).filePath(QStringLiteral("in-the-way"))));
    }
    ASSERT_EQ(pages.size(), 3);
    {
        const LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Metadata"));
        paths.letStoresSave();
        paths.end(RunEnd::quit);
        for (const auto &[name, bytes] : std::as_const(pages))
            EXPECT_EQ(log.messages().filter(name).size(), 1) << name.toStdString();
    }
    for (const auto &[name, bytes] : std::as_const(pages)) {
        const QString path = QDir(journalFolder()).filePath(name);
        ASSERT_TRUE(QDir(path).removeRecursively());
        writeFile(path, bytes);
    }

    paths.launch();
    paths.expectEachFileWithItsOwnRecord();
    EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
}

// The records file cannot be written; a capture is renamed, another
// library folder is opened and then this one again, in the same run. The
// records in memory hold the rename, the file does not: the page stays,
// and once the file is mended the next launch carries the record.
TEST(pages_and_store_files, a_folder_opened_again_replays_what_its_files_lack)
{
    ReusedPaths paths;
    const QString a = paths.add(QStringLiteral("a.png"), QStringLiteral("p"));
    const QString other = Capture::standardizedPath(paths.fixture.makeFolder(QStringLiteral("OtherLibrary")));
    paths.fixture.addCaptureIn(other, QStringLiteral("o.png"));
    paths.launch();
    paths.holdSaves();
    {
        const UnwritableFile records(MetadataStore::defaultFileURL());
        paths.rename(a, QStringLiteral("b"));
        paths.open(other);
        paths.open(paths.root);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("b.png"))), tags("p"));
        EXPECT_EQ(pagesLeft().size(), 1);
        paths.end(RunEnd::quit);
    }

    paths.launch();
    EXPECT_EQ(paths.tagsOf(paths.at(QStringLiteral("b.png"))), tags("p"));
    EXPECT_FALSE(paths.model->metadata().entries().contains(a));
    EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
}

// The collections file cannot be written, in a run with several renames
// and over the launches after it (each with a rename): a rename's page
// goes once the records file names it, since members follow a renamed
// file by its identity. Neither the journal nor the names in the records
// file grow, and every record and membership stays on its own file.
TEST(pages_and_store_files, the_journal_stays_bounded_while_a_store_cannot_save)
{
    ReusedPaths paths;
    captures({{"a.png", "p"}, {"b.png", "q"}})(paths);
    paths.launch();
    const OwnCollections held(paths);
    if (HasFatalFailure())
        return;
    const auto renames = [&](std::initializer_list<std::pair<const char *, const char *>> steps) {
        for (const auto &[from, to] : steps) {
            paths.renameSayingWhatFails(paths.at(QString::fromUtf8(from)), QString::fromUtf8(to));
            ASSERT_TRUE(waitUntil([] { return pagesLeft().isEmpty(); }))
                << from << ": " << pagesLeft().join(u' ').toStdString();
        }
        paths.end(RunEnd::quit);
        EXPECT_EQ(pagesLeft().join(u' ').toStdString(), "");
        // A name goes from the file at the save after its page went: the
        // quit, with nothing else to write, may leave the last one.
        MetadataStore written(MetadataStore::defaultFileURL());
        written.load();
        EXPECT_LE(written.includedJournalPages().names().size(), 1)
            << written.includedJournalPages().names().join(u' ').toStdString();
    };
    {
        const UnwritableFile collections(CollectionStore::defaultFileURL());
        renames({{"a.png", "x"}, {"b.png", "a"}, {"x.png", "b"}});
    }
    for (const auto &[from, to] : {std::pair{"b.png", "c"}, {"a.png", "b"}, {"c.png", "a"}}) {
        SCOPED_TRACE(from);
        std::optional<UnwritableFile> collections;
        paths.launch([&] { collections.emplace(CollectionStore::defaultFileURL()); });
        renames({{from, to}});
        if (HasFatalFailure())
            return;
    }

    paths.launch();
    paths.expectEachFileWithItsOwnRecord();
    held.expectEachWithItsOwnFile(paths);
}

} // namespace
} // namespace glimora
