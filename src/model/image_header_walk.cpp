#include "model/image_header_walk.h"

#include "model/big_endian.h"

#include <array>
#include <utility>

namespace glimora::ImageHeaderWalk {

namespace {

constexpr QByteArrayView pngSignature("\x89PNG\r\n\x1A\n", 8);
// libpng refuses larger sides unless told otherwise.
constexpr quint64 pngLargestSide = 1'000'000;
// libjpeg's JPEG_MAX_DIMENSION.
constexpr qint64 jpegLargestSide = 65'500;

constexpr std::array<quint32, 256> crcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The CRC-32 that PNG chunks carry over their type and data.
quint32 crc32(QByteArrayView bytes)
{
    static constexpr auto table = crcTable();
    quint32 c = 0xFFFFFFFFu;
    for (char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool isLetter(char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool chunkHasValidCrc(QByteArrayView head, qsizetype start, quint64 length)
{
    const qsizetype end = start + 8 + qsizetype(length);
    return end + 4 <= head.size()
        && crc32(head.sliced(start + 4, 4 + qsizetype(length))) == bigEndianInteger(head.sliced(end, 4));
}

// The bit depths libpng accepts for each colour type.
bool isValidPngFormat(int bitDepth, int colorType)
{
    switch (colorType) {
    case 0:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6:
        return bitDepth == 8 || bitDepth == 16;
    default:
        return false;
    }
}

// Reads integers of one byte order from a bounded run of bytes.
struct ByteOrderReader {
    QByteArrayView bytes;
    bool bigEndian = true;

    bool has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at + count <= bytes.size(); }
    quint32 read(qsizetype at, int count) const
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            const quint8 byte = quint8(bytes[at + (bigEndian ? i : count - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }
};

} // namespace

std::optional<PixelSize> pngPixelSize(QByteArrayView head)
{
    // Signature, then IHDR with its 13 bytes of data and a matching CRC.
    if (head.size() < 33 || head.first(8) != pngSignature || bigEndianInteger(head.sliced(8, 4)) != 13
        || head.sliced(12, 4) != "IHDR" || !chunkHasValidCrc(head, 8, 13))
        return std::nullopt;
    const quint64 width = bigEndianInteger(head.sliced(16, 4));
    const quint64 height = bigEndianInteger(head.sliced(20, 4));
    if (width < 1 || height < 1 || width > pngLargestSide || height > pngLargestSide)
        return std::nullopt;
    const int colorType = quint8(head[25]);
    if (!isValidPngFormat(quint8(head[24]), colorType) || head[26] != 0 || head[27] != 0 || quint8(head[28]) > 1)
        return std::nullopt;
    bool sawPalette = false;

    // The chunks up to the image data must be ones a decoder reads past
    // without a doubt: ancillary chunks other than EXIF (which could carry
    // an orientation) and an intact palette.
    qsizetype at = 33;
    for (;;) {
        if (at + 8 > head.size())
            return std::nullopt;
        const quint64 length = bigEndianInteger(head.sliced(at, 4));
        const QByteArrayView type = head.sliced(at + 4, 4);
        if (length > 0x7FFFFFFF || !isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2])
            || !isLetter(type[3]))
            return std::nullopt;
        if (type == "IDAT") {
            // libpng refuses palette images whose palette is missing.
            if (colorType == 3 && !sawPalette)
                return std::nullopt;
            return PixelSize{qint64(width), qint64(height)};
        }
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        if (type == "eXIf" || (critical && type != "PLTE"))
            return std::nullopt;
        if (type == "PLTE") {
            // One intact palette of 1 to 256 entries; anything else is
            // an error or a warning, depending on the colour type.
            if (sawPalette || length < 3 || length > 768 || length % 3 != 0 || !chunkHasValidCrc(head, at, length))
                return std::nullopt;
            sawPalette = true;
        }
        at += 12 + qsizetype(length);
    }
}

std::optional<int> exifOrientation(QByteArrayView payload)
{
    if (!payload.startsWith(QByteArrayView("Exif\0\0", 6)))
        return 0;
    ByteOrderReader tiff{payload.sliced(6)};
    if (!tiff.has(0, 8))
        return std::nullopt;
    if (tiff.bytes.first(2) == "II")
        tiff.bigEndian = false;
    else if (tiff.bytes.first(2) != "MM")
        return std::nullopt;
    if (tiff.read(2, 2) != 42)
        return std::nullopt;
    const qsizetype directory = qsizetype(tiff.read(4, 4));
    if (directory < 8 || !tiff.has(directory, 2))
        return std::nullopt;
    const quint32 entries = tiff.read(directory, 2);
    for (quint32 index = 0; index < entries; ++index) {
        const qsizetype entry = directory + 2 + qsizetype(index) * 12;
        if (!tiff.has(entry, 12))
            return std::nullopt;
        if (tiff.read(entry, 2) != 0x0112)
            continue;
        // One SHORT stored in place; any other form is left to the decoder.
        if (tiff.read(entry + 2, 2) != 3 || tiff.read(entry + 4, 4) != 1)
            return std::nullopt;
        return int(tiff.read(entry + 8, 2));
    }
    // Qt's decoder goes on to the next directories (the thumbnail's) for an
    // orientation; where there are any, it decides.
    const qsizetype next = directory + 2 + qsizetype(entries) * 12;
    if (!tiff.has(next, 4) || tiff.read(next, 4) != 0)
        return std::nullopt;
    return 0;
}

std::optional<PixelSize> jpegPixelSize(QByteArrayView head)
{
    if (head.size() < 4 || quint8(head[0]) != 0xFF || quint8(head[1]) != 0xD8)
        return std::nullopt;
    std::optional<PixelSize> frame;
    int orientation = 0;
    int exifSegments = 0;
    qsizetype at = 2;
    for (;;) {
        if (at + 4 > head.size() || quint8(head[at]) != 0xFF)
            return std::nullopt;
        const quint8 marker = quint8(head[at + 1]);
        // Fill bytes, markers without a length and a second image start are
        // left to the decoder.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9))
            return std::nullopt;
        const qsizetype length = qsizetype(bigEndianInteger(head.sliced(at + 2, 2)));
        if (length < 2 || at + 2 + length > head.size())
            return std::nullopt;
        const QByteArrayView segment = head.sliced(at + 4, length - 2);
        if (marker == 0xDA) { // start of scan: the header is complete
            if (!frame)
                return std::nullopt;
            const bool transposed = orientation >= 5 && orientation <= 8;
            return transposed ? PixelSize{frame->height, frame->width} : *frame;
        }
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            // Baseline, extended or progressive 8-bit frames with one, three
            // or four components: what the decoder here reads.
            if (frame || segment.size() < 6)
                return std::nullopt;
            const int components = quint8(segment[5]);
            const qint64 height = qint64(bigEndianInteger(segment.sliced(1, 2)));
            const qint64 width = qint64(bigEndianInteger(segment.sliced(3, 2)));
            if (quint8(segment[0]) != 8 || (components != 1 && components != 3 && components != 4)
                || segment.size() != 6 + 3 * components || width < 1 || height < 1 || width > jpegLargestSide
                || height > jpegLargestSide)
                return std::nullopt;
            // libjpeg refuses sampling factors outside 1 to 4 and
            // quantisation tables past the fourth.
            for (int component = 0; component < components; ++component) {
                const quint8 sampling = quint8(segment[6 + 3 * component + 1]);
                const int horizontal = sampling >> 4;
                const int vertical = sampling & 0x0F;
                if (horizontal < 1 || horizontal > 4 || vertical < 1 || vertical > 4
                    || quint8(segment[6 + 3 * component + 2]) > 3)
                    return std::nullopt;
            }
            frame = PixelSize{width, height};
        } else if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)) {
            return std::nullopt; // other frame types
        } else if (marker == 0xE1) {
            if (++exifSegments > 1)
                return std::nullopt;
            const auto value = exifOrientation(segment);
            if (!value)
                return std::nullopt;
            orientation = *value;
        }
        at += 2 + length;
    }
}

} // namespace glimora::ImageHeaderWalk
