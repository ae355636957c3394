/*
 * Fills a randomly named temporary file in the target's own folder, syncs it and renames it into
 * place. The byte-array form of write wraps its data in a producer and calls the other form, which
 * clears leftovers, hands the producer an append callback and renames at the end. writeNew works
 * relative to an open folder descriptor and refuses a name that is taken. Failure causes travel
 * through errno, so the cleanup code saves it before making further system calls.
 */
#include "foundation/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimora::AtomicFile {

namespace {

QString systemError(const QString &action, int code)
{
    return QStringLiteral("%1: %2").arg(action, QString::fromLocal8Bit(std::strerror(code)));
}

// Removes what interrupted writes of the same file left in `folder`. Only
// regular files whose names carry exactly the prefix and a suffix are
// touched.
void removeLeftovers(const QByteArray &folder, const QByteArray &prefix)
{
    // Cleaning up is best effort: a folder that cannot be listed is passed over, and the write
    // goes on.
    DIR *directory = ::opendir(folder.constData());
    if (!directory)
        return;
    while (const dirent *entry = ::readdir(directory)) {
        const QByteArray name(entry->d_name);
        // For the prefix ".a.txt.saving-", the entry ".a.txt.saving-k3" goes, while one named
        // exactly like the prefix stays.
        if (name.size() > prefix.size() && name.startsWith(prefix))
            ::unlinkat(::dirfd(directory), name.constData(), 0);
    }
    ::closedir(directory);
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    const char *next = data;
    qsizetype left = size;
    // write() may take fewer bytes than asked: if 4 of 10 go out, `next` moves on by 4 and 6 are
    // left for the next round. An empty piece succeeds without a system call.
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the callers that build
            // their message from it.
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Creates a new temporary file beside the target; the mode follows the
// process's umask, as for any newly created file.
int createTemporary(const QByteArray &folder, const QByteArray &prefix, QByteArray *temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray suffix = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        *temporaryPath = folder + '/' + prefix + suffix;
        // O_EXCL makes an existing name fail with EEXIST, which draws a new suffix; any other
        // error returns at once, since another name would not help.
        const int fd = ::open(temporaryPath->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Reads errno itself, so it must run before anything else can overwrite the failed call's code.
QString systemError(const QString &action, const QString &name)
{
    return systemError(action.arg(name), errno);
}

} // namespace

// For "notes.json" this gives ".notes.json.saving-". Creating and clearing temporary files both
// build on it; after a change, leftovers under the old prefix would no longer be found.
QString temporaryPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QStringLiteral(".saving-");
}

bool write(const QString &path, const QByteArray &data, QString *error)
{
    return write(path, [&](const Append &append) { return append(data.constData(), data.size()); }, error);
}

bool write(const QString &path, const std::function<bool(const Append &append)> &produce, QString *error)
{
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Could not create the folder %1").arg(folder));

    // Folder and prefix are converted to file-system bytes once, because directory entries are
    // compared with the prefix as raw bytes.
    const QByteArray encodedFolder = QFile::encodeName(folder);
    const QByteArray prefix = QFile::encodeName(temporaryPrefix(target.fileName()));
    removeLeftovers(encodedFolder, prefix);

    QByteArray temporaryPath;
    const int fd = createTemporary(encodedFolder, prefix, &temporaryPath);
    if (fd < 0)
        return fail(systemError(QStringLiteral("Could not create a temporary file in %1").arg(folder), errno));

    // Written, synced and closed with every result checked before the rename:
    // a full disk may only show at the sync or the close, and a file that
    // replaced the old one empty would lose the store.
    const auto discard = [&](const QString &action) {
        // Saved first, as unlink() may set errno itself and hide the real cause.
        const int code = errno;
        ::unlink(temporaryPath.constData());
        return fail(systemError(action, code));
    };
    // The first failed piece stops the content; a producer that gave up
    // without a failed write is reported as cancelled.
    int writeError = 0;
    const Append append = [&](const char *piece, qsizetype size) {
        // After a failure later pieces are not written and the first error code is kept, so the
        // file cannot continue past a gap.
        if (writeError == 0 && !writeAll(fd, piece, size))
            writeError = errno;
        return writeError == 0;
    };
    // A producer that returns true although an append failed still counts as failed.
    const bool produced = produce(append) && writeError == 0;
    if (!produced)
        errno = writeError != 0 ? writeError : ECANCELED;
    if (!produced || ::fsync(fd) != 0) {
        // close() may change errno, so the code of the failed write or sync is put back for
        // discard().
        const int code = errno;
        ::close(fd);
        errno = code;
        return discard(QStringLiteral("Could not write %1").arg(path));
    }
    if (::close(fd) != 0)
        return discard(QStringLiteral("Could not write %1").arg(path));
    // Both names lie in one folder, hence on one file system, which lets rename() swap the file in
    // a single step.
    if (::rename(temporaryPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return discard(QStringLiteral("Could not replace %1").arg(path));

    // The rename itself reaches the disk with the folder's own sync.
    const int folderFd = ::open(encodedFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

bool writeNew(int folderFd, const QString &fileName, const QByteArray &data, QString *error)
{
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QByteArray name = QFile::encodeName(fileName);
    const QByteArray temporary =
        QFile::encodeName(temporaryPrefix(fileName)) + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    // Mode 0600 gives access to the owner alone, unlike the umask-governed mode of write().
    const int fd = ::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(systemError(QStringLiteral("Could not create %1"), fileName));
    const auto discard = [&](const QString &action) {
        const int code = errno;
        // The message is built before unlinkat(), because systemError() reads errno here; the code
        // is then restored for the caller.
        const QString message = systemError(action, fileName);
        ::unlinkat(folderFd, temporary.constData(), 0);
        errno = code;
        return fail(message);
    };
    if (!writeAll(fd, data.constData(), data.size()) || ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        errno = code;
        return discard(QStringLiteral("Could not write %1"));
    }
    if (::close(fd) != 0)
        return discard(QStringLiteral("Could not write %1"));
    // RENAME_NOREPLACE fails when the name already exists, and discard() then removes the
    // temporary file.
    if (::renameat2(folderFd, temporary.constData(), folderFd, name.constData(), RENAME_NOREPLACE) != 0)
        return discard(QStringLiteral("Could not name %1"));
    if (::fsync(folderFd) != 0)
        return fail(systemError(QStringLiteral("Could not write %1"), fileName));
    return true;
}

} // namespace glimora::AtomicFile
