#pragma once

#include "library/capture_columns.h"
#include "model/capture.h"
#include "services/metadata_file_decoder.h"

#include <QList>
#include <QStringView>
#include <vector>

namespace glimora {

// The folded search texts of one list of captures, kept by a worker between
// the searches of one list (keystroke after keystroke): built again only
// when the list or the stored records it read change. One thread at a time.
class CaptureSearchIndex {
public:
    // Brings the texts up to date with the list and the records.
    void update(const QList<Capture> &captures, const MetadataFileContents::Entries &entries);
    // matched[i] becomes 1 for each capture i of the list whose texts hold
    // the folded needle.
    void mark(QStringView foldedNeedle, std::vector<char> &matched) const;

private:
    QList<Capture> captures_;
    MetadataFileContents::Entries entries_;
    CaptureColumns::SearchTexts fileTexts_;
    CaptureColumns::SearchTexts metadataTexts_;
};

} // namespace glimora
