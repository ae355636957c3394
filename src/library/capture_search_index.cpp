#include "library/capture_search_index.h"

namespace glimora {

namespace {

// Records still shared shard by shard are the same records.
bool sameRecords(const MetadataFileContents::Entries &a, const MetadataFileContents::Entries &b)
{
    for (int shard = 0; shard < MetadataFileContents::Entries::shardCount; ++shard) {
        if (!a.shard(shard).isSharedWith(b.shard(shard)))
            return false;
    }
    return true;
}

} // namespace

void CaptureSearchIndex::update(const QList<Capture> &captures, const MetadataFileContents::Entries &entries)
{
    // A list of a sidebar item other than All Captures is a new copy on
    // every keystroke: equal captures are the same list.
    const bool sameList = fileTexts_.isBuilt && (captures.isSharedWith(captures_) || captures == captures_);
    const bool sameMetadata = sameList && metadataTexts_.isBuilt && sameRecords(entries, entries_);
    if (sameList && sameMetadata)
        return;
    std::vector<const Capture *> pointers;
    pointers.reserve(size_t(captures.size()));
    for (const Capture &capture : captures)
        pointers.push_back(&capture);
    captures_ = captures;
    if (!sameList)
        fileTexts_ = CaptureColumns::fileSearchTextsOf(pointers);
    entries_ = entries;
    metadataTexts_ = CaptureColumns::metadataSearchTextsOf(pointers, entries_);
}

void CaptureSearchIndex::mark(QStringView foldedNeedle, std::vector<char> &matched) const
{
    matched.assign(size_t(captures_.size()), 0);
    fileTexts_.mark(foldedNeedle, matched);
    metadataTexts_.mark(foldedNeedle, matched);
}

} // namespace glimora
