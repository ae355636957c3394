#pragma once

#include <QCache>
#include <QImage>
#include <QSize>

namespace glimora {

// Thumbnails already scaled to the pixel size a view draws them at, shared by
// every view on the GUI thread. Cards are built and dropped as a grid
// scrolls, and a newly built card would otherwise filter each of its
// thumbnails again; with this cache it blits the scaled copy an earlier card
// made. Entries are keyed by the source image's identity, the target size
// and the device pixel ratio, so a new image for a capture never shows an
// old scaling. Bounded by bytes, least recently used first out.
class ScaledThumbnailCache {
public:
    // 128 MiB: at a device pixel ratio of 2 the renditions of the cards of a
    // few screens of an overview take about half of it.
    static constexpr qsizetype totalCostLimit = 134'217'728;

    explicit ScaledThumbnailCache(qsizetype costLimit = totalCostLimit);

    // The process-wide cache the thumbnail views share.
    static ScaledThumbnailCache &shared();

    // `image` scaled smoothly to `pixelSize` and tagged with `devicePixelRatio`:
    // the kept copy when there is one. The ratio is part of the key so callers
    // draw the shared copy as it is, without detaching it to retag it.
    QImage scaled(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio);

    qsizetype count() const { return cache_.count(); }

private:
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

    QCache<Key, QImage> cache_;
};

} // namespace glimora
