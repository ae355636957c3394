/*
 * Keeps three parallel vectors at one length, a row per capture. reset() or extend() makes the
 * rows; setRow() only overwrites, so its index must already exist.
 */
#include "library/metadata_columns.h"

#include "foundation/date.h"

namespace glimora {

void MetadataColumns::reset(size_t count)
{
    favorites.assign(count, 0);
    storedKinds.assign(count, std::nullopt);
    lastViewed.assign(count, Date::distantPast().secondsSinceReferenceDate());
}

void MetadataColumns::setRow(size_t index, const CaptureMetadata *record)
{
    // A null record writes the same defaults as reset(), clearing what the row held.
    favorites[index] = record && record->isFavorite ? 1 : 0;
    storedKinds[index] = record ? record->kind : std::nullopt;
    lastViewed[index] = record && record->lastViewedAt ? record->lastViewedAt->secondsSinceReferenceDate()
                                                       : Date::distantPast().secondsSinceReferenceDate();
}

void MetadataColumns::extend(const std::vector<const Capture *> &captures,
                             const MetadataFileContents::Entries &entries)
{
    const size_t first = size();
    const size_t count = captures.size();
    // Rows are neither removed nor read again here, so the captures already covered must keep
    // their positions. With 3 rows and 5 captures, only 3 and 4 are looked up.
    if (count <= first)
        return;
    favorites.resize(count, 0);
    storedKinds.resize(count, std::nullopt);
    lastViewed.resize(count, Date::distantPast().secondsSinceReferenceDate());
    if (entries.isEmpty())
        return;
    for (size_t index = first; index < count; ++index) {
        const auto found = entries.constFind(captures[index]->id);
        if (found != entries.cend())
            setRow(index, &*found);
    }
}

} // namespace glimora
