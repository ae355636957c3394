#include "platform/folder_bookmark.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QByteArray bookmarkFor(const QString &path)
{
    const auto data = FolderBookmark::create(path);
    EXPECT_TRUE(data.has_value()) << path.toStdString();
    return data.value_or(QByteArray());
}

} // namespace

TEST(FolderBookmarkTest, EncodedFormRoundTripsAndRejectsAnythingElse)
{
    FolderBookmark bookmark;
    bookmark.path = QStringLiteral("/home/ana/Downloads/Glimora ü");
    bookmark.device = 0x0803;
    bookmark.inode = 0xFFFFFFFFFFFFFFF0ull;
    bookmark.birthTimeNanoseconds = 1714550000123456789;
    const QByteArray data = bookmark.encoded();
    ASSERT_TRUE(data.startsWith("GLBM"));

    const auto decoded = FolderBookmark::decode(data);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->path, bookmark.path);
    EXPECT_EQ(decoded->device, bookmark.device);
    EXPECT_EQ(decoded->inode, bookmark.inode);
    EXPECT_EQ(decoded->birthTimeNanoseconds, bookmark.birthTimeNanoseconds);

    FolderBookmark withoutBirthTime = bookmark;
    withoutBirthTime.birthTimeNanoseconds.reset();
    EXPECT_EQ(FolderBookmark::decode(withoutBirthTime.encoded())->birthTimeNanoseconds, std::nullopt);

    // Relative paths, and Qt's resource paths, which it counts as absolute.
    const auto withPath = [&bookmark](const char *path) {
        FolderBookmark other = bookmark;
        other.path = QString::fromUtf8(path);
        return other.encoded();
    };
    QByteArray wrongVersion = data;
    wrongVersion[7] = 2;

    const QByteArray damaged[] = {
        QByteArray(),
        QByteArray("book"),
        QByteArray("XLBM") + data.mid(4),
        data.left(data.size() - 1),
        data + QByteArray(1, 'x'),
        wrongVersion,
        withPath("Downloads/Glimora"),
        withPath(":"),
        withPath(":/x"),
        withPath(":/home/ana"),
    };
    for (const QByteArray &bytes : damaged)
        EXPECT_FALSE(FolderBookmark::decode(bytes).has_value()) << bytes.toHex().toStdString();

    QString error;
    EXPECT_FALSE(FolderBookmark::resolve(QByteArray("junk"), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

TEST(FolderBookmarkTest, ResolvesInPlaceAfterRenameAndFallsBackToTheStoredPath)
{
    QTemporaryDir temp;
    const QString original = temp.filePath("Library");
    ASSERT_TRUE(QDir().mkpath(original));
    const QByteArray data = bookmarkFor(original);

    // Still there: the same path, not stale.
    auto resolution = FolderBookmark::resolve(data);
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(resolution->path, original);
    EXPECT_FALSE(resolution->isStale);

    // Given a new name beside a decoy folder: found under the new name, stale.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("Decoy")));
    const QString renamed = temp.filePath("Library (old)");
    ASSERT_TRUE(QDir().rename(original, renamed));
    resolution = FolderBookmark::resolve(data);
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(resolution->path, renamed);
    EXPECT_TRUE(resolution->isStale);

    // Another folder now under the old name is not the remembered one, but
    // the renamed original still is.
    ASSERT_TRUE(QDir().mkpath(original));
    resolution = FolderBookmark::resolve(data);
    EXPECT_EQ(resolution->path, renamed);
    EXPECT_TRUE(resolution->isStale);

    // Deleted: the stored path, for the caller to find empty or different.
    ASSERT_TRUE(QDir(renamed).removeRecursively());
    ASSERT_TRUE(QDir(original).removeRecursively());
    resolution = FolderBookmark::resolve(data);
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(resolution->path, original);
    EXPECT_FALSE(resolution->isStale);
}

TEST(FolderBookmarkTest, CannotBeCreatedForMissingOrRelativePaths)
{
    QTemporaryDir temp;
    QString error;
    EXPECT_FALSE(FolderBookmark::create(temp.filePath("missing"), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(FolderBookmark::create(QStringLiteral("relative/folder")).has_value());
    EXPECT_FALSE(FolderBookmark::create(QStringLiteral(":/")).has_value());
}

// Siblings are compared by their raw names: a renamed folder whose new name
// is not valid UTF-8 cannot be named in text, so it is not given back (its
// decoded name would lead to the look-alike beside it); one with a valid
// name beside such siblings still is.
TEST(FolderBookmarkTest, SiblingNamesThatAreNotUtf8AreNeverGivenBack)
{
    QTemporaryDir temp;
    const QString original = temp.filePath("Library");
    ASSERT_TRUE(QDir().mkpath(original));
    const QByteArray data = bookmarkFor(original);
    // "Library\xff" decodes to "Library\uFFFD", the name of this folder.
    const QString lookAlike = temp.filePath(QStringLiteral("Library\uFFFD"));
    ASSERT_TRUE(QDir().mkpath(lookAlike));
    const QByteArray lossyName = QFile::encodeName(temp.path()) + "/Library\xff";
    ASSERT_EQ(::rename(QFile::encodeName(original).constData(), lossyName.constData()), 0);

    auto resolution = FolderBookmark::resolve(data);
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(resolution->path, original) << "the stored path, so the caller finds the folder gone";
    EXPECT_FALSE(resolution->isStale);

    const QString renamed = temp.filePath(QStringLiteral("Library \u00E9t\u00E9"));
    ASSERT_EQ(::rename(lossyName.constData(), QFile::encodeName(renamed).constData()), 0);
    resolution = FolderBookmark::resolve(data);
    ASSERT_TRUE(resolution.has_value());
    EXPECT_EQ(resolution->path, renamed);
    EXPECT_TRUE(resolution->isStale);
}
