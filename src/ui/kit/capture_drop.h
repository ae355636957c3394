#pragma once

#include <QStringList>
#include <functional>

class QDropEvent;

namespace glimora {
class LibraryViewModel;
}

namespace glimora {

// Drop handling shared by the views that take captures: only the
// application's own capture drags count; files or text from elsewhere are
// refused before any closure sees them. `libraryCaptures` is how many
// captures the library holds, which bounds what a drag may carry.
namespace CaptureDrop {

// How many captures the library holds now.
using LibrarySize = std::function<qsizetype()>;
// The library's own size, Desktop captures included: every drop target bounds
// what it reads by this (a target not told it assumes the largest library).
LibrarySize librarySizeOf(const LibraryViewModel &library);
qsizetype libraryCapturesOf(const LibrarySize &size);

// Whether a drag entering or moving over a view may carry captures, told
// from its type and size without reading it.
bool carriesCaptures(const QDropEvent *event, qsizetype libraryCaptures);
// Reads the drag once and hands the dropped identifiers, in order and each
// once, to `drop`; tells the drag source whether it accepted them.
void deliver(QDropEvent *event, const std::function<bool(const QStringList &)> &drop, qsizetype libraryCaptures);

} // namespace CaptureDrop

} // namespace glimora
