#include "ui/kit/container_shape.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/rounded_polygon_path.h"

#include <algorithm>

namespace glimora {

namespace {

// The two corners of the tab's slope keep this size whatever the corner.
constexpr qreal slopeCornerSize = 7;
constexpr qreal minimumTabWidth = 74;
constexpr qreal tabWidthShare = 0.42;

QRectF pulledIn(const QRectF &rect, qreal amount)
{
    return rect.adjusted(amount, amount, -amount, -amount);
}

} // namespace

std::optional<ContainerShape::TabOutline> ContainerShape::tabOutline(const QRectF &rect) const
{
    const QRectF body = pulledIn(rect, insetAmount);
    const qreal w = body.width();
    const qreal h = body.height();
    const qreal c = corner;
    if (!(w > 3 * c && h > tabHeight + c))
        return std::nullopt;
    const qreal tabWidth = std::min(w - 3 * c, std::max(minimumTabWidth, tabWidthShare * w));
    // Just above the narrowest tabbed width the tab is narrower than its
    // slope: its flat top would run right to left and the outline would
    // cross itself. Such cards keep the plain outline.
    if (!(tabWidth - taper > 0))
        return std::nullopt;

    TabOutline outline;
    outline.tabWidth = tabWidth;
    outline.vertices = {
        body.topLeft(),
        QPointF(body.left() + tabWidth - taper, body.top()),
        QPointF(body.left() + tabWidth, body.top() + tabHeight),
        QPointF(body.right(), body.top() + tabHeight),
        body.bottomRight(),
        body.bottomLeft(),
    };
    outline.cornerSizes = { 0.7 * c, slopeCornerSize, slopeCornerSize, c, c, c };
    return outline;
}

QPainterPath ContainerShape::path(const QRectF &rect) const
{
    if (const auto outline = tabOutline(rect))
        return roundedPolygonPath(outline->vertices, outline->cornerSizes);
    return continuousRoundedRect(pulledIn(rect, insetAmount), corner);
}

ContainerShape ContainerShape::inset(qreal amount) const
{
    ContainerShape shape = *this;
    shape.insetAmount += amount;
    return shape;
}

} // namespace glimora
