/*
 * Chooses an image decoder by a file's leading bytes: the sniffed format becomes a handler name,
 * and the reader is built for that handler only.
 */
#include "model/image_content_format.h"

namespace glimora {

std::optional<ImageContentFormat> sniffImageContent(QIODevice &device)
{
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray head = device.read(8);
    if (!device.seek(0))
        return std::nullopt;
    // A file shorter than 8 bytes gives a shorter head, which cannot equal the signature.
    if (head == QByteArrayView("\x89PNG\r\n\x1A\n", 8))
        return ImageContentFormat::png;
    if (head.startsWith("\xFF\xD8\xFF"))
        return ImageContentFormat::jpeg;
    return std::nullopt;
}

QByteArray readerFormatName(ImageContentFormat format)
{
    return format == ImageContentFormat::png ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg");
}


std::unique_ptr<QImageReader> pngOrJpegReader(QIODevice &device)
{
    const auto format = sniffImageContent(device);
    if (!format)
        return nullptr;
    auto reader = std::make_unique<QImageReader>(&device, readerFormatName(*format));
    // Left on, detection would let Qt try other plugins once the named one fails.
    reader->setAutoDetectImageFormat(false);
    reader->setAutoTransform(true);
    return reader;
}

} // namespace glimora
