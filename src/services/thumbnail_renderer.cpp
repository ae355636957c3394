#include "services/thumbnail_renderer.h"

#include "foundation/log.h"
#include "platform/pdf_helper_client.h"
#include "services/thumbnail_geometry.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <mutex>

namespace glimora::ThumbnailRenderer {

void raiseAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QImageReader::allocationLimit() < decodeAllocationLimitMiB)
            QImageReader::setAllocationLimit(decodeAllocationLimitMiB);
    });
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
    raiseAllocationLimit();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    // The stored pixel size, before orientation, as the scaled decode below
    // works in the stored orientation too.
    const QSize pixels = reader.size();
    if (!pixels.isValid() || pixels.width() < 1 || pixels.height() < 1)
        return {};
    const int side = ThumbnailGeometry::largestSide(pixels.width(), pixels.height(), targetWidth(size));
    // Handlers that can (JPEG) decode straight at the smaller size; the rest
    // decode once and are scaled smoothly by the reader.
    reader.setScaledSize(ThumbnailGeometry::scaledToLargestSide(pixels.width(), pixels.height(), side));
    reader.setQuality(100); // smooth scaling for handlers that honour it
    QImage image;
    if (!reader.read(&image) || image.isNull())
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
