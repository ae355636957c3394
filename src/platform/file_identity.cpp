#include "platform/file_identity.h"

#include <QFile>
#include <QFileInfo>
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
    const QByteArray encoded = QFile::encodeName(path);
    struct statx info {};
    const unsigned mask = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_BTIME;
    if (statx(AT_FDCWD, encoded.constData(), AT_SYMLINK_NOFOLLOW, mask, &info) != 0)
        return std::nullopt;

    FileIdentity identity;
    identity.device = quint64(makedev(info.stx_dev_major, info.stx_dev_minor));
    identity.inode = info.stx_ino;
    identity.size = qint64(info.stx_size);
    identity.modifiedAt = dateOf(info.stx_mtime);
    identity.createdAt = (info.stx_mask & STATX_BTIME) ? dateOf(info.stx_btime) : identity.modifiedAt;
    identity.isDirectory = S_ISDIR(info.stx_mode);
    identity.isRegularFile = S_ISREG(info.stx_mode);
    identity.isSymlink = S_ISLNK(info.stx_mode);
    identity.isHidden = QFileInfo(path).fileName().startsWith(QLatin1Char('.'));
    return identity;
}

} // namespace glimora
