/*
 * Draws a drop shadow by blurring a shape's black silhouette, tinting it and blitting the result.
 * paint() keeps two stages: the blurred alpha, remade when the shape's size or the pixel ratio
 * changes, and a tinted copy, remade when that blur or the colour's red, green or blue changes.
 * Position, offset and alpha are applied while drawing, so changing those alone costs only the
 * blit.
 */
#include "ui/kit/soft_shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace glimora {

namespace {

// One horizontal box-blur pass over the alpha of a premultiplied black
// image; three passes of a box approximate a gaussian.
void boxBlurRows(QImage &image, int radius)
{
    const int width = image.width();
    // The row's alpha is copied out because the window still needs original values at places
    // already overwritten.
    std::vector<int> line(std::size_t(width), 0);
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[std::size_t(x)] = qAlpha(pixels[x]);
        int sum = 0;
        const int window = 2 * radius + 1;
        // Places past the ends repeat the edge alpha. With radius 1 and alphas 0, 90, 90 the sums
        // run 90, 180, 270 and are written as 30, 60, 90.
        for (int x = -radius; x <= radius; ++x)
            sum += line[std::size_t(std::clamp(x, 0, width - 1))];
        for (int x = 0; x < width; ++x) {
            pixels[x] = qRgba(0, 0, 0, sum / window);
            sum += line[std::size_t(std::min(x + radius + 1, width - 1))];
            sum -= line[std::size_t(std::max(x - radius, 0))];
        }
    }
}

// Swaps x and y so that the row blur can work on columns; a second call turns the image back.
QImage transposed(const QImage &image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

void SoftShadow::paint(QPainter &painter, const QPainterPath &shape, const QColor &colour, const QPointF &offset)
{
    if (colour.alpha() == 0 || shape.isEmpty())
        return;
    const QRectF bounds = shape.boundingRect();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal margin = 2 * radius_;
    if (blurred_.isNull() || bounds.size() != shapeSize_ || ratio != pixelRatio_) {
        shapeSize_ = bounds.size();
        pixelRatio_ = ratio;
        const QSize pixels = ((bounds.size() + QSizeF(2 * margin, 2 * margin)) * ratio).toSize();
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter shapePainter(&image);
            shapePainter.setRenderHint(QPainter::Antialiasing);
            shapePainter.scale(ratio, ratio);
            shapePainter.translate(margin - bounds.left(), margin - bounds.top());
            shapePainter.fillPath(shape, Qt::black);
        }
        // The radius is the gaussian's extent; three boxes of a third each.
        const int box = std::max(1, int(std::round(radius_ * ratio / 3)));
        // With radius 12 at ratio 2 the box is 8, so three passes reach 24 pixels, or 12 units,
        // inside the margin of 24 units.
        for (int pass = 0; pass < 3; ++pass)
            boxBlurRows(image, box);
        image = transposed(image);
        for (int pass = 0; pass < 3; ++pass)
            boxBlurRows(image, box);
        blurred_ = transposed(image);
        blurred_.setDevicePixelRatio(ratio);
        // A new blur makes the old tint stale even when the colour is the same.
        tinted_ = {};
    }
    const QRgb tint = QColor(colour.red(), colour.green(), colour.blue()).rgb();
    if (tinted_.isNull() || tint != tint_) {
        tint_ = tint;
        tinted_ = blurred_;
        QPainter tintPainter(&tinted_);
        // SourceIn keeps the blurred alpha and replaces only the colour.
        tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tintPainter.fillRect(QRectF(QPointF(0, 0), QSizeF(tinted_.size()) / ratio), QColor(tint));
    }
    painter.save();
    const QRectF target(bounds.topLeft() - QPointF(margin, margin) + offset,
                        bounds.size() + QSizeF(2 * margin, 2 * margin));
    painter.setOpacity(painter.opacity() * colour.alphaF());
    painter.drawImage(target, tinted_);
    painter.restore();
}

} // namespace glimora
