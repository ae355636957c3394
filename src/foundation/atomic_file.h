#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace glimora::AtomicFile {

// Writes `data` to `path` through a temporary file in the same folder that
// replaces the target only once fully written and synced to disk, so a
// reader sees the old or the new content, never a mix, and a full disk
// never leaves an empty file in place of the old one. Creates the parent
// folder. Temporary files that an interrupted earlier write of the same
// path left behind are removed first.
// Returns false with a description in `error` when anything fails; the old
// file is then untouched and no temporary file remains.
bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

// Hands a piece of the content on to the file; false once a write failed.
using Append = std::function<bool(const char *data, qsizetype size)>;
// The same for content made piece by piece: `produce` passes the pieces to
// `append` in order and returns false when an append failed (or when it
// cannot finish the content), which leaves the old file as it was. A large
// file goes out as it is made, without being held whole in memory first.
bool write(const QString &path, const std::function<bool(const Append &append)> &produce,
           QString *error = nullptr);

// Writes a new file `fileName` into the open folder `folderFd` the same way
// (a temporary file beside it, synced, then renamed), creating nothing
// through a symbolic link and never replacing an existing file. For folders
// opened once and checked to be the writer's own. On failure errno tells
// the cause.
bool writeNew(int folderFd, const QString &fileName, const QByteArray &data, QString *error = nullptr);

// The name prefix of the temporary files of a write to `fileName`:
// "." + fileName + ".saving-", followed by a random suffix.
QString temporaryPrefix(const QString &fileName);

} // namespace glimora::AtomicFile
