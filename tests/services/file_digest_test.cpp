/*
 * Checks the hex form of digests, hashFile() against known SHA-256 values and sha256Hex() of the
 * same bytes, and the paths hashFile() must refuse. A failure comes back in the result, as ok()
 * being false with an error text.
 */
#include "services/file_digest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace glimora {
namespace {

// The file is flushed and closed when `file` goes out of scope on return, so the path can be
// hashed at once.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    return path;
}

TEST(FileDigestTest, HexDigestWritesEveryByteAsTwoLowerCaseDigits)
{
    // 00 and 0f show that a leading zero is kept.
    const QStringList parts = hexDigest(QByteArray::fromHex("000fa0ff7c"));
    EXPECT_EQ(parts, (QStringList{"00", "0f", "a0", "ff", "7c"}));
}

TEST(FileDigestTest, KnownDigests)
{
    QTemporaryDir dir;
    // The empty file: the first read already returns nothing.
    EXPECT_EQ(hashFile(writeFile(dir, "empty.png", {})).digest,
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hashFile(writeFile(dir, "abc.png", "abc")).digest,
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(FileDigestTest, FilesAcrossChunkBoundariesDigestLikeTheWholeBuffer)
{
    QTemporaryDir dir;
    // Exactly 1 MiB, one byte more, and three times 1 MiB plus 17 bytes, so the last read is full,
    // a single byte or a short rest.
    for (const qsizetype size : {qsizetype(1'048'576), qsizetype(1'048'577), qsizetype(3 * 1'048'576 + 17)}) {
        QByteArray data(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char((i * 131 + i / 7) & 0xff);
        const FileDigestResult result = hashFile(writeFile(dir, QStringLiteral("f%1").arg(size), data));
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(result.digest, sha256Hex(data)) << size;
    }
}

TEST(FileDigestTest, UnreadableFilesFailWithAnError)
{
    QTemporaryDir dir;
    const FileDigestResult missing = hashFile(dir.filePath("missing.png"));
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error.isEmpty());

    QDir(dir.path()).mkdir("folder.png");
    const FileDigestResult folder = hashFile(dir.filePath("folder.png"));
    EXPECT_FALSE(folder.ok());
    EXPECT_FALSE(folder.error.isEmpty());

    // A FIFO nobody writes to fails at once instead of waiting for a writer;
    // a link is not followed.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.png")).constData(), 0600), 0);
    EXPECT_FALSE(hashFile(dir.filePath("fifo.png")).ok());
    const QString real = writeFile(dir, "real.png", "abc");
    ASSERT_TRUE(QFile::link(real, dir.filePath("link.png")));
    EXPECT_TRUE(hashFile(real).ok());
    EXPECT_FALSE(hashFile(dir.filePath("link.png")).ok());
}

} // namespace
} // namespace glimora
