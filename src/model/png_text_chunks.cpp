#include "model/png_text_chunks.h"

#include "model/big_endian.h"

namespace glimora::PngTextChunks {

namespace {

// Every PNG chunk type is four ASCII letters. Anything else means the walk
// has lost step or the file is not a PNG past its signature (a signature
// followed by zeros would otherwise be walked 12 bytes at a time to its end).
bool isChunkType(QByteArrayView type)
{
    for (char byte : type) {
        if (!((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')))
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> pngTextPayload(const QByteArray &data, QByteArrayView type)
{
    const qsizetype keywordEnd = data.indexOf('\0');
    if (keywordEnd < 0 || QByteArrayView(data.constData(), keywordEnd) != metadataKeyword)
        return std::nullopt;
    if (type == "tEXt")
        return data.mid(keywordEnd + 1);

    // iTXt: keyword NUL, compression flag, compression method, language tag
    // NUL, translated keyword NUL, text. The flag and method bytes are skipped
    // unexamined, so their zero values are never taken for the tag's end.
    const qsizetype length = data.size();
    if (keywordEnd + 3 >= length)
        return std::nullopt;
    const qsizetype languageEnd = data.indexOf('\0', keywordEnd + 3);
    if (languageEnd < 0 || languageEnd == length - 1)
        return std::nullopt;
    const qsizetype translatedEnd = data.indexOf('\0', languageEnd + 1);
    if (translatedEnd < 0)
        return std::nullopt;
    return data.mid(translatedEnd + 1);
}

std::optional<QByteArray> firstMetadataPayload(QIODevice &file)
{
    qint64 chunkStart = 8;
    for (;;) {
        if (!file.seek(chunkStart))
            return std::nullopt;
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return std::nullopt;
        const quint64 length = bigEndianInteger(QByteArrayView(header).first(4));
        const QByteArrayView type = QByteArrayView(header).sliced(4, 4);
        if (length > maximumChunkLength || !isChunkType(type))
            return std::nullopt;
        // The metadata must stand before the image data.
        if (type == "IDAT" || type == "IEND")
            return std::nullopt;
        if (type == "tEXt" || type == "iTXt") {
            const QByteArray data = file.read(qint64(length));
            if (!data.isEmpty() && quint64(data.size()) == length) {
                if (auto payload = pngTextPayload(data, type))
                    return payload;
            }
        }
        chunkStart += qint64(length) + 12;
    }
}

} // namespace glimora::PngTextChunks
