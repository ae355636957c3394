/*
 * Answers from a per-collection cache when it can, and otherwise visits the collection's captures
 * once. content() calls refresh() first, so results found for older lists are dropped before they
 * could be reused.
 */
#include "ui/organise/collections/collection_captures.h"

namespace glimora {

bool CollectionCaptures::refresh()
{
    const QList<Capture> &library = library_.captures();
    const QList<Capture> &desktop = library_.desktopCaptures();
    // Holding copies makes a changed list detach into new storage, so comparing storage suffices
    // without comparing captures. The flag makes the first call count as a change even when both
    // lists are empty.
    if (hasLists_ && library.isSharedWith(libraryCaptures_) && library.size() == libraryCaptures_.size()
        && desktop.isSharedWith(desktopCaptures_) && desktop.size() == desktopCaptures_.size())
        return false;
    libraryCaptures_ = library;
    desktopCaptures_ = desktop;
    hasLists_ = true;
    found_.clear();
    return true;
}

CollectionCaptures::Content CollectionCaptures::content(const CaptureCollection &collection, int previewLimit)
{
    refresh();
    // A result kept with at least as many previews serves a smaller request by cutting: one found
    // for 5 answers 3, while a request for 8 visits again and replaces it.
    if (const auto kept = found_.constFind(collection.id); kept != found_.cend()
        && kept->members.constData() == collection.members.constData() && kept->members.size() == collection.members.size()
        && kept->previewLimit >= previewLimit) {
        Content content = kept->content;
        content.previews = content.previews.mid(0, previewLimit);
        return content;
    }
    Content content;
    library_.visitCapturesInCollection(collection, [&content, previewLimit](const Capture &capture) {
        LibraryViewModel::ProjectSummary &summary = content.summary;
        ++summary.captureCount;
        summary.totalBytes += capture.fileSize;
        if (!summary.lastUpdated || *summary.lastUpdated < capture.modifiedAt)
            summary.lastUpdated = capture.modifiedAt;
        // The limit stops only the previews; count, bytes and latest time still take in each
        // visited capture.
        if (content.previews.size() < previewLimit)
            content.previews.append(capture);
        return true;
    });
    found_.insert(collection.id, {collection.members, previewLimit, content});
    return content;
}

} // namespace glimora
