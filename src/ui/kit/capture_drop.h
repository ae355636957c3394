#pragma once

#include <QStringList>
#include <functional>

class QDropEvent;

namespace glimora {

// Drop handling shared by the views that take captures: only the
// application's own capture drags count; files or text from elsewhere are
// refused before any closure sees them.
namespace CaptureDrop {

// Whether a drag entering or moving over a view carries captures.
bool carriesCaptures(const QDropEvent *event);
// Hands the dropped identifiers, in order, to `drop` and tells the drag
// source whether it accepted them.
void deliver(QDropEvent *event, const std::function<bool(const QStringList &)> &drop);

} // namespace CaptureDrop

} // namespace glimora
