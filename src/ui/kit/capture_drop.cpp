/*
 * Decides whether a drag may hold captures and turns a drop into a library change.
 * carriesCaptures() answers while the drag moves; deliver() then reads the data into a Dropped and
 * passes it to the target's closure, which can hand it on to moveDropped() or
 * addDroppedToCollection(). Both of those use the held captures when there are any and the
 * identifiers otherwise.
 */
#include "ui/kit/capture_drop.h"

#include "library/library_view_model.h"
#include "model/capture_drag_item.h"
#include "model/capture_id_list.h"

#include <QDropEvent>

namespace glimora::CaptureDrop {

LibrarySize librarySizeOf(const LibraryViewModel &library)
{
    // Counts anew at each call; the library is captured by reference and has to outlive the
    // function.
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

bool moveDropped(LibraryViewModel &library, const Dropped &dropped, const std::optional<QString> &projectName)
{
    return dropped.held.isEmpty() ? library.moveCaptures(dropped.ids, projectName)
                                  : library.moveHeldCaptures(dropped.held, projectName);
}

bool addDroppedToCollection(LibraryViewModel &library, const Dropped &dropped, const QUuid &collection)
{
    return dropped.held.isEmpty() ? library.addCapturesToCollection(dropped.ids, collection)
                                  : library.addHeldCapturesToCollection(dropped.held, collection);
}

void deliver(QDropEvent *event, const std::function<bool(const Dropped &)> &drop, qsizetype libraryCaptures)
{
    const auto item = CaptureDragItem::fromMimeData(event->mimeData(), libraryCaptures);
    if (!item || !drop) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    // Repeats go first, as the comparison below is between lists without them: a, a, b counts as
    // a, b.
    Dropped dropped{CaptureDragItem::withoutRepeats(item->captureIDs), {}};
    // Held only when they are what the wire form names.
    if (const auto *ours = qobject_cast<const HeldCapturesMimeData *>(event->mimeData());
        ours && CaptureDragItem::withoutRepeats(captureIDList(ours->held())) == dropped.ids)
        dropped.held = ours->held();
    // A closure that returns false refuses the drop just as unreadable data does.
    if (drop(dropped)) {
        event->acceptProposedAction();
        return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

} // namespace glimora::CaptureDrop
