#pragma once

#include "library/library_view_model.h"
#include "model/capture.h"
#include "model/collection.h"

#include <QHash>
#include <QList>
#include <QString>

namespace glimora {

// The present captures of collections, for overviews that show many
// collections at once. Each collection's members are looked up in the
// model's id index, so a collection costs a lookup per member whatever the
// size of the library, and what was found is kept per collection while
// neither the model's lists nor that collection's members change (scrolling
// back costs nothing). GUI thread only.
class CollectionCaptures {
public:
    // What a card or row shows of one collection.
    struct Content {
        LibraryViewModel::ProjectSummary summary;
        // The first present captures in member order, up to the asked limit.
        QList<Capture> previews;
    };

    explicit CollectionCaptures(const LibraryViewModel &library) : library_(library) {}

    // One pass over the members: the summary of every present capture and
    // the first `previewLimit` of them.
    Content content(const CaptureCollection &collection, int previewLimit);

    // Follows the model's lists; true when they changed since the last call
    // (content() follows them by itself).
    bool refresh();

private:
    const LibraryViewModel &library_;
    // Copies of the model's lists: their storage tells when the model's
    // lists changed.
    QList<Capture> libraryCaptures_;
    QList<Capture> desktopCaptures_;
    bool hasLists_ = false;
    // What was found per collection, with the member list it was found for:
    // holding that list shares its storage with the store's, so a change
    // to the members gives the store's list new storage.
    struct Found {
        QList<CaptureCollection::Member> members;
        int previewLimit = 0;
        Content content;
    };
    QHash<QUuid, Found> found_;
};

} // namespace glimora
