#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace glimora {

// Finished thumbnails on disk, so that later launches decode a small file
// instead of rendering again. One file per key in one folder, named by the
// lower-case hexadecimal SHA-256 of the key's UTF-8 bytes, with no extension:
// a JPEG (quality 85) for opaque images, a PNG otherwise. Files are never
// pruned; only clear() removes them.
class ThumbnailDiskCache {
public:
    // Without a folder nothing is read or written. The folder is created with
    // its parents; a failure is ignored (the service then works from memory).
    explicit ThumbnailDiskCache(std::optional<QString> folder);

    const std::optional<QString> &folder() const { return folder_; }

    // The file of a key, or nothing without a folder.
    std::optional<QString> fileFor(const QString &key) const;
    static QString fileName(const QString &key);

    // The image in `path`, or a null image when there is no file or it cannot
    // be decoded (a damaged file is then rendered again and replaced).
    static QImage load(const QString &path);

    // Writes through a temporary file in the same folder that replaces `path`
    // only once complete, so a reader never sees half a thumbnail; nothing is
    // synced. Returns false on failure, which callers ignore.
    static bool write(const QString &path, const QImage &image);

    // Removes the folder with everything in it and creates it again;
    // failures are ignored.
    void clear() const;

private:
    std::optional<QString> folder_;
};

} // namespace glimora
