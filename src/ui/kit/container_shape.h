#pragma once

#include <QPainterPath>
#include <QRectF>
#include <optional>
#include <vector>

namespace glimora {

// The folder silhouette of projects and collections: a body with a tab that
// rises above its top edge at the left. Pure geometry, the same input always
// giving the same outline. Insettable: inset(by) pulls the outline in on
// every side, so a border stroked along the pulled-in outline lies inside
// the shape.
struct ContainerShape {
    qreal tabHeight = 26; // from the top of the rectangle down to the body's top edge
    qreal corner = 12;    // the body's outer corners; the tab width and the fallback derive from it
    qreal taper = 13;     // horizontal run of the tab's sloping right edge
    qreal insetAmount = 0;

    // The polygon of a tabbed outline, before rounding.
    struct TabOutline {
        std::vector<QPointF> vertices;
        std::vector<qreal> cornerSizes;
        qreal tabWidth = 0;
    };

    // The tabbed polygon for a rectangle, or nothing when the outline falls
    // back to a plain rounded rectangle: the pulled-in rectangle is too
    // narrow or too low for a tab, or so narrow that the tab's top would
    // run backwards and the outline cross itself.
    std::optional<TabOutline> tabOutline(const QRectF &rect) const;

    QPainterPath path(const QRectF &rect) const;

    ContainerShape inset(qreal amount) const;
};

} // namespace glimora
