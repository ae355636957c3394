#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace glimora {

// A remembered folder: our stand-in for a security-scoped bookmark. The blob
// records the folder's path and identity (device, inode, birth time), so that
// a folder given a new name in place can still be found.
//
// Blob layout, big-endian: magic "GLBM", version (u32, 1), device (u64),
// inode (u64), whether a birth time is recorded (u8), birth time in
// nanoseconds since 1970 (i64), path length (u32) and the path in UTF-8.
struct FolderBookmark {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    // Absent on file systems that do not record one.
    std::optional<qint64> birthTimeNanoseconds;

    // What resolving a bookmark gives: where the folder is now, and whether
    // the blob no longer describes that place (it should be written afresh).
    struct Resolution {
        QString path;
        bool isStale = false;
    };

    // Creates the blob for an existing folder (or file) at an absolute path.
    // Fails with a description when the path cannot be examined.
    static std::optional<QByteArray> create(const QString &path, QString *error = nullptr);

    QByteArray encoded() const;
    // Nothing for a blob that is not exactly one of ours.
    static std::optional<FolderBookmark> decode(const QByteArray &data);

    // The same item still at the stored path: that path, not stale. Gone from
    // there, but a sibling in the same parent folder has its device, inode
    // (and birth time, where recorded): that sibling, stale. Otherwise the
    // stored path, not stale, so the caller finds out what is there now.
    // Fails with a description only when the blob is malformed.
    static std::optional<Resolution> resolve(const QByteArray &data, QString *error = nullptr);
};

} // namespace glimora
