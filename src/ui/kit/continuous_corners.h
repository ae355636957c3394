#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace glimora {

// Continuous ("squircle") corners: the curvature eases into each straight
// edge instead of jumping to a circular arc. Every rounded rectangle and
// capsule of the interface kit is built here, so they all share one corner.
//
// The corner follows the smoothed-corner construction used by design tools
// (smoothing 0.6, which matches the platform look the design was drawn
// with): a cubic easing in, a circular arc, a cubic easing out, spread over
// up to 1.6 × radius of each edge. Where an edge is too short for that, the
// smoothing shrinks until the corner becomes a plain arc, so a capsule is a
// true stadium.
QPainterPath continuousRoundedRect(const QRectF &rect, qreal radius);

// A continuous rounded rectangle whose radius is half its shorter side.
QPainterPath continuousCapsule(const QRectF &rect);

// Whether a shape's look stays a while (the picture it is drawn from is
// kept for the next paint) or is one frame of an animation passing through
// colours never drawn again (the picture goes after this paint).
enum class ShapeLook { settled, passing };

// Fills a continuous rounded rectangle and strokes its border along the
// inside of its edge, so the border never enlarges the shape. A transparent
// colour or a width of 0 draws nothing for that part.
void paintContinuousRoundedRect(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill,
                                const QColor &border = Qt::transparent, qreal borderWidth = 0,
                                ShapeLook look = ShapeLook::settled);
// The same, rasterised here and now: paintContinuousRoundedRect copies the
// pixels from a kept picture of the shape where it can.
void paintContinuousRoundedRectDirectly(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill,
                                        const QColor &border = Qt::transparent, qreal borderWidth = 0);

// The outline a border of `width` follows to lie inside the rounded
// rectangle: pulled in by half the width, with the radius pulled in alike.
QPainterPath insideBorderPath(const QRectF &rect, qreal radius, qreal width);

} // namespace glimora
