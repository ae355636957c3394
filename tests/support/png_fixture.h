#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace glimora::test {

// One PNG chunk as it will be written; a CRC is computed unless given.
struct PngChunk {
    QByteArray type;
    QByteArray data;
    std::optional<quint32> crc;

    static PngChunk tEXt(const QByteArray &keyword, const QByteArray &text);
    // iTXt with the given compression flag and method bytes; the text is
    // stored as given (a flag of 1 with plain bytes makes a chunk no reader
    // can inflate, which is what some tests want).
    static PngChunk iTXt(const QByteArray &keyword, const QByteArray &text, quint8 compressionFlag = 0,
                         quint8 compressionMethod = 0, const QByteArray &languageTag = {},
                         const QByteArray &translatedKeyword = {});
    // zTXt with the text deflated, as the format requires.
    static PngChunk zTXt(const QByteArray &keyword, const QByteArray &text);
};

// Builds a valid RGB PNG of the given size (black pixels) with extra chunks
// between IHDR and IDAT and between IDAT and IEND.
struct PngFixture {
    int width = 1;
    int height = 1;
    QList<PngChunk> beforeImage;
    QList<PngChunk> afterImage;

    PngFixture() = default;
    PngFixture(int w, int h) : width(w), height(h) {}

    // false: the image data is a valid but empty stream, so any declared size
    // costs nothing (header readers accept it; decoders fail).
    bool withPixels = true;

    QByteArray bytes() const;
    bool write(const QString &path) const;

    // A PNG declaring width × height without pixel data.
    static QByteArray headerOnly(int width, int height);

    static QByteArray chunkBytes(const PngChunk &chunk);
    static quint32 crc32(const QByteArray &bytes);
};

// The same bytes QFile::write would produce, with parent folders created.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace glimora::test
