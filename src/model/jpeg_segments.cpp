/*
 * Finds JSON metadata inside a JPEG by hopping from one segment header to the next and testing
 * each APP1 body, until one yields JSON or the scan begins.
 */
#include "model/jpeg_segments.h"

#include "model/big_endian.h"

namespace glimora::JpegSegments {

namespace {
constexpr quint8 app1Marker = 0xE1;
constexpr quint8 startOfScanMarker = 0xDA;
} // namespace

std::optional<QByteArray> exifJSONPayload(const QByteArray &payload)
{
    if (!payload.startsWith("Exif"))
        return std::nullopt;
    const qsizetype open = payload.indexOf('{');
    const qsizetype close = payload.lastIndexOf('}');
    if (open < 0 || close < 0 || close <= open)
        return std::nullopt;
    // The extra 1 keeps the closing brace: open 10 and close 19 give 10 bytes.
    return payload.mid(open, close - open + 1);
}

std::optional<QByteArray> firstMetadataPayload(QIODevice &file)
{
    qint64 segmentStart = 2;
    for (;;) {
        if (!file.seek(segmentStart))
            return std::nullopt;
        const QByteArray header = file.read(4);
        if (header.size() < 4 || quint8(header[0]) != 0xFF)
            return std::nullopt;
        const quint8 marker = quint8(header[1]);
        const quint64 length = bigEndianInteger(QByteArrayView(header).sliced(2, 2));
        // The length counts its own two bytes, so a smaller value is malformed and would make the
        // unsigned length - 2 below wrap around.
        if (length < 2)
            return std::nullopt;
        if (marker == app1Marker) {
            const QByteArray payload = file.read(qint64(length) - 2);
            // A truncated body or one without JSON is passed over, and the walk goes on.
            if (!payload.isEmpty() && quint64(payload.size()) == length - 2) {
                if (auto json = exifJSONPayload(payload))
                    return json;
            }
        }
        if (marker == startOfScanMarker)
            return std::nullopt;
        // The two marker bytes are not counted in the length: from 2, a length of 16 leads to 20.
        segmentStart += qint64(length) + 2;
    }
}

} // namespace glimora::JpegSegments
