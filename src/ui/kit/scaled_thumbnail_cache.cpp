#include "ui/kit/scaled_thumbnail_cache.h"

#include "services/thumbnail_memory_cache.h"

namespace glimora {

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
    cache_.insert(key, new QImage(result), ThumbnailMemoryCache::cost(result));
    return result;
}

} // namespace glimora
