/*
 * Goes round the vertices once, in order, joining each corner's curve to the next with a straight
 * line; closing the path draws the last edge back to the first corner.
 */
#include "ui/kit/rounded_polygon_path.h"

#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// `vertex` moved towards `towards` by `cut`, at most half way; the vertex
// itself when the two coincide.
QPointF cutPoint(QPointF vertex, QPointF towards, qreal cut)
{
    const QPointF edge = towards - vertex;
    const qreal squaredLength = QPointF::dotProduct(edge, edge);
    if (squaredLength <= 0)
        return vertex;
    const qreal length = std::sqrt(squaredLength);
    // An edge 10 long with a cut of 8 gives min(5, 8) / 10 = 0.5, the edge's middle.
    return vertex + edge * (std::min(length / 2, cut) / length);
}

} // namespace

QPainterPath roundedPolygonPath(const std::vector<QPointF> &points, const std::vector<qreal> &cornerSizes)
{
    QPainterPath path;
    const std::size_t count = points.size();
    if (count < 3 || cornerSizes.size() != count)
        return path;
    for (std::size_t index = 0; index < count; ++index) {
        const QPointF vertex = points[index];
        // Adding count first keeps the unsigned index from wrapping at vertex 0, whose previous
        // vertex is the last.
        const QPointF previous = points[(index + count - 1) % count];
        const QPointF next = points[(index + 1) % count];
        const QPointF entry = cutPoint(vertex, previous, cornerSizes[index]);
        const QPointF exit = cutPoint(vertex, next, cornerSizes[index]);
        if (index == 0)
            path.moveTo(entry);
        else
            path.lineTo(entry);
        path.quadTo(vertex, exit);
    }
    path.closeSubpath();
    return path;
}

} // namespace glimora
