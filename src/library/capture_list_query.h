#pragma once

#include "model/capture.h"
#include "model/capture_filter.h"
#include "model/capture_sort.h"
#include "services/metadata_file_decoder.h"

#include <QList>
#include <QLocale>
#include <QString>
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
    };

    // The query for `candidates` (the item's captures) and the search
    // text; none for a blank text or one holding the character that ends
    // each search text, which the model searches field by field.
    static std::optional<CaptureListQuery> make(QList<Capture> candidates, MetadataFileContents::Entries entries,
                                                const QString &searchText, std::optional<Order> order);
    // The query that only filters and sorts: `candidates` are the visible
    // list as they are.
    static CaptureListQuery ordering(QList<Capture> candidates, MetadataFileContents::Entries entries, Order order);

    // The lists shown now: a result equal to them comes back as them, so
    // that the views recognise it as unchanged by its storage.
    void setShown(QList<Capture> visible, QList<Capture> shown);

    // Any thread; `index` is the worker's own, kept from query to query.
    Result run(CaptureSearchIndex &index) const;

private:
    CaptureListQuery() = default;
    std::optional<CaptureKind> storedKind(const Capture &capture) const;
    // The candidates matching the search, in their order.
    QList<Capture> searched(CaptureSearchIndex &index) const;

    QList<Capture> candidates_;
    MetadataFileContents::Entries entries_;
    QString needle_; // trimmed and case-folded; empty: no search
    std::optional<Order> order_;
    QList<Capture> shownVisible_;
    QList<Capture> shown_;
};

} // namespace glimora
