/*
 * Wraps a QCache in one mutex that every method but the constructor takes, with each image charged
 * by its byte size.
 */
#include "services/thumbnail_memory_cache.h"

#include <QMutexLocker>

namespace glimora {

ThumbnailMemoryCache::ThumbnailMemoryCache(qsizetype costLimit)
    : cache_(costLimit)
{
}

QImage ThumbnailMemoryCache::image(const QString &key) const
{
    // Even this lookup changes the cache's order of use, so it needs the lock. The image is
    // returned by value and stays valid after its entry is evicted.
    QMutexLocker lock(&mutex_);
    // object() also marks the entry as recently used.
    if (const CachedImage *entry = cache_.object(key))
        return entry->image;
    return {};
}

bool ThumbnailMemoryCache::contains(const QString &key) const
{
    QMutexLocker lock(&mutex_);
    return cache_.contains(key);
}

void ThumbnailMemoryCache::insert(const QString &key, const QImage &image)
{
    if (image.isNull())
        return;
    QMutexLocker lock(&mutex_);
    // QCache takes ownership of the new object, replaces an entry under the same key, and deletes
    // the object at once if it exceeds the limit.
    cache_.insert(key, new CachedImage{image}, cost(image));
}

void ThumbnailMemoryCache::removeAll()
{
    QMutexLocker lock(&mutex_);
    cache_.clear();
}

qsizetype ThumbnailMemoryCache::totalCost() const
{
    QMutexLocker lock(&mutex_);
    return cache_.totalCost();
}

qsizetype ThumbnailMemoryCache::count() const
{
    QMutexLocker lock(&mutex_);
    return cache_.count();
}

} // namespace glimora
