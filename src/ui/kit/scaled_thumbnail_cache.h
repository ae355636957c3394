#pragma once

#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QThreadPool>
#include <functional>
#include <vector>

namespace glimora {

// Thumbnails already scaled to the pixel size a view draws them at, shared by
// every view on the GUI thread. Cards are built and dropped as a grid
// scrolls, and a newly built card would otherwise filter each of its
// thumbnails again; with this cache it blits the scaled copy an earlier card
// made. Entries are keyed by the source image's identity, the target size
// and the device pixel ratio, so a new image for a capture never shows an
// old scaling. Bounded by bytes, least recently used first out.
//
// Views that must not wait for a scaling while painting ask for it with
// request(): it is made on a worker, once however many ask, the most
// recently asked first, and each asker hears when it is kept. An asker that
// no longer shows the picture (a card scrolled away) withdraws: a scaling
// nobody waits for is not made, and its source image is let go at once, so a
// fast scroll past thousands of captures leaves no queue of their images.
class ScaledThumbnailCache {
public:
    // A scaling: the source image's identity, the target size and the device
    // pixel ratio.
    struct Key {
        qint64 image;
        int width;
        int height;
        qreal devicePixelRatio;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.image, key.width, key.height, key.devicePixelRatio);
        }
    };
    static Key keyOf(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio)
    {
        return {image.cacheKey(), pixelSize.width(), pixelSize.height(), devicePixelRatio};
    }

    // 96 MiB (counted in MemoryBudget): at a device pixel ratio of 2 the
    // renditions of the cards of several screens of an overview fit, so a
    // fast scroll back and forth blits kept copies instead of sampling full
    // thumbnails while a worker scales them again. At a lower ratio the same
    // cards take less (a quarter at 1) and scale again sooner, and the limit
    // is less (an eighth at 1): it follows the highest ratio asked for so
    // far, as the cube of the ratio, up to this.
    static constexpr qsizetype totalCostLimit = 100'663'296;

    // `costLimit` is the limit at a ratio of 2 and above.
    explicit ScaledThumbnailCache(qsizetype costLimit = totalCostLimit);
    // Waits for the scalings under way.
    ~ScaledThumbnailCache();

    // The process-wide cache the thumbnail views share.
    static ScaledThumbnailCache &shared();

    // `image` scaled smoothly to `pixelSize` and tagged with `devicePixelRatio`:
    // the kept copy when there is one. The ratio is part of the key so callers
    // draw the shared copy as it is, without detaching it to retag it.
    QImage scaled(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio);
    // The same scaling made now, neither looked up nor kept; safe on any thread.
    static QImage scaledNow(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio);
    // The kept copy scaled() would give, or a null image; never scales.
    QImage kept(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio);
    // Has the scaling made on a worker unless it is kept; `ready` runs on the
    // GUI thread once it is, unless `context` is gone by then. Asking again
    // for a scaling under way only adds the asker.
    void request(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio, QObject *context,
                 std::function<void()> ready);
    // `context` no longer waits for the scaling `key`: it is not told, and
    // when nobody else waits the scaling is not made (unless a worker has
    // started it already).
    void withdraw(const Key &key, const QObject *context);
    // Waits for every scaling under way and tells its askers now: for
    // callers that want the final picture at once (still renderings, tests).
    void finishPending();

    qsizetype count() const;
    // The bytes of the scalings kept.
    qsizetype totalCost() const;
    // What may be kept now, for the highest ratio asked for so far.
    qsizetype maxCost() const;
    qsizetype pendingCount() const { return pending_.size(); }

private:
    struct Asker {
        QPointer<QObject> context;
        std::function<void()> ready;
    };
    struct Pending {
        QFuture<void> work;
        std::vector<Asker> askers;
    };

    void keep(const Key &key, const QImage &scaled);
    // On the GUI thread: the scaling of `key` is kept.
    void deliver(const Key &key);

    // Workers keep what they scale; the cache is locked for every use.
    mutable QMutex mutex_;
    const qsizetype fullCostLimit_;
    qreal highestRatio_ = 1;
    QCache<Key, QImage> cache_;
    // The source images of the scalings asked for and not yet started, under
    // the same lock: a worker takes its source when it starts, and finds
    // none when the scaling was withdrawn.
    QHash<Key, QImage> sources_;
    // GUI thread only.
    QHash<Key, Pending> pending_;
    int nextPriority_ = 0;
    // Receives the workers' word on the GUI thread; queued words die with it.
    QObject receiver_;
    // Its own workers: the raster engine hands large fills and blends to the
    // global pool and waits for them while painting.
    QThreadPool workers_;
};

} // namespace glimora
