#pragma once

#include "model/capture.h"

#include <QMimeData>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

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

// The data of a capture drag started in this process: beside the wire form
// (the identifiers, which other programs read), the captures it was started
// on as the lists showed them, each with its file's mark, so that a drop
// acts on those files wherever the model's work has taken them meanwhile.
class HeldCapturesMimeData final : public QMimeData {
    Q_OBJECT
public:
    explicit HeldCapturesMimeData(const QList<Capture> &held) : held_(held) {}
    const QList<Capture> &held() const { return held_; }

private:
    QList<Capture> held_;
};

// What a drop brought: its identifiers, in order and each once, and the
// captures held with them when the drag came from this process (else
// none). Targets that want only the identifiers read it as them.
struct Dropped {
    QStringList ids;
    QList<Capture> held;
    operator const QStringList &() const { return ids; }
};
// A drop on a project or on the library folder (no name): the captures held
// move wherever the model's work has taken them; bare identifiers name the
// captures the lists show under them.
bool moveDropped(LibraryViewModel &library, const Dropped &dropped, const std::optional<QString> &projectName);
// A drop on a collection, alike.
bool addDroppedToCollection(LibraryViewModel &library, const Dropped &dropped, const QUuid &collection);

// How many captures the library holds now.
using LibrarySize = std::function<qsizetype()>;
// The library's own size, Desktop captures included: every drop target bounds
// what it reads by this (a target not told it assumes the largest library).
LibrarySize librarySizeOf(const LibraryViewModel &library);
qsizetype libraryCapturesOf(const LibrarySize &size);

// Whether a drag entering or moving over a view may carry captures, told
// from its type and size without reading it.
bool carriesCaptures(const QDropEvent *event, qsizetype libraryCaptures);
// Reads the drag once and hands what it dropped to `drop`; tells the drag
// source whether it accepted it.
void deliver(QDropEvent *event, const std::function<bool(const Dropped &)> &drop, qsizetype libraryCaptures);

} // namespace CaptureDrop

} // namespace glimora
