/*
 * Checks the geometry of the tabbed card outline and of the rounded paths it is built on. A shape
 * turns a rectangle into vertices with corner sizes, and the polygon function rounds these into a
 * path. Where there is no room for a tab, the shape falls back to a plain rounded rectangle.
 * Expected values are worked out by hand and compared with a small tolerance or, for whole paths,
 * with the path built directly from the same parts.
 */
#include "ui/kit/container_shape.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/rounded_polygon_path.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

// The tab is 26 high, the body's corners have size 12, the slope beside the tab is 13 wide, and
// nothing is pulled in yet.
const ContainerShape cardShape { 26, 12, 13, 0 };

// Returns the points the outline really passes through: its start, the ends of lines and the ends
// of curves. Control points are left out.
std::vector<QPointF> onCurvePoints(const QPainterPath &path)
{
    // Curves end two data elements after their first control point.
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isCurveTo()) {
            points.push_back(path.elementAt(i + 2));
            // Together with the loop's own step this moves past all three elements of the curve.
            i += 2;
        } else {
            points.push_back(path.elementAt(i));
        }
    }
    return points;
}

TEST(RoundedPolygonPath, TooFewPointsOrMismatchedSizesGiveAnEmptyPath)
{
    EXPECT_TRUE(roundedPolygonPath({}, {}).isEmpty());
    // Two points have matching sizes but enclose no area; the next case has enough points but one
    // size too few.
    EXPECT_TRUE(roundedPolygonPath({ { 0, 0 }, { 10, 0 } }, { 1, 1 }).isEmpty());
    EXPECT_TRUE(roundedPolygonPath({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, { 1, 1 }).isEmpty());
}

TEST(RoundedPolygonPath, ShortEdgesAreCutAtTheirMiddle)
{
    // A square of side 10 with corner size 8: every cut lands on an edge's
    // middle, so the outline is four curves and no straight piece.
    const QPainterPath path = roundedPolygonPath({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, { 8, 8, 8, 8 });
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path.elementAt(0), QPointF(0, 5)); // entry of the first vertex, towards the last
    // Follows the end of the piece before, so a line element passes only if it has no length.
    QPointF current = path.elementAt(0);
    int curves = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isLineTo()) {
            EXPECT_EQ(QPointF(element), current) << "straight piece at element " << i;
        } else if (element.isCurveTo()) {
            ++curves;
            current = path.elementAt(i + 2);
            i += 2;
        }
    }
    EXPECT_EQ(curves, 4);
    // Each corner of size 8 is held to half the edge, 10 / 2 = 5. The curves therefore end at the
    // middles of the edges, and the last one returns to the starting point.
    const std::vector<QPointF> expectedEnds { { 5, 0 }, { 10, 5 }, { 5, 10 }, { 0, 5 } };
    std::vector<QPointF> ends;
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isCurveTo())
            ends.push_back(path.elementAt(i + 2));
    EXPECT_EQ(ends, expectedEnds);
}

TEST(RoundedPolygonPath, CoincidentVerticesCutAtTheVertexItself)
{
    const QPainterPath path = roundedPolygonPath({ { 0, 0 }, { 0, 0 }, { 20, 0 }, { 20, 20 } }, { 4, 4, 4, 4 });
    ASSERT_FALSE(path.isEmpty());
    // The edge between the two equal vertices has no length, so working out its direction by
    // dividing by that length would put NaN into the path.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF point = path.elementAt(i);
        EXPECT_TRUE(std::isfinite(point.x()) && std::isfinite(point.y())) << i;
    }
    // The second vertex enters at itself and leaves 4 along its other edge.
    const std::vector<QPointF> points = onCurvePoints(path);
    EXPECT_NE(std::find(points.begin(), points.end(), QPointF(4, 0)), points.end());
}

TEST(ContainerShape, TheCardOutlineAt220By180)
{
    const auto outline = cardShape.tabOutline(QRectF(0, 0, 220, 180));
    ASSERT_TRUE(outline);
    // 0.42 of the width: 0.42 * 220 = 92.4.
    EXPECT_NEAR(outline->tabWidth, 92.4, 1e-9);
    // Clockwise from the top left. The slope starts 13 before the tab's end, at 92.4 - 13 = 79.4,
    // and comes down to the body's top edge at 26.
    const std::vector<QPointF> expected { { 0, 0 }, { 79.4, 0 }, { 92.4, 26 }, { 220, 26 }, { 220, 180 }, { 0, 180 } };
    ASSERT_EQ(outline->vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(outline->vertices[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(outline->vertices[i].y(), expected[i].y(), 1e-9) << i;
    }
    const std::vector<qreal> sizes { 8.4, 7, 7, 12, 12, 12 };
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_NEAR(outline->cornerSizes[i], sizes[i], 1e-9) << i;
    // The path is nothing more than this outline rounded, so checking the vertices and sizes also
    // covers what is drawn.
    EXPECT_EQ(cardShape.path(QRectF(0, 0, 220, 180)),
              roundedPolygonPath(outline->vertices, outline->cornerSizes));
    EXPECT_EQ(cardShape.path(QRectF(0, 0, 220, 180)).boundingRect(), QRectF(0, 0, 220, 180));
}

TEST(ContainerShape, TabWidthFollowsTheCardWidth)
{
    // The tab takes 0.42 of the width but at least 74, and always leaves 36 free beside it. 400
    // gives 168; 150 would give 63 and is raised to 74; 100 has only 100 - 36 = 64 to offer.
    const struct {
        qreal width;
        qreal tabWidth;
    } cases[] = { { 100, 64 }, { 150, 74 }, { 400, 168 } };
    for (const auto &c : cases) {
        const auto outline = cardShape.tabOutline(QRectF(0, 0, c.width, 180));
        ASSERT_TRUE(outline) << c.width;
        EXPECT_NEAR(outline->tabWidth, c.tabWidth, 1e-9) << c.width;
    }
}

TEST(ContainerShape, NarrowOrLowRectanglesArePlainContinuousRectangles)
{
    // One rectangle is too narrow and the other too low. A height of 38 is just the tab's 26 plus
    // a corner of 12, and the tab needs more than that.
    for (const QRectF rect : { QRectF(0, 0, 36, 200), QRectF(0, 0, 300, 38) }) {
        EXPECT_FALSE(cardShape.tabOutline(rect)) << rect.width() << "x" << rect.height();
        EXPECT_EQ(cardShape.path(rect), continuousRoundedRect(rect, 12));
    }
    // Half a unit above the limit is enough to bring the tab back.
    EXPECT_TRUE(cardShape.tabOutline(QRectF(0, 0, 300, 38.5)));
}

TEST(ContainerShape, OutlineNeverCrossesItselfAroundTheTabSwitch)
{
    // Between 36 and 49 wide the tab would be narrower than its slope, so its
    // top would run backwards: those widths keep the plain outline.
    for (qreal width : { 36.5, 40.0, 45.0, 48.0, 49.0 }) {
        const QRectF rect(0, 0, width, 200);
        EXPECT_FALSE(cardShape.tabOutline(rect)) << width;
        EXPECT_EQ(cardShape.path(rect), continuousRoundedRect(rect, 12)) << width;
    }
    // At 49 the tab would be 49 - 36 = 13 wide, all of it slope. At 49.5 it is 13.5, which leaves
    // a top edge of 0.5.
    for (qreal width = 49.5; width <= 120; width += 0.5) {
        const auto outline = cardShape.tabOutline(QRectF(0, 0, width, 200));
        ASSERT_TRUE(outline) << width;
        const std::vector<QPointF> &v = outline->vertices;
        // Tab top, slope and body top must each run to the right; if one turned back, the outline
        // would cross itself.
        EXPECT_LT(v[0].x(), v[1].x()) << width;
        EXPECT_LT(v[1].x(), v[2].x()) << width;
        EXPECT_LT(v[2].x(), v[3].x()) << width;
    }
}

TEST(ContainerShape, InsetsAddUpAndPullTheWholeOutlineIn)
{
    // Insetting gives a new shape whose amount is added to the one before, and cardShape stays as
    // it is.
    const ContainerShape inset = cardShape.inset(1).inset(1);
    EXPECT_EQ(inset.insetAmount, 2);
    const QRectF rect(0, 0, 220, 180);
    // 2 comes off every side: 220 - 4 = 216 and 180 - 4 = 176.
    EXPECT_EQ(inset.path(rect).boundingRect(), QRectF(2, 2, 216, 176));
    const auto outline = inset.tabOutline(rect);
    ASSERT_TRUE(outline);
    // The tab follows the pulled-in width of 216, not the 220 passed in.
    EXPECT_NEAR(outline->tabWidth, 0.42 * 216, 1e-9);
    EXPECT_EQ(outline->vertices.front(), QPointF(2, 2));
    // The tab test uses the pulled-in size: 40 wide less 4 is not above 36.
    EXPECT_FALSE(inset.tabOutline(QRectF(0, 0, 39, 200)));
    // 39 less 2 on each side leaves 35. The corner size stays 12 and does not shrink with the
    // inset.
    EXPECT_EQ(inset.path(QRectF(0, 0, 39, 200)), continuousRoundedRect(QRectF(2, 2, 35, 196), 12));
}

TEST(ContinuousCorners, RoundedRectanglesStayInsideTheirRectangle)
{
    const QRectF rect(10, 20, 120, 32);
    const QPainterPath path = continuousRoundedRect(rect, 7);
    EXPECT_EQ(path.boundingRect(), rect);
    EXPECT_TRUE(path.contains(rect.center()));
    EXPECT_TRUE(path.contains(QPointF(11, 36)));   // middle of the left edge
    EXPECT_FALSE(path.contains(QPointF(10.5, 20.5))); // the cut-off corner

    // A capsule is a stadium: its ends are half circles.
    const QPainterPath capsule = continuousCapsule(QRectF(0, 0, 100, 20));
    EXPECT_EQ(capsule.boundingRect(), QRectF(0, 0, 100, 20));
    EXPECT_TRUE(capsule.contains(QPointF(0.5, 10)));
    // The left end is a circle of radius 10 around (10, 10). This point is about 11.3 from that
    // centre and so outside, while the one above is 9.5 away and inside.
    EXPECT_FALSE(capsule.contains(QPointF(2, 2)));

    // A border drawn inside is pulled in by half its width.
    EXPECT_EQ(insideBorderPath(rect, 7, 2).boundingRect(), rect.adjusted(1, 1, -1, -1));
    // A rectangle without width gives an empty path instead of a degenerate one.
    EXPECT_TRUE(continuousRoundedRect(QRectF(0, 0, 0, 10), 4).isEmpty());
}

} // namespace
