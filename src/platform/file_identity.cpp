/*
 * Fills a FileIdentity from a single statx call, so its fields describe one query of the entry.
 * The path form encodes the name and passes it to the folder form, which describes a symbolic link
 * itself and not its target.
 */
#include "platform/file_identity.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace glimora {

namespace {

Date dateOf(const struct statx_timestamp &stamp)
{
    return Date::fromUnixSeconds(double(stamp.tv_sec) + double(stamp.tv_nsec) / 1e9);
}

} // namespace

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return at(AT_FDCWD, QFile::encodeName(path));
}

std::optional<FileIdentity> FileIdentity::at(int folderFd, const QByteArray &name)
{
    struct statx info {};
    const unsigned mask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME | STATX_BLOCKS;
    if (statx(folderFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &info) != 0)
        return std::nullopt;

    FileIdentity identity;
    identity.device = quint64(makedev(info.stx_dev_major, info.stx_dev_minor));
    identity.inode = info.stx_ino;
    identity.size = qint64(info.stx_size);
    identity.modifiedAt = dateOf(info.stx_mtime);
    // Not every file system records a birth time. The returned mask tells whether it did;
    // otherwise createdAt falls back to the modification time.
    if (info.stx_mask & STATX_BTIME)
        identity.bornAt = dateOf(info.stx_btime);
    identity.createdAt = identity.bornAt.value_or(identity.modifiedAt);
    identity.changedAt = dateOf(info.stx_ctime);
    identity.isDirectory = S_ISDIR(info.stx_mode);
    identity.isRegularFile = S_ISREG(info.stx_mode);
    identity.isSymlink = S_ISLNK(info.stx_mode);
    // Without a slash this is -1, so mid(0) takes the whole name; "a/.b" gives ".b", which is
    // hidden.
    const qsizetype slash = name.lastIndexOf('/');
    identity.isHidden = name.mid(slash + 1).startsWith('.');
    // statx counts in units of 512 bytes, whatever the file system's block size.
    if (info.stx_mask & STATX_BLOCKS)
        identity.allocatedSize = qint64(info.stx_blocks) * 512;
    return identity;
}

} // namespace glimora
