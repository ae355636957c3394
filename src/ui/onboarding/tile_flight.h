#pragma once

#include "ui/onboarding/story_tile_script.h"

#include <QPointF>
#include <QTransform>
#include <optional>

namespace glimora {

// Where a story tile is along its script: `progress` runs through the steps
// (0, 1, 2 and fractions between), and the tile flies from one placement to
// the next along a quadratic curve bowed sideways, while its scale and
// rotation change evenly. Until the tile has settled (`settle` below 1) it
// also carries part of its entry displacement. Plain arithmetic, no
// allocation: it runs for every tile in every frame.
struct TileFlight {
    double progress = 0;
    double settle = 1;
    std::optional<int> slot;
    const TileScript *script = nullptr;

    // The tile's centre offset, rotation (degrees) and scale now.
    struct Pose {
        QPointF position;
        double rotation = 0;
        double scale = 1;
    };
    Pose pose() const;

    // The transform that takes a tile of `size` drawn at the origin to its
    // place, in coordinates centred on the artwork's centre: scaled and
    // rotated about the tile's own centre, then moved.
    QTransform transform(double width = StoryTiles::tileWidth, double height = StoryTiles::tileHeight) const;

    // The control point that bends the flight from `from` to `to` by `bow`
    // points, to the right of the direction of travel for a positive bow;
    // the midpoint when the bow is 0 or the ends (nearly) coincide.
    static QPointF bowControlPoint(QPointF from, QPointF to, double bow);
};

} // namespace glimora
