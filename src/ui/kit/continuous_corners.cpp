/*
 * Builds and paints rounded rectangles whose corners ease from the straight edge into the arc.
 * cornerCurve() works out one corner in local coordinates, addCorner() turns it to each of the
 * four vertices, and continuousRoundedRect() joins them into a closed path. Painting asks the
 * picture cache first and draws the paths directly when the cache declines.
 */
#include "ui/kit/continuous_corners.h"

#include "ui/kit/rounded_rect_picture_cache.h"

#include <QPainter>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

constexpr qreal cornerSmoothing = 0.6;

// One corner in its own frame: the vertex at the origin, x running back
// along the incoming edge, y along the outgoing edge.
struct CornerCurve {
    QPointF start, control1, control2, arcStart, arcEnd, control3, control4, end;
    QPointF arcCentre;
    qreal radius = 0;
};

// `budget` is the length of edge one corner may use and has to be above 0; a larger radius is cut
// down to it.
CornerCurve cornerCurve(qreal radius, qreal budget)
{
    radius = std::min(radius, budget);
    qreal smoothing = cornerSmoothing;
    qreal extent = (1 + smoothing) * radius;
    if (extent > budget) {
        // With too little room the smoothing gives way before the radius: radius 10 in a budget of
        // 12 gets smoothing 0.2 and reach 12; in a budget of 10 it gets 0, a plain quarter circle.
        // The radius cannot be 0 here, as the extent exceeds a positive budget.
        smoothing = std::clamp(budget / radius - 1, 0.0, cornerSmoothing);
        extent = std::min(extent, budget);
    }
    // Smoothing takes its share of the quarter turn from the arc: 0.6 leaves 36 degrees, with 27
    // on each side for the easing curves.
    const qreal arcMeasure = 90 * (1 - smoothing);
    const qreal arcSectionLength = std::sin(qDegreesToRadians(arcMeasure / 2)) * radius * std::sqrt(2.0);
    const qreal alpha = (90 - arcMeasure) / 2;
    const qreal p3ToP4 = radius * std::tan(qDegreesToRadians(alpha / 2));
    const qreal beta = 45 * smoothing;
    const qreal c = p3ToP4 * std::cos(qDegreesToRadians(beta));
    const qreal d = c * std::tan(qDegreesToRadians(beta));
    // What the arc, c and d leave of the reach is split in three, two parts for a and one for b.
    // Radius 10 with reach 16 gives b about 2.8 and a about 5.6.
    const qreal b = (extent - arcSectionLength - c - d) / 3;
    const qreal a = 2 * b;

    CornerCurve curve;
    curve.start = QPointF(extent, 0);
    curve.control1 = QPointF(extent - a, 0);
    curve.control2 = QPointF(extent - a - b, 0);
    curve.arcStart = QPointF(extent - a - b - c, d);
    curve.arcEnd = QPointF(d, extent - a - b - c);
    curve.control3 = QPointF(0, extent - a - b);
    curve.control4 = QPointF(0, extent - a);
    curve.end = QPointF(0, extent);
    curve.arcCentre = QPointF(radius, radius);
    curve.radius = radius;
    return curve;
}

// Adds one corner at `vertex`, whose incoming edge runs back along `back`
// and outgoing edge along `forward` (unit vectors).
void addCorner(QPainterPath &path, const CornerCurve &curve, QPointF vertex, QPointF back, QPointF forward, bool first)
{
    const auto at = [&](QPointF local) { return vertex + back * local.x() + forward * local.y(); };
    if (first)
        path.moveTo(at(curve.start));
    else
        path.lineTo(at(curve.start));
    if (curve.radius <= 0)
        return;
    path.cubicTo(at(curve.control1), at(curve.control2), at(curve.arcStart));
    // The arc as one cubic (it never spans more than a quarter turn).
    const QPointF fromCentre1 = curve.arcStart - curve.arcCentre;
    const QPointF fromCentre2 = curve.arcEnd - curve.arcCentre;
    qreal sweep = std::atan2(fromCentre2.y(), fromCentre2.x()) - std::atan2(fromCentre1.y(), fromCentre1.x());
    // atan2 jumps at half a turn. A plain quarter arc goes from -90 to 180 degrees, a difference
    // of 270, which is brought back to the true -90.
    if (sweep > M_PI)
        sweep -= 2 * M_PI;
    if (sweep < -M_PI)
        sweep += 2 * M_PI;
    const qreal k = 4.0 / 3.0 * std::tan(sweep / 4);
    const QPointF arcControl1 = curve.arcStart + k * QPointF(-fromCentre1.y(), fromCentre1.x());
    const QPointF arcControl2 = curve.arcEnd - k * QPointF(-fromCentre2.y(), fromCentre2.x());
    path.cubicTo(at(arcControl1), at(arcControl2), at(curve.arcEnd));
    path.cubicTo(at(curve.control3), at(curve.control4), at(curve.end));
}

} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    // Half the shorter side, so two corners on one edge can meet but not overlap.
    const qreal budget = std::min(rect.width(), rect.height()) / 2;
    const CornerCurve curve = cornerCurve(std::max<qreal>(radius, 0), budget);
    const QPointF left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
    // Clockwise from the top-right corner.
    addCorner(path, curve, rect.topRight(), left, down, true);
    addCorner(path, curve, rect.bottomRight(), up, left, false);
    addCorner(path, curve, rect.bottomLeft(), right, up, false);
    addCorner(path, curve, rect.topLeft(), down, right, false);
    path.closeSubpath();
    return path;
}

QPainterPath continuousCapsule(const QRectF &rect)
{
    // The radius uses up the whole budget, so the smoothing falls to 0 and the ends are half
    // circles.
    return continuousRoundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

QPainterPath insideBorderPath(const QRectF &rect, qreal radius, qreal width)
{
    // The pen is centred on the path: a border 2 wide is drawn 1 inside, with radius 10 - 1 = 9
    // for a corner of 10, and its outer edge meets the rectangle.
    const qreal half = width / 2;
    return continuousRoundedRect(rect.adjusted(half, half, -half, -half), std::max<qreal>(radius - half, 0));
}

void paintContinuousRoundedRect(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill,
                                const QColor &border, qreal borderWidth, ShapeLook look)
{
    const bool hasBorder = border.alpha() > 0 && borderWidth > 0;
    if (fill.alpha() == 0 && !hasBorder)
        return;
    if (!RoundedRectPictureCache::paint(painter, rect, radius, fill, border, borderWidth, look))
        paintContinuousRoundedRectDirectly(painter, rect, radius, fill, border, borderWidth);
}

void paintContinuousRoundedRectDirectly(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill,
                                        const QColor &border, qreal borderWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill goes first so that the border covers its edge.
    if (fill.alpha() > 0)
        painter.fillPath(continuousRoundedRect(rect, radius), fill);
    if (border.alpha() > 0 && borderWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(border, borderWidth));
        painter.drawPath(insideBorderPath(rect, radius, borderWidth));
    }
    painter.restore();
}

} // namespace glimora
