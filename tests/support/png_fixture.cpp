/*
 * Assembles PNG files chunk by chunk. The text factories only prepare a type and payload; the byte
 * builder later frames each chunk with its length and CRC and joins them in file order. A chunk
 * that carries its own CRC keeps it, even where it does not match the data. The function that puts
 * the bytes on disk also serves other fixtures.
 */
#include "support/png_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <array>

namespace glimora::test {

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A zlib stream: qCompress prefixes it with a 4-byte length we drop.
QByteArray zlibStream(const QByteArray &data)
{
    return qCompress(data, 9).mid(4);
}

} // namespace

PngChunk PngChunk::tEXt(const QByteArray &keyword, const QByteArray &text)
{
    return {"tEXt", keyword + '\0' + text, std::nullopt};
}

PngChunk PngChunk::iTXt(const QByteArray &keyword, const QByteArray &text, quint8 compressionFlag,
                        quint8 compressionMethod, const QByteArray &languageTag, const QByteArray &translatedKeyword)
{
    // The flag and method are single bytes and take no separator, while both tags end in a zero
    // byte even when empty, so by default two zero bytes stand before the text.
    QByteArray data = keyword + '\0';
    data += char(compressionFlag);
    data += char(compressionMethod);
    data += languageTag + '\0' + translatedKeyword + '\0' + text;
    return {"iTXt", data, std::nullopt};
}

PngChunk PngChunk::zTXt(const QByteArray &keyword, const QByteArray &text)
{
    // The first zero byte ends the keyword; the second is the compression method, deflate.
    return {"zTXt", keyword + '\0' + '\0' + zlibStream(text), std::nullopt};
}

quint32 PngFixture::crc32(const QByteArray &bytes)
{
    // Built once, on the first call: each entry is the result of running one byte value through
    // the eight shift steps, so the loop below handles a byte per lookup.
    static const auto table = [] {
        std::array<quint32, 256> values{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    // Starting from all ones and inverting at the end are both part of the PNG checksum; empty
    // input gives 0.
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray PngFixture::chunkBytes(const PngChunk &chunk)
{
    // The CRC covers type and data, but the length counts the data alone: IEND has length 0 and
    // still a CRC over its four type bytes.
    const QByteArray typed = chunk.type + chunk.data;
    return bigEndian32(quint32(chunk.data.size())) + typed + bigEndian32(chunk.crc.value_or(crc32(typed)));
}

// A 2 × 3 image has three scanlines of 1 + 2 * 3 = 7 bytes, so 21 bytes before compression. The
// sizes are widened before multiplying, so that large ones do not overflow an int.
QByteArray PngFixture::bytes() const
{
    QByteArray header;
    header += bigEndian32(quint32(width));
    header += bigEndian32(quint32(height));
    header += char(8); // bit depth
    header += char(2); // RGB
    header += char(0); // deflate
    header += char(0); // adaptive filtering
    header += char(0); // no interlace

    // Each scanline: filter type 0 and three zero bytes per pixel.
    const QByteArray pixels(withPixels ? qsizetype(height) * (1 + qsizetype(width) * 3) : 0, '\0');

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += chunkBytes({"IHDR", header, std::nullopt});
    for (const auto &chunk : beforeImage)
        png += chunkBytes(chunk);
    png += chunkBytes({"IDAT", zlibStream(pixels), std::nullopt});
    for (const auto &chunk : afterImage)
        png += chunkBytes(chunk);
    png += chunkBytes({"IEND", {}, std::nullopt});
    return png;
}

QByteArray PngFixture::headerOnly(int width, int height)
{
    PngFixture fixture(width, height);
    fixture.withPixels = false;
    return fixture.bytes();
}

bool PngFixture::write(const QString &path) const
{
    return writeFile(path, bytes());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // A folder that could not be made shows up as a failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // QFile buffers writes, so without the flush an error such as a full disk would go unreported.
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace glimora::test
