#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace glimora {

// How much room the volume holding a folder has left, and its size.
struct DiskSpace {
    // Free space an ordinary user can fill (blocks reserved for the system
    // excluded); absent when the file system does not say.
    std::optional<qint64> availableBytes;
    std::optional<qint64> totalBytes;

    // The figures for the volume that holds `path`; both absent when the path
    // cannot be examined (for example when it does not exist).
    static DiskSpace current(const QString &path);

    friend bool operator==(const DiskSpace &, const DiskSpace &) = default;
};

} // namespace glimora
