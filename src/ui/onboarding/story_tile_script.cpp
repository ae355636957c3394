/*
 * Holds the choreography of the tiles as data: where each rests in the three steps and how it
 * travels between them. Carousel places come from small tables and organised ones from the grid
 * inside the mock window, while the remaining placements are written out by hand. tileScripts()
 * joins them into one list whose order is the tile index.
 */
#include "ui/onboarding/story_tile_script.h"

#include <algorithm>
#include <cstdlib>

namespace glimora::StoryTiles {

namespace {

// These three tables are indexed by the distance from the centre slot, 0 to 3, and serve both
// sides.
constexpr double carouselX[] = {0, 96.25, 170, 232.5};
constexpr double carouselScale[] = {1.4875, 1.2, 1.025, 0.875};
constexpr double carouselOpacity[] = {1.0, 0.97, 0.92, 0.86};

// The grid's geometry, from the window's content area: two cells with an
// 11 pt gap, a 12 pt inset, 32 + 28 + 13 pt of title and search above and
// 16 pt below.
constexpr double gridGap = 11;
constexpr double gridInset = 12;

double cellHeight()
{
    return (windowContentArea().height() - 32 - 28 - 13 - 2 * gridInset - gridGap) * 0.5;
}

double cellWidth()
{
    // Keeps the tile's proportions, so the single factor from organisedCellScale() fits a tile to
    // the cell in both directions.
    return cellHeight() * tileWidth / tileHeight;
}

TilePlacement place(QPointF offset, double rotation, double scale, double opacity)
{
    return TilePlacement{offset, rotation, scale, opacity, 0};
}

TilePlacement cell(int column, int row)
{
    return place(organisedCellOffset(column, row), 0, organisedCellScale(), 1);
}

} // namespace

TilePlacement carouselPlacement(int slot)
{
    // Slot 1 is 2 away from the centre, giving x −170, scale 1.025 and opacity 0.92. The cap at 3
    // keeps the table index in range, so slot 8 lands where slot 6 does.
    const int distance = std::min(std::abs(slot - 3), 3);
    const double x = slot < 3 ? -carouselX[distance] : carouselX[distance];
    return place(QPointF(x, 0), 0, carouselScale[distance], carouselOpacity[distance]);
}

QRectF windowContentArea()
{
    // Spans −93 to 225 across and −112 to 146 down, so its middle, and the grid's, lies 66 points
    // right of the artwork's centre.
    return QRectF(-93, -112, 318, 258);
}

QRectF organisedGridFrame()
{
    const QRectF area = windowContentArea();
    const double width = 2 * cellWidth() + gridGap + 2 * gridInset;
    const double height = 2 * cellHeight() + gridGap + 2 * gridInset;
    return QRectF(area.center().x() - width / 2, area.bottom() - 16 - height, width, height);
}

QPointF organisedCellOffset(int column, int row)
{
    const QRectF inset = organisedGridFrame().adjusted(gridInset, gridInset, -gridInset, -gridInset);
    // Columns and rows count from 0 at the top left. The half cell moves from the cell's corner to
    // its centre, since placements are given by the tile's centre.
    return QPointF(inset.left() + cellWidth() / 2 + column * (cellWidth() + gridGap),
                   inset.top() + cellHeight() / 2 + row * (cellHeight() + gridGap));
}

double organisedCellScale()
{
    return cellHeight() / tileHeight;
}

const std::vector<TileScript> &tileScripts()
{
    // Each script has three placements and two bows, one for each flight between steps. The slot
    // given to carouselPlacement() is repeated in the slot field, and the two must stay equal.
    // Tiles 0, 3, 5 and 6 fill the four grid cells.
    static const std::vector<TileScript> scripts = [] {
        using Edge = TileEdge;
        std::vector<TileScript> list;
        // placements, bows, depth, slot, entry, organisedTurn, edgeLight
        list.push_back({{carouselPlacement(1), cell(0, 1), place({-54, -38}, -6, 0.72, 1)},
                        {46, -48}, 7, 1, {{0, 8}, 0, 0.03}, 0, std::nullopt});
        // The centre tile of the carousel, and the one with the greatest depth. In step 1 it
        // stands far left, lit on its right side, which faces the middle.
        list.push_back({{carouselPlacement(3), place({-318, -46}, -2, 0.44, 1), place({0, -52}, -2, 0.8, 1)},
                        {-54, 76}, 8, 3, {{-10, 0}, 0, 0.03}, -12, Edge::trailing});
        list.push_back({{carouselPlacement(6), place({318, -46}, 2, 0.44, 1), place({68, -24}, 11, 0.64, 1)},
                        {-70, -70}, 5, 6, {{12, 0}, 0, 0.03}, 12, Edge::leading});
        list.push_back({{carouselPlacement(5), cell(0, 0), place({-68, -22}, -11, 0.64, 1)},
                        {40, 58}, 4, 5, {{10, 0}, 0, 0.03}, 0, std::nullopt});
        // Without a slot, this tile is invisible in step 0, shows at 0.72 in step 1 and fades out
        // again by step 2. Tile 7 does the same on the left.
        list.push_back({{place({330, 20}, 8, 0.5, 0), place({356, 12}, 3, 0.36, 0.72), place({150, -10}, 15, 0.6, 0)},
                        {18, -64}, 3, std::nullopt, {{0, 0}, 0, 0}, 14, Edge::leading});
        list.push_back({{carouselPlacement(2), cell(1, 1), place({54, -36}, 6, 0.72, 1)},
                        {-44, 44}, 6, 2, {{-8, 0}, 0, 0.03}, 0, std::nullopt});
        list.push_back({{carouselPlacement(0), cell(1, 0), place({-150, -10}, -15, 0.6, 0)},
                        {-46, 46}, 2, 0, {{-12, 0}, 0, 0.03}, 0, std::nullopt});
        list.push_back({{place({-330, 20}, -8, 0.5, 0), place({-356, 12}, -3, 0.36, 0.72), place({0, -20}, 0, 0.6, 0)},
                        {-18, 70}, 1, std::nullopt, {{0, 0}, 0, 0}, -14, Edge::trailing});
        // Seen in the carousel only: its opacity is 0 in both later steps.
        list.push_back({{carouselPlacement(4), place({300, 30}, 10, 0.4, 0), place({40, 0}, 4, 0.5, 0)},
                        {20, 20}, 0.5, 4, {{8, 0}, 0, 0.03}, 0, std::nullopt});
        return list;
    }();
    return scripts;
}

} // namespace glimora::StoryTiles
