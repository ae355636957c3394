/*
 * Reorders positions into a capture list, leaving the captures themselves where they are. Both
 * functions read one key per position into a column parallel to the positions, then hand the two
 * to sortPositionsByKey, so a key is worked out once and not again at each comparison.
 */
#include "library/capture_list_order.h"

#include "model/capture_date.h"

#include <QCollatorSortKey>

namespace glimora::CaptureListOrder {

bool sortPositionsByCapture(std::vector<qsizetype> &positions, const QList<Capture> &captures, CaptureSort sort)
{
    switch (sort) {
    case CaptureSort::newest:
    case CaptureSort::oldest: {
        std::vector<double> dates;
        // Entry i belongs to positions[i], not to capture i: positions {4, 7} put capture 4's date
        // in dates[0].
        dates.reserve(positions.size());
        for (qsizetype position : positions)
            dates.push_back(captureDate(captures[position]).secondsSinceReferenceDate());
        if (sort == CaptureSort::newest)
            sortPositionsByKey(positions, dates, [](double a, double b) { return a > b; });
        else
            sortPositionsByKey(positions, dates, [](double a, double b) { return a < b; });
        return true;
    }
    case CaptureSort::size: {
        std::vector<qint64> sizes;
        sizes.reserve(positions.size());
        for (qsizetype position : positions)
            sizes.push_back(captures[position].fileSize);
        sortPositionsByKey(positions, sizes, [](qint64 a, qint64 b) { return a > b; });
        return true;
    }
    case CaptureSort::lastViewed:
    // These leave the positions untouched, so the caller can still sort them by other keys.
    case CaptureSort::name:
        break;
    }
    return false;
}

void sortPositionsByCollation(std::vector<qsizetype> &positions, const QList<Capture> &captures,
                              const QCollator &collator)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(positions.size());
    for (qsizetype position : positions)
        keys.push_back(collator.sortKey(captures[position].filename));
    // The sort moves pointers instead of whole collation keys. They are taken once keys is full,
    // as a later reallocation would leave them dangling.
    std::vector<const QCollatorSortKey *> keyOf;
    keyOf.reserve(keys.size());
    for (const QCollatorSortKey &key : keys)
        keyOf.push_back(&key);
    sortPositionsByKey(positions, keyOf,
                       [](const QCollatorSortKey *a, const QCollatorSortKey *b) { return a->compare(*b) < 0; });
}

} // namespace glimora::CaptureListOrder
