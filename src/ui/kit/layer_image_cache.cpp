#include "ui/kit/layer_image_cache.h"

#include "services/thumbnail_memory_cache.h"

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
        if (hidden.isEmpty())
            LayerImage::blit(painter, *placement, image(made, frame, look, paint), band);
        else
            LayerImage::blitAround(painter, *placement, image(made, frame, look, paint), hidden);
    }
    else
        paint(painter);
}

QImage LayerImageCache::image(const LayerImage::Placement &placement, const QRectF &frame, const QString &look,
                              const LayerImage::PaintFunction &paint)
{
    Key key{ look, frame.width(), frame.height(), placement.key() };
    if (const QImage *kept = cache_.object(key))
        return *kept;
    QImage made;
    LayerImage::render(made, placement, frame, paint);
    // An image larger than the whole limit is dropped at once by insert().
    cache_.insert(std::move(key), new QImage(made), ThumbnailMemoryCache::cost(made));
    return made;
}

} // namespace glimora
