/*
 * Works out a search, an optional cleanup bucket and an optional filter and sort over lists
 * captured beforehand. A query comes from make or ordering, may be given a bucket and the shown
 * lists, and is then run. The run narrows the candidates to the visible list first, then filters
 * and sorts positions into that list and copies captures out at the end. It leaves the query
 * unchanged; the search index passed in is what carries state between runs.
 */
#include "library/capture_list_query.h"

#include "foundation/name_collator.h"
#include "library/capture_columns.h"
#include "library/capture_list_order.h"
#include "library/capture_search_fields.h"
#include "library/capture_search_index.h"
#include "library/cleanup_buckets.h"

namespace glimora {

std::optional<CaptureListQuery> CaptureListQuery::make(QList<Capture> candidates, MetadataFileContents::Entries entries,
                                                       const QString &searchText, std::optional<Order> order)
{
    const QString trimmed = searchText.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    CaptureListQuery query;
    query.needle_ = caseFoldedForSearch(trimmed);
    // The test is made on the folded needle, since that is the text the index is searched for.
    if (!CaptureColumns::canSearchFor(query.needle_))
        return std::nullopt;
    query.candidates_ = std::move(candidates);
    query.entries_ = std::move(entries);
    query.order_ = std::move(order);
    return query;
}

// The needle stays empty, so searched hands the candidates back and leaves the index alone.
CaptureListQuery CaptureListQuery::ordering(QList<Capture> candidates, MetadataFileContents::Entries entries, Order order)
{
    CaptureListQuery query;
    query.candidates_ = std::move(candidates);
    query.entries_ = std::move(entries);
    query.order_ = std::move(order);
    return query;
}

void CaptureListQuery::setCleanup(CleanupBucket bucket, Date reference, QList<Capture> desktop)
{
    cleanup_ = Cleanup{bucket, reference, std::move(desktop)};
}

void CaptureListQuery::setShown(QList<Capture> visible, QList<Capture> shown)
{
    shownVisible_ = std::move(visible);
    shown_ = std::move(shown);
}

// No value comes back both for a capture without an entry and for an entry without a kind;
// matchesFilter then falls back to the inferred kind.
std::optional<CaptureKind> CaptureListQuery::storedKind(const Capture &capture) const
{
    const auto found = entries_.constFind(capture.id);
    return found == entries_.cend() ? std::nullopt : found->kind;
}

QList<Capture> CaptureListQuery::searched(CaptureSearchIndex &index, const QList<Capture> &candidates) const
{
    if (needle_.isEmpty())
        return candidates;
    // The index has to hold these candidates before it is marked, because the flags in matched are
    // read by candidate position.
    index.update(candidates, entries_);
    std::vector<char> matched;
    index.mark(needle_, matched);
    std::vector<qsizetype> found;
    for (qsizetype position = 0; position < candidates.size(); ++position) {
        if (matched[size_t(position)])
            found.push_back(position);
    }
    // A text every candidate holds (the first letters typed) finds the list
    // itself, which the views recognise as unchanged without a copy.
    if (qsizetype(found.size()) == candidates.size())
        return candidates;
    return CaptureListOrder::capturesAtPositions(candidates, found);
}

CaptureListQuery::Result CaptureListQuery::run(CaptureSearchIndex &index) const
{
    Result result;
    if (cleanup_) {
        const QList<Capture> candidates = cleanup_->desktop.isEmpty() ? candidates_ : candidates_ + cleanup_->desktop;
        // The threshold and the counts come from the lists before the search, so typing a search
        // text doesn't change what counts as large.
        const qint64 threshold = CleanupBuckets::largeFileThreshold(candidates_, cleanup_->desktop);
        result.cleanupCounts = CleanupBuckets::counts(candidates, cleanup_->reference, threshold);
        result.visible = CleanupBuckets::captures(cleanup_->bucket, searched(index, candidates), cleanup_->reference,
                                                  threshold);
    } else {
        result.visible = searched(index, candidates_);
    }
    // Equal contents may sit in different storage; taking the shown list here swaps in the storage
    // the views already hold. It comes before the positions are made, as these and the reference
    // below refer to the final visible list.
    if (result.visible == shownVisible_)
        result.visible = shownVisible_;
    if (!order_)
        return result;

    const QList<Capture> &visible = result.visible;
    std::vector<qsizetype> positions;
    positions.reserve(size_t(visible.size()));
    const bool readsKind = CaptureListOrder::filterReadsKind(order_->filter);
    for (qsizetype position = 0; position < visible.size(); ++position) {
        const Capture &capture = visible[position];
        // The hash lookup of the stored kind is skipped for filters that don't read it.
        if (CaptureListOrder::matchesFilter(capture, order_->filter, readsKind ? storedKind(capture) : std::nullopt))
            positions.push_back(position);
    }
    if (order_->sort == CaptureSort::lastViewed) {
        // Captures with no recorded viewing get the earliest date, so they fall to the end of the
        // newest-first order and, the sort being stable, keep their visible order among
        // themselves.
        const double never = Date::distantPast().secondsSinceReferenceDate();
        std::vector<double> viewed;
        viewed.reserve(positions.size());
        for (qsizetype position : positions) {
            const auto found = entries_.constFind(visible[position].id);
            const bool known = found != entries_.cend() && found->lastViewedAt;
            viewed.push_back(known ? found->lastViewedAt->secondsSinceReferenceDate() : never);
        }
        CaptureListOrder::sortPositionsByKey(positions, viewed, [](double a, double b) { return a > b; });
    } else if (order_->sort == CaptureSort::name) {
        CaptureListOrder::sortPositionsByCollation(positions, visible, fileManagerNameCollator(order_->locale));
    } else {
        CaptureListOrder::sortPositionsByCapture(positions, visible, order_->sort);
    }
    result.shown = CaptureListOrder::capturesAtPositions(visible, positions);
    if (*result.shown == shown_)
        result.shown = shown_;
    return result;
}

} // namespace glimora
