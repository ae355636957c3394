#include "services/file_operations.h"

#include "foundation/localization.h"
#include "foundation/name_rule.h"
#include "platform/file_identity.h"
#include "platform/no_replace_move.h"
#include "platform/trash.h"
#include "services/destination_folder.h"
#include "services/screenshot_evidence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora {

FileOperationError::FileOperationError(Case kind, QString name, NameFault fault)
    : kind_(kind)
    , name_(std::move(name))
    , nameFault_(fault)
{
    setMessage(description());
}

QString FileOperationError::description() const
{
    switch (kind_) {
    case Case::alreadyExists:
        return QStringLiteral("An item named “") + name_ + QStringLiteral("” already exists in that location.");
    case Case::fileMissing:
        return QStringLiteral("“") + name_
            + QStringLiteral("” can no longer be found. It may have been moved or deleted outside Glimora Pro.");
    case Case::invalidName:
        break;
    }
    switch (nameFault_) {
    case NameFault::slashOrColon:
        break;
    case NameFault::leadingDot:
        return localize(QStringLiteral("Please enter a name that doesn’t start with “.”."));
    case NameFault::blank:
        return NameRule::description(NameRule::Fault::blank);
    case NameFault::hiddenCharacters:
        return NameRule::description(NameRule::Fault::hiddenCharacters);
    case NameFault::tooLong:
        return NameRule::description(NameRule::Fault::tooLong);
    }
    return QStringLiteral("Please enter a name without “/” or “:” characters.");
}

FileSystemError::FileSystemError(Operation operation, QString name, int code, QString reason)
    : operation_(operation)
    , name_(std::move(name))
    , code_(code)
    , reason_(reason.isEmpty() && code != 0 ? NoReplaceMove::describe(code) : std::move(reason))
{
    setMessage(description());
}

QString FileSystemError::description() const
{
    QString sentence;
    switch (operation_) {
    case Operation::rename:
        sentence = localize(QStringLiteral("“%@” couldn’t be renamed."), {name_});
        break;
    case Operation::move:
        sentence = localize(QStringLiteral("“%@” couldn’t be moved."), {name_});
        break;
    case Operation::createFolder:
        sentence = localize(QStringLiteral("The folder “%@” couldn’t be created."), {name_});
        break;
    case Operation::trash:
        sentence = localize(QStringLiteral("“%@” couldn’t be moved to the Trash."), {name_});
        break;
    }
    return reason_.isEmpty() ? sentence : sentence + QLatin1Char(' ') + reason_;
}

FileSystemError FileSystemError::destination(Operation operation, const QString &name, const QString &folderName,
                                             int code)
{
    if (code != ELOOP && code != EXDEV)
        return FileSystemError(operation, name, code);
    return FileSystemError(
        operation, name, code,
        localize(QStringLiteral("The folder “%@” is a link or lies outside your Glimora folder."), {folderName}));
}

namespace FileOperations {

namespace {

QString cleaned(const QString &path)
{
    return QDir::cleanPath(path);
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString parentOf(const QString &path)
{
    return QFileInfo(path).path();
}

// Whether anything, even a dangling symlink, is at the path.
bool exists(const QString &path)
{
    return FileIdentity::of(path).has_value();
}

// The extension is what follows the last "." of the name; a name without
// one (or whose only "." leads or ends it) has none.
struct SplitName {
    QString base;
    std::optional<QString> extension;
};

SplitName split(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {name, std::nullopt};
    return {name.left(dot), name.mid(dot + 1)};
}

// `name`, or "base 2.ext", "base 3.ext"… for the first that is not taken.
QString uniqueName(const QString &name, const std::function<bool(const QString &)> &isTaken)
{
    QString candidate = name;
    const SplitName parts = split(name);
    for (qint64 n = 2; isTaken(candidate); ++n) {
        candidate = parts.base + QLatin1Char(' ') + QString::number(n);
        if (parts.extension)
            candidate += QLatin1Char('.') + *parts.extension;
    }
    return candidate;
}

DestinationFolder openDestination(const QString &libraryFolderURL, const QString &folder,
                                  FileSystemError::Operation operation, const QString &name)
{
    int error = 0;
    auto destination = DestinationFolder::open(libraryFolderURL, folder, &error);
    if (!destination)
        throw FileSystemError::destination(operation, name, fileNameOf(folder), error);
    return std::move(*destination);
}

// The folder holding the item at `source`, opened beneath `sourceFolderURL`
// as destinations are: the item is then acted on through that folder, so a
// folder on the way that became a link changes nothing outside. A folder
// that cannot be reached so is reported like a missing item when it is
// gone, else like a destination that is a link or outside.
DestinationFolder openSourceFolder(const QString &sourceFolderURL, const QString &source,
                                   FileSystemError::Operation operation)
{
    int error = 0;
    auto folder = DestinationFolder::open(sourceFolderURL, parentOf(source), &error);
    if (!folder) {
        if (error == ENOENT || error == ENOTDIR)
            throw FileOperationError::fileMissing(fileNameOf(source));
        throw FileSystemError::destination(operation, fileNameOf(source), fileNameOf(parentOf(source)), error);
    }
    if (!folder->hasEntry(fileNameOf(source)))
        throw FileOperationError::fileMissing(fileNameOf(source));
    return std::move(*folder);
}

// A Desktop screenshot may be one only by its name; marked before the rename,
// it is still one under the new name. Where the file system refuses the
// mark, the rename still goes ahead: the file is the user's to name.
void markEntryAsScreenCapture(const DestinationFolder &folder, const QString &name)
{
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        markAsScreenCapture(fd);
    ::close(fd);
}

// The file name `rename` gives `source` for `newName`: the checked name
// and the source's own extension.
QString renamedFileName(const QString &source, const QString &newName)
{
    const auto extension = split(fileNameOf(source)).extension;
    const QString name = checkedName(newName, extension ? extension->toUtf8().size() + 1 : 0);
    return extension ? name + QLatin1Char('.') + *extension : name;
}

void trashEntry(const DestinationFolder &folder, const QString &source)
{
    const Trash::Result result = Trash::moveEntryToTrash(folder.fd(), fileNameOf(source), source);
    if (!result.succeeded)
        throw FileSystemError(FileSystemError::Operation::trash, fileNameOf(source), 0, result.error);
}

} // namespace

QString checkedName(const QString &name, qsizetype extraBytes)
{
    using NameFault = FileOperationError::NameFault;
    const QString normalized = NameRule::normalized(name);
    const auto fault = NameRule::faultOf(normalized, extraBytes);
    if (fault == NameRule::Fault::blank)
        throw FileOperationError::invalidName(NameFault::blank);
    if (normalized.startsWith(QLatin1Char('.')))
        throw FileOperationError::invalidName(NameFault::leadingDot);
    if (normalized.contains(QLatin1Char('/')) || normalized.contains(QLatin1Char(':')))
        throw FileOperationError::invalidName(NameFault::slashOrColon);
    if (fault == NameRule::Fault::hiddenCharacters)
        throw FileOperationError::invalidName(NameFault::hiddenCharacters);
    if (fault == NameRule::Fault::tooLong)
        throw FileOperationError::invalidName(NameFault::tooLong);
    return normalized;
}

QString rename(const QString &url, const QString &newName, const QString &sourceFolderURL, bool markScreenCapture)
{
    const QString source = cleaned(url);
    const QString newFileName = renamedFileName(source, newName);
    const DestinationFolder folder = openSourceFolder(sourceFolderURL, source, FileSystemError::Operation::rename);
    const QString sourceEntry = folder.entryPath(fileNameOf(source));
    const auto sourceIdentity = FileIdentity::of(sourceEntry);
    if (!sourceIdentity)
        throw FileOperationError::fileMissing(fileNameOf(source));

    const QString destination = QDir(parentOf(source)).filePath(newFileName);
    if (destination == source)
        return source;
    const QString destinationEntry = folder.entryPath(newFileName);
    if (const auto alike = folder.entryNamedAlike(newFileName, fileNameOf(source)))
        throw FileOperationError::alreadyExists(*alike);

    if (const auto existing = FileIdentity::of(destinationEntry)) {
        // A name that differs only in letter case is another file on a
        // case-sensitive file system; only the source itself (reached under
        // another case on a case-insensitive one) may stand there.
        if (destination.toLower() != source.toLower() || !existing->sameFileAs(*sourceIdentity))
            throw FileOperationError::alreadyExists(newFileName);
        if (markScreenCapture)
            markEntryAsScreenCapture(folder, fileNameOf(source));
        // The destination is the source: a plain rename changes the case of
        // its name and cannot replace anything else.
        if (::renameat(folder.fd(), QFile::encodeName(fileNameOf(source)).constData(), folder.fd(),
                       QFile::encodeName(newFileName).constData()) != 0)
            throw FileSystemError(FileSystemError::Operation::rename, fileNameOf(source), errno);
        return destination;
    }

    if (markScreenCapture)
        markEntryAsScreenCapture(folder, fileNameOf(source));
    if (const int error = NoReplaceMove::move(sourceEntry, destinationEntry))
        throw FileSystemError(FileSystemError::Operation::rename, fileNameOf(source), error);
    return destination;
}

QString move(const QString &url, const QString &folderURL, const QString &libraryFolderURL,
             const QString &sourceFolderURL)
{
    const QString source = cleaned(url);
    const DestinationFolder sourceFolder = openSourceFolder(sourceFolderURL, source, FileSystemError::Operation::move);
    const QString folder = cleaned(folderURL);
    if (parentOf(source) == folder)
        return source;
    const DestinationFolder destination =
        openDestination(libraryFolderURL, folder, FileSystemError::Operation::move, fileNameOf(source));

    // The free name can be taken before the move; the move never replaces
    // it, and the next free name is tried instead.
    constexpr int attempts = 100;
    int error = EEXIST;
    for (int attempt = 0; attempt < attempts && error == EEXIST; ++attempt) {
        const QString name =
            uniqueName(fileNameOf(source), [&destination](const QString &candidate) { return destination.hasEntry(candidate); });
        error = NoReplaceMove::move(sourceFolder.entryPath(fileNameOf(source)), destination.entryPath(name));
        if (error == 0)
            return QDir(folder).filePath(name);
    }
    throw FileSystemError(FileSystemError::Operation::move, fileNameOf(source), error);
}

QString renamedPath(const QString &url, const QString &newName)
{
    const QString source = cleaned(url);
    try {
        return QDir(parentOf(source)).filePath(renamedFileName(source, newName));
    } catch (const FileOperationError &) {
        return {};
    }
}

QString uniqueURL(const QString &name, const QString &folderURL)
{
    const QDir folder(cleaned(folderURL));
    return folder.filePath(uniqueName(name, [&folder](const QString &candidate) { return exists(folder.filePath(candidate)); }));
}

bool isUniqueNameOf(const QString &candidate, const QString &name)
{
    if (candidate == name)
        return true;
    const SplitName parts = split(name);
    const QString suffix = parts.extension ? QString(QStringLiteral(".") + *parts.extension) : QString();
    const qsizetype numberStart = parts.base.size() + 1;
    const qsizetype numberLength = candidate.size() - numberStart - suffix.size();
    if (numberLength < 1 || !candidate.startsWith(parts.base) || candidate.at(parts.base.size()) != QLatin1Char(' ')
        || !candidate.endsWith(suffix))
        return false;
    bool isNumber = false;
    const qint64 n = QStringView(candidate).mid(numberStart, numberLength).toLongLong(&isNumber);
    // Only as uniqueName writes numbers: from 2, in plain digits.
    return isNumber && n >= 2 && QString::number(n) == QStringView(candidate).mid(numberStart, numberLength);
}

QString createFolder(const QString &name, const QString &parentURL, const QString &libraryFolderURL)
{
    const QString folderName = checkedName(name);
    const QString parent = cleaned(parentURL);
    const DestinationFolder destination =
        openDestination(libraryFolderURL, parent, FileSystemError::Operation::createFolder, folderName);
    if (destination.hasEntry(folderName))
        throw FileOperationError::alreadyExists(folderName);
    if (const auto alike = destination.entryNamedAlike(folderName))
        throw FileOperationError::alreadyExists(*alike);
    if (::mkdirat(destination.fd(), QFile::encodeName(folderName).constData(), 0777) != 0) {
        if (errno == EEXIST)
            throw FileOperationError::alreadyExists(folderName);
        throw FileSystemError(FileSystemError::Operation::createFolder, folderName, errno);
    }
    return QDir(parent).filePath(folderName);
}

void trash(const QString &url, const QString &sourceFolderURL)
{
    const QString source = cleaned(url);
    trashEntry(openSourceFolder(sourceFolderURL, source, FileSystemError::Operation::trash), source);
}

void trashProjectFolder(const QString &url, const QString &libraryFolderURL)
{
    const QString source = cleaned(url);
    const QString library = cleaned(libraryFolderURL);
    // Only a folder directly inside the library folder, and not a link to
    // one, is a project folder.
    if (parentOf(source) != library)
        throw FileSystemError::destination(FileSystemError::Operation::trash, fileNameOf(source), fileNameOf(source), EXDEV);
    const DestinationFolder folder = openSourceFolder(library, source, FileSystemError::Operation::trash);
    struct stat status {};
    if (::fstatat(folder.fd(), QFile::encodeName(fileNameOf(source)).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        throw FileOperationError::fileMissing(fileNameOf(source));
    if (!S_ISDIR(status.st_mode))
        throw FileSystemError::destination(FileSystemError::Operation::trash, fileNameOf(source), fileNameOf(source), ELOOP);
    trashEntry(folder, source);
}

namespace {

// Deep enough for any folder a person makes; a deeper tree is left alone
// below this level rather than risk the stack.
constexpr int deepestEmptyFolderSearch = 128;

// The folders of `emptied` beneath the open folder `fd` (whose path
// relative to the top folder is `relative`) that are empty, removed deepest
// first, and the folders that held nothing else. Only folders on the way to
// one of them (`onTheWay`) are entered. The kernel refuses to remove a
// folder that holds anything, so what holds an entry stays whatever happens
// to it meanwhile. Whether anything inside `fd` was removed.
bool removeEmptiedSubfolders(int fd, const QString &relative, const QSet<QString> &emptied,
                             const QSet<QString> &onTheWay, int depth)
{
    if (depth > deepestEmptyFolderSearch)
        return false;
    // The listing gets its own descriptor: closing the listing closes it.
    const int listingFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (listingFd < 0)
        return false;
    DIR *listing = ::fdopendir(listingFd);
    if (!listing) {
        ::close(listingFd);
        return false;
    }
    QList<QByteArray> folders;
    while (const dirent *entry = ::readdir(listing)) {
        // Hidden entries are never touched ("." and ".." among them).
        if (entry->d_name[0] == '.')
            continue;
        const QString path = relative.isEmpty() ? QString::fromUtf8(entry->d_name)
                                                : relative + QLatin1Char('/') + QString::fromUtf8(entry->d_name);
        if (!onTheWay.contains(path))
            continue;
        if (entry->d_type == DT_DIR) {
            folders.append(QByteArray(entry->d_name));
        } else if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))
                folders.append(QByteArray(entry->d_name));
        }
    }
    ::closedir(listing);

    bool removedAny = false;
    for (const QByteArray &name : std::as_const(folders)) {
        const QString path = relative.isEmpty() ? QString::fromUtf8(name) : relative + QLatin1Char('/') + QString::fromUtf8(name);
        // Opened without following a link: a link that took the folder's
        // place meanwhile is not entered.
        const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0)
            continue;
        const bool removedInside = removeEmptiedSubfolders(child, path, emptied, onTheWay, depth + 1);
        ::close(child);
        if ((emptied.contains(path) || removedInside) && ::unlinkat(fd, name.constData(), AT_REMOVEDIR) == 0)
            removedAny = true;
    }
    return removedAny;
}

} // namespace

void removeEmptiedFolders(const QString &url, const QStringList &emptiedFolders, const QString &libraryFolderURL)
{
    QSet<QString> emptied;
    QSet<QString> onTheWay;
    for (const QString &folder : emptiedFolders) {
        const QString path = QDir::cleanPath(folder);
        if (path.isEmpty() || path == QLatin1String(".") || path.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(path))
            continue;
        emptied.insert(path);
        for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0; slash = path.indexOf(QLatin1Char('/'), slash + 1))
            onTheWay.insert(path.left(slash));
        onTheWay.insert(path);
    }
    if (emptied.isEmpty())
        return;
    int error = 0;
    const auto folder = DestinationFolder::open(cleaned(libraryFolderURL), cleaned(url), &error);
    if (folder)
        removeEmptiedSubfolders(folder->fd(), QString(), emptied, onTheWay, 0);
}

} // namespace FileOperations

} // namespace glimora
