#pragma once

#include "ui/kit/layer_image.h"

#include <QCache>
#include <QColor>
#include <QString>

namespace glimora {

// Pieces that many views draw alike (the shell and border of a container
// card, the frame of its preview, an icon chip), kept as images per look,
// size, device scale and pixel phase and shared by every view on the GUI
// thread. A grid that builds cards as it scrolls blits these instead of
// rasterising the same antialiased outlines for every new card. Bounded by
// bytes, least recently used first out.
class LayerImageCache {
public:
    // 32 MiB (counted in MemoryBudget): the shells of the cards of one
    // screen of the duplicates review at a device pixel ratio of 2 are about
    // 8 MiB each, and must stay kept while it scrolls.
    static constexpr qsizetype totalCostLimit = 33'554'432;

    explicit LayerImageCache(qsizetype costLimit = totalCostLimit);

    // The process-wide cache.
    static LayerImageCache &shared();

    // Draws what `paint` draws within `frame` (painter coordinates) through
    // the image kept for `look` at the frame's size and placement, making it
    // first if needed. `look` names everything else the drawing depends on
    // (colours, widths, shape). A painter that rotates or scales unevenly,
    // and a frame whose image would not fit in the cache, get the drawing
    // directly.
    // `band` as for LayerImage::blit(): the drawing is transparent inside it.
    // With `phaseSteps`, frames share the image made for their phase rounded
    // to that fraction of a pixel (see LayerImage::coarsened()).
    // `hidden` (device pixels), when given in place of a band, is left out
    // of the blit: the caller covers it opaquely afterwards (see
    // LayerImage::blitAround()).
    // `backdrop`, when an opaque colour, is what lies beneath every pixel of
    // the frame's device pixels: the image is kept already blended onto it,
    // opaque, and copied rather than blended.
    void draw(QPainter &painter, const QRectF &frame, const QString &look, const LayerImage::PaintFunction &paint,
              const QMarginsF &band = QMarginsF(), int phaseSteps = 0, const QRect &hidden = QRect(),
              const QColor &backdrop = QColor());
    // A kept image with its one-coloured and opaque areas, which are filled
    // or copied rather than blended when it is drawn.
    struct Layer {
        QImage image;
        LayerImage::SolidCore core;
    };

    // The kept image of `look` for a frame placed at `placement`, made first
    // if needed (see LayerImage::render()), with its core for
    // LayerImage::blitAround(). An image too large to keep is made afresh
    // for each call.
    Layer layer(const LayerImage::Placement &placement, const QRectF &frame, const QString &look,
                const LayerImage::PaintFunction &paint);

    // The kept layer of `look` for a frame placed at `placement`, or null;
    // never makes one.
    const Layer *find(const LayerImage::Placement &placement, const QRectF &frame, const QString &look);
    // Keeps `layer`, made elsewhere by made() for the same arguments, unless
    // one is kept already or it is too large to keep.
    void keep(const LayerImage::Placement &placement, const QRectF &frame, const QString &look, Layer layer);
    // The layer layer() would keep, made now and not kept: safe on any
    // thread when `paint` draws from copied values only.
    static Layer made(const LayerImage::Placement &placement, const QRectF &frame,
                      const LayerImage::PaintFunction &paint, QRgb backdrop = 0);

    qsizetype count() const { return cache_.count(); }

    struct Key {
        QString look;
        qreal width;
        qreal height;
        LayerImage::Placement::Key placement;
        QRgb backdrop = 0; // 0: none, the image is transparent where nothing is drawn
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.look, key.width, key.height, key.placement.width, key.placement.height,
                              key.placement.phaseX, key.placement.phaseY, key.placement.scale, key.backdrop);
        }
        static Key of(const LayerImage::Placement &placement, const QRectF &frame, const QString &look,
                      QRgb backdrop = 0)
        {
            return Key{ look, frame.width(), frame.height(), placement.key(), backdrop };
        }
    };

private:
    // The kept layer, made first if needed; null when its image would be
    // larger than the whole cache.
    const Layer *kept(const LayerImage::Placement &placement, const QRectF &frame, const QString &look,
                      const LayerImage::PaintFunction &paint, QRgb backdrop = 0);
    bool keeps(const LayerImage::Placement &placement) const;

    QCache<Key, Layer> cache_;
};

} // namespace glimora
