#include "ui/kit/rounded_clip.h"

#include "ui/kit/layer_image_cache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace glimora::RoundedClip {

namespace {

// A premultiplied pixel times `amount` / 255, rounded as the raster engine
// rounds when it blends through a clip's coverage.
inline QRgb weighted(QRgb pixel, uint amount)
{
    uint redBlue = (pixel & 0xff00ff) * amount;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((pixel >> 8) & 0xff00ff) * amount;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

void weighRow(QRgb *pixels, const QRgb *mask, int from, int to)
{
    for (int x = from; x < to; ++x) {
        const uint amount = qAlpha(mask[x]);
        if (amount != 255)
            pixels[x] = amount == 0 ? 0 : weighted(pixels[x], amount);
    }
}

// The scratch image every clipped drawing on the GUI thread reuses. Cards of
// a grid with a fractional pitch differ in size by a pixel; the image lies
// over a buffer that only ever grows, so that a new size costs no allocation
// (a fresh large block is mapped in page by page, slower than the drawing).
QImage &scratch(const QSize &size)
{
    static std::vector<QRgb> buffer;
    static QImage image;
    if (image.size() != size) {
        image = QImage();
        const std::size_t needed = std::size_t(size.width()) * std::size_t(size.height());
        if (buffer.size() < needed)
            buffer.resize(needed);
        image = QImage(reinterpret_cast<uchar *>(buffer.data()), size.width(), size.height(),
                       qsizetype(size.width()) * qsizetype(sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}

} // namespace

bool paint(QPainter &painter, const QRectF &frame, const QString &shapeLook, const QPainterPath &shape,
           const QMarginsF &band, const LayerImage::PaintFunction &paint, LayerImageCache &masks)
{
    const auto placement = LayerImage::place(painter, frame);
    if (!placement)
        return false;
    // Masks of nearly the same phase are shared; the content keeps its own.
    const QImage mask = masks.image(LayerImage::coarsened(*placement, 4), frame,
                                                        QStringLiteral("clip|") + shapeLook,
                                                        [&](QPainter &layer) { layer.fillPath(shape, Qt::black); });
    QImage &image = scratch(placement->pixels.size());
    LayerImage::render(image, *placement, frame, paint);
    const auto pixels = [&](qreal points) { return int(std::ceil(points * placement->scale)) + 1; };
    const int width = image.width();
    const int height = image.height();
    const int top = std::min(pixels(band.top()), height);
    const int bottom = std::max(top, height - pixels(band.bottom()));
    const int left = std::min(pixels(band.left()), width);
    const int right = std::max(left, width - pixels(band.right()));
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *coverage = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        if (y < top || y >= bottom) {
            weighRow(row, coverage, 0, width);
        } else {
            weighRow(row, coverage, 0, left);
            weighRow(row, coverage, right, width);
        }
    }
    LayerImage::blit(painter, *placement, image);
    return true;
}

} // namespace glimora::RoundedClip
