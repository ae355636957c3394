#include "services/thumbnail_renderer.h"

#include "foundation/log.h"
#include "platform/pdf_helper_client.h"
#include "platform/capture_file.h"
#include "platform/decode_memory.h"
#include "platform/freed_memory.h"
#include "services/thumbnail_geometry.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <mutex>

namespace glimora::ThumbnailRenderer {

void applyAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const qint64 limit = std::max(pngDecodeLimitBytes, jpegDecodeLimitBytes);
        QImageReader::setAllocationLimit(int(limit / (1024 * 1024)));
        keepDecodeBuffersForReuse();
    });
}

qint64 decodeLimitBytes(ImageContentFormat format)
{
    return format == ImageContentFormat::png ? pngDecodeLimitBytes : jpegDecodeLimitBytes;
}

qint64 decoderBytes(ImageContentFormat format, QSize source, QSize scaled, int bytesPerPixel)
{
    qint64 width = source.width();
    qint64 height = source.height();
    if (format == ImageContentFormat::jpeg && scaled.width() > 0 && scaled.height() > 0) {
        // Qt asks libjpeg for the largest of 1/2, 1/4 and 1/8 that still
        // covers the scaled size; the rest is scaled afterwards.
        const qint64 ratio = std::min(width / scaled.width(), height / scaled.height());
        const qint64 denominator = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
        width = (width + denominator - 1) / denominator;
        height = (height + denominator - 1) / denominator;
    }
    return width * height * std::max(bytesPerPixel, 4);
}

DecodeBudget &decodeBudget()
{
    static DecodeBudget budget(concurrentDecodeBudgetBytes);
    return budget;
}

QImage normalized(QImage image)
{
    if (image.isNull())
        return image;
    // Wide-gamut sources (Display P3 screenshots) are shown and stored as sRGB.
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    return image;
}

QImage cropToAspect(const QImage &image, double multiple)
{
    const qint64 maxHeight = ThumbnailGeometry::maxHeight(image.width(), multiple);
    if (maxHeight >= image.height())
        return image;
    return image.copy(0, 0, image.width(), int(maxHeight));
}

QImage renderImage(const QString &path, ThumbnailSize size)
{
    applyAllocationLimit();
    const auto file = CaptureFile::open(path);
    if (!file)
        return {};
    const auto format = sniffImageContent(file->device());
    const auto reader = pngOrJpegReader(file->device());
    if (!format || !reader || !reader->canRead())
        return {};
    // The stored pixel size, before orientation, as the scaled decode below
    // works in the stored orientation too.
    const QSize pixels = reader->size();
    if (!pixels.isValid() || pixels.width() < 1 || pixels.height() < 1)
        return {};
    const int side = ThumbnailGeometry::largestSide(pixels.width(), pixels.height(), targetWidth(size));
    const QSize scaled = ThumbnailGeometry::scaledToLargestSide(pixels.width(), pixels.height(), side);
    const int bytesPerPixel = QImage::toPixelFormat(reader->imageFormat()).bitsPerPixel() / 8;
    const qint64 decoding = decoderBytes(*format, pixels, scaled, bytesPerPixel);
    if (decoding > decodeLimitBytes(*format))
        return {};
    // Handlers that can (JPEG) decode straight at the smaller size; the rest
    // decode once and are scaled smoothly by the reader.
    reader->setScaledSize(scaled);
    reader->setQuality(100); // smooth scaling for handlers that honour it
    const qint64 scaledBytes = qint64(scaled.width()) * scaled.height() * 4;
    QImage image;
    {
        const DecodeBudget::Lease lease(decodeBudget(), decoding + scaledBytes);
        if (!reader->read(&image) || image.isNull())
            image = QImage();
    }
    // The decoder's buffers are free again; so is the image returned, once
    // the thumbnail service has its copy in pages of its own.
    FreedMemory::noteReleased(decoding + scaledBytes);
    if (image.isNull())
        return {};
    return cropToAspect(normalized(std::move(image)), maxHeightMultiple(size));
}

QImage renderPdf(const QString &path, ThumbnailSize size)
{
    // QtPdf renders in our helper process, where a document that crashes or
    // hangs it costs only this thumbnail. The helper composites the page onto
    // white; its image's size is checked on arrival.
    return PdfHelperClient::shared().renderFirstPage(path, targetWidth(size), maxHeightMultiple(size));
}

QImage render(const QString &path, CaptureFormat format, ThumbnailSize size)
{
    QImage image;
    switch (format) {
    case CaptureFormat::pdf:
        image = renderPdf(path, size);
        break;
    case CaptureFormat::png:
    case CaptureFormat::jpeg:
        image = renderImage(path, size);
        break;
    }
    if (image.isNull())
        qCDebug(Log::thumbnails, "No thumbnail for %s", qUtf8Printable(QFileInfo(path).fileName()));
    return image;
}

} // namespace glimora::ThumbnailRenderer
