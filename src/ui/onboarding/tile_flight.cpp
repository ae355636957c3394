/*
 * Blends a tile's position, rotation and scale between the two placements around `progress`, adds
 * what is left of its entry displacement, and turns the result into a transform. Nothing is
 * cached, so transform() works the pose out afresh. `script` must be set and hold at least two
 * placements.
 */
#include "ui/onboarding/tile_flight.h"

#include <algorithm>
#include <cmath>

namespace glimora {

QPointF TileFlight::bowControlPoint(QPointF from, QPointF to, double bow)
{
    const QPointF middle = (from + to) / 2;
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (length <= 0.001 || bow == 0)
        return middle;
    // Steps off the midpoint at right angles to the flight. From (0, 0) to (100, 0) with bow 20
    // this gives (50, 20); the curve itself passes through (50, 10), half as far out.
    return QPointF(middle.x() - bow * (to.y() - from.y()) / length, middle.y() + bow * (to.x() - from.x()) / length);
}

TileFlight::Pose TileFlight::pose() const
{
    const auto &placements = script->placements;
    const int count = int(placements.size());
    // Spring overshoot beyond the first or last step is held at that step.
    double p = progress <= 0 ? 0 : progress;
    p = std::min(p, double(count - 1));
    // The last step has no segment of its own: with three placements, progress 2 gives segment 1
    // and t = 1, which lands exactly on the last placement.
    const int segment = std::min(count - 2, int(std::floor(p)));
    const double t = p - segment;

    // A tile with a slot starts its first segment from its carousel place instead of the script's
    // first placement.
    const TilePlacement from = (segment == 0 && slot) ? StoryTiles::carouselPlacement(*slot) : placements[segment];
    const TilePlacement &to = placements[segment + 1];
    const double bow = segment < int(script->bows.size()) ? script->bows[segment] : 0;
    const QPointF control = bowControlPoint(from.offset, to.offset, bow);

    const double unsettled = settle <= 0 ? 1 : 1 - std::min(1.0, settle);
    const TileEntry &entry = script->entry;
    const double a = (1 - t) * (1 - t);
    const double b = 2 * (1 - t) * t;
    const double c = t * t;
    Pose result;
    result.position = a * from.offset + b * control + c * to.offset + unsettled * entry.offset;
    result.rotation = from.rotation + (to.rotation - from.rotation) * t + unsettled * entry.rotation;
    // The entry's scale is a relative change: -0.4 at settle 0.5 multiplies the scale by 0.8.
    result.scale = (from.scale + (to.scale - from.scale) * t) * (1 + unsettled * entry.scale);
    return result;
}

QTransform TileFlight::transform(double width, double height) const
{
    const Pose now = pose();
    // Applied to points in the order: centre the tile on the origin, scale,
    // rotate, then move it to its place.
    QTransform result;
    // QTransform applies the latest call to points first, so the calls stand in reverse order.
    result.translate(now.position.x(), now.position.y());
    result.rotate(now.rotation);
    result.scale(now.scale, now.scale);
    result.translate(-width / 2, -height / 2);
    return result;
}

} // namespace glimora
