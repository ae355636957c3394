#pragma once

#include <QString>

namespace glimora::NoReplaceMove {

// Moves the file, folder or symlink at `source` to `destination` without ever
// replacing anything at `destination`. Returns 0 on success, else an errno
// value (EEXIST when the destination is taken). On failure the source is
// where it was and the destination holds nothing of ours, with one
// exception: a folder copied to another file system whose source cannot be
// fully removed afterwards keeps its complete copy at the destination (the
// error is returned, nothing is lost).
//
// Within one file system this is renameat2(RENAME_NOREPLACE). Across file
// systems the item is copied next to the destination under a hidden
// temporary name (contents, permissions, times and extended attributes),
// synced, renamed into place without replacing, and only then is the source
// removed.
int move(const QString &source, const QString &destination);

// The system's description of an errno value from `move`.
QString describe(int error);

} // namespace glimora::NoReplaceMove
