#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <optional>

namespace glimora::PngTextChunks {

// The keyword of the text chunk that carries the capture metadata.
inline constexpr QByteArrayView metadataKeyword = "glimora.metadata";
// Longer chunks end the walk, so no chunk above this size is ever held.
inline constexpr quint64 maximumChunkLength = 1048576;

// The text of a "tEXt" or "iTXt" chunk whose keyword is the metadata keyword;
// absent for any other keyword or a malformed chunk. iTXt text is returned as
// stored: compressed text is never inflated (and so fails to decode later).
std::optional<QByteArray> pngTextPayload(const QByteArray &data, QByteArrayView type);

// Walks the chunks of an open PNG from offset 8 and returns the first
// metadata payload that stands before the image data. Reads only chunk
// headers and the bodies of text chunks; the CRC is never read. Absent at
// "IDAT"/"IEND", at an oversized chunk, at a chunk type that is not four
// ASCII letters, at a short header and at the end.
std::optional<QByteArray> firstMetadataPayload(QIODevice &file);

} // namespace glimora::PngTextChunks
