#pragma once

#include "model/capture.h"
#include "model/capture_kind.h"
#include "services/metadata_file_decoder.h"

#include <optional>
#include <vector>

namespace glimora {

// The values of each capture's metadata record that the list operations
// read, by position in a capture list: the favourite flag, the stored kind
// and the last-viewed time. Plain data: it can be built on a worker thread
// from a copy of the records taken on the GUI thread.
struct MetadataColumns {
    std::vector<char> favorites;
    std::vector<std::optional<CaptureKind>> storedKinds;
    // Seconds since the reference date; the distant past when never viewed.
    std::vector<double> lastViewed;

    size_t size() const { return favorites.size(); }
    // Sets every row to a capture without a record.
    void reset(size_t count);
    void setRow(size_t index, const CaptureMetadata *record);
    // Adds the rows of the captures past the last row present, each read
    // from `entries`.
    void extend(const std::vector<const Capture *> &captures, const MetadataFileContents::Entries &entries);
};

} // namespace glimora
