#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

namespace glimora::JpegSegments {

// The JSON document inside an APP1 payload that begins with "Exif": the bytes
// from its first "{" through its last "}". Absent without "Exif" or braces.
std::optional<QByteArray> exifJSONPayload(const QByteArray &payload);

// Walks the segments of an open JPEG from offset 2 and returns the first
// APP1 metadata payload before the start of scan. Every marker is read as
// having a length and fill bytes are not skipped: a walk that loses step
// ends with nothing rather than guessing. Reads only segment headers and
// APP1 bodies (at most 65,533 bytes each).
std::optional<QByteArray> firstMetadataPayload(QIODevice &file);

} // namespace glimora::JpegSegments
