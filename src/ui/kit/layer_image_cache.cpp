/*
 * Draws pieces of views through kept images, so that a piece with an equal key is blitted instead
 * of rasterised again. draw() places the frame, gets its layer from kept(), which makes and
 * inserts one on a miss, and falls back to painting directly when there is no placement or the
 * image is too large. find() and keep() split lookup from insertion, so a layer can be made
 * elsewhere in between. Nothing here locks the cache; made() alone touches none of its state.
 */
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
        // The rounded phase picks and renders the image, while the blit uses the exact placement:
        // with 4 steps, phases 0.23 and 0.30 both become 0.25 and share one image.
        const LayerImage::Placement made = phaseSteps > 0 ? LayerImage::coarsened(*placement, phaseSteps) : *placement;
        // 0 means no backdrop. No opaque colour collides with it, as even black is 0xff000000; a
        // translucent one counts as none.
        const QRgb under = backdrop.isValid() && backdrop.alpha() == 255 ? backdrop.rgba() : 0;
        if (const Layer *layer = kept(made, frame, look, paint, under)) {
            if (hidden.isEmpty())
                LayerImage::blit(painter, *placement, layer->image, band, layer->core);
            else
                LayerImage::blitAround(painter, *placement, layer->image, hidden, layer->core);
            return;
        }
    }
    paint(painter);
}

LayerImageCache::Layer LayerImageCache::layer(const LayerImage::Placement &placement, const QRectF &frame,
                                              const QString &look, const LayerImage::PaintFunction &paint)
{
    if (const Layer *layer = kept(placement, frame, look, paint))
        return *layer;
    return made(placement, frame, paint, 0);
}

const LayerImageCache::Layer *LayerImageCache::find(const LayerImage::Placement &placement, const QRectF &frame,
                                                   const QString &look)
{
    // The key has backdrop 0, so layers blended onto a colour by draw() are not found here.
    return cache_.object(Key::of(placement, frame, look));
}

void LayerImageCache::keep(const LayerImage::Placement &placement, const QRectF &frame, const QString &look,
                           Layer layer)
{
    Key key = Key::of(placement, frame, look);
    // Inserting under a key in use would delete the layer there, leaving pointers from find()
    // dangling.
    if (!keeps(placement) || cache_.contains(key))
        return;
    const qsizetype cost = ThumbnailMemoryCache::cost(layer.image);
    cache_.insert(std::move(key), new Layer(std::move(layer)), cost);
}

bool LayerImageCache::keeps(const LayerImage::Placement &placement) const
{
    // Widened first, as the product can exceed an int. At 4 bytes a pixel, 4096 by 2048 comes to
    // 33,554,432, exactly the default limit, and is still kept.
    return qint64(placement.pixels.width()) * placement.pixels.height() * 4 <= cache_.maxCost();
}

LayerImageCache::Layer LayerImageCache::made(const LayerImage::Placement &placement, const QRectF &frame,
                                             const LayerImage::PaintFunction &paint, QRgb backdrop)
{
    Layer layer;
    LayerImage::render(layer.image, placement, frame, paint);
    if (backdrop != 0)
        layer.image = LayerImage::over(layer.image, backdrop);
    // Found after the blending, since the core must describe the pixels that are finally drawn.
    layer.core = LayerImage::solidCore(layer.image);
    return layer;
}

const LayerImageCache::Layer *LayerImageCache::kept(const LayerImage::Placement &placement, const QRectF &frame,
                                                   const QString &look, const LayerImage::PaintFunction &paint,
                                                   QRgb backdrop)
{
    // An image larger than the whole cache (the shell of a card many screens
    // tall) is never made: it would be dropped at once, after costing its
    // bytes.
    if (!keeps(placement))
        return nullptr;
    Key key = Key::of(placement, frame, look, backdrop);
    if (const Layer *found = cache_.object(key))
        return found;
    auto layer = std::make_unique<Layer>(made(placement, frame, paint, backdrop));
    const qsizetype cost = ThumbnailMemoryCache::cost(layer->image);
    Layer *inserted = layer.release();
    cache_.insert(std::move(key), inserted, cost);
    return inserted;
}

} // namespace glimora
