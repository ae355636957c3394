// Sources, cleanup and refinement: every capture grouped by the website it
// came from (with one group for the Desktop and one for captures whose origin
// is not recorded), the Cleanup buckets, the time and shape refinement, and
// the subtitles of the smart sections and of the sources.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "library/capture_columns.h"
#include "library/capture_source_host.h"
#include "library/captures_passing.h"
#include "library/cleanup_buckets.h"
#include "library/source_summaries.h"
#include "library/time_group_boundaries.h"
#include "model/capture_date.h"
#include "model/capture_proportions.h"
#include "services/metadata_store.h"

#include <QCollatorSortKey>
#include <algorithm>

namespace glimora {

// The host is worked out anew at each call from the capture and the source URL in its metadata
// record, so nothing here has to be refreshed when a record changes.
std::optional<QString> LibraryViewModel::sourceHost(const Capture &capture) const
{
    return captureSourceHost(capture, metadata_->metadataFor(capture.id).sourceURL);
}

// sourceGroups() sorts by this text as well as showing it, so a changed wording or translation can
// also move a group among those of equal rank and size.
QString LibraryViewModel::sourceDisplayName(const SourceKey &key) const
{
    switch (key.kind()) {
    case SourceKey::Case::desktop:
        return localize(QStringLiteral("Desktop Screenshots"));
    case SourceKey::Case::host:
        return key.hostName();
    case SourceKey::Case::unknown:
        break;
    }
    return localize(QStringLiteral("Unknown source"));
}

// Works on row numbers of the capture columns throughout: one pass puts each row in the bucket of
// its source, then the groups and the rows inside them are sorted, and capturesAt() turns rows
// into captures at the very end.
QList<LibraryViewModel::SourceGroup> LibraryViewModel::sourceGroups() const
{
    CaptureColumns &all = columns();
    const QList<SourceKey> &keys = all.sourceKeys();
    // One bucket per key, at the key's own position in `keys`, so sourceKeyIndex() can be used
    // directly as the bucket number. `nameKeys` below follows the same numbering.
    std::vector<std::vector<qsizetype>> members(size_t(keys.size()));
    for (qsizetype index = 0; index < all.size(); ++index)
        members[size_t(all.sourceKeyIndex(index))].push_back(index);

    // Keys come in the order they first occur; the order of groups is a
    // stable sort of that by kind, size and display name.
    const QCollator collator = fileManagerNameCollator(Localization::shared().locale());
    // Each name is prepared for comparison once, not again at every step of the sort.
    // QCollatorSortKey has no default constructor, so the vector is reserved and filled, not
    // sized.
    std::vector<QCollatorSortKey> nameKeys;
    nameKeys.reserve(size_t(keys.size()));
    for (const SourceKey &key : keys)
        nameKeys.push_back(collator.sortKey(sourceDisplayName(key)));
    // The sort moves these group numbers and leaves `keys`, `members` and `nameKeys` where they
    // are, so one number still finds the same group in all three.
    std::vector<qsizetype> order(size_t(keys.size()));
    for (size_t group = 0; group < order.size(); ++group)
        order[group] = qsizetype(group);
    // Two hosts of equal rank with 5 and 12 captures come out as 12, then 5; with 12 each, the
    // names decide. A lower rank wins over size, however large the other group is.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int rankA = sourceKeyRank(keys[a]);
        const int rankB = sourceKeyRank(keys[b]);
        if (rankA != rankB)
            return rankA < rankB;
        const size_t sizeA = members[size_t(a)].size();
        const size_t sizeB = members[size_t(b)].size();
        if (sizeA != sizeB)
            return sizeA > sizeB;
        return nameKeys[size_t(a)].compare(nameKeys[size_t(b)]) < 0;
    });

    QList<SourceGroup> groups;
    groups.reserve(keys.size());
    for (qsizetype group : order) {
        // Taken by reference, so the bucket itself is sorted and then read by capturesAt().
        std::vector<qsizetype> &indexes = members[size_t(group)];
        // Newest first; equal dates keep list order.
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](qsizetype a, qsizetype b) { return all.date(a) > all.date(b); });
        groups.append(SourceGroup{keys[group], capturesAt(indexes)});
    }
    return groups;
}

// The list to filter is the caller's, but the large-file limit comes from all the model's
// captures. Passing a narrower list therefore does not shift the limit.
QList<Capture> LibraryViewModel::cleanupCaptures(CleanupBucket bucket, const QList<Capture> &captures,
                                                 Date reference) const
{
    // The large-file limit is only read by its own bucket.
    const qint64 threshold = bucket == CleanupBucket::largeFiles ? largeFileThreshold() : 0;
    return CleanupBuckets::captures(bucket, captures, reference, threshold);
}

// Library and Desktop captures count together, so connecting or syncing the Desktop can change
// which library files pass as large.
qint64 LibraryViewModel::largeFileThreshold() const
{
    return CleanupBuckets::largeFileThreshold(captures_, desktopCaptures_);
}

// An empty criterion does not restrict; when both are given, a capture has to meet both.
QList<Capture> LibraryViewModel::refineCaptures(const QList<Capture> &captures, std::optional<TimeGroup> timeGroup,
                                                std::optional<CaptureShape> shape, Date reference) const
{
    if (!timeGroup && !shape)
        return captures;
    // Built once from `reference`, so all captures are judged against the same moment. It holds a
    // value exactly when `timeGroup` does, which is what lets the test below dereference
    // `timeGroup`.
    const std::optional<TimeGroupBoundaries> boundaries =
        timeGroup ? std::optional<TimeGroupBoundaries>(TimeGroupBoundaries(reference)) : std::nullopt;
    return capturesPassing(captures, [&](const Capture &capture) {
        if (boundaries && boundaries->groupOf(captureDate(capture)) != *timeGroup)
            return false;
        return !shape || captureHasShape(capture, *shape);
    });
}

QString LibraryViewModel::smartSectionSubtitle(SmartSection section) const
{
    // The rules case leaves the switch for the final return, so every path returns a text. With no
    // default label, the compiler can warn when a new section is not handled.
    switch (section) {
    case SmartSection::unorganised:
        return localize(QStringLiteral("Captures that are not in a Project yet, from every source."));
    case SmartSection::duplicates:
        return localize(QStringLiteral("Captures whose files are exactly the same, byte for byte."));
    case SmartSection::cleanup:
        return localize(QStringLiteral("Captures worth a second look. Nothing here is removed for you."));
    case SmartSection::sources:
        return localize(QStringLiteral("Where your captures came from."));
    case SmartSection::rules:
        break;
    }
    return localize(QStringLiteral("Tidying you asked Glimora to do for you."));
}

QString LibraryViewModel::sourceSubtitle(const SourceKey &key) const
{
    // hostName() is read for host keys alone, after the other two kinds have returned.
    switch (key.kind()) {
    case SourceKey::Case::desktop:
        return localize(QStringLiteral("Screenshots found on your connected Desktop."));
    case SourceKey::Case::unknown:
        return localize(QStringLiteral("Captures with nothing recorded about where they came from."));
    case SourceKey::Case::host:
        break;
    }
    return localize(QStringLiteral("Captures from %@."), {key.hostName()});
}

} // namespace glimora
