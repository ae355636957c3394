/*
 * Builds JPEG files for header-parsing tests by splicing bytes rather than encoding an image of
 * the wanted size. An 8 × 8 JPEG from Qt is walked segment by segment; its frame header gets the
 * declared size and the extra segments are put in after APP0. Each extra segment serializes
 * itself, and the rest of the encoded file follows unchanged, so the pixel data stays that of the
 * small image.
 */
#include "support/jpeg_fixture.h"

#include "support/png_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <stdexcept>

namespace glimora::test {

namespace {

void appendBig16(QByteArray &bytes, quint16 value)
{
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
}

void appendBig32(QByteArray &bytes, quint32 value)
{
    appendBig16(bytes, quint16(value >> 16));
    appendBig16(bytes, quint16(value & 0xFFFF));
}

// A tiny baseline JPEG from Qt's own encoder, cached per process.
const QByteArray &baseJpeg()
{
    static const QByteArray bytes = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPG"))
            throw std::runtime_error("Qt cannot encode JPEG");
        return encoded;
    }();
    return bytes;
}

} // namespace

QByteArray JpegSegment::bytes() const
{
    QByteArray result;
    result += char(0xFF);
    result += char(marker);
    // The length field counts its own two bytes but not the marker: a 14-byte payload is declared
    // as 16. An override changes only this field; the whole payload is still written.
    appendBig16(result, declaredLength.value_or(quint16(payload.size() + 2)));
    result += payload;
    return result;
}

JpegSegment JpegSegment::app0Jfif()
{
    // The explicit size keeps the NUL that ends the identifier, which a plain C string would lose.
    QByteArray payload("JFIF\0", 5);
    payload += QByteArray("\x01\x01\x00\x00\x01\x00\x01\x00\x00", 9);
    return {0xE0, payload, std::nullopt};
}

JpegSegment JpegSegment::app1Xmp(const QByteArray &packet)
{
    return {0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet, std::nullopt};
}

JpegSegment JpegSegment::app1Exif(const QByteArray &description, std::optional<int> orientation)
{
    // TIFF header (big-endian), one IFD at offset 8, values after it.
    const quint16 entryCount = quint16((description.isEmpty() ? 0 : 1) + (orientation ? 1 : 0));
    // Header (8), entry count (2), 12 bytes an entry, next-IFD offset (4): with both entries the
    // text starts at 8 + 2 + 24 + 4 = 38. Offsets count from the start of the TIFF header, not of
    // the segment.
    const quint32 dataOffset = 8 + 2 + 12 * entryCount + 4;
    QByteArray tiff("MM\0\x2A", 4);
    appendBig32(tiff, 8);
    appendBig16(tiff, entryCount);
    QByteArray text = description;
    text += '\0';
    if (!description.isEmpty()) { // ImageDescription, ASCII (tags in ascending order)
        appendBig16(tiff, 0x010E);
        appendBig16(tiff, 2);
        appendBig32(tiff, quint32(text.size()));
        appendBig32(tiff, dataOffset);
    }
    if (orientation) { // Orientation, SHORT, value stored in place
        appendBig16(tiff, 0x0112);
        appendBig16(tiff, 3);
        appendBig32(tiff, 1);
        appendBig16(tiff, quint16(*orientation));
        // The value field is four bytes wide, so a two-byte SHORT is padded to keep the entry at
        // 12 bytes.
        appendBig16(tiff, 0);
    }
    appendBig32(tiff, 0); // no next IFD
    if (!description.isEmpty())
        tiff += text;
    return {0xE1, QByteArray("Exif\0\0", 6) + tiff, std::nullopt};
}

QByteArray JpegFixture::bytes() const
{
    const QByteArray &base = baseJpeg();
    QByteArray result = base.left(2); // SOI
    qsizetype position = 2;
    bool inserted = false;
    // Copy the encoder's segments up to the start of scan, patching the frame
    // size and inserting ours after its APP0.
    while (position + 4 <= base.size()) {
        const quint8 marker = quint8(base[position + 1]);
        // Big-endian length; it excludes the two marker bytes, hence the + 2 when copying the
        // segment and when stepping to the next one.
        const qsizetype length = (quint8(base[position + 2]) << 8) | quint8(base[position + 3]);
        if (marker == 0xDA)
            break;
        QByteArray segment = base.mid(position, length + 2);
        if (marker == 0xC0 || marker == 0xC2) {
            // In a frame header, marker (2), length (2) and precision (1) come before the height,
            // so height is at bytes 5 and 6 and width at 7 and 8. A height of 600 (0x0258) is
            // stored as 0x02, 0x58.
            segment[5] = char(height >> 8);
            segment[6] = char(height & 0xFF);
            segment[7] = char(width >> 8);
            segment[8] = char(width & 0xFF);
        }
        if (marker != 0xE0 && !inserted) {
            for (const auto &extra : segments)
                result += extra.bytes();
            inserted = true;
        }
        result += segment;
        position += length + 2;
    }
    result += base.mid(position); // scan data through EOI
    result += trailing;
    return result;
}

bool JpegFixture::write(const QString &path) const
{
    return writeFile(path, bytes());
}

} // namespace glimora::test
