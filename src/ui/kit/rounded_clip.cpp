#include "ui/kit/rounded_clip.h"

#include "ui/kit/layer_image_cache.h"
#include "ui/kit/mask_runs.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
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

// The device pixels of `placement` more than `band` in from its edges:
// where the shape covers every pixel.
QRect insideOf(const LayerImage::Placement &placement, const QMarginsF &band)
{
    return LayerImage::insideBand(placement, band).translated(placement.pixels.topLeft());
}

// Calls `row(y, from, to)` for the spans of each row of an image of `size`
// that lie outside `inside` (image pixels).
template<typename Row>
void forEachOutside(const QSize &size, const QRect &inside, Row row)
{
    for (int y = 0; y < size.height(); ++y) {
        if (inside.isEmpty() || y < inside.top() || y > inside.bottom()) {
            row(y, 0, size.width());
        } else {
            row(y, 0, inside.left());
            row(y, inside.right() + 1, size.width());
        }
    }
}

// Draws `paint` once over the frame's whole pixels, straight onto the
// device, then puts back what lay beneath the pixels the shape leaves out
// and mixes the ones it covers in part. Only those edge pixels are visited
// twice; everything else is one plain draw.
void paintInPlace(QPainter &painter, QImage &device, const LayerImage::Placement &placement, const QImage &mask,
                  const LayerImage::PaintFunction &paint)
{
    const MaskRuns &edges = MaskRuns::of(mask, MaskRuns::Pixels::partial);
    static std::vector<QRgb> beneath;
    beneath.resize(edges.pixelCount());
    const QPoint origin = placement.pixels.topLeft();
    const QRect bounds = device.rect();
    // Runs clamped to the device; pixels off it are neither read nor written.
    const auto forEachRun = [&](auto visit) {
        std::size_t at = 0;
        for (int maskRow = 0; maskRow < edges.rows(); ++maskRow) {
            const int y = origin.y() + maskRow;
            for (const MaskRuns::Run &run : edges.row(maskRow)) {
                const int from = std::max(origin.x() + run.from, bounds.left());
                const int to = std::min(origin.x() + run.to, bounds.right() + 1);
                if (y >= bounds.top() && y <= bounds.bottom() && from < to)
                    visit(maskRow, y, from, to, beneath.data() + at + (from - origin.x() - run.from));
                at += std::size_t(run.to - run.from);
            }
        }
    };
    // Rows are found from the first one: asking the image for each of the
    // many short runs costs more than mixing them.
    const qsizetype stride = device.bytesPerLine();
    const uchar *before = std::as_const(device).constBits();
    forEachRun([&](int, int y, int from, int to, QRgb *saved) {
        const auto *row = reinterpret_cast<const QRgb *>(before + y * stride);
        std::memcpy(saved, row + from, std::size_t(to - from) * sizeof(QRgb));
    });
    painter.save();
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
    painter.setClipRect(placement.pixels, Qt::IntersectClip);
    painter.setWorldTransform(world);
    paint(painter);
    painter.restore();
    uchar *after = device.bits();
    const uchar *masks = mask.constBits();
    const qsizetype maskStride = mask.bytesPerLine();
    forEachRun([&](int maskRow, int y, int from, int to, const QRgb *saved) {
        auto *row = reinterpret_cast<QRgb *>(after + y * stride);
        const auto *coverage = reinterpret_cast<const QRgb *>(masks + maskRow * maskStride) - origin.x();
        for (int x = from; x < to; ++x) {
            const int amount = qAlpha(coverage[x]);
            row[x] = amount == 0 ? saved[x - from] : mixedByCoverage(row[x], saved[x - from], amount);
        }
    });
}

} // namespace

QRect insidePixels(const QPainter &painter, const QRectF &frame, const QMarginsF &band)
{
    const auto placement = LayerImage::place(painter, frame);
    return placement ? insideOf(*placement, band) : QRect();
}

bool paint(QPainter &painter, const QRectF &frame, const QString &shapeLook, const QPainterPath &shape,
           const QMarginsF &band, const LayerImage::PaintFunction &paint, LayerImageCache &masks)
{
    const auto placement = LayerImage::place(painter, frame);
    if (!placement)
        return false;
    const auto makeMask = [&] {
        return masks
            .layer(LayerImage::coarsened(*placement, 4), frame, QStringLiteral("clip|") + shapeLook,
                   [&](QPainter &layer) { layer.fillPath(shape, Qt::black); })
            .image;
    };
    if (QImage *device = LayerImage::rasterDevice(painter)) {
        paintInPlace(painter, *device, *placement, makeMask(), paint);
        return true;
    }
    // The inside, which the shape covers whole, is drawn in place, clipped
    // to whole device pixels: no copy to blend.
    const QRect inside = insideOf(*placement, band);
    if (!inside.isEmpty()) {
        painter.save();
        const QTransform world = painter.worldTransform();
        painter.setWorldTransform(painter.deviceTransform().inverted(), true);
        painter.setClipRect(inside, Qt::IntersectClip);
        painter.setWorldTransform(world);
        paint(painter);
        painter.restore();
        if (inside == placement->pixels)
            return true;
    }
    // The band around it is drawn on the scratch image, weighted by the
    // shape's coverage and blended on. Masks of nearly the same phase are
    // shared; the content keeps its own.
    const QImage mask = makeMask();
    QImage &image = scratch(placement->pixels.size());
    const QRect insideImage = inside.translated(-placement->pixels.topLeft());
    forEachOutside(image.size(), insideImage, [&](int y, int from, int to) {
        if (to > from)
            std::memset(image.scanLine(y) + std::size_t(from) * sizeof(QRgb), 0, std::size_t(to - from) * sizeof(QRgb));
    });
    {
        QPainter layer(&image);
        layer.setRenderHint(QPainter::Antialiasing);
        // As LayerImage::render() places the frame.
        QTransform placing;
        placing.translate(placement->phase.x(), placement->phase.y());
        placing.scale(placement->scale, placement->scale);
        placing.translate(-frame.left(), -frame.top());
        // One side after the other, each under a clip to a rectangle: the
        // raster engine blends under a clip of several rectangles on its
        // thread pool.
        const std::array<QRect, 4> strips =
            insideImage.isEmpty()
                ? std::array<QRect, 4>{ image.rect() }
                : std::array<QRect, 4>{ QRect(0, 0, image.width(), insideImage.top()),
                                        QRect(0, insideImage.bottom() + 1, image.width(),
                                              image.height() - insideImage.bottom() - 1),
                                        QRect(0, insideImage.top(), insideImage.left(), insideImage.height()),
                                        QRect(insideImage.right() + 1, insideImage.top(),
                                              image.width() - insideImage.right() - 1, insideImage.height()) };
        for (const QRect &strip : strips) {
            if (strip.isEmpty())
                continue;
            layer.save();
            layer.setClipRect(strip);
            layer.setWorldTransform(placing);
            paint(layer);
            layer.restore();
        }
    }
    forEachOutside(image.size(), insideImage, [&](int y, int from, int to) {
        weighRow(reinterpret_cast<QRgb *>(image.scanLine(y)), reinterpret_cast<const QRgb *>(mask.constScanLine(y)),
                 from, to);
    });
    LayerImage::blit(painter, *placement, image, band);
    return true;
}

} // namespace glimora::RoundedClip
