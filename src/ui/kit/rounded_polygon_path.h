#pragma once

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace glimora {

// The outline of a closed polygon with one rounded corner per vertex. A
// corner size is how far the corner's two cut points lie from the vertex
// along its edges (at most half of each edge, so neighbouring corners meet
// at most at an edge's middle and never overlap); the corner is a quadratic
// curve with the vertex as its control point. Fewer than three points, or a
// size list of another length, give an empty path.
QPainterPath roundedPolygonPath(const std::vector<QPointF> &points, const std::vector<qreal> &cornerSizes);

} // namespace glimora
