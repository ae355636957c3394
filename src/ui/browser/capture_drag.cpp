#include "ui/browser/capture_drag.h"

#include "library/library_view_model.h"
#include "model/capture_drag_item.h"
#include "model/capture_id_list.h"
#include "ui/browser/capture_drag_preview.h"
#include "ui/kit/capture_drop.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace glimora::CaptureDrag {

QStringList draggedIDs(const LibraryViewModel &library, const Capture &capture)
{
    return library.actionTargetIDs(capture);
}

QList<Capture> draggedCaptures(const LibraryViewModel &library, const Capture &capture)
{
    return library.actionTargets(capture);
}

std::unique_ptr<QMimeData> mimeData(const QStringList &captureIDs)
{
    return CaptureDragItem{ captureIDs }.toMimeData();
}

std::unique_ptr<QMimeData> mimeData(const QList<Capture> &held)
{
    // The wire form as every drag has it, with the captures beside it.
    const std::unique_ptr<QMimeData> wire = mimeData(captureIDList(held));
    auto data = std::make_unique<CaptureDrop::HeldCapturesMimeData>(held);
    for (const QString &format : wire->formats())
        data->setData(format, wire->data(format));
    return data;
}

void start(QWidget *source, LibraryViewModel &library, const Capture &capture, ThumbnailService *service)
{
    const QList<Capture> held = draggedCaptures(library, capture);
    if (held.isEmpty())
        return;
    auto *drag = new QDrag(source);
    drag->setMimeData(mimeData(held).release());
    const QPixmap preview =
        CaptureDragPreview::render(capture, int(held.size()), source->devicePixelRatioF(), source->palette(), service);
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
