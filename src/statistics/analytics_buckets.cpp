/*
 * Maps exact counts, durations and day gaps to coarse labels. Each function tests its limits from
 * the smallest up and returns at the first match, so the order of the tests matters.
 */
#include "statistics/analytics_buckets.h"

namespace glimora {

SizeBucket sizeBucket(qint64 count)
{
    // Each test relies on the ones before it: 50 gives upTo50, while 51 falls through to upTo500.
    if (count <= 0)
        return SizeBucket::zero;
    if (count <= 50)
        return SizeBucket::upTo50;
    if (count <= 500)
        return SizeBucket::upTo500;
    if (count <= 5000)
        return SizeBucket::upTo5000;
    return SizeBucket::over5000;
}

DurationBucket durationBucket(double seconds)
{
    if (!(seconds >= 1.0)) // NaN counts as under a second
        return DurationBucket::underASecond;
    // The upper limits are exclusive here, unlike those for counts: exactly 5.0 gives fiveToThirty
    // and 30.0 gives thirtyPlus.
    if (seconds < 5.0)
        return DurationBucket::oneToFive;
    if (seconds < 30.0)
        return DurationBucket::fiveToThirty;
    return DurationBucket::thirtyPlus;
}

ResultsBucket resultsBucket(qint64 count)
{
    if (count <= 0)
        return ResultsBucket::zero;
    if (count <= 10)
        return ResultsBucket::upTo10;
    return ResultsBucket::over10;
}

DuplicateGroupsBucket duplicateGroupsBucket(qint64 count)
{
    if (count <= 0)
        return DuplicateGroupsBucket::zero;
    if (count <= 5)
        return DuplicateGroupsBucket::upTo5;
    if (count <= 20)
        return DuplicateGroupsBucket::upTo20;
    return DuplicateGroupsBucket::over20;
}

ReturningBucket returningBucket(std::optional<qint64> daysSinceLastActive)
{
    if (!daysSinceLastActive)
        return ReturningBucket::new_;
    const qint64 days = *daysSinceLastActive;
    // Takes in 0 and negative gaps, as when the last active day lies ahead of today. A gap of 2 is
    // already withinAWeek.
    if (days < 2)
        return ReturningBucket::nextDay;
    if (days <= 7)
        return ReturningBucket::withinAWeek;
    if (days <= 30)
        return ReturningBucket::withinAMonth;
    return ReturningBucket::longer;
}

} // namespace glimora
