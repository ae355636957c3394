/*
 * Selects and counts captures by age or size for cleanup, and derives the size limit from the
 * median of both lists. BucketTest turns a bucket and a reference date into a fixed limit, then
 * judges one capture at a time. The selection and the counts both use it, so they agree for the
 * same inputs. Buckets are tested independently, so an old, large capture counts in several.
 */
#include "library/cleanup_buckets.h"

#include "library/captures_passing.h"

#include "model/capture_date.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace glimora::CleanupBuckets {

namespace {

constexpr double thirtyDays = 2'592'000;
constexpr double ninetyDays = 7'776'000;
constexpr double twoDays = 172'800;
constexpr qint64 smallestLargeFile = 5'000'000;

// Whether `capture` belongs in `bucket`, with the bucket's limits worked
// out once per list.
class BucketTest {
public:
    BucketTest(CleanupBucket bucket, Date reference, qint64 largeFileThreshold)
        : bucket_(bucket), threshold_(largeFileThreshold)
    {
        switch (bucket) {
        case CleanupBucket::olderThan30:
            limit_ = reference.addingSeconds(-thirtyDays);
            break;
        case CleanupBucket::olderThan90:
            limit_ = reference.addingSeconds(-ninetyDays);
            break;
        case CleanupBucket::recentlyAdded:
            limit_ = reference.addingSeconds(-twoDays);
            break;
        // Size alone decides here, so limit_ stays unset and is not read for this bucket.
        case CleanupBucket::largeFiles:
            break;
        }
    }

    bool operator()(const Capture &capture) const
    {
        switch (bucket_) {
        case CleanupBucket::olderThan30:
        case CleanupBucket::olderThan90:
            // The comparison is strict: a capture exactly 30 days old is not in yet, while one 100
            // days old is in both age buckets.
            return captureDate(capture) < limit_;
        case CleanupBucket::largeFiles:
            return capture.fileSize >= threshold_;
        case CleanupBucket::recentlyAdded:
            return captureDate(capture) > limit_;
        }
        return false;
    }

private:
    CleanupBucket bucket_;
    Date limit_;
    qint64 threshold_;
};

} // namespace

qint64 largeFileThreshold(const QList<Capture> &library, const QList<Capture> &desktop)
{
    std::vector<qint64> sizes;
    sizes.reserve(size_t(library.size() + desktop.size()));
    for (const QList<Capture> *list : {&library, &desktop}) {
        for (const Capture &capture : *list)
            sizes.push_back(capture.fileSize);
    }
    // Without sizes there is no middle element to read below.
    if (sizes.empty())
        return smallestLargeFile;
    // The element at count / 2 of the ascending sizes: the upper middle one
    // for an even count. Only that element needs to be in place.
    const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    const qint64 median = *middle;
    // Dividing the maximum first avoids the signed overflow that multiplying a huge median would
    // cause.
    const qint64 tripled = median > std::numeric_limits<qint64>::max() / 3 ? std::numeric_limits<qint64>::max()
                                                                            : median * 3;
    // Sizes of 1, 2, 4 and 9 MB have the median 4 MB and give 12 MB; a median of 1 MB gives 3 MB,
    // raised to 5 MB.
    return std::max(tripled, smallestLargeFile);
}

QList<Capture> captures(CleanupBucket bucket, const QList<Capture> &captures, Date reference,
                        qint64 largeFileThreshold)
{
    return capturesPassing(captures, BucketTest(bucket, reference, largeFileThreshold));
}

std::array<qsizetype, 4> counts(const QList<Capture> &captures, Date reference, qint64 largeFileThreshold)
{
    std::array<qsizetype, 4> counts{};
    for (const CleanupBucket bucket : allCases<CleanupBucket>()) {
        const BucketTest test(bucket, reference, largeFileThreshold);
        // The bucket's value is the index, so the values must stay within 0 to 3.
        counts[size_t(bucket)] = std::count_if(captures.cbegin(), captures.cend(), test);
    }
    return counts;
}

} // namespace glimora::CleanupBuckets
