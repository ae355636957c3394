#include "ui/kit/capture_drop.h"

#include "library/library_view_model.h"
#include "model/capture_drag_item.h"

#include <QDropEvent>

namespace glimora::CaptureDrop {

LibrarySize librarySizeOf(const LibraryViewModel &library)
{
    return [&library] { return library.captures().size() + library.desktopCaptures().size(); };
}

qsizetype libraryCapturesOf(const LibrarySize &size)
{
    return size ? size() : CaptureDragItem::assumedLibraryCaptures;
}

bool carriesCaptures(const QDropEvent *event, qsizetype libraryCaptures)
{
    return CaptureDragItem::mayCarryCaptures(event->mimeData(), libraryCaptures);
}

void deliver(QDropEvent *event, const std::function<bool(const QStringList &)> &drop, qsizetype libraryCaptures)
{
    const auto item = CaptureDragItem::fromMimeData(event->mimeData(), libraryCaptures);
    if (item && drop && drop(CaptureDragItem::withoutRepeats(item->captureIDs))) {
        event->acceptProposedAction();
        return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

} // namespace glimora::CaptureDrop
