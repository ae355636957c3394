#pragma once

#include "foundation/date.h"
#include "model/capture.h"
#include "model/cleanup_bucket.h"

#include <QList>
#include <array>

namespace glimora::CleanupBuckets {

// The size from which a capture counts as a large file: three times the
// median size of every library and Desktop capture, and never less than
// 5 MB.
qint64 largeFileThreshold(const QList<Capture> &library, const QList<Capture> &desktop);

// The captures of `captures` in `bucket`, in order, aged against
// `reference`; the list itself when all are. Any thread.
QList<Capture> captures(CleanupBucket bucket, const QList<Capture> &captures, Date reference,
                        qint64 largeFileThreshold);

// How many of `captures` each bucket holds, in CleanupBucket order.
std::array<qsizetype, 4> counts(const QList<Capture> &captures, Date reference, qint64 largeFileThreshold);

} // namespace glimora::CleanupBuckets
