#include "platform/property_list_screen.h"

#include <optional>

namespace glimora::PropertyListScreen {

namespace {

constexpr qsizetype trailerSize = 32;

// An unsigned big-endian integer of `size` bytes at `offset`; absent when it
// does not lie inside the bytes or is wider than 8 bytes.
std::optional<quint64> integerAt(QByteArrayView bytes, quint64 offset, quint64 size)
{
    if (size < 1 || size > 8 || offset > quint64(bytes.size()) || size > quint64(bytes.size()) - offset)
        return std::nullopt;
    quint64 value = 0;
    for (quint64 index = 0; index < size; ++index)
        value = (value << 8) | quint8(bytes[qsizetype(offset + index)]);
    return value;
}

// The character count of the text object at `offset` and where its
// characters begin: small counts sit in the marker's low nibble, larger ones
// follow as an integer object (marker 0x1N, 2^N bytes).
std::optional<std::pair<quint64, quint64>> textExtent(QByteArrayView bytes, quint64 offset)
{
    const quint8 marker = quint8(bytes[qsizetype(offset)]);
    if ((marker & 0x0F) != 0x0F)
        return std::pair<quint64, quint64>{quint64(marker & 0x0F), offset + 1};
    const auto lengthMarker = integerAt(bytes, offset + 1, 1);
    if (!lengthMarker || (*lengthMarker & 0xF0) != 0x10)
        return std::nullopt;
    const quint64 lengthSize = quint64(1) << (*lengthMarker & 0x0F);
    const auto count = integerAt(bytes, offset + 2, lengthSize);
    if (!count)
        return std::nullopt;
    return std::pair<quint64, quint64>{*count, offset + 2 + lengthSize};
}

bool textObjectIsSafe(QByteArrayView bytes, quint64 offset)
{
    const quint8 type = quint8(bytes[qsizetype(offset)]) >> 4;
    // 0x5: ASCII, 0x6: UTF-16 (big-endian units), 0x7: UTF-8.
    if (type != 0x5 && type != 0x6 && type != 0x7)
        return true;
    const auto extent = textExtent(bytes, offset);
    if (!extent)
        return false;
    const auto [count, start] = *extent;
    const quint64 unitSize = type == 0x6 ? 2 : 1;
    if (start > quint64(bytes.size()) || count > (quint64(bytes.size()) - start) / unitSize)
        return false;
    for (quint64 unit = 0; unit < count; ++unit) {
        bool zero = true;
        for (quint64 byte = 0; byte < unitSize; ++byte)
            zero = zero && bytes[qsizetype(start + unit * unitSize + byte)] == '\0';
        if (zero)
            return false;
    }
    return true;
}

bool binaryListIsSafe(QByteArrayView bytes)
{
    if (bytes.size() < 8 + trailerSize)
        return false;
    const quint64 trailer = quint64(bytes.size() - trailerSize);
    const quint64 offsetSize = *integerAt(bytes, trailer + 6, 1);
    const quint64 objectCount = *integerAt(bytes, trailer + 8, 8);
    const quint64 tableOffset = *integerAt(bytes, trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || objectCount > trailer || tableOffset > trailer
        || objectCount > (trailer - tableOffset) / offsetSize)
        return false;
    // Every object is listed in the offset table, and references can only
    // name listed objects, so checking each listed object checks them all.
    for (quint64 index = 0; index < objectCount; ++index) {
        const auto objectOffset = integerAt(bytes, tableOffset + index * offsetSize, offsetSize);
        if (!objectOffset || *objectOffset < 8 || *objectOffset >= trailer)
            return false;
        if (!textObjectIsSafe(bytes.first(qsizetype(trailer)), *objectOffset))
            return false;
    }
    return true;
}

} // namespace

bool isSafeToParse(QByteArrayView bytes)
{
    if (bytes.startsWith("bplist"))
        return binaryListIsSafe(bytes);
    return !bytes.contains('\0');
}

} // namespace glimora::PropertyListScreen
