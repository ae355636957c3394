/*
 * Turns the block counts statvfs reports for a path into byte figures.
 */
#include "services/disk_space.h"

#include <QFile>
#include <limits>
#include <sys/statvfs.h>

namespace glimora {

namespace {

std::optional<qint64> bytes(unsigned long long blocks, unsigned long long blockSize)
{
    if (blockSize == 0)
        return std::nullopt;
    constexpr auto maximum = static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    // Dividing first avoids overflow in the product: 1000 blocks of 4096 give 4096000, while a
    // count above maximum / 4096 is capped at maximum.
    if (blocks > maximum / blockSize)
        return std::numeric_limits<qint64>::max();
    return qint64(blocks * blockSize);
}

} // namespace

DiskSpace DiskSpace::current(const QString &path)
{
    struct statvfs info {};
    if (path.isEmpty() || statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // statvfs counts blocks in f_frsize units; f_bsize stands in when that is zero.
    const unsigned long long blockSize = info.f_frsize ? info.f_frsize : info.f_bsize;
    DiskSpace space;
    space.availableBytes = bytes(info.f_bavail, blockSize);
    space.totalBytes = bytes(info.f_blocks, blockSize);
    return space;
}

} // namespace glimora
