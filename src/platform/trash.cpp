/*
 * Moves an item into the home Trash by descriptor, or hands it to Qt when it lies on another file
 * system. moveToTrash() opens the parent folder and passes it on to moveEntryToTrash(), which does
 * the work. That function reserves a name by creating the record, then renames the item to the
 * same name, and goes to the next numbered name when either is taken. moveByPath() checks what Qt
 * reports against the file system before calling it a success.
 */
#include "platform/trash.h"

#include "platform/descriptor.h"
#include "platform/file_identity.h"
#include "platform/no_replace_move.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora::Trash {

namespace {

// Judges by the path's shape alone, without touching the disk. For "/data/.Trash/1000/files/a.png"
// the folder above "files" is "1000" and its parent is ".Trash", so it counts; "/data/files/a.png"
// does not.
bool isTrashLocation(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QString cleaned = QDir::cleanPath(path);
    // "<trash>/files/<name>": the item itself directly inside a "files"
    // folder whose parent is a trash folder ("Trash", ".Trash-<uid>" or
    // ".Trash/<uid>" on other volumes).
    const QString files = QFileInfo(cleaned).path();
    if (QFileInfo(files).fileName() != QLatin1String("files"))
        return false;
    const QString trash = QFileInfo(files).path();
    const QString trashName = QFileInfo(trash).fileName();
    const QString trashParentName = QFileInfo(QFileInfo(trash).path()).fileName();
    return trashName == QLatin1String("Trash") || trashName.startsWith(QLatin1String(".Trash-"))
        || trashParentName == QLatin1String(".Trash");
}

QString systemText(int code)
{
    return NoReplaceMove::describe(code);
}

// The item through QFile::moveToTrash, by a path checked to lead to `item`.
Result moveByPath(const QString &source, const struct stat &item)
{
    Result result;
    const auto before = FileIdentity::of(source);
    // Device and inode together identify the item: if another file now stands at the path, it must
    // not be trashed in place of the one the caller looked up.
    if (!before || before->device != quint64(item.st_dev) || before->inode != quint64(item.st_ino)) {
        result.error = QStringLiteral("The item is no longer where it was.");
        return result;
    }
    QString pathInTrash;
    const bool reported = QFile::moveToTrash(source, &pathInTrash);
    if (reported && isTrashLocation(pathInTrash)) {
        // Qt's report alone is not enough: the item has to exist at the new place and be gone from
        // the old one.
        if (FileIdentity::of(pathInTrash) && !FileIdentity::of(source)) {
            result.succeeded = true;
            result.pathInTrash = QDir::cleanPath(pathInTrash);
            return result;
        }
    }
    // Not in a trash. If the item left its place anyway, bring it back.
    if (!FileIdentity::of(source) && !pathInTrash.isEmpty()) {
        const auto moved = FileIdentity::of(pathInTrash);
        // Moves back only the very item that left; an unrelated file at the reported path stays
        // where it is. The result is a failure even when the item is back.
        if (moved && moved->sameFileAs(*before))
            NoReplaceMove::move(pathInTrash, source);
    }
    result.error = QStringLiteral("The Trash did not take it in.");
    return result;
}

// A rename that never replaces; where the file system lacks
// RENAME_NOREPLACE, a test right before a plain rename.
int renameBeneath(int fromFd, const QByteArray &from, int toFd, const QByteArray &to)
{
    if (::renameat2(fromFd, from.constData(), toFd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    // These codes can mean that the flag or the call is not supported, so the fallback gets its
    // turn. Others, EEXIST among them, go to the caller, which picks another name on EEXIST.
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
        return error;
    struct stat existing {};
    if (::fstatat(toFd, to.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFd, from.constData(), toFd, to.constData()) == 0 ? 0 : errno;
}

// The path is percent-encoded but keeps its slashes, so "/home/u/a b.png" is written as
// "/home/u/a%20b.png". The date is local time without a zone.
QByteArray trashInfo(const QString &originalPath)
{
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(originalPath, "/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toUtf8() + "\n";
}

} // namespace

Result moveToTrash(const QString &path)
{
    // Cleaning drops a trailing slash, so "/a/b/" still yields the entry "b" rather than an empty
    // name.
    const QString source = QDir::cleanPath(path);
    const QFileInfo info(source);
    Descriptor folder(::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0) {
        Result result;
        result.error = QStringLiteral("The item does not exist.");
        return result;
    }
    return moveEntryToTrash(folder.fd, info.fileName(), QDir(info.path()).absoluteFilePath(info.fileName()));
}

Result moveEntryToTrash(int folderFd, const QString &name, const QString &originalPath)
{
    Result result;
    const QByteArray entry = QFile::encodeName(name);
    struct stat item {};
    // The name must be a single entry of the folder: a slash or ".." would let the rename reach
    // outside the descriptor. Links are not followed, so a symbolic link is trashed itself and its
    // target stays.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")
        || ::fstatat(folderFd, entry.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0) {
        result.error = QStringLiteral("The item does not exist.");
        return result;
    }

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString trash = dataFolder + QStringLiteral("/Trash");
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder)) {
        result.error = QStringLiteral("The folder “%1”, which holds the Trash, could not be created.").arg(dataFolder);
        return result;
    }
    // Private to the user, as the trash layout asks; existing folders stay
    // as they are.
    for (const QString &folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")})
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
    const Descriptor files(::open(QFile::encodeName(trash + QStringLiteral("/files")).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Descriptor infos(::open(QFile::encodeName(trash + QStringLiteral("/info")).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat filesStatus {};
    // The results of the mkdir calls are not looked at, since an existing folder is the usual
    // case; a folder that is really missing shows up here as a failed open.
    if (files.fd < 0 || infos.fd < 0 || ::fstat(files.fd, &filesStatus) != 0) {
        result.error = QStringLiteral("The Trash in “%1” could not be opened.").arg(trash);
        return result;
    }
    // Another volume keeps a trash of its own, which Qt finds.
    if (filesStatus.st_dev != item.st_dev)
        return moveByPath(QDir::cleanPath(originalPath), item);

    // The record is made first, under a name no other item uses; the item
    // follows under the same name, never replacing another.
    for (int counter = 0; counter < 10000; ++counter) {
        // For "a.png" the names tried are "a.png", "a.png-0001", "a.png-0002" and so on up to
        // "a.png-9999".
        const QString trashedName = counter == 0 ? name : QString::asprintf("%ls-%04d", qUtf16Printable(name), counter);
        const QByteArray trashed = QFile::encodeName(trashedName);
        const QByteArray infoName = trashed + ".trashinfo";
        // O_EXCL makes creating the record the claim on the name: of two processes trashing the
        // same name at once, just one gets it and the other moves on to the next number.
        const Descriptor record(::openat(infos.fd, infoName.constData(),
                                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (record.fd < 0) {
            if (errno == EEXIST)
                continue;
            result.error = systemText(errno);
            return result;
        }
        const QByteArray text = trashInfo(QDir::cleanPath(originalPath));
        if (::write(record.fd, text.constData(), size_t(text.size())) != ssize_t(text.size())) {
            const int code = errno;
            ::unlinkat(infos.fd, infoName.constData(), 0);
            result.error = systemText(code);
            return result;
        }
        // When the rename fails, the record is removed again so that it does not describe an item
        // that never arrived. EEXIST here means that "files" holds the name although "info" had no
        // record of it, so the next number is tried.
        if (const int error = renameBeneath(folderFd, entry, files.fd, trashed)) {
            ::unlinkat(infos.fd, infoName.constData(), 0);
            if (error == EEXIST)
                continue;
            result.error = systemText(error);
            return result;
        }
        result.succeeded = true;
        result.pathInTrash = QDir::cleanPath(trash + QStringLiteral("/files/") + trashedName);
        return result;
    }
    // Reached only when all 10000 names were taken; the item has not been moved.
    result.error = QStringLiteral("The Trash did not take it in.");
    return result;
}

} // namespace glimora::Trash
