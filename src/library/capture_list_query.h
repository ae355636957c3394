#pragma once

#include "model/capture.h"
#include "model/capture_filter.h"
#include "model/capture_sort.h"
#include "model/cleanup_bucket.h"
#include "services/metadata_file_decoder.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace glimora {

class CaptureSearchIndex;

// One sidebar item's captures through a search and, when asked, a capture
// filter and a sort, taken on the GUI thread as a snapshot (the item's list
// and a copy of the stored records, both shared rather than copied) so that
// `run` can work the lists out on another thread while the user types on.
// The lists equal what LibraryViewModel::visibleCaptures and
// filterAndSortCaptures give for the same state.
class CaptureListQuery {
public:
    struct Order {
        CaptureFilter filter = CaptureFilter::all;
        CaptureSort sort = CaptureSort::newest;
        // The interface language, whose collation the name sort follows.
        QLocale locale;
    };
    struct Result {
        // The captures matching the search, in the item's order.
        QList<Capture> visible;
        // `visible` through the filter, sorted (with an order only).
        std::optional<QList<Capture>> shown;
        // How many of the candidates each cleanup bucket holds, whatever
        // the search (with a cleanup bucket only).
        std::optional<std::array<qsizetype, 4>> cleanupCounts;
    };

    // The query for `candidates` (the item's captures) and the search
    // text; none for a blank text or one holding the character that ends
    // each search text, which the model searches field by field.
    static std::optional<CaptureListQuery> make(QList<Capture> candidates, MetadataFileContents::Entries entries,
                                                const QString &searchText, std::optional<Order> order);
    // The query that only filters and sorts: `candidates` are the visible
    // list as they are.
    static CaptureListQuery ordering(QList<Capture> candidates, MetadataFileContents::Entries entries, Order order);

    // Keeps only the searched captures in `bucket`, aged against `reference`,
    // as Cleanup lists them: the candidates are then the library's captures,
    // and `desktop`, the Desktop's, are joined to them on the worker.
    void setCleanup(CleanupBucket bucket, Date reference, QList<Capture> desktop);

    // The lists shown now: a result equal to them comes back as them, so
    // that the views recognise it as unchanged by its storage.
    void setShown(QList<Capture> visible, QList<Capture> shown);

    // Any thread; `index` is the worker's own, kept from query to query.
    Result run(CaptureSearchIndex &index) const;

private:
    CaptureListQuery() = default;
    std::optional<CaptureKind> storedKind(const Capture &capture) const;
    // The candidates matching the search, in their order.
    QList<Capture> searched(CaptureSearchIndex &index, const QList<Capture> &candidates) const;

    QList<Capture> candidates_;
    MetadataFileContents::Entries entries_;
    QString needle_; // trimmed and case-folded; empty: no search
    std::optional<Order> order_;
    struct Cleanup {
        CleanupBucket bucket = CleanupBucket::olderThan90;
        Date reference;
        QList<Capture> desktop;
    };
    std::optional<Cleanup> cleanup_;
    QList<Capture> shownVisible_;
    QList<Capture> shown_;
};

} // namespace glimora
