#pragma once

#include "statistics/analytics_values.h"

#include <optional>

namespace glimora {

// Coarse labels for counts and durations; every boundary is inclusive as the
// wire text reads ("1-50" holds 1 and 50).

// 0, 1–50, 51–500, 501–5000, 5001 and more. Negative counts read as zero.
SizeBucket sizeBucket(qint64 count);
// Below 1 s, 1 s to below 5 s, 5 s to below 30 s, 30 s and more.
DurationBucket durationBucket(double seconds);
// 0 or less, 1–10, 11 and more.
ResultsBucket resultsBucket(qint64 count);
// 0 (or less), 1–5, 6–20, 21 and more.
DuplicateGroupsBucket duplicateGroupsBucket(qint64 count);
// No count: new; fewer than 2 days (0 and negative counts included): next
// day; 2–7, 8–30 and 31 or more days.
ReturningBucket returningBucket(std::optional<qint64> daysSinceLastActive);

} // namespace glimora
