#pragma once

#include "foundation/date.h"
#include "services/thumbnail_size.h"

#include <QString>

namespace glimora {

struct Capture;

// The identity of one thumbnail: "<id>|<modifiedAt>|<fileSize>|<size>", the
// modification date as seconds since 2001 in the shortest text that reads
// back as the same double (with ".0" after a whole number). A file that is
// changed, replaced or resized gets a new key; one file has a key per size.
QString thumbnailCacheKey(const Capture &capture, ThumbnailSize size);
QString thumbnailCacheKey(const QString &captureID, Date modifiedAt, qint64 fileSize, ThumbnailSize size);

// The shortest round-trip decimal text of a double, "1.0" for a whole number.
QString shortestDecimal(double value);

} // namespace glimora
