#include "ui/kit/scaled_thumbnail_cache.h"

#include "services/thumbnail_memory_cache.h"

namespace glimora {

namespace {

// A premultiplied image whose every pixel is opaque, marked as having no
// alpha: the same pixels, which the raster engine then copies row by row
// instead of blending pixel by pixel. Screenshots are nearly always opaque.
void markOpaque(QImage &image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

ScaledThumbnailCache::ScaledThumbnailCache(qsizetype costLimit)
    : cache_(costLimit)
{
}

ScaledThumbnailCache &ScaledThumbnailCache::shared()
{
    static ScaledThumbnailCache cache;
    return cache;
}

QImage ScaledThumbnailCache::scaled(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio)
{
    if (image.isNull() || pixelSize.isEmpty())
        return {};
    const Key key{ image.cacheKey(), pixelSize.width(), pixelSize.height(), devicePixelRatio };
    if (const QImage *kept = cache_.object(key))
        return *kept;
    QImage result = image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(devicePixelRatio);
    markOpaque(result);
    cache_.insert(key, new QImage(result), ThumbnailMemoryCache::cost(result));
    return result;
}

} // namespace glimora
