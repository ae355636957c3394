/*
 * Checks that DuplicateFinder groups captures with equal content, orders the groups and their
 * members, and reads as few files as it can. The fixture's store hashes through a function that
 * counts reads, records paths and can block in hook_, so tests watch the reading from outside.
 * finder_ uses that store, and digests cached by one check serve the next check in the same test.
 * The tests for cancelling and for several readers build finders of their own with a given number
 * of readers on the same store.
 */
#include "services/duplicate_finder.h"

#include "services/file_hash_store.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace glimora {
namespace {

class DuplicateFinderTest : public ::testing::Test {
protected:
    DuplicateFinderTest()
        : store_(std::make_shared<FileHashStore>(dir_.filePath("hash-cache.json"), [this](const QString &path) {
            ++reads_;
            {
                // Files are read on several threads at once.
                const QMutexLocker lock(&readPathsMutex_);
                readPaths_.append(path);
            }
            // Runs on the reading thread after the read was counted and before the file is opened,
            // so a reader held here already shows in reads_. The hook itself is not guarded by the
            // mutex: set or clear it only while no check is running.
            if (hook_)
                hook_(path);
            return hashFile(path);
        }))
        , finder_(store_)
    {
    }

    // A capture of a new file with `content`, created `created` seconds after
    // the reference date.
    Capture capture(const QString &name, const QByteArray &content, double created = 0)
    {
        // The file is real, but the dates are made up and not taken from disk. The cache goes by
        // the size and modification time in the capture, so a test can play a touched file by
        // changing the field alone.
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        Capture capture;
        capture.id = path;
        capture.filename = name;
        capture.fileSize = content.size();
        capture.createdAt = Date::fromReferenceSeconds(created);
        capture.modifiedAt = Date::fromReferenceSeconds(7e8);
        return capture;
    }

    QList<DuplicateGroup> find(const QList<Capture> &captures) { return finder_.findDuplicates(captures).result(); }

    static QStringList names(const DuplicateGroup &group)
    {
        QStringList names;
        for (const Capture &capture : group.captures)
            names.append(capture.filename);
        return names;
    }

    // The order of these members matters. The store is built from dir_ and its function uses the
    // counter, the mutex, the path list and the hook, so all of them must be created before store_
    // and destroyed after it, and finder_ comes last because it takes the store.
    QTemporaryDir dir_;
    std::atomic<int> reads_ = 0;
    QMutex readPathsMutex_;
    QStringList readPaths_;
    std::function<void(const QString &)> hook_;
    std::shared_ptr<FileHashStore> store_;
    DuplicateFinder finder_;
};

TEST_F(DuplicateFinderTest, NothingToCompareReadsNoFile)
{
    EXPECT_TRUE(find({}).isEmpty());
    EXPECT_TRUE(find({capture("a.png", "1"), capture("b.png", "22"), capture("c.png", "333")}).isEmpty());
    // The three empty files share the size 0, yet they are neither read nor grouped.
    EXPECT_TRUE(find({capture("e1.png", ""), capture("e2.png", ""), capture("e3.png", "")}).isEmpty());
    EXPECT_EQ(reads_, 0);
}

TEST_F(DuplicateFinderTest, GroupsFreeingMoreComeFirstAndMembersOldestFirst)
{
    const QByteArray thousand(1000, 'k');
    const QByteArray fourHundred(400, 'f');
    // lonely.png has the size of the two "k" files but other content, so it takes its digest to
    // keep it out of their group. The input is in no useful order, which leaves the sorting to the
    // finder.
    const QList<Capture> captures{
        capture("f-new.png", fourHundred, 300), capture("k-new.png", thousand, 50),
        capture("f-old.png", fourHundred, 100), capture("lonely.png", QByteArray(1000, 'x'), 0),
        capture("k-old.png", thousand, 10),     capture("f-mid.png", fourHundred, 200),
    };
    const QList<DuplicateGroup> groups = find(captures);
    ASSERT_EQ(groups.size(), 2);
    // 1 × 1000 bytes freed beats 2 × 400.
    EXPECT_EQ(groups[0].hash, sha256Hex(thousand));
    EXPECT_EQ(names(groups[0]), (QStringList{"k-old.png", "k-new.png"}));
    EXPECT_EQ(groups[1].hash, sha256Hex(fourHundred));
    EXPECT_EQ(names(groups[1]), (QStringList{"f-old.png", "f-mid.png", "f-new.png"}));
    EXPECT_EQ(groups[1].id(), groups[1].hash);
    // The model keeps the groups for the session: no room beyond the members.
    for (const DuplicateGroup &group : groups)
        EXPECT_EQ(group.captures.capacity(), group.captures.size()) << group.hash.toStdString();
}

TEST_F(DuplicateFinderTest, EqualSavingsAreOrderedByDigestAndEqualDatesKeepInputOrder)
{
    // Two pairs of 100-byte files: the same bytes freed.
    const QByteArray one(100, '1');
    const QByteArray two(100, '2');
    const QList<DuplicateGroup> groups = find({capture("1a.png", one), capture("2a.png", two), capture("1b.png", one),
                                               capture("2b.png", two)});
    ASSERT_EQ(groups.size(), 2);
    EXPECT_LT(groups[0].hash, groups[1].hash);
    // Which pair comes first depends on the digests, so either is accepted in either place. Within
    // a pair "a" must stay before "b", as in the input, because all four have the same creation
    // date.
    for (const DuplicateGroup &group : groups) {
        const QStringList members = names(group);
        EXPECT_TRUE(members == (QStringList{"1a.png", "1b.png"}) || members == (QStringList{"2a.png", "2b.png"}))
            << members.join(',').toStdString();
    }
}

TEST_F(DuplicateFinderTest, EmbeddedCaptureTimeOrdersBeforeCreationDates)
{
    const QByteArray bytes(64, 'e');
    // By file dates alone created.png (1000) would come before embedded.png (5000). The embedded
    // time of 500 turns that order round.
    const Capture created = capture("created.png", bytes, 1000);
    Capture embedded = capture("embedded.png", bytes, 5000);
    // Taken before the other file was created, whatever its own file dates.
    embedded.embedded = EmbeddedCaptureMetadata{};
    embedded.embedded.edit().capturedAt = Date::fromReferenceSeconds(500);
    const QList<DuplicateGroup> groups = find({created, embedded});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(names(groups[0]), (QStringList{"embedded.png", "created.png"}));
}

TEST_F(DuplicateFinderTest, DifferentContentGivesNoGroupButIsCached)
{
    const Capture a = capture("a.png", "aaaa");
    const Capture b = capture("b.png", "bbbb");
    EXPECT_TRUE(find({a, b}).isEmpty());
    // Both files are 4 bytes long, so the sizes cannot tell them apart and both must be read. The
    // digests are kept although they led to no group, and count as unsaved changes.
    EXPECT_EQ(reads_, 2);
    EXPECT_EQ(store_->entries().result().size(), 2);
    EXPECT_TRUE(store_->isDirty().result());
}

TEST_F(DuplicateFinderTest, RecheckReadsNothingAndATouchedFileAloneIsReRead)
{
    const QByteArray bytes(500, 'r');
    const QList<Capture> captures{capture("a.png", bytes), capture("b.png", bytes), capture("c.png", bytes)};
    ASSERT_EQ(find(captures).size(), 1);
    EXPECT_EQ(reads_, 3);

    EXPECT_EQ(find(captures), find(captures));
    EXPECT_EQ(reads_, 3);

    // A rescan reports a new modification time for one file.
    QList<Capture> rescanned = captures;
    rescanned[1].modifiedAt = rescanned[1].modifiedAt.addingSeconds(2);
    // No check is running here, so the list can be cleared without the mutex. reads_ is left
    // alone; the paths show which file was read.
    readPaths_.clear();
    const QList<DuplicateGroup> groups = find(rescanned);
    EXPECT_EQ(readPaths_, QStringList{captures[1].url().toLocalFile()});
    ASSERT_EQ(groups.size(), 1);
    // Compares whole captures, so the group must hold those passed to this check, with the new
    // modification time, not the ones of an earlier check.
    EXPECT_EQ(groups[0].captures, rescanned);
}

TEST_F(DuplicateFinderTest, AFileListedTwiceIsNotItsOwnDuplicate)
{
    // The Desktop folder set to the library folder lists one file in both
    // lists: as a library capture and as a Desktop screenshot.
    const Capture listed = capture("shot.png", "same bytes", 10);
    // Same id and therefore the same path; just the source differs. Two entries of one size are
    // not enough for a read when both name one file.
    Capture onDesktop = listed;
    onDesktop.source = CaptureSource::desktop;
    EXPECT_TRUE(find({listed, onDesktop}).isEmpty());
    EXPECT_EQ(reads_, 0) << "no other file shares its size";

    // A real copy still groups with it, once.
    const Capture copy = capture("copy.png", "same bytes", 20);
    const QList<DuplicateGroup> groups = find({listed, onDesktop, copy});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(names(groups[0]), (QStringList{"shot.png", "copy.png"}));
    EXPECT_EQ(groups[0].captures[0].source, CaptureSource::glimoraFolder) << "the first listing stands";
}

TEST_F(DuplicateFinderTest, DeletedFileIsLeftOut)
{
    const QByteArray bytes(300, 'd');
    const Capture kept = capture("kept.png", bytes);
    const Capture deleted = capture("deleted.png", bytes);
    // The capture still carries its size, so the file is picked for hashing and fails only then.
    // The failure drops this one file and not the whole check, and leaves no entry in the store.
    QFile::remove(deleted.id);
    EXPECT_TRUE(find({kept, deleted}).isEmpty());
    EXPECT_EQ(store_->entries().result().keys(), QList<QString>{kept.id});

    // With a third copy the remaining two still form a group.
    const Capture third = capture("third.png", bytes);
    const QList<DuplicateGroup> groups = find({kept, deleted, third});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(names(groups[0]), (QStringList{"kept.png", "third.png"}));
}

// One reader stops before the next file; several finish the files they are
// reading and start no other. Either way the digests made stay cached.
TEST_F(DuplicateFinderTest, CancellingStartsNoFurtherFileAndKeepsDigestsMade)
{
    for (const int readers : {1, 3}) {
        SCOPED_TRACE(readers);
        // Both rounds use one store. Content that differs by round ('d' for one reader, 'f' for
        // three) and names starting with the number of readers keep their files and cache entries
        // apart.
        const QByteArray bytes(200, char('c' + readers));
        QList<Capture> captures;
        for (int i = 0; i < 8; ++i)
            captures.append(capture(QStringLiteral("%1-%2.png").arg(readers).arg(i), bytes));
        reads_ = 0;
        readPaths_.clear();

        QSemaphore started;
        QSemaphore proceed;
        // Each reader reports that it has begun a file and then waits, so the check can be
        // cancelled at a known point.
        hook_ = [&](const QString &) {
            started.release();
            proceed.acquire();
        };
        DuplicateFinder finder(store_, readers);
        QFuture<QList<DuplicateGroup>> check = finder.findDuplicates(captures);
        // Returns when as many files are being read as there are readers; with fewer readers at
        // work the test would wait here.
        started.acquire(readers); // every reader is reading a file
        check.cancel();
        // Enough permits for all eight files. A reader that went on to a further file would not
        // hang but raise reads_ above the number of readers, which the check below reports.
        proceed.release(int(captures.size()));
        check.waitForFinished();
        // The hook refers to semaphores local to this round, so it is removed before they go away.
        hook_ = nullptr;

        EXPECT_TRUE(check.isCanceled());
        EXPECT_EQ(check.resultCount(), 0);
        EXPECT_EQ(reads_, readers);
        QStringList cached;
        for (const QString &path : store_->entries().result().keys()) {
            if (QFileInfo(path).fileName().startsWith(QStringLiteral("%1-").arg(readers)))
                cached.append(path);
        }
        QStringList read = readPaths_;
        // Threads record their paths in no fixed order, so both lists are sorted before they are
        // compared.
        cached.sort();
        read.sort();
        EXPECT_EQ(cached, read);
    }
}

// Many same-size files read by several readers give the groups one reader
// gives, each file read once.
TEST_F(DuplicateFinderTest, SeveralReadersGiveTheGroupsOfOne)
{
    QList<Capture> captures;
    // All files have 64 bytes, so none can be skipped by size. The 40 files share 7 contents: five
    // groups of 6 and two of 5. Dates fall as i rises, so members must come out in reverse input
    // order. Groups of equal size tie on the bytes freed and are ordered by digest, which makes
    // the comparison with a single reader exact.
    for (int i = 0; i < 40; ++i)
        captures.append(capture(QStringLiteral("f%1.png").arg(i), QByteArray(64, char('a' + i % 7)), double(40 - i)));
    const QList<DuplicateGroup> parallel = DuplicateFinder(store_, 6).findDuplicates(captures).result();
    EXPECT_EQ(reads_, 40);
    QStringList read = readPaths_;
    read.removeDuplicates();
    EXPECT_EQ(read.size(), 40);

    // A store with no file and no entries, so the single reader does all its hashing anew. It does
    // not use the fixture's counting function.
    auto fresh = std::make_shared<FileHashStore>(std::nullopt);
    const QList<DuplicateGroup> serial = DuplicateFinder(fresh, 1).findDuplicates(captures).result();
    EXPECT_EQ(parallel, serial);
    EXPECT_EQ(parallel.size(), 7);
    EXPECT_EQ(store_->entries().result(), fresh->entries().result());
}

} // namespace
} // namespace glimora
