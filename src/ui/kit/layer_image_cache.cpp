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
                           const QRect &hidden, const QColor &backdrop)
{
    if (const auto placement = LayerImage::place(painter, frame)) {
        const LayerImage::Placement made = phaseSteps > 0 ? LayerImage::coarsened(*placement, phaseSteps) : *placement;
        const QRgb under = backdrop.isValid() && backdrop.alpha() == 255 ? backdrop.rgba() : 0;
        const Layer &layer = kept(made, frame, look, paint, under);
        if (hidden.isEmpty())
            LayerImage::blit(painter, *placement, layer.image, band, layer.core);
        else
            LayerImage::blitAround(painter, *placement, layer.image, hidden, layer.core);
    }
    else
        paint(painter);
}

LayerImageCache::Layer LayerImageCache::layer(const LayerImage::Placement &placement, const QRectF &frame,
                                              const QString &look, const LayerImage::PaintFunction &paint)
{
    return kept(placement, frame, look, paint);
}

const LayerImageCache::Layer &LayerImageCache::kept(const LayerImage::Placement &placement, const QRectF &frame,
                                                   const QString &look, const LayerImage::PaintFunction &paint,
                                                   QRgb backdrop)
{
    Key key{ look, frame.width(), frame.height(), placement.key(), backdrop };
    if (const Layer *found = cache_.object(key))
        return *found;
    auto made = std::make_unique<Layer>();
    LayerImage::render(made->image, placement, frame, paint);
    if (backdrop != 0)
        made->image = LayerImage::over(made->image, backdrop);
    made->core = LayerImage::solidCore(made->image);
    const qsizetype cost = ThumbnailMemoryCache::cost(made->image);
    if (cost > cache_.maxCost()) {
        // insert() would drop it at once.
        uncached_ = std::move(*made);
        return uncached_;
    }
    Layer *inserted = made.release();
    cache_.insert(std::move(key), inserted, cost);
    return *inserted;
}

} // namespace glimora
