// The welcome story's geometry: the carousel rule, the organised grid, the
// bowed flights of the tiles, and the shapes the artwork draws.
#include "ui/onboarding/story_shapes.h"
#include "ui/onboarding/story_tile.h"
#include "ui/onboarding/story_tile_script.h"
#include "ui/onboarding/tile_flight.h"

#include <gtest/gtest.h>
#include <cmath>

namespace glimora {
namespace {

constexpr double tolerance = 1e-3;

void expectNear(QPointF actual, QPointF expected, double within = tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), within);
    EXPECT_NEAR(actual.y(), expected.y(), within);
}

TEST(StoryTileScript, CarouselSlotsMirrorAboutTheCentreAndClampBeyondTheEnds)
{
    struct Case {
        int slot;
        double x, scale, opacity;
    };
    const Case cases[] = {
        {3, 0, 1.4875, 1},       {2, -96.25, 1.2, 0.97}, {4, 96.25, 1.2, 0.97}, {1, -170, 1.025, 0.92},
        {0, -232.5, 0.875, 0.86}, {6, 232.5, 0.875, 0.86}, {7, 232.5, 0.875, 0.86}, {-1, -232.5, 0.875, 0.86},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        const TilePlacement placement = StoryTiles::carouselPlacement(c.slot);
        expectNear(placement.offset, QPointF(c.x, 0));
        EXPECT_DOUBLE_EQ(placement.scale, c.scale);
        EXPECT_DOUBLE_EQ(placement.opacity, c.opacity);
        EXPECT_EQ(placement.rotation, 0);
    }
}

TEST(StoryTileScript, TheOrganisedGridFillsTheWindowsContentArea)
{
    const QRectF grid = StoryTiles::organisedGridFrame();
    EXPECT_NEAR(grid.x(), -63.5253, tolerance);
    EXPECT_NEAR(grid.y(), -55, tolerance);
    EXPECT_NEAR(grid.width(), 259.0506, tolerance);
    EXPECT_NEAR(grid.height(), 185, tolerance);
    expectNear(StoryTiles::organisedCellOffset(0, 0), {4.4873, -5.5});
    expectNear(StoryTiles::organisedCellOffset(1, 0), {127.5127, -5.5});
    expectNear(StoryTiles::organisedCellOffset(0, 1), {4.4873, 80.5});
    expectNear(StoryTiles::organisedCellOffset(1, 1), {127.5127, 80.5});
    EXPECT_NEAR(StoryTiles::organisedCellScale(), 0.474684, 1e-6);

    // The scripts' step-1 placements of the four filed tiles use those cells.
    const auto &scripts = StoryTiles::tileScripts();
    ASSERT_EQ(scripts.size(), 9u);
    expectNear(scripts[3].placements[1].offset, {4.4873, -5.5});
    expectNear(scripts[5].placements[1].offset, {127.5127, 80.5});
    for (const TileScript &script : scripts) {
        EXPECT_EQ(script.placements.size(), 3u);
        EXPECT_EQ(script.bows.size(), 2u);
        // The stored step-0 placement of a carousel tile is its slot's.
        if (script.carouselSlot)
            expectNear(script.placements[0].offset, StoryTiles::carouselPlacement(*script.carouselSlot).offset);
    }
}

TileFlight flightOf(int tile, double progress, double settle = 1)
{
    const TileScript &script = StoryTiles::tileScripts()[size_t(tile)];
    return TileFlight{progress, settle, script.carouselSlot, &script};
}

TEST(TileFlight, HalfWayATileFollowsItsBowedCurve)
{
    // Tile 0 from (−170, 0) to (4.4873, 80.5), bowed by 46 points.
    EXPECT_NO_FATAL_FAILURE(expectNear(TileFlight::bowControlPoint({-170, 0}, {4.4873, 80.5}, 46), {-102.0266, 82.0191}));
    const TileFlight::Pose pose = flightOf(0, 0.5).pose();
    expectNear(pose.position, {-92.3914, 61.1346});
    EXPECT_NEAR(pose.scale, 0.7498, 1e-4);

    // Its transform scales and turns the tile about its own centre, then
    // moves that centre there.
    const QTransform transform = flightOf(0, 0.5).transform();
    expectNear(transform.map(QPointF(118, 79)), pose.position);
}

TEST(TileFlight, ABowOfZeroOrEndsThatMeetFlyStraight)
{
    expectNear(TileFlight::bowControlPoint({0, 0}, {100, 40}, 0), {50, 20});
    expectNear(TileFlight::bowControlPoint({5, 5}, {5.0005, 5}, 30), {5.00025, 5});
    // A positive bow leans to the right of the direction of travel.
    expectNear(TileFlight::bowControlPoint({0, 0}, {100, 0}, 10), {50, 10});

    TileScript straight = StoryTiles::tileScripts()[1];
    straight.bows = {0, 0};
    const TileFlight flight{0.25, 1, straight.carouselSlot, &straight};
    const QPointF a = StoryTiles::carouselPlacement(3).offset;
    const QPointF b = straight.placements[1].offset;
    expectNear(flight.pose().position, a + (b - a) * 0.25);
}

TEST(TileFlight, SpringOvershootIsHeldAtTheFirstAndLastSteps)
{
    const TileScript &script = StoryTiles::tileScripts()[0];
    expectNear(flightOf(0, 2.05).pose().position, script.placements[2].offset);
    EXPECT_NEAR(flightOf(0, 2.05).pose().rotation, script.placements[2].rotation, tolerance);
    expectNear(flightOf(0, -0.05).pose().position, {-170, 0});
    EXPECT_NEAR(flightOf(0, -0.05).pose().scale, 1.025, tolerance);
}

TEST(TileFlight, AnUnsettledTileCarriesItsEntryDisplacement)
{
    // The centre carousel tile before settling: 10 points left, 3 % larger.
    const TileFlight::Pose unsettled = flightOf(1, 0, 0).pose();
    EXPECT_NEAR(unsettled.scale, 1.532125, 1e-9);
    expectNear(unsettled.position, {-10, 0});
    // Half settled: half the displacement; overshoot beyond 1 counts as settled.
    expectNear(flightOf(1, 0, 0.5).pose().position, {-5, 0});
    expectNear(flightOf(1, 0, 1.04).pose().position, {0, 0});
    EXPECT_NEAR(flightOf(1, 0, 1.04).pose().scale, 1.4875, 1e-9);
}

TEST(StoryShapes, AFolderBackWithoutHeightDrawsNothing)
{
    for (const qreal height : {0.0, -4.0, std::nan("")}) {
        SCOPED_TRACE(height);
        EXPECT_TRUE(StoryShapes::folderBack(QRectF(0, 0, 341, height), 42, 118, 24.5).isEmpty());
    }
    const QPainterPath back = StoryShapes::folderBack(QRectF(0, 0, 341, 238), 42, 118, 24.5);
    ASSERT_FALSE(back.isEmpty());
    for (int i = 0; i < back.elementCount(); ++i) {
        EXPECT_TRUE(std::isfinite(back.elementAt(i).x));
        EXPECT_TRUE(std::isfinite(back.elementAt(i).y));
    }
    // The tab reaches the top edge; the body narrows to the bottom.
    const QRectF bounds = back.boundingRect();
    EXPECT_NEAR(bounds.top(), 0, 0.5);
    EXPECT_NEAR(bounds.bottom(), 238, 0.5);
    EXPECT_FALSE(back.contains(QPointF(300, 20)));  // beside the tab, above the body
    EXPECT_TRUE(back.contains(QPointF(60, 20)));    // in the tab
    EXPECT_FALSE(back.contains(QPointF(10, 236)));  // outside the tapered bottom corner
}

TEST(StoryShapes, FolderFrontIsATrapezoidAndArrowsEndInTwoWings)
{
    const QPainterPath front = StoryShapes::folderFront(QRectF(0, 0, 320, 136), 14, 22);
    EXPECT_TRUE(front.contains(QPointF(160, 68)));
    EXPECT_FALSE(front.contains(QPointF(3, 133)));

    const QPainterPath arrow = StoryShapes::flowArrow(QRectF(-10, -10, 20, 20), {-348, -92}, {-286, -146}, {-232, -124});
    // Three sub-paths: the curve and the two wings, each wing 10 long.
    int moves = 0;
    for (int i = 0; i < arrow.elementCount(); ++i)
        moves += arrow.elementAt(i).isMoveTo() ? 1 : 0;
    EXPECT_EQ(moves, 3);
    const QPointF tip(-232, -124);
    const QPointF wing(arrow.elementAt(arrow.elementCount() - 1));
    EXPECT_NEAR(std::hypot(wing.x() - tip.x(), wing.y() - tip.y()), 10, 1e-6);

    // An end on its control point gives wings of length 0 at the tip.
    const QPainterPath degenerate = StoryShapes::flowArrow(QRectF(0, 0, 0, 0), {0, 0}, {5, 5}, {5, 5});
    const QPointF last(degenerate.elementAt(degenerate.elementCount() - 1));
    EXPECT_NEAR(last.x(), 5, 1e-9);
    EXPECT_NEAR(last.y(), 5, 1e-9);
}

TEST(StoryTile, PlaceholderBarsAndScreenshotCropping)
{
    EXPECT_EQ(StoryTile::placeholderBarWidths(0), (std::array<qreal, 3>{64, 134, 84}));
    EXPECT_EQ(StoryTile::placeholderBarWidths(7), (std::array<qreal, 3>{64, 100, 84}));

    const QRectF area(0, 20, 236, 138);
    // Taller than the area: its top part shows.
    const QRectF tall = StoryTile::screenshotRect(QSizeF(236, 600), area);
    EXPECT_EQ(tall.top(), 20);
    EXPECT_DOUBLE_EQ(tall.width(), 236);
    // Wider: its middle part shows, cut equally at both sides.
    const QRectF wide = StoryTile::screenshotRect(QSizeF(1000, 138), area);
    EXPECT_EQ(wide.top(), 20);
    EXPECT_DOUBLE_EQ(wide.height(), 138);
    EXPECT_NEAR(wide.center().x(), area.center().x(), 1e-9);
}

} // namespace
} // namespace glimora
