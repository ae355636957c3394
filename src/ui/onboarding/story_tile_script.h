#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace glimora {

// The welcome story's tile records. Coordinates are points from the
// artwork's centre, x to the right and y downwards; rotations are degrees,
// positive clockwise on screen. A tile is 236 × 158 points before its scale.

// Where a tile rests in one step of the story.
struct TilePlacement {
    QPointF offset;     // of the tile's centre
    double rotation = 0;
    double scale = 1;
    double opacity = 1;
    double blur = 0;
};

// The extra displacement a tile carries until it has settled on first
// appearance.
struct TileEntry {
    QPointF offset;
    double rotation = 0;
    double scale = 0; // the scale is multiplied by 1 + scale
};

// The lit rim side of a tile.
enum class TileEdge { leading, trailing };

// One tile's whole part in the story.
struct TileScript {
    std::vector<TilePlacement> placements; // one per step
    std::vector<double> bows;              // per transition: sideways bulge of the flight, points
    double depth = 0;                      // stacking order in steps 1 and 2
    std::optional<int> carouselSlot;       // 0…6, left to right, in step 0
    TileEntry entry;
    double organisedTurn = 0; // about the vertical axis in step 1, degrees
    std::optional<TileEdge> edgeLight;
};

namespace StoryTiles {

inline constexpr double tileWidth = 236;
inline constexpr double tileHeight = 158;
inline constexpr int tileCount = 9;
inline constexpr int stepCount = 3;

// The nine scripts, in tile order; built once.
const std::vector<TileScript> &tileScripts();

// The placement of a carousel slot (3 is the centre); slots beyond 0…6
// stand at the ends.
TilePlacement carouselPlacement(int slot);

// The content area of the mock library window: right of its sidebar and
// below its title strip.
QRectF windowContentArea();
// The 2 × 2 grid the organised tiles fill, inside that area.
QRectF organisedGridFrame();
// The centre of one grid cell.
QPointF organisedCellOffset(int column, int row);
// The scale at which a tile fills a grid cell.
double organisedCellScale();

} // namespace StoryTiles

} // namespace glimora
