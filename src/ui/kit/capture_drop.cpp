#include "ui/kit/capture_drop.h"

#include "model/capture_drag_item.h"

#include <QDropEvent>

namespace glimora::CaptureDrop {

bool carriesCaptures(const QDropEvent *event)
{
    return CaptureDragItem::fromMimeData(event->mimeData()).has_value();
}

void deliver(QDropEvent *event, const std::function<bool(const QStringList &)> &drop)
{
    const auto item = CaptureDragItem::fromMimeData(event->mimeData());
    if (item && drop && drop(item->captureIDs)) {
        event->acceptProposedAction();
        return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

} // namespace glimora::CaptureDrop
