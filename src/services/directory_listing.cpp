#include "services/directory_listing.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace glimora {

namespace {

Date dateOf(const struct statx_timestamp &stamp)
{
    return Date::fromUnixSeconds(double(stamp.tv_sec) + double(stamp.tv_nsec) / 1e9);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Fills an entry the way FileIdentity::of does for a path.
void examine(int folderFd, const QByteArray &name, DirectoryEntry &entry)
{
    struct statx info {};
    const unsigned mask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_BLOCKS;
    if (::statx(folderFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &info) != 0)
        return;
    FileIdentity identity;
    identity.device = quint64(makedev(info.stx_dev_major, info.stx_dev_minor));
    identity.inode = info.stx_ino;
    identity.size = qint64(info.stx_size);
    identity.modifiedAt = dateOf(info.stx_mtime);
    identity.createdAt = (info.stx_mask & STATX_BTIME) ? dateOf(info.stx_btime) : identity.modifiedAt;
    identity.isDirectory = S_ISDIR(info.stx_mode);
    identity.isRegularFile = S_ISREG(info.stx_mode);
    identity.isSymlink = S_ISLNK(info.stx_mode);
    identity.isHidden = name.startsWith('.');
    entry.identity = identity;
    if (info.stx_mask & STATX_BLOCKS)
        entry.allocatedSize = qint64(info.stx_blocks) * 512;
}

} // namespace

std::optional<std::vector<DirectoryEntry>> listDirectory(const QString &folderPath, bool followLink, QString *error)
{
    const QByteArray encoded = QFile::encodeName(folderPath);
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const int folderFd = ::open(encoded.constData(), flags);
    DIR *directory = folderFd >= 0 ? ::fdopendir(folderFd) : nullptr;
    if (!directory) {
        const int code = errno;
        if (folderFd >= 0)
            ::close(folderFd);
        if (error)
            *error = systemError(code);
        return std::nullopt;
    }

    std::vector<QByteArray> names;
    errno = 0;
    while (const dirent *entry = ::readdir(directory)) {
        // Hidden entries ("." and ".." included) are never part of a library.
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    if (const int code = errno; code != 0) {
        ::closedir(directory);
        if (error)
            *error = systemError(code);
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());

    std::vector<DirectoryEntry> entries(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        entries[i].name = QFile::decodeName(names[i]);
        examine(::dirfd(directory), names[i], entries[i]);
    }
    ::closedir(directory);
    return entries;
}

bool isPackageName(QStringView name)
{
    static const QLatin1String extensions[] = {QLatin1String(".app"), QLatin1String(".bundle"),
                                               QLatin1String(".framework"), QLatin1String(".plugin"),
                                               QLatin1String(".photoslibrary")};
    for (const auto &extension : extensions) {
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString childPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace glimora
