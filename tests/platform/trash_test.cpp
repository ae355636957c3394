/*
 * Checks Trash::moveToTrash against a trash folder of the test's own, reached by pointing
 * XDG_DATA_HOME into a temporary folder. A successful move must leave the entry under Trash/files
 * and its record under Trash/info; a failed one must report an error and leave the file untouched.
 * The environment and the working folder belong to the whole process, so the tests put both back.
 */
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A failed ASSERT here returns from this function only, and the test that called it continues.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

// Points XDG_DATA_HOME elsewhere for one test and puts it back afterwards.
class DataHome {
public:
    // The old value is saved in the initialiser, before the body overwrites it. Declare this after
    // the QTemporaryDir, so the variable is put back before the folder is removed.
    explicit DataHome(const QString &path) : saved_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", QFile::encodeName(path)); }
    ~DataHome() { qputenv("XDG_DATA_HOME", saved_); }

private:
    QByteArray saved_;
};

// A file that cannot be opened reads as empty, so compare the result with contents that are not
// empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(TrashTest, MovesFilesAndFoldersIntoTheTrashWithTheirRecord)
{
    QTemporaryDir temp;
    DataHome dataHome(temp.filePath("data"));
    writeFile(temp.filePath("library/shot one.png"), "png");
    writeFile(temp.filePath("library/Project/a.pdf"), "pdf");

    // One name has a space and the other is a folder with a file in it, which must move as a
    // whole. The record's name adds to the full name, as in "shot one.png.trashinfo".
    for (const char *name : {"shot one.png", "Project"}) {
        const QString source = temp.filePath(QStringLiteral("library/") + name);
        const Trash::Result result = Trash::moveToTrash(source);
        ASSERT_TRUE(result.succeeded) << result.error.toStdString();
        EXPECT_EQ(result.pathInTrash, temp.filePath(QStringLiteral("data/Trash/files/") + name));
        EXPECT_FALSE(QFileInfo::exists(source));
        EXPECT_TRUE(QFileInfo::exists(result.pathInTrash));
        const QByteArray info = readFile(temp.filePath(QStringLiteral("data/Trash/info/") + name + ".trashinfo"));
        EXPECT_TRUE(info.startsWith("[Trash Info]")) << info.toStdString();
        EXPECT_TRUE(info.contains("Path=")) << info.toStdString();
        EXPECT_TRUE(info.contains("DeletionDate=")) << info.toStdString();
    }
    EXPECT_EQ(readFile(temp.filePath("data/Trash/files/Project/a.pdf")), "pdf");
}

TEST(TrashTest, CreatesAMissingDataFolderFirst)
{
    QTemporaryDir temp;
    // Two levels are missing, so making just the last folder would not be enough.
    const QString dataFolder = temp.filePath("not yet/there");
    DataHome dataHome(dataFolder);
    writeFile(temp.filePath("cwd/x.png"), "png");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(temp.filePath("cwd"));

    const Trash::Result result = Trash::moveToTrash(temp.filePath("cwd/x.png"));
    // Put back before the ASSERT, which would otherwise return with the process still inside a
    // folder about to be deleted.
    QDir::setCurrent(previous);
    ASSERT_TRUE(result.succeeded) << result.error.toStdString();
    EXPECT_EQ(result.pathInTrash, dataFolder + "/Trash/files/x.png");
    EXPECT_TRUE(QFileInfo::exists(dataFolder + "/Trash/info/x.png.trashinfo"));
}

TEST(TrashTest, ADataFolderThatCannotBeMadeLeavesTheFileWhereItIs)
{
    QTemporaryDir temp;
    // No folder can be made beneath a regular file, whatever rights the tests run with.
    writeFile(temp.filePath("blocker"), "a file where a folder should be");
    DataHome dataHome(temp.filePath("blocker/data"));
    writeFile(temp.filePath("cwd/x.png"), "png");
    const QString previous = QDir::currentPath();
    // The working folder is the one listed at the end, so anything made relative to it by mistake
    // would show up there.
    QDir::setCurrent(temp.filePath("cwd"));

    const Trash::Result result = Trash::moveToTrash(temp.filePath("cwd/x.png"));
    QDir::setCurrent(previous);
    EXPECT_FALSE(result.succeeded);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readFile(temp.filePath("cwd/x.png")), "png");
    // Hidden entries are listed too, so a leftover under a dotted name would also fail the test.
    EXPECT_EQ(QDir(temp.filePath("cwd")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"x.png"});
}
