#include "ui/browser/capture_drag.h"

#include "library/library_view_model.h"
#include "model/capture_drag_item.h"
#include "ui/browser/capture_drag_preview.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace glimora::CaptureDrag {

QStringList draggedIDs(const LibraryViewModel &library, const Capture &capture)
{
    return library.actionTargetIDs(capture);
}

std::unique_ptr<QMimeData> mimeData(const QStringList &captureIDs)
{
    return CaptureDragItem{ captureIDs }.toMimeData();
}

void start(QWidget *source, LibraryViewModel &library, const Capture &capture, ThumbnailService *service)
{
    const QStringList ids = draggedIDs(library, capture);
    if (ids.isEmpty())
        return;
    auto *drag = new QDrag(source);
    drag->setMimeData(mimeData(ids).release());
    const QPixmap preview =
        CaptureDragPreview::render(capture, int(ids.size()), source->devicePixelRatioF(), source->palette(), service);
    drag->setPixmap(preview);
    const QSizeF size = CaptureDragPreview::size();
    drag->setHotSpot(QPoint(int(size.width() / 2), int(size.height() / 2)));
    exec(*drag);
}

void exec(QDrag &drag)
{
    drag.exec(offeredActions, Qt::CopyAction);
}

} // namespace glimora::CaptureDrag
