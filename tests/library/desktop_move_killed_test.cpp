// A move of a Desktop screenshot into a project, from a Desktop on another
// file system, killed part way: the move copies the file beside its
// destination under a hidden name, renames the copy into place and then
// removes the original. The next launch finishes or undoes what the kill
// left, from the move's journal note: the file is in one place, with its
// record and its collection membership, and nothing is removed that is not
// proven the application's own copy of a file still in place.

#include "library/library_view_model.h"
#include "platform/file_identity.h"
#include "services/collection_store.h"
#include "services/file_move_journal.h"
#include "services/folder_access_service.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/stored_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace glimora {
namespace {

using namespace test;

const QString screenshot = QStringLiteral("Screenshot from 2024-05-01 10-22-33.png");
const QString hiddenCopy = QStringLiteral(".glimora-move-0123456789abcdef");

// `bytes` at `path` with the modification time of `like`, as the move's
// copy keeps it.
void writeCopy(const QString &path, const QByteArray &bytes, const QString &like)
{
    ASSERT_TRUE(writeFileBytes(path, bytes));
    struct stat original {};
    ASSERT_EQ(::stat(QFile::encodeName(like).constData(), &original), 0);
    const struct timespec times[2] = {original.st_atim, original.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A library with the project "Work", and a Desktop on another file system
// (a tmpfs) holding one screenshot with a record and a collection
// membership. Its move into "Work" was noted, and then the run was killed.
class KilledDesktopMove {
public:
    KilledDesktopMove()
    {
        clearStoredState();
        root = Capture::standardizedPath(fixture.libraryPath());
        work = Capture::standardizedPath(fixture.addProject(QStringLiteral("Work")));
        const std::optional<FileIdentity> there = FileIdentity::of(desktopDir.path());
        if (!desktopDir.isValid() || !there || there->device == FileIdentity::of(root)->device)
            return;
        desktop = Capture::standardizedPath(desktopDir.path());
        original = Capture::standardizedPath(fixture.addCaptureIn(desktop, screenshot));
        bytes = fileBytes(original);
        fixture.storeCompletedSetup();
        FolderAccessService::desktop(fixture.defaults()).saveBookmark(desktop);

        CaptureMetadata record;
        record.tags = {QStringLiteral("p")};
        MetadataStore records(MetadataStore::defaultFileURL());
        records.setEntries({{original, record}});
        records.save();

        const std::optional<FileIdentity> identity = FileIdentity::of(original);
        Capture listed;
        listed.id = original;
        listed.fileID = identity->inode;
        listed.fileSize = identity->size;
        listed.createdAt = identity->createdAt;
        CollectionStore collections(CollectionStore::defaultFileURL());
        collectionID = collections.createCollection(QStringLiteral("Trips"), {}).id;
        collections.addCaptures({listed}, collectionID);
        collections.save();

        Capture noted;
        noted.id = original;
        FileMoveJournal(FileMoveJournal::defaultFolder()).record({noted}, root, {work});
    }

    ~KilledDesktopMove()
    {
        model.reset();
        clearStoredState();
    }

    bool hasOtherFileSystem() const { return !desktop.isEmpty(); }
    QString inWork(const QString &name) const { return QDir(work).filePath(name); }

    void launch()
    {
        model = fixture.makeModel();
        model->launch();
        ASSERT_TRUE(waitUntil(
            [&] {
                return model->lastScanDate() && !model->isScanning() && model->desktopLastScanDate()
                       && !model->isSyncingDesktop();
            },
            20000));
    }

    // Where the record and the membership are after the launch.
    QStringList tagsOf(const QString &id) const { return model->metadata().metadataFor(id).tags; }
    bool isMember(const QString &id) const
    {
        const auto collection = model->collectionStore().collectionWithID(collectionID);
        if (!collection)
            return false;
        const QList<Capture> members = model->capturesInCollection(*collection);
        return std::any_of(members.cbegin(), members.cend(), [&](const Capture &capture) { return capture.id == id; });
    }

    LibraryFixture fixture;
    QTemporaryDir desktopDir{QStringLiteral("/dev/shm/glimora-desktop-XXXXXX")};
    QString root;
    QString work;
    QString desktop;
    QString original;
    QByteArray bytes;
    QUuid collectionID;
    std::unique_ptr<LibraryViewModel> model;
};

struct KillPoint {
    const char *name;
    std::function<void(KilledDesktopMove &)> leave; // what the kill left
    // Where the file, its record and its membership are after the launch.
    enum class Outcome { undone, completed } outcome;
};

// Wherever the kill fell, the next launch leaves the screenshot in one
// place, with its record and membership, and no hidden copy behind.
TEST(desktop_move_killed, TheNextLaunchFinishesOrUndoesTheMove)
{
    const KillPoint points[] = {
        {"while the copy was made, before a byte",
         [](KilledDesktopMove &move) { ASSERT_TRUE(writeFileBytes(move.inWork(hiddenCopy), {})); }, KillPoint::Outcome::undone},
        {"while the copy was made, part way",
         [](KilledDesktopMove &move) { ASSERT_TRUE(writeFileBytes(move.inWork(hiddenCopy), move.bytes.left(move.bytes.size() / 2))); },
         KillPoint::Outcome::undone},
        {"once the copy was whole, before it was renamed into place",
         [](KilledDesktopMove &move) { writeCopy(move.inWork(hiddenCopy), move.bytes, move.original); },
         KillPoint::Outcome::undone},
        {"once the copy was in place, before the original was removed",
         [](KilledDesktopMove &move) { writeCopy(move.inWork(screenshot), move.bytes, move.original); },
         KillPoint::Outcome::completed},
        {"once the original was removed, before the stores were saved",
         [](KilledDesktopMove &move) {
             writeCopy(move.inWork(screenshot), move.bytes, move.original);
             ASSERT_TRUE(QFile::remove(move.original));
         },
         KillPoint::Outcome::completed},
    };
    for (const KillPoint &point : points) {
        SCOPED_TRACE(point.name);
        KilledDesktopMove move;
        if (!move.hasOtherFileSystem())
            GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";
        point.leave(move);
        move.launch();

        EXPECT_FALSE(QFileInfo::exists(move.inWork(hiddenCopy)));
        const bool completed = point.outcome == KillPoint::Outcome::completed;
        const QString stays = completed ? move.inWork(screenshot) : move.original;
        const QString gone = completed ? move.original : move.inWork(screenshot);
        EXPECT_EQ(fileBytes(stays), move.bytes);
        EXPECT_FALSE(QFileInfo::exists(gone));
        EXPECT_EQ(move.tagsOf(stays), QStringList{QStringLiteral("p")});
        EXPECT_TRUE(move.isMember(stays));
        EXPECT_FALSE(move.model->metadata().entries().contains(gone));
        EXPECT_TRUE(move.model->presentCaptures(QStringList{gone}).isEmpty());
    }
}

// What the launch cannot prove to be its own copy of a file still in place
// stays, and so does the original beside a copy that is not equal to it.
TEST(desktop_move_killed, NothingUnprovenIsRemoved)
{
    struct Left {
        const char *name;
        QString path; // in "Work", or the library folder when it starts with "/"
        std::function<void(KilledDesktopMove &, const QString &)> make;
    };
    const auto differentBytes = [](KilledDesktopMove &move, const QString &path) {
        QByteArray other = move.bytes;
        other[other.size() - 1] = char(other.at(other.size() - 1) ^ 0x5a);
        writeCopy(path, other, move.original);
    };
    const auto sameBytes = [](KilledDesktopMove &move, const QString &path) { writeCopy(path, move.bytes, move.original); };
    const Left cases[] = {
        {"a hidden copy whose bytes differ", hiddenCopy, differentBytes},
        {"a hidden copy longer than the original", hiddenCopy,
         [](KilledDesktopMove &move, const QString &path) { ASSERT_TRUE(writeFileBytes(path, move.bytes + "more")); }},
        {"a name one digit short", QStringLiteral(".glimora-move-0123456789abcde"), sameBytes},
        {"a name in capitals", QStringLiteral(".glimora-move-0123456789ABCDEF"), sameBytes},
        {"a hidden copy in a folder no move went to", QStringLiteral("/") + hiddenCopy, sameBytes},
        {"a link named as a hidden copy", hiddenCopy,
         [](KilledDesktopMove &move, const QString &path) { ASSERT_TRUE(QFile::link(move.original, path)); }},
        {"a copy in place whose bytes differ", screenshot, differentBytes},
    };
    for (const Left &left : cases) {
        SCOPED_TRACE(left.name);
        KilledDesktopMove move;
        if (!move.hasOtherFileSystem())
            GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";
        const QString path =
            left.path.startsWith(QLatin1Char('/')) ? move.root + left.path : move.inWork(left.path);
        left.make(move, path);
        const QByteArray before = fileBytes(path);
        move.launch();

        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(fileBytes(move.original), move.bytes);
        EXPECT_EQ(move.tagsOf(move.original), QStringList{QStringLiteral("p")});
        EXPECT_TRUE(move.isMember(move.original));
    }
}

// A project folder replaced by a link to a folder outside the library is
// not entered: a hidden copy there stays.
TEST(desktop_move_killed, AFolderReachedThroughALinkIsLeftAlone)
{
    KilledDesktopMove move;
    if (!move.hasOtherFileSystem())
        GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";
    const QString outside = move.fixture.makeFolder(QStringLiteral("Outside"));
    ASSERT_TRUE(QDir(move.work).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, move.work));
    ASSERT_TRUE(writeFileBytes(QDir(outside).filePath(hiddenCopy), {}));
    move.launch();

    EXPECT_TRUE(QFileInfo::exists(QDir(outside).filePath(hiddenCopy)));
    EXPECT_EQ(move.tagsOf(move.original), QStringList{QStringLiteral("p")});
}

} // namespace
} // namespace glimora
