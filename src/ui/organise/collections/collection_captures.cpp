#include "ui/organise/collections/collection_captures.h"

namespace glimora {

bool CollectionCaptures::refreshIndex()
{
    const QList<Capture> &library = library_.captures();
    const QList<Capture> &desktop = library_.desktopCaptures();
    if (isBuilt_ && library.constData() == libraryCaptures_.constData() && library.size() == libraryCaptures_.size()
        && desktop.constData() == desktopCaptures_.constData() && desktop.size() == desktopCaptures_.size())
        return false;
    libraryCaptures_ = library;
    desktopCaptures_ = desktop;
    byID_.clear();
    byID_.reserve(library.size() + desktop.size());
    for (const QList<Capture> *list : {&libraryCaptures_, &desktopCaptures_}) {
        for (const Capture &capture : *list)
            byID_.insert(capture.id, &capture);
    }
    isBuilt_ = true;
    found_.clear();
    return true;
}

CollectionCaptures::Content CollectionCaptures::content(const CaptureCollection &collection, int previewLimit)
{
    refreshIndex();
    if (const auto kept = found_.constFind(collection.id); kept != found_.cend()
        && kept->members.constData() == collection.members.constData() && kept->members.size() == collection.members.size()
        && kept->previewLimit >= previewLimit) {
        Content content = kept->content;
        content.previews = content.previews.mid(0, previewLimit);
        return content;
    }
    Content content;
    for (const CaptureCollection::Member &member : collection.members) {
        const Capture *capture = byID_.value(member.path);
        if (!capture)
            continue;
        LibraryViewModel::ProjectSummary &summary = content.summary;
        ++summary.captureCount;
        summary.totalBytes += capture->fileSize;
        if (!summary.lastUpdated || *summary.lastUpdated < capture->modifiedAt)
            summary.lastUpdated = capture->modifiedAt;
        if (content.previews.size() < previewLimit)
            content.previews.append(*capture);
    }
    found_.insert(collection.id, {collection.members, previewLimit, content});
    return content;
}

} // namespace glimora
