#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <memory>
#include <optional>

namespace glimora {

// The only image formats whose content is handed to an image decoder: PNG
// and JPEG, recognised by their bytes, never by the file name. Everything
// else (a GIF named ".png", a TIFF, any other format a Qt plugin could read)
// is refused before a decoder sees it.
enum class ImageContentFormat { png, jpeg };

// Sniffs the device's first bytes (the full 8-byte PNG signature, or the
// JPEG start of image followed by a marker) and seeks back to the start.
std::optional<ImageContentFormat> sniffImageContent(QIODevice &device);

// The QImageReader format name of a sniffed format ("png", "jpeg").
QByteArray readerFormatName(ImageContentFormat format);

// A reader over the device bound to the sniffed format's handler alone (no
// other plugin is ever asked), orientation applied; null for any content
// other than PNG or JPEG. The device must outlive the reader.
std::unique_ptr<QImageReader> pngOrJpegReader(QIODevice &device);

} // namespace glimora
