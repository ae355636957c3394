#pragma once

#include <QByteArray>
#include <QString>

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

// The name prefix of the temporary files of a write to `fileName`:
// "." + fileName + ".saving-", followed by a random suffix.
QString temporaryPrefix(const QString &fileName);

} // namespace glimora::AtomicFile
