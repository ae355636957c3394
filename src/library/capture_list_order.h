#pragma once

#include "model/capture.h"
#include "model/capture_filter.h"
#include "model/capture_kind.h"
#include "model/capture_sort.h"

#include <QCollator>
#include <QList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The capture filter and the sort keys' order, shared by the list
// operations on the GUI thread and the list queries worked out off it.
namespace glimora::CaptureListOrder {

// Whether the capture passes the filter; a stored kind wins over the
// inferred one.
inline bool matchesFilter(const Capture &capture, CaptureFilter filter, const std::optional<CaptureKind> &storedKind)
{
    const auto kindIs = [&](CaptureKind kind) {
        const std::optional<CaptureKind> effective = storedKind ? storedKind : capture.inferredKind;
        return effective == kind;
    };
    switch (filter) {
    case CaptureFilter::all:
        return true;
    case CaptureFilter::desktop:
        return kindIs(CaptureKind::desktop);
    case CaptureFilter::mobile:
        return kindIs(CaptureKind::mobile);
    case CaptureFilter::selectedArea:
        return kindIs(CaptureKind::selectedArea);
    case CaptureFilter::png:
        return capture.format == CaptureFormat::png;
    case CaptureFilter::jpg:
        return capture.format == CaptureFormat::jpeg;
    case CaptureFilter::pdf:
        return capture.format == CaptureFormat::pdf;
    }
    return false;
}

inline bool filterReadsKind(CaptureFilter filter)
{
    return filter == CaptureFilter::desktop || filter == CaptureFilter::mobile || filter == CaptureFilter::selectedArea;
}

// Stable-sorts positions by one key per position; `before` is the order.
template <typename Key, typename Before>
void sortPositionsByKey(std::vector<qsizetype> &positions, const std::vector<Key> &keys, Before before)
{
    std::vector<std::pair<Key, qsizetype>> keyed;
    keyed.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        keyed.emplace_back(keys[i], positions[i]);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) { return before(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i)
        positions[i] = keyed[i].second;
}

// The captures at the positions, in their order; the list itself (shared)
// when the positions are every one in order.
inline QList<Capture> capturesAtPositions(const QList<Capture> &captures, const std::vector<qsizetype> &positions)
{
    if (positions.size() == size_t(captures.size())) {
        bool unchanged = true;
        for (size_t i = 0; i < positions.size() && unchanged; ++i)
            unchanged = positions[i] == qsizetype(i);
        if (unchanged)
            return captures;
    }
    QList<Capture> result;
    result.reserve(qsizetype(positions.size()));
    for (qsizetype position : positions)
        result.append(captures[position]);
    return result;
}

// Stable-sorts positions into `captures` by what the captures themselves
// hold (their dates for newest and oldest, their sizes); false, and nothing
// sorted, for the sorts that read more (last viewed, name).
bool sortPositionsByCapture(std::vector<qsizetype> &positions, const QList<Capture> &captures, CaptureSort sort);
// Stable-sorts positions into `captures` by their names' collation keys.
void sortPositionsByCollation(std::vector<qsizetype> &positions, const QList<Capture> &captures,
                              const QCollator &collator);

} // namespace glimora::CaptureListOrder
