#include "platform/file_identity.h"
#include "platform/no_replace_move.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <utime.h>

using namespace glimora;

namespace {

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

QByteArray attribute(const QString &path, const char *name)
{
    char buffer[256];
    const ssize_t size = getxattr(QFile::encodeName(path).constData(), name, buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, int(size));
}

unsigned modeOf(const QString &path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0u;
}

// A scratch folder on a tmpfs, to cross file systems against QTemporaryDir.
class OtherFileSystemFolder {
public:
    OtherFileSystemFolder() : dir_(QStringLiteral("/dev/shm/glimora-test-XXXXXX")) {}
    bool isUsableBeside(const QString &folder) const
    {
        if (!dir_.isValid())
            return false;
        const auto here = FileIdentity::of(dir_.path());
        const auto there = FileIdentity::of(folder);
        return here && there && here->device != there->device;
    }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace

TEST(NoReplaceMoveTest, MovesWithinAFileSystemAndNeverReplaces)
{
    QTemporaryDir temp;
    writeFile(temp.filePath("a.png"), "source");
    ASSERT_EQ(NoReplaceMove::move(temp.filePath("a.png"), temp.filePath("b.png")), 0);
    EXPECT_FALSE(QFileInfo::exists(temp.filePath("a.png")));
    EXPECT_EQ(readFile(temp.filePath("b.png")), "source");

    // Whatever stands at the destination stays: a file, an empty folder, a
    // dangling symlink.
    writeFile(temp.filePath("taken.png"), "keep me");
    ASSERT_TRUE(QDir().mkdir(temp.filePath("empty")));
    ASSERT_TRUE(QFile::link(temp.filePath("nowhere"), temp.filePath("dangling")));
    for (const char *name : {"taken.png", "empty", "dangling"}) {
        EXPECT_EQ(NoReplaceMove::move(temp.filePath("b.png"), temp.filePath(name)), EEXIST) << name;
        EXPECT_EQ(readFile(temp.filePath("b.png")), "source");
    }
    EXPECT_EQ(readFile(temp.filePath("taken.png")), "keep me");
    EXPECT_TRUE(QFileInfo(temp.filePath("empty")).isDir());
    EXPECT_TRUE(QFileInfo(temp.filePath("dangling")).isSymLink());

    EXPECT_EQ(NoReplaceMove::move(temp.filePath("missing"), temp.filePath("x")), ENOENT);
}

TEST(NoReplaceMoveTest, MovesAFileAcrossFileSystemsWithItsDetails)
{
    QTemporaryDir temp;
    OtherFileSystemFolder other;
    if (!other.isUsableBeside(temp.path()))
        GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";

    const QString source = other.filePath("shot.png");
    writeFile(source, QByteArray(3 * 1024 * 1024 + 17, 'x'));
    ASSERT_TRUE(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    struct utimbuf times {1600000000, 1600000000};
    ASSERT_EQ(utime(QFile::encodeName(source).constData(), &times), 0);
    const bool hasAttribute = setAttribute(source, "user.xdg.origin.url", "https://example.com/");

    const QString destination = temp.filePath("shot.png");
    ASSERT_EQ(NoReplaceMove::move(source, destination), 0);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(readFile(destination), QByteArray(3 * 1024 * 1024 + 17, 'x'));
    EXPECT_EQ(QFileInfo(destination).lastModified().toSecsSinceEpoch(), 1600000000);
    EXPECT_EQ(modeOf(destination), 0640u);
    if (hasAttribute) {
        EXPECT_EQ(attribute(destination, "user.xdg.origin.url"), "https://example.com/");
    }
    EXPECT_EQ(entries(temp.path()), QStringList{"shot.png"}) << "no temporary copy is left behind";

    // And back, onto a taken name: refused, both files kept, nothing left over.
    writeFile(other.filePath("shot.png"), "other");
    EXPECT_EQ(NoReplaceMove::move(destination, other.filePath("shot.png")), EEXIST);
    EXPECT_EQ(readFile(other.filePath("shot.png")), "other");
    EXPECT_TRUE(QFileInfo::exists(destination));
    EXPECT_EQ(entries(other.path()), QStringList{"shot.png"});
}

TEST(NoReplaceMoveTest, MovesAFolderTreeAcrossFileSystems)
{
    QTemporaryDir temp;
    OtherFileSystemFolder other;
    if (!other.isUsableBeside(temp.path()))
        GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";

    const QString project = temp.filePath("Project");
    writeFile(project + "/a.png", "a");
    writeFile(project + "/Deep/er/b.pdf", "b");
    ASSERT_TRUE(QFile::link("a.png", project + "/link"));

    const QString destination = other.filePath("Project");
    ASSERT_EQ(NoReplaceMove::move(project, destination), 0);
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_EQ(readFile(destination + "/a.png"), "a");
    EXPECT_EQ(readFile(destination + "/Deep/er/b.pdf"), "b");
    EXPECT_EQ(QFileInfo(destination + "/link").symLinkTarget(), destination + "/a.png");
    EXPECT_EQ(entries(other.path()), QStringList{"Project"});
}
