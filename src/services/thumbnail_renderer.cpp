#include "services/thumbnail_renderer.h"

#include "foundation/log.h"
#include "services/thumbnail_geometry.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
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
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return {};
    const auto layout = ThumbnailGeometry::pdfLayout(document.pagePointSize(0), size);
    if (!layout)
        return {};

    // The whole page is laid out at T × Hs and only the top Hc rows are
    // rasterised.
    QPdfDocumentRenderOptions options;
    const qint64 scaledHeight = std::clamp<qint64>(layout->scaledHeight, 1, std::numeric_limits<int>::max());
    options.setScaledSize(QSize(layout->width, int(scaledHeight)));
    options.setScaledClipRect(QRect(0, 0, layout->width, layout->height));
    const QImage page = document.render(0, QSize(layout->width, layout->height), options);
    if (page.isNull())
        return {};

    // QtPdf leaves the background transparent; a thumbnail of a page is an
    // opaque sheet of paper.
    QImage sheet(layout->width, layout->height, QImage::Format_RGB32);
    sheet.setColorSpace(QColorSpace::SRgb);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), page);
    painter.end();
    return sheet;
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
