/*
 * Checks that AtomicFile::write either replaces a file completely or leaves its previous content
 * in place, with no temporary file of its own left beside it. Two tests provoke real write
 * failures on a small tmpfs that is filled up after the first version has been stored. The other
 * two use an ordinary temporary directory, for a producer that gives up and for the leftovers of
 * an interrupted write. Each test judges the result from outside, by reading the file and listing
 * its folder.
 */
#include "foundation/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>

using namespace glimora;

namespace {

QByteArray contents(const QString &path)
{
    // A file that cannot be opened yields a marker text, so a missing file is never mistaken for
    // an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString &folder)
{
    // Hidden files are listed too, since a leftover temporary file with a leading dot would
    // otherwise go unnoticed. Sorting by name lets the tests compare against a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A real file system of 64 KiB that the test fills up; mounting needs root
// (or the capability), so the test is skipped where it is refused.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        mountPoint_ = dir_.filePath(QStringLiteral("small"));
        ASSERT_TRUE(QDir().mkpath(mountPoint_));
        // A refused mount skips the test instead of failing it. GoogleTest then leaves out the
        // test body but still calls TearDown().
        if (::mount("tmpfs", QFile::encodeName(mountPoint_).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here";
        mounted_ = true;
    }
    void TearDown() override
    {
        // After a skipped or failed SetUp() there is nothing to unmount. The detach has to come
        // before dir_ is destroyed, because that removes the directory holding the mount point.
        if (mounted_)
            ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }

    // Writes filler until the file system refuses more.
    void fill() const
    {
        QFile filler(QDir(mountPoint_).filePath(QStringLiteral("filler")));
        // Without a buffer, write() reports what the file system really took, so the loop below
        // ends at the first short or failed write.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    QTemporaryDir dir_;
    QString mountPoint_;
    bool mounted_ = false;
};

} // namespace

// Smaller than Qt's write buffer, so the failure shows only when the data
// is flushed: the old file must stay, with no temporary file beside it.
TEST_F(FullDiskTest, AFullDiskKeepsTheOldFileAndReportsTheFailure)
{
    const QString store = QDir(mountPoint_).filePath(QStringLiteral("collections.json"));
    // Stored while there is still room, so that the failing write has an old file to preserve.
    ASSERT_TRUE(AtomicFile::write(store, "{\"version\":1}"));
    fill();

    QString error;
    EXPECT_FALSE(AtomicFile::write(store, QByteArray(8 * 1024, 'x'), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(store), QByteArray("{\"version\":1}"));
    EXPECT_EQ(entries(mountPoint_), (QStringList{QStringLiteral("collections.json"), QStringLiteral("filler")}));

    // Once there is room again the write goes through.
    ASSERT_TRUE(QFile::remove(QDir(mountPoint_).filePath(QStringLiteral("filler"))));
    EXPECT_TRUE(AtomicFile::write(store, QByteArray(8 * 1024, 'x'), &error)) << error.toStdString();
    EXPECT_EQ(contents(store), QByteArray(8 * 1024, 'x'));
}

// Content made piece by piece: once a piece fails, the producer hears it
// and every later piece is refused, and the old file stays.
TEST_F(FullDiskTest, APieceThatDoesNotFitStopsTheContentAndKeepsTheOldFile)
{
    const QString store = QDir(mountPoint_).filePath(QStringLiteral("library-metadata.json"));
    ASSERT_TRUE(AtomicFile::write(store, "{\"version\":2}"));
    fill();

    const QByteArray piece(8 * 1024, 'x');
    int refused = 0;
    QString error;
    EXPECT_FALSE(AtomicFile::write(
        store,
        [&](const AtomicFile::Append &append) {
            bool written = true;
            for (int index = 0; index < 4; ++index) {
                // The producer goes on after a refusal on purpose: the first 8 KiB piece finds no
                // room, and the three after it must be refused as well, which makes 4.
                if (!append(piece.constData(), piece.size())) {
                    refused += 1;
                    written = false;
                }
            }
            return written;
        },
        &error));
    EXPECT_EQ(refused, 4);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(store), QByteArray("{\"version\":2}"));
    EXPECT_EQ(entries(mountPoint_), (QStringList{QStringLiteral("filler"), QStringLiteral("library-metadata.json")}));
}

TEST(AtomicFileTest, WritesContentMadeInPiecesAndKeepsTheOldFileWhenTheProducerGivesUp)
{
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("library-metadata.json"));
    ASSERT_TRUE(AtomicFile::write(store, "old"));
    // Builds a producer that appends 11 + 4 + 1 = 16 bytes. With finish false every piece is
    // accepted and only the final result says no, so the write must be dropped without any disk
    // error.
    const auto pieces = [](bool finish) {
        return [finish](const AtomicFile::Append &append) {
            return append("{\"captures\"", 11) && append(": {}", 4) && append("}", 1) && finish;
        };
    };

    QString error;
    EXPECT_FALSE(AtomicFile::write(store, pieces(false), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(store), QByteArray("old"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("library-metadata.json")});

    EXPECT_TRUE(AtomicFile::write(store, pieces(true), &error)) << error.toStdString();
    EXPECT_EQ(contents(store), QByteArray("{\"captures\": {}}"));
}

TEST(AtomicFileTest, ReplacesTheFileAndRemovesWhatAnInterruptedWriteLeft)
{
    QTemporaryDir dir;
    // The subfolder does not exist yet, so this first write also has to create it.
    const QString store = dir.filePath(QStringLiteral("Glimora Pro/metadata.json"));
    ASSERT_TRUE(AtomicFile::write(store, "old"));
    const QString folder = dir.filePath(QStringLiteral("Glimora Pro"));
    const QString leftover = QDir(folder).filePath(AtomicFile::temporaryPrefix(QStringLiteral("metadata.json")) + "k3j9x");
    const QString otherStores = QDir(folder).filePath(AtomicFile::temporaryPrefix(QStringLiteral("rules.json")) + "k3j9x");
    for (const QString &path : {leftover, otherStores}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString error;
    EXPECT_TRUE(AtomicFile::write(store, "new", &error)) << error.toStdString();
    EXPECT_EQ(contents(store), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(otherStores)) << "only the leftovers of the file being written go";
    // The two entries are metadata.json and the other store's leftover, so the temporary file of
    // this write is gone as well.
    EXPECT_EQ(entries(folder).size(), 2);
}
