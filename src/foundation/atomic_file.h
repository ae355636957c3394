#pragma once

#include <QByteArray>
#include <QString>

namespace glimora::AtomicFile {

// Writes `data` to `path` through a temporary file in the same folder that
// replaces the target only once fully written and flushed, so a reader sees
// the old or the new content, never a mix. Creates the parent folder.
// Returns false with a description in `error` when anything fails; the old
// file is then untouched.
bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace glimora::AtomicFile
