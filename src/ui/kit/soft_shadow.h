#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSize>

namespace glimora {

// A drop shadow drawn from a blurred image of a shape, made once per shape
// size and kept, so hovering and scrolling only blit it.
class SoftShadow {
public:
    explicit SoftShadow(qreal radius) : radius_(radius) {}

    qreal radius() const { return radius_; }
    // Paints the shadow of `shape` (in painter coordinates) in `colour`,
    // moved by `offset`. The blurred image is rebuilt only when the shape's
    // size or the device pixel ratio changes.
    void paint(QPainter &painter, const QPainterPath &shape, const QColor &colour, const QPointF &offset);

private:
    qreal radius_;
    QImage blurred_;
    // The blurred image in the last colour asked for.
    QImage tinted_;
    QRgb tint_ = 0;
    QSizeF shapeSize_;
    qreal pixelRatio_ = 0;
};

} // namespace glimora
