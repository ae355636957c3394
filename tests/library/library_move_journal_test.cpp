#include "library/library_view_model.h"
#include "services/file_move_journal.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <csignal>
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
// project deletion keeping its captures does too; the notes stay until the
// next launch, which finds nothing left to carry.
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

    EXPECT_EQ(notedBeforeMoving, (QList<QStringList>{{loose}, {loose, inBeta}}));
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

    std::optional<FullDisk> full;
    if (!GetParam().journalWritable)
        full.emplace();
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
        EXPECT_EQ(model.createProject(QStringLiteral("Fresh"), ContainerAppearance(), listed), std::nullopt);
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
        ASSERT_TRUE(waitUntil([&] { return model.errorMessage().has_value(); }, 20000));
        full.reset();
        library.waitForFileWork();
        EXPECT_TRUE(model.errorMessage()->contains(QStringLiteral("could not note which files it is about to move")))
            << model.errorMessage()->toStdString();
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

} // namespace
} // namespace glimora
