#pragma once

#include "model/capture.h"

#include <QStringList>
#include <Qt>
#include <memory>

class QDrag;
class QMimeData;
class QWidget;

namespace glimora {

class LibraryViewModel;
class ThumbnailService;

// Dragging captures out of the grid or the list: the identifiers a drag of
// one capture carries (the whole selection when the capture is part of a
// selection of two or more), as the application's own type plus the first
// file's URL for other applications, and for drops in this process the
// captures themselves, held as their files. Built when the drag starts,
// never per row.
namespace CaptureDrag {

// What a capture drag offers: a copy of the file, or a link where the target
// asks for one, never a move. A file manager that moved the capture would
// take it out of the library and orphan its tags, notes and collections;
// the application's own drop targets act on the identifiers whatever the
// action.
inline constexpr Qt::DropActions offeredActions = Qt::CopyAction | Qt::LinkAction;

QStringList draggedIDs(const LibraryViewModel &library, const Capture &capture);
// The captures a drag of `capture` holds (LibraryViewModel::actionTargets).
QList<Capture> draggedCaptures(const LibraryViewModel &library, const Capture &capture);
std::unique_ptr<QMimeData> mimeData(const QStringList &captureIDs);
std::unique_ptr<QMimeData> mimeData(const QList<Capture> &held);

// Runs the drag from `source` with the drag preview (the grid); without a
// preview the list's standard image is left to the caller.
void start(QWidget *source, LibraryViewModel &library, const Capture &capture, ThumbnailService *service);
// Runs a prepared drag with the offered actions, copying by default.
void exec(QDrag &drag);

} // namespace CaptureDrag

} // namespace glimora
