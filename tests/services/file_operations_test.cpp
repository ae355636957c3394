/*
 * Runs FileOperations on real files: renaming, moving, finding free names, making folders and
 * trashing. A test lays out files in the fixture's temporary folder with writeFile, calls an
 * operation, then checks the returned path or the error and reads the disk back with readFile and
 * entries. Refusals arrive as FileOperationError, which errorOf turns into a value to compare, or
 * as FileSystemError, whose code is an errno value and which the tests catch themselves. The Trash
 * checks look under XDG_DATA_HOME, so the run needs that variable set.
 */
#include "platform/file_identity.h"
#include "services/file_operations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSet>
#include <atomic>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Parent folders are made first, so a test can name a nested path directly. WriteOnly truncates,
// so a second write to a path replaces the first. The ASSERT ends this helper alone: the failure
// is recorded, but the calling test carries on.
void writeFile(const QString &path, const QByteArray &contents = "data")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives a marker instead of empty bytes, so a lost file cannot
    // pass for an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString &folder)
{
    // Hidden and System are included so that leftovers such as dot files and broken links show up
    // in the comparisons. Sorting by name lets a test compare with a fixed list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs `operation` and returns the FileOperationError it throws.
std::optional<FileOperationError> errorOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const FileOperationError &error) {
        return error;
    }
    // Nothing thrown gives nullopt, which equals no error, so a test that expects a refusal fails
    // when the operation succeeds.
    return std::nullopt;
}

class FileOperationsTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return temp_.filePath(name); }
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, deleted
    // with its contents afterwards.
    QTemporaryDir temp_;
};

} // namespace

TEST_F(FileOperationsTest, RenameTrimsAndAppendsTheExtension)
{
    struct Case {
        const char *source;
        const char *name;
        const char *expected;
    };
    // The name is trimmed, then the source's last extension is added even if the typed name
    // already ends in it. Only the part after the last dot counts, so "archive.tar.gz" renamed to
    // "backup" gives "backup.gz", and README has nothing to add.
    const Case cases[] = {
        {"a.png", "  b \n", "b.png"},
        {"shot.png", "shot.png", "shot.png.png"},
        {"README", "notes", "notes"},
        {"archive.tar.gz", "backup", "backup.gz"},
        {"c.jpg", "Ünïcode 名前", "Ünïcode 名前.jpg"},
    };
    for (const Case &c : cases) {
        const QString source = path(c.source);
        // The file holds its own old name, so reading it back from the new path shows that this
        // very file arrived.
        writeFile(source, c.source);
        const QString result = FileOperations::rename(source, QString::fromUtf8(c.name), temp_.path());
        EXPECT_EQ(result, path(QString::fromUtf8(c.expected)));
        EXPECT_EQ(readFile(result), QByteArray(c.source));
        EXPECT_FALSE(QFileInfo::exists(source));
    }

    // The same name: nothing is moved.
    writeFile(path("a.png"), "a");
    EXPECT_EQ(FileOperations::rename(path("a.png"), "a", temp_.path()), path("a.png"));
    EXPECT_EQ(readFile(path("a.png")), "a");
}

TEST_F(FileOperationsTest, RenameRefusesBadNamesTakenNamesAndMissingFiles)
{
    writeFile(path("a.png"), "a");
    writeFile(path("b.png"), "b");
    using Fault = FileOperationError::NameFault;
    // Trimming comes before the other checks, so a lone newline is blank and " .hidden " counts as
    // starting with a dot. A newline inside the text survives trimming and is refused as a hidden
    // character.
    const struct {
        const char *name;
        Fault fault;
    } bad[] = {
        {"", Fault::blank},
        {"   ", Fault::blank},
        {"\n", Fault::blank},
        {".b", Fault::leadingDot},
        {" .hidden ", Fault::leadingDot},
        {"x/y", Fault::slashOrColon},
        {"x:y", Fault::slashOrColon},
        {"two\nlines", Fault::hiddenCharacters},
    };
    for (const auto &c : bad)
        EXPECT_EQ(errorOf([&] { FileOperations::rename(path("a.png"), QString::fromUtf8(c.name), temp_.path()); }),
                  FileOperationError::invalidName(c.fault))
            << c.name;
    // A name that fits one directory entry only without its extension.
    EXPECT_EQ(errorOf([&] { FileOperations::rename(path("a.png"), QString(252, QLatin1Char('n')), temp_.path()); }),
              FileOperationError::invalidName(Fault::tooLong));
    // An invalid name is reported before a missing file.
    EXPECT_EQ(errorOf([&] { FileOperations::rename(path("gone.png"), ".x", temp_.path()); }),
              FileOperationError::invalidName(Fault::leadingDot));

    const auto taken = errorOf([&] { FileOperations::rename(path("a.png"), "b", temp_.path()); });
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, FileOperationError::alreadyExists("b.png"));
    EXPECT_EQ(taken->description(), QStringLiteral("An item named “b.png” already exists in that location."));

    const auto missing = errorOf([&] { FileOperations::rename(path("gone.png"), "c", temp_.path()); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->description(),
              QStringLiteral("“gone.png” can no longer be found. It may have been moved or deleted outside Glimora Pro."));
    EXPECT_EQ(FileOperationError::invalidName().description(),
              QStringLiteral("Please enter a name without “/” or “:” characters."));

    EXPECT_EQ(readFile(path("a.png")), "a");
    EXPECT_EQ(readFile(path("b.png")), "b");
}

TEST_F(FileOperationsTest, ACaseOnlyRenameNeverReplacesAnotherFile)
{
    // Two different files on a case-sensitive file system.
    writeFile(path("a.png"), "lower");
    // On a file system that ignores case this would overwrite a.png, so the test needs one that
    // tells the two names apart. A rename that took any change of case for the same file would
    // lose "upper" here.
    writeFile(path("A.png"), "upper");
    EXPECT_EQ(errorOf([&] { FileOperations::rename(path("a.png"), "A", temp_.path()); }), FileOperationError::alreadyExists("A.png"));
    EXPECT_EQ(readFile(path("a.png")), "lower");
    EXPECT_EQ(readFile(path("A.png")), "upper");

    // Without the other file, the change of case simply happens.
    ASSERT_TRUE(QFile::remove(path("A.png")));
    EXPECT_EQ(FileOperations::rename(path("a.png"), "A", temp_.path()), path("A.png"));
    EXPECT_EQ(entries(temp_.path()), QStringList{"A.png"});
    EXPECT_EQ(readFile(path("A.png")), "lower");
}

TEST_F(FileOperationsTest, MoveFindsAFreeNameAndNeverReplaces)
{
    writeFile(path("inbox/shot.png"), "new");
    writeFile(path("Project/shot.png"), "first");
    writeFile(path("Project/shot 2.png"), "second");
    // The last two arguments are the folder the destination must lie in and the folder the source
    // must lie in, here the same. "shot.png" and "shot 2.png" are taken, so the count goes on to
    // 3.
    const QString moved = FileOperations::move(path("inbox/shot.png"), path("Project"), temp_.path(), temp_.path());
    EXPECT_EQ(moved, path("Project/shot 3.png"));
    EXPECT_EQ(readFile(moved), "new");
    EXPECT_EQ(readFile(path("Project/shot.png")), "first");
    EXPECT_EQ(readFile(path("Project/shot 2.png")), "second");

    // Already in that folder (even written another way): unchanged.
    EXPECT_EQ(FileOperations::move(moved, path("Project/../Project/"), temp_.path(), temp_.path()), moved);
    EXPECT_EQ(readFile(moved), "new");

    writeFile(path("inbox/archive.tar.gz"), "gz");
    writeFile(path("Project/archive.tar.gz"), "old gz");
    // The number goes before the last extension only, not before ".tar.gz".
    EXPECT_EQ(FileOperations::move(path("inbox/archive.tar.gz"), path("Project"), temp_.path(), temp_.path()), path("Project/archive.tar 2.gz"));

    EXPECT_EQ(errorOf([&] { FileOperations::move(path("inbox/gone.png"), path("Project"), temp_.path(), temp_.path()); }),
              FileOperationError::fileMissing("gone.png"));
}

TEST_F(FileOperationsTest, ConcurrentMovesOfTheSameNameNeverReplaceEachOther)
{
    // Two movers race for the same free names: each taken name must send the
    // loser on to the next one, never over the winner's file.
    constexpr int perMover = 150;
    // Each file holds its own number, 0 to 299, so a lost file can be told from the contents
    // although the source names are all alike.
    for (int i = 0; i < 2 * perMover; ++i)
        writeFile(path(QStringLiteral("inbox%1/shot.png").arg(i)), QByteArray::number(i));
    ASSERT_TRUE(QDir().mkpath(path("Project")));

    std::atomic<int> failures{0};
    // The exception is counted inside the thread, because one that left the thread's function
    // would call std::terminate and end the whole run. Both threads add to the counter, so it is
    // atomic.
    const auto mover = [&](int first) {
        for (int i = first; i < first + perMover; ++i) {
            try {
                FileOperations::move(path(QStringLiteral("inbox%1/shot.png").arg(i)), path("Project"), temp_.path(), temp_.path());
            } catch (const FileOperationFailure &) {
                ++failures;
            }
        }
    };
    // One thread takes inbox0 to inbox149, the other inbox150 to inbox299. No source is shared, so
    // they compete only for names in Project.
    std::thread a(mover, 0);
    std::thread b(mover, perMover);
    a.join();
    b.join();

    EXPECT_EQ(failures.load(), 0);
    const QStringList names = entries(path("Project"));
    // A replaced file would leave fewer than 300 entries; the set below also catches two entries
    // with the same contents.
    ASSERT_EQ(names.size(), 2 * perMover);
    QSet<QByteArray> contents;
    for (const QString &name : names)
        contents.insert(readFile(path("Project/" + name)));
    EXPECT_EQ(contents.size(), 2 * perMover) << "every moved file is still there";
}

TEST_F(FileOperationsTest, UniqueNamesCountUpAfterTheBase)
{
    struct Case {
        const char *name;
        QStringList existing;
        const char *expected;
    };
    // The first number tried is 2, and counting goes on past taken ones: with "shot 2.png" and
    // "shot 3.png" present the answer is "shot 4.png". The leading dot of ".hidden" starts no
    // extension, so its number goes at the end.
    const Case cases[] = {
        {"shot.png", {}, "shot.png"},
        {"shot.png", {"shot.png"}, "shot 2.png"},
        {"shot.png", {"shot.png", "shot 2.png", "shot 3.png"}, "shot 4.png"},
        {"notes", {"notes"}, "notes 2"},
        {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar 2.gz"},
        {".hidden", {".hidden"}, ".hidden 2"},
    };
    int round = 0;
    for (const Case &c : cases) {
        const QString folder = path(QStringLiteral("round%1").arg(round++));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString &name : c.existing)
            writeFile(folder + "/" + name);
        EXPECT_EQ(FileOperations::uniqueURL(QString::fromUtf8(c.name), folder), folder + "/" + QString::fromUtf8(c.expected));
    }

    // A dangling symlink occupies its name too.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("link.png")));
    // QFileInfo::exists follows links and says no for a broken one, so a check built on it alone
    // would hand out "link.png" as free.
    EXPECT_EQ(FileOperations::uniqueURL("link.png", temp_.path()), path("link 2.png"));
}

TEST_F(FileOperationsTest, CreatesProjectFoldersWithTrimmedNames)
{
    EXPECT_EQ(FileOperations::createFolder("Client Work ", temp_.path(), temp_.path()), path("Client Work"));
    EXPECT_TRUE(QFileInfo(path("Client Work")).isDir());
    // The leading space is trimmed before the lookup, so this names the folder made above and not
    // a second one.
    EXPECT_EQ(errorOf([&] { FileOperations::createFolder(" Client Work", temp_.path(), temp_.path()); }),
              FileOperationError::alreadyExists("Client Work"));
    writeFile(path("notes"));
    EXPECT_EQ(errorOf([&] { FileOperations::createFolder("notes", temp_.path(), temp_.path()); }),
              FileOperationError::alreadyExists("notes"));
    EXPECT_EQ(errorOf([&] { FileOperations::createFolder("a:b", temp_.path(), temp_.path()); }), FileOperationError::invalidName());

    // No missing parents are made: the file system's own error.
    try {
        FileOperations::createFolder("New", path("no/such/parent"), temp_.path());
        ADD_FAILURE() << "created a folder under a missing parent";
    } catch (const FileSystemError &error) {
        EXPECT_EQ(error.code(), ENOENT);
        EXPECT_TRUE(error.description().startsWith(QStringLiteral("The folder “New” couldn’t be created.")))
            << error.description().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("no")));
}

// Every name follows one rule, and a refusal says which part of it the name
// broke; names that read alike in another Unicode form are one name.
TEST_F(FileOperationsTest, NamesAreRefusedForTheRuleTheyBreakAndComparedComposed)
{
    using Fault = FileOperationError::NameFault;
    // The names are QStrings because a plain C string would end at the embedded NUL. Zero-width
    // characters and spaces alone count as blank, not hidden. U+202E reverses the text after it on
    // screen, so "gnp.exe" would read as "exe.png". The length limit counts UTF-8 bytes: 128 times
    // U+00E9 at two bytes each is 256, one over 255.
    const struct {
        QString name;
        Fault fault;
        const char *description;
    } cases[] = {
        {QStringLiteral(".secret"), Fault::leadingDot, "Please enter a name that doesn’t start with “.”."},
        {QStringLiteral(".."), Fault::leadingDot, "Please enter a name that doesn’t start with “.”."},
        {QStringLiteral("a/b"), Fault::slashOrColon, "Please enter a name without “/” or “:” characters."},
        {QStringLiteral("\u200B\u2060 "), Fault::blank, "Please enter a name."},
        {QStringLiteral("nul\x00name"), Fault::hiddenCharacters,
         "Please enter a name without line breaks, control characters or invisible formatting characters."},
        {QStringLiteral("esc\x1b[31m"), Fault::hiddenCharacters,
         "Please enter a name without line breaks, control characters or invisible formatting characters."},
        {QStringLiteral("abc\u202Egnp.exe"), Fault::hiddenCharacters,
         "Please enter a name without line breaks, control characters or invisible formatting characters."},
        {QString(256, QLatin1Char('x')), Fault::tooLong, "This name is too long. Please enter a shorter name."},
        {QString(128, QChar(0x00E9)), Fault::tooLong, "This name is too long. Please enter a shorter name."},
    };
    for (const auto &c : cases) {
        const auto error = errorOf([&] { FileOperations::createFolder(c.name, temp_.path(), temp_.path()); });
        ASSERT_TRUE(error.has_value()) << c.description;
        EXPECT_EQ(*error, FileOperationError::invalidName(c.fault)) << c.description;
        EXPECT_EQ(error->description(), QString::fromUtf8(c.description));
    }
    EXPECT_EQ(QDir(temp_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // A name in decomposed form is stored composed; either form then finds the other taken.
    const QString composed = QStringLiteral("Caf\u00E9");
    // The letter e followed by the combining accent U+0301 looks the same as the single U+00E9 but
    // has other bytes. Linux file systems normally keep both as separate entries, so the
    // operations themselves have to treat them as one name.
    const QString decomposed = QStringLiteral("Cafe\u0301");
    EXPECT_EQ(FileOperations::createFolder(decomposed, temp_.path(), temp_.path()), path(composed));
    EXPECT_EQ(errorOf([&] { FileOperations::createFolder(composed, temp_.path(), temp_.path()); }),
              FileOperationError::alreadyExists(composed));
    ASSERT_TRUE(QDir(temp_.path()).rename(composed, decomposed)); // as another program may have named it
    // The error quotes the entry as it is spelled on disk, now the decomposed form, and not the
    // name that was asked for.
    EXPECT_EQ(errorOf([&] { FileOperations::createFolder(composed, temp_.path(), temp_.path()); }),
              FileOperationError::alreadyExists(decomposed));

    writeFile(path(QStringLiteral("Menu\u0308.png")), "decomposed");
    writeFile(path("a.png"), "a");
    EXPECT_EQ(errorOf([&] { FileOperations::rename(path("a.png"), QStringLiteral("Men\u00FC"), temp_.path()); }),
              FileOperationError::alreadyExists(QStringLiteral("Menu\u0308.png")));
    // A file may take the composed form of its own name.
    EXPECT_EQ(FileOperations::rename(path(QStringLiteral("Menu\u0308.png")), QStringLiteral("Men\u00FC"), temp_.path()),
              path(QStringLiteral("Men\u00FC.png")));
    EXPECT_EQ(readFile(path(QStringLiteral("Men\u00FC.png"))), "decomposed");
}

// A project folder replaced by a link to a folder elsewhere must not carry
// captures or new folders out of the library; nor may any folder outside it.
TEST_F(FileOperationsTest, DestinationsThroughLinksOrOutsideTheLibraryAreRefused)
{
    const QString library = path("Library");
    const QString elsewhere = path("Elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/Deeper"));
    ASSERT_TRUE(QDir().mkpath(library + "/Real"));
    writeFile(library + "/shot.png", "capture");
    ASSERT_TRUE(QFile::link(elsewhere, library + "/Client"));
    ASSERT_TRUE(QFile::link(elsewhere, library + "/Real/Linked"));

    const auto failure = [](const std::function<void()> &operation) -> std::optional<FileSystemError> {
        try {
            operation();
        } catch (const FileSystemError &error) {
            return error;
        }
        return std::nullopt;
    };
    struct Case {
        const char *name;
        QString folder;
        int code;
        const char *folderName;
    };
    // A link on the way from the library to the folder gives ELOOP, even when the last component
    // is a real folder, as Deeper is. A folder not beneath the library gives EXDEV. "Library 2"
    // would pass a plain text prefix test against "Library", so whole components must be compared.
    // It is never created, yet the answer is EXDEV and not a missing folder.
    const Case cases[] = {
        {"a project folder that is a link", library + "/Client", ELOOP, "Client"},
        {"a folder beneath a link", library + "/Client/Deeper", ELOOP, "Deeper"},
        {"a link deeper down", library + "/Real/Linked", ELOOP, "Linked"},
        {"a folder outside the library", elsewhere, EXDEV, "Elsewhere"},
        {"a sibling that shares the name's start", path("Library 2"), EXDEV, "Library 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto moveError = failure([&] { FileOperations::move(library + "/shot.png", c.folder, library, library); });
        ASSERT_TRUE(moveError);
        EXPECT_EQ(moveError->code(), c.code);
        // The message names the folder that was asked for, so "Client/Deeper" is reported as
        // "Deeper" although Client is the link.
        EXPECT_EQ(moveError->description(),
                  QStringLiteral("“shot.png” couldn’t be moved. The folder “%1” is a link or lies outside your "
                                 "Glimora folder.").arg(QString::fromUtf8(c.folderName)));
        const auto createError = failure([&] { FileOperations::createFolder("New", c.folder, library); });
        ASSERT_TRUE(createError);
        EXPECT_EQ(createError->code(), c.code);
    }
    EXPECT_EQ(readFile(library + "/shot.png"), "capture");
    // Only what the setup made may be here; a capture or a "New" folder would have come through a
    // link.
    EXPECT_EQ(entries(elsewhere), QStringList{"Deeper"});
    EXPECT_TRUE(entries(elsewhere + "/Deeper").isEmpty());

    // The library folder itself may be a link the user chose.
    const QString linkedLibrary = path("Linked Library");
    ASSERT_TRUE(QFile::link(library, linkedLibrary));
    // Links are refused beneath the library path, not in the library path itself. The result keeps
    // the caller's spelling through "Linked Library" instead of the resolved path.
    EXPECT_EQ(FileOperations::move(linkedLibrary + "/shot.png", linkedLibrary + "/Real", linkedLibrary, linkedLibrary),
              linkedLibrary + "/Real/shot.png");
    EXPECT_EQ(FileOperations::createFolder("New", linkedLibrary + "/Real", linkedLibrary), linkedLibrary + "/Real/New");
    EXPECT_EQ(entries(library + "/Real"), (QStringList{"Linked", "New", "shot.png"}));
}

// A project folder swapped for a link to a folder elsewhere after the scan:
// renaming, moving or trashing a capture the scan saw in it, or trashing the
// project itself, must leave the folder elsewhere untouched.
TEST_F(FileOperationsTest, SourcesThroughLinksOrOutsideTheirFolderAreRefused)
{
    const QString library = path("Library");
    const QString elsewhere = path("Elsewhere");
    // Real files must exist behind the link; otherwise the operations could fail as missing and
    // prove nothing about links.
    writeFile(elsewhere + "/shot.png", "outside");
    writeFile(elsewhere + "/Deeper/deep.png", "deep outside");
    writeFile(library + "/Real/Nested/kept.png", "kept");
    ASSERT_TRUE(QFile::link(elsewhere, library + "/Client"));

    // Gives the errno code, -1 for a FileOperationError such as a missing file, and nullopt for
    // success, so a mismatch shows which of the three happened.
    const auto failure = [](const std::function<void()> &operation) -> std::optional<int> {
        try {
            operation();
        } catch (const FileSystemError &error) {
            return error.code();
        } catch (const FileOperationError &) {
            return -1;
        }
        return std::nullopt;
    };
    struct Case {
        const char *name;
        std::function<void()> operation;
        int code;
    };
    const QString linked = library + "/Client/shot.png";
    // Each path is judged against the folder passed with it. The same file gives ELOOP against
    // Library, where Client is a link on the way, and EXDEV against Desktop, which does not
    // contain it. A project must be a direct child of the library, so Real/Nested gives EXDEV
    // although it lies inside.
    const Case cases[] = {
        {"rename", [&] { FileOperations::rename(linked, "renamed", library); }, ELOOP},
        {"move to the library folder", [&] { FileOperations::move(linked, library, library, library); }, ELOOP},
        {"move to a project", [&] { FileOperations::move(linked, library + "/Real", library, library); }, ELOOP},
        {"trash", [&] { FileOperations::trash(linked, library); }, ELOOP},
        {"deeper down", [&] { FileOperations::trash(library + "/Client/Deeper/deep.png", library); }, ELOOP},
        {"a file outside its source folder", [&] { FileOperations::trash(elsewhere + "/shot.png", library); }, EXDEV},
        {"a Desktop file outside the Desktop", [&] { FileOperations::rename(linked, "x", path("Desktop")); }, EXDEV},
        {"the linked project", [&] { FileOperations::trashProjectFolder(library + "/Client", library); }, ELOOP},
        {"a folder deeper than a project",
         [&] { FileOperations::trashProjectFolder(library + "/Real/Nested", library); }, EXDEV},
        {"a folder outside", [&] { FileOperations::trashProjectFolder(elsewhere, library); }, EXDEV},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failure(c.operation), c.code);
    }
    EXPECT_EQ(readFile(elsewhere + "/shot.png"), "outside");
    EXPECT_EQ(readFile(elsewhere + "/Deeper/deep.png"), "deep outside");
    EXPECT_EQ(entries(elsewhere), (QStringList{"Deeper", "shot.png"}));
    // The link itself must stay too, so refusing the project means moving neither the link nor its
    // target.
    EXPECT_TRUE(QFileInfo(library + "/Client").isSymLink());
    EXPECT_EQ(entries(library), (QStringList{"Client", "Real"}));

    // A real project folder directly inside the library goes to the Trash.
    FileOperations::trashProjectFolder(library + "/Real", library);
    EXPECT_EQ(entries(library), QStringList{"Client"});
    EXPECT_EQ(readFile(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/Real/Nested/kept.png"), "kept");
}

TEST_F(FileOperationsTest, TrashTakesFilesAndFoldersAndReportsMissingOnes)
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    writeFile(path("shot.png"), "png");
    writeFile(path("Project/a.png"), "a");
    FileOperations::trash(path("shot.png"), temp_.path());
    FileOperations::trash(path("Project"), temp_.path());
    EXPECT_FALSE(QFileInfo::exists(path("shot.png")));
    EXPECT_FALSE(QFileInfo::exists(path("Project")));
    EXPECT_EQ(readFile(dataHome + "/Trash/files/shot.png"), "png");
    EXPECT_EQ(readFile(dataHome + "/Trash/files/Project/a.png"), "a");
    EXPECT_TRUE(QFileInfo::exists(dataHome + "/Trash/info/shot.png.trashinfo"));

    EXPECT_EQ(errorOf([&] { FileOperations::trash(path("shot.png"), temp_.path()); }), FileOperationError::fileMissing("shot.png"));
}

TEST_F(FileOperationsTest, MovesAcrossFileSystemsKeepTheData)
{
    // A plain rename cannot cross file systems, so the data has to be carried over and the source
    // removed. /dev/shm is normally a tmpfs, and QTemporaryDir replaces the XXXXXX with a unique
    // part.
    QTemporaryDir other(QStringLiteral("/dev/shm/glimora-test-XXXXXX"));
    const auto here = FileIdentity::of(temp_.path());
    const auto there = other.isValid() ? FileIdentity::of(other.path()) : std::nullopt;
    // Two folders on one device would only repeat the ordinary move, so the test is skipped then,
    // and also when either identity cannot be read.
    if (!here || !there || here->device == there->device)
        GTEST_SKIP() << "no second file system (tmpfs at /dev/shm) beside the temporary folder";

    writeFile(other.filePath("shot.png"), "from tmpfs");
    writeFile(path("Library/shot.png"), "already here");
    const QString moved = FileOperations::move(other.filePath("shot.png"), path("Library"), path("Library"), other.path());
    EXPECT_EQ(moved, path("Library/shot 2.png"));
    EXPECT_EQ(readFile(moved), "from tmpfs");
    EXPECT_EQ(readFile(path("Library/shot.png")), "already here");
    EXPECT_FALSE(QFileInfo::exists(other.filePath("shot.png")));
    // The listing would also show a partial copy left behind. A space sorts before a dot, so "shot
    // 2.png" comes first.
    EXPECT_EQ(entries(path("Library")), (QStringList{"shot 2.png", "shot.png"}));

    // And back the other way.
    EXPECT_EQ(FileOperations::move(moved, other.path(), other.path(), path("Library")), other.filePath("shot 2.png"));
    // The name keeps its 2: it is free in the other folder, and a move does not go back to the
    // plain "shot.png".
    EXPECT_EQ(readFile(other.filePath("shot 2.png")), "from tmpfs");
}
