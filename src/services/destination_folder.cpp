/*
 * Opens the library folder or a folder beneath it and holds it by descriptor, so later lookups
 * don't depend on the folder's path. open() compares the cleaned paths as text, opens the library
 * folder, then resolves the remainder with openat2, or component by component where that call is
 * unavailable. The object owns the resulting descriptor, which hasEntry, entryNamedAlike and
 * entryPath work from and the destructor closes.
 */
#include "services/destination_folder.h"

#include "foundation/name_rule.h"
#include "services/directory_listing.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace glimora {

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// The fallback where openat2 is missing (kernels before 5.6) or filtered:
// one component at a time, none of them a link. The path is cleaned, so it
// holds no "." or ".." that could lead back out.
int openComponentwise(int rootFd, const QByteArray &relative)
{
    // A duplicate is walked, so closing the descriptor of each step leaves the caller's rootFd
    // open.
    int current = ::dup(rootFd);
    for (const QByteArray &component : relative.split('/')) {
        if (current < 0)
            return -1;
        if (component.isEmpty() || component == "." || component == "..") {
            ::close(current);
            errno = EXDEV;
            return -1;
        }
        const int next = ::openat(current, component.constData(), folderFlags | O_NOFOLLOW);
        const int code = errno;
        ::close(current);
        errno = code;
        current = next;
    }
    return current;
}

int openBeneath(int rootFd, const QByteArray &relative)
{
    // Zeroed because openat2 rejects a non-zero mode when no file is being created.
    open_how how{};
    how.flags = folderFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const int fd = int(::syscall(SYS_openat2, rootFd, relative.constData(), &how, sizeof how));
    // Only these two codes lead to the fallback; other errors, such as ELOOP for a link, are final
    // answers about the path.
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM))
        return fd;
    return openComponentwise(rootFd, relative);
}

} // namespace

std::optional<DestinationFolder> DestinationFolder::open(const QString &libraryFolder, const QString &folder,
                                                         int *error)
{
    const QString root = QDir::cleanPath(libraryFolder);
    const QString target = QDir::cleanPath(folder);
    QString relative;
    if (target != root) {
        // The closing slash keeps siblings out: with root /a/lib, /a/lib/x leaves "x" as relative,
        // while /a/library is refused. A root of / already ends in it.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (root.isEmpty() || !target.startsWith(prefix)) {
            *error = EXDEV;
            return std::nullopt;
        }
        relative = target.mid(prefix.size());
    }

    const int rootFd = ::open(QFile::encodeName(root).constData(), folderFlags);
    if (rootFd < 0) {
        *error = errno;
        return std::nullopt;
    }
    if (relative.isEmpty())
        return DestinationFolder(rootFd);
    const int fd = openBeneath(rootFd, QFile::encodeName(relative));
    const int code = errno;
    ::close(rootFd);
    if (fd < 0) {
        *error = code;
        return std::nullopt;
    }
    return DestinationFolder(fd);
}

DestinationFolder::DestinationFolder(DestinationFolder &&other) noexcept
    : fd_(other.fd_)
{
    // Otherwise both objects would close the same descriptor number.
    other.fd_ = -1;
}

DestinationFolder::~DestinationFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool DestinationFolder::hasEntry(const QString &name) const
{
    struct stat info {};
    return ::fstatat(fd_, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<QString> DestinationFolder::entryNamedAlike(const QString &composedName, const QString &except) const
{
    // Names of plain ASCII have one form only: the exact name is the only
    // one that reads as it.
    const bool hasOtherForms = std::any_of(composedName.cbegin(), composedName.cend(),
                                           [](QChar character) { return character.unicode() > 0x7F; });
    if (!hasOtherForms)
        return std::nullopt;
    // Read through a descriptor of its own: the listing moves its offset.
    const int listing = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return std::nullopt;
    DIR *directory = ::fdopendir(listing);
    // On success the stream owns the descriptor and closedir closes it; only after a failure must
    // it be closed here.
    if (!directory) {
        ::close(listing);
        return std::nullopt;
    }
    std::optional<QString> found;
    while (const dirent *entry = ::readdir(directory)) {
        if (!isValidUtf8Name(entry->d_name))
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        // The exact name is skipped since only differently written ones count: "e" plus U+0301
        // matches U+00E9 if normalized() composes it.
        if (name != composedName && name != except && NameRule::normalized(name) == composedName) {
            found = name;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

QString DestinationFolder::entryPath(const QString &name) const
{
    // The name goes in last, so a %1 inside it is left alone. Descriptor 7 and a.png give
    // /proc/self/fd/7/a.png, which works only while this object keeps fd_ open.
    return QStringLiteral("/proc/self/fd/%1/%2").arg(fd_).arg(name);
}

} // namespace glimora
