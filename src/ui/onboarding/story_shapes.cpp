/*
 * Builds the story's folder and arrow outlines from plain numbers, without painting or keeping
 * state. The two panels list their corners clockwise from the top left and leave the rounding to
 * roundedPolygonPath(), while the arrow is made of open strokes.
 */
#include "ui/onboarding/story_shapes.h"

#include "ui/kit/rounded_polygon_path.h"

#include <cmath>

namespace glimora::StoryShapes {

QPainterPath folderBack(const QRectF &rect, qreal tabHeight, qreal tabWidth, qreal taper)
{
    // Written as a negation so that a height that is not a number is turned away too.
    if (!(rect.height() > 0))
        return {};
    const std::vector<QPointF> points{
        {rect.left(), rect.top()},
        {rect.left() + tabWidth, rect.top()},
        {rect.left() + tabWidth + 28, rect.top() + tabHeight},
        // On the line from the top-right corner to the bottom-right point.
        {rect.right() - taper * tabHeight / rect.height(), rect.top() + tabHeight},
        {rect.right() - taper, rect.bottom()},
        {rect.left() + taper, rect.bottom()},
    };
    // One radius per point, in the same order; a point added above needs its radius here.
    return roundedPolygonPath(points, {10, 20, 20, 14, 22, 22});
}

QPainterPath folderFront(const QRectF &rect, qreal taper, qreal corner)
{
    const std::vector<QPointF> points{
        {rect.left(), rect.top()},
        {rect.right(), rect.top()},
        {rect.right() - taper, rect.bottom()},
        {rect.left() + taper, rect.bottom()},
    };
    return roundedPolygonPath(points, {corner, corner, corner, corner});
}

QPainterPath flowArrow(const QRectF &rect, QPointF start, QPointF control, QPointF end)
{
    const QPointF centre = rect.center();
    const QPointF tip = centre + end;
    QPainterPath path;
    path.moveTo(centre + start);
    path.quadTo(centre + control, tip);

    // The direction the curve arrives in; the floor keeps a curve whose end
    // meets its control point from dividing by zero.
    const QPointF direction = end - control;
    // When control and end coincide, unit becomes zero and the wings shrink to nothing.
    const qreal length = std::max<qreal>(0.001, std::hypot(direction.x(), direction.y()));
    const QPointF unit = direction / length;
    // 2.5 radians is about 143°, so the wings point back from the tip: for a curve arriving to the
    // right, each ends about 8 points behind it and 6 to one side.
    for (const qreal angle : {2.5, -2.5}) {
        const QPointF wing(unit.x() * std::cos(angle) - unit.y() * std::sin(angle),
                           unit.x() * std::sin(angle) + unit.y() * std::cos(angle));
        path.moveTo(tip);
        path.lineTo(tip + 10 * wing);
    }
    return path;
}

} // namespace glimora::StoryShapes
