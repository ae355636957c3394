#pragma once

#include "foundation/date.h"

#include <QString>
#include <optional>

namespace glimora {

// What the file system says of one path without following a final symlink:
// its identity (device and inode), type, size and dates, from statx.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    Date modifiedAt;
    // Birth time where the file system records it, else the modification time.
    Date createdAt;
    // The birth time only where the file system records it: what a copy
    // keeping the size and modification time (cp -p, touch -r) cannot carry.
    std::optional<Date> bornAt;
    // The status-change time (ctime), which every write and rename moves.
    Date changedAt;
    bool isDirectory = false;
    bool isRegularFile = false;
    bool isSymlink = false;
    bool isHidden = false; // the name starts with "."
    // Bytes the file occupies on disk, where the file system reports blocks.
    std::optional<qint64> allocatedSize;

    bool sameFileAs(const FileIdentity &other) const { return device == other.device && inode == other.inode; }

    // nullopt when the path does not exist or cannot be examined.
    static std::optional<FileIdentity> of(const QString &path);
    // The same for an entry of an open folder; cheaper inside a walk, since
    // the kernel resolves only the one name.
    static std::optional<FileIdentity> at(int folderFd, const QByteArray &name);
};

} // namespace glimora
