#include "ui/kit/layer_image_cache.h"

#include "services/thumbnail_memory_cache.h"

#include <memory>

namespace glimora {

LayerImageCache::LayerImageCache(qsizetype costLimit)
    : cache_(costLimit)
{
}

LayerImageCache &LayerImageCache::shared()
{
    static LayerImageCache cache;
    return cache;
}

void LayerImageCache::draw(QPainter &painter, const QRectF &frame, const QString &look,
                           const LayerImage::PaintFunction &paint, const QMarginsF &band, int phaseSteps,
                           const QRect &hidden)
{
    if (const auto placement = LayerImage::place(painter, frame)) {
        const LayerImage::Placement made = phaseSteps > 0 ? LayerImage::coarsened(*placement, phaseSteps) : *placement;
        const Kept &layer = kept(made, frame, look, paint);
        if (hidden.isEmpty())
            LayerImage::blit(painter, *placement, layer.image, band, layer.core);
        else
            LayerImage::blitAround(painter, *placement, layer.image, hidden, layer.core);
    }
    else
        paint(painter);
}

QImage LayerImageCache::image(const LayerImage::Placement &placement, const QRectF &frame, const QString &look,
                              const LayerImage::PaintFunction &paint)
{
    return kept(placement, frame, look, paint).image;
}

const LayerImageCache::Kept &LayerImageCache::kept(const LayerImage::Placement &placement, const QRectF &frame,
                                                   const QString &look, const LayerImage::PaintFunction &paint)
{
    Key key{ look, frame.width(), frame.height(), placement.key() };
    if (const Kept *found = cache_.object(key))
        return *found;
    auto made = std::make_unique<Kept>();
    LayerImage::render(made->image, placement, frame, paint);
    made->core = LayerImage::solidCore(made->image);
    const qsizetype cost = ThumbnailMemoryCache::cost(made->image);
    if (cost > cache_.maxCost()) {
        // insert() would drop it at once.
        uncached_ = std::move(*made);
        return uncached_;
    }
    Kept *inserted = made.release();
    cache_.insert(std::move(key), inserted, cost);
    return *inserted;
}

} // namespace glimora
