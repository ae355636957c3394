#include "ui/kit/scaled_thumbnail_cache.h"

#include "services/thumbnail_memory_cache.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent/qtconcurrenttask.h>
#include <algorithm>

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

// The limit for scalings at `ratio`: the full limit at 2 and above, and an
// eighth at 1. Below 2 the same cards' copies have fewer pixels (a quarter
// at 1), and each is scaled again in as much less time, so fewer of them are
// worth keeping too: the limit falls with the cube of the ratio.
qsizetype costLimitAtRatio(qsizetype fullLimit, qreal ratio)
{
    const qreal share = std::clamp(ratio * ratio * ratio / 8, 0.125, 1.0);
    return qsizetype(qreal(fullLimit) * share);
}

} // namespace

ScaledThumbnailCache::ScaledThumbnailCache(qsizetype costLimit)
    : fullCostLimit_(costLimit)
    , cache_(costLimitAtRatio(costLimit, 1))
{
    workers_.setMaxThreadCount(2);
}

ScaledThumbnailCache::~ScaledThumbnailCache()
{
    for (Pending &pending : pending_)
        pending.work.waitForFinished();
}

ScaledThumbnailCache &ScaledThumbnailCache::shared()
{
    static ScaledThumbnailCache cache;
    return cache;
}

QImage ScaledThumbnailCache::scaledNow(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio)
{
    QImage result = image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(devicePixelRatio);
    markOpaque(result);
    return result;
}

void ScaledThumbnailCache::keep(const Key &key, const QImage &scaled)
{
    const QMutexLocker lock(&mutex_);
    if (key.devicePixelRatio > highestRatio_) {
        highestRatio_ = key.devicePixelRatio;
        cache_.setMaxCost(costLimitAtRatio(fullCostLimit_, highestRatio_));
    }
    cache_.insert(key, new QImage(scaled), ThumbnailMemoryCache::cost(scaled));
}

QImage ScaledThumbnailCache::kept(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio)
{
    if (image.isNull() || pixelSize.isEmpty())
        return {};
    const Key key = keyOf(image, pixelSize, devicePixelRatio);
    const QMutexLocker lock(&mutex_);
    if (const QImage *found = cache_.object(key))
        return *found;
    return {};
}

QImage ScaledThumbnailCache::scaled(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio)
{
    if (image.isNull() || pixelSize.isEmpty())
        return {};
    if (QImage found = kept(image, pixelSize, devicePixelRatio); !found.isNull())
        return found;
    const QImage result = scaledNow(image, pixelSize, devicePixelRatio);
    keep(keyOf(image, pixelSize, devicePixelRatio), result);
    return result;
}

void ScaledThumbnailCache::request(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio,
                                   QObject *context, std::function<void()> ready)
{
    if (image.isNull() || pixelSize.isEmpty())
        return;
    const Key key = keyOf(image, pixelSize, devicePixelRatio);
    if (const auto found = pending_.find(key); found != pending_.end()) {
        found->askers.push_back({ context, std::move(ready) });
        return;
    }
    if (!kept(image, pixelSize, devicePixelRatio).isNull())
        return;
    Pending &pending = pending_[key];
    pending.askers.push_back({ context, std::move(ready) });
    {
        const QMutexLocker lock(&mutex_);
        sources_.insert(key, image);
    }
    // The newest request first: what was asked for last is what is on
    // screen now, while a fast scroll leaves older requests behind.
    pending.work = QtConcurrent::task([this, key, pixelSize, devicePixelRatio] {
                       QImage source;
                       {
                           const QMutexLocker lock(&mutex_);
                           source = sources_.take(key);
                       }
                       if (source.isNull())
                           return; // withdrawn, or made by an earlier worker
                       keep(key, scaledNow(source, pixelSize, devicePixelRatio));
                       QMetaObject::invokeMethod(&receiver_, [this, key] { deliver(key); }, Qt::QueuedConnection);
                   })
                       .onThreadPool(workers_)
                       .withPriority(++nextPriority_)
                       .spawn();
}

void ScaledThumbnailCache::withdraw(const Key &key, const QObject *context)
{
    const auto found = pending_.find(key);
    if (found == pending_.end())
        return;
    std::erase_if(found->askers, [context](const Asker &asker) { return !asker.context || asker.context == context; });
    if (!found->askers.empty())
        return;
    pending_.erase(found);
    const QMutexLocker lock(&mutex_);
    sources_.remove(key);
}

void ScaledThumbnailCache::deliver(const Key &key)
{
    const auto found = pending_.find(key);
    if (found == pending_.end())
        return;
    const std::vector<Asker> askers = std::move(found->askers);
    pending_.erase(found);
    for (const Asker &asker : askers)
        if (asker.context)
            asker.ready();
}

void ScaledThumbnailCache::finishPending()
{
    while (!pending_.isEmpty()) {
        const Key key = pending_.begin().key();
        pending_.begin()->work.waitForFinished();
        deliver(key);
    }
}

qsizetype ScaledThumbnailCache::count() const
{
    const QMutexLocker lock(&mutex_);
    return cache_.count();
}

qsizetype ScaledThumbnailCache::totalCost() const
{
    const QMutexLocker lock(&mutex_);
    return cache_.totalCost();
}

qsizetype ScaledThumbnailCache::maxCost() const
{
    const QMutexLocker lock(&mutex_);
    return cache_.maxCost();
}

} // namespace glimora
