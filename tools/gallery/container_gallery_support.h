/*
 * Makes numbered captures and stores a picture under each one's thumbnail key when that number is
 * first asked for, so later calls with the same number find the entry already there.
 */
#pragma once

// Captures with thumbnails already in the shared memory cache, so container
// sheets show real previews without files on disk.

#include "model/capture.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "ui/kit/intro_screenshot_mosaic.h"

#include <QList>
#include <QPainter>

namespace glimora::gallery {

inline Capture cachedCapture(int index)
{
    Capture capture;
    capture.filename = QStringLiteral("Screenshot %1.png").arg(index);
    capture.id = QStringLiteral("/gallery/") + capture.filename;
    capture.modifiedAt = Date::fromReferenceSeconds(780000000);
    // Computed after the fields are set; a caller that changes the size or date afterwards has to
    // store the picture again.
    const QString key = thumbnailCacheKey(capture, ThumbnailSize::grid);
    auto &cache = ThumbnailService::shared().memoryCache();
    if (!cache.contains(key)) {
        const auto &samples = sharedSampleImages();
        QImage image = samples[std::size_t(index) % samples.size()].value_or(QImage());
        // Without a usable sample a plain tile is drawn, its hue moving by 47 per index: index 8
        // gives 376 % 360 = 16.
        if (image.isNull()) {
            image = QImage(320, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor::fromHsv((index * 47) % 360, 90, 220));
        }
        cache.insert(key, image);
    }
    return capture;
}

inline QList<Capture> cachedCaptures(int count, int first = 0)
{
    QList<Capture> captures;
    for (int index = 0; index < count; ++index)
        captures << cachedCapture(first + index);
    return captures;
}

} // namespace glimora::gallery
