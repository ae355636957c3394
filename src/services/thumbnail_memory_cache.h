#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>

namespace glimora {

// Thumbnails in memory, bounded by their byte size rather than their number:
// an entry costs its bytes per line × height, and the least recently used
// entries go once the total passes the limit. Safe from any thread (views
// read it on the GUI thread while renders finish on workers).
class ThumbnailMemoryCache {
public:
    // 300 MiB (counted in MemoryBudget).
    static constexpr qsizetype totalCostLimit = 314'572'800;

    explicit ThumbnailMemoryCache(qsizetype costLimit = totalCostLimit);

    // The image under `key`, or a null image.
    QImage image(const QString &key) const;
    bool contains(const QString &key) const;
    // Ignores null images; an image costing more than the whole limit is not kept.
    void insert(const QString &key, const QImage &image);
    void removeAll();

    qsizetype totalCost() const;
    qsizetype count() const;
    static qsizetype cost(const QImage &image) { return image.bytesPerLine() * image.height(); }

private:
    // The cache's value type: QCache owns its objects.
    struct CachedImage {
        QImage image;
    };

    mutable QMutex mutex_;
    mutable QCache<QString, CachedImage> cache_;
};

} // namespace glimora
