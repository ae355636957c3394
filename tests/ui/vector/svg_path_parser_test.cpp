/*
 * Checks the three layers that turn path data into a Qt painter path: reading one number,
 * splitting text into tokens, and running the commands. Expected paths are written as flat rows of
 * element type and coordinates, which are compared with the elements Qt stores. Cases where Qt's
 * own element layout is not the point look only at end positions or at points along the path. The
 * last test changes the locale of the whole process and has to put it back before it can fail.
 */
#include "ui/vector/svg_number.h"
#include "ui/vector/svg_path_parser.h"

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace glimora;
using Token = SVGPathParser::Token;

namespace {

// The path's elements as (type, x, y) rows, for compact expectations.
struct Element {
    QPainterPath::ElementType type;
    double x;
    double y;
};

// Flattens the path in drawing order. A cubic takes up three rows here, because Qt stores its
// first control point, its second control point and its end point as separate elements.
std::vector<Element> elementsOf(const QPainterPath &path)
{
    std::vector<Element> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        result.push_back({e.type, e.x, e.y});
    }
    return result;
}

// Short names for the rows below. A Curve row holds the first control point of a cubic and is
// followed by two CurveData rows, the second control point and then the end point.
constexpr auto Move = QPainterPath::MoveToElement;
constexpr auto Line = QPainterPath::LineToElement;
constexpr auto Curve = QPainterPath::CurveToElement;
constexpr auto CurveData = QPainterPath::CurveToDataElement;

// The trace adds the path text to any failure inside, which would otherwise only point at this
// shared helper. A fatal assertion leaves just this function, so the calling test goes on with its
// next path.
void expectElements(QStringView data, const std::vector<Element> &expected)
{
    SCOPED_TRACE(data.toString().toStdString());
    const auto path = SVGPathParser::parse(data);
    ASSERT_TRUE(path.has_value());
    const auto actual = elementsOf(*path);
    // The sizes must agree before the loop, because it uses one index for both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].type, expected[i].type) << "element " << i;
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "element " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "element " << i;
    }
}

TEST(SVGNumber, ReadsOnlyWholeCLocaleNumbers)
{
    EXPECT_EQ(readSVGNumber(u"1.5"), 1.5);
    EXPECT_EQ(readSVGNumber(u"-2e3"), -2000);
    EXPECT_EQ(readSVGNumber(u".5"), 0.5);
    // The whole text has to be a number: surrounding spaces, a unit or a decimal comma make it
    // unreadable, as do the words for infinity and not-a-number.
    for (const char16_t *text : {u"", u"24px", u"1,5", u" 1", u"1 ", u"inf", u"nan", u"-"})
        EXPECT_FALSE(readSVGNumber(text).has_value()) << QString::fromUtf16(text).toStdString();
}

TEST(SVGPathTokenizer, SplitsNumbersTheWayArtworkIsWritten)
{
    using V = std::vector<Token>;
    const auto n = Token::makeNumber;
    const auto c = Token::makeCommand;
    // A minus sign starts a new number unless it follows an exponent letter, so "10-20" splits in
    // two while "1e-5" stays whole. A second decimal point starts a new number as well, which
    // makes "1.5.5" read as 1.5 and 0.5.
    const std::vector<std::pair<const char16_t *, V>> cases{
        {u"M10-20", V{c(U'M'), n(10), n(-20)}},
        {u"M1e-5,2", V{c(U'M'), n(0.00001), n(2)}},
        {u"M.5.5", V{c(U'M'), n(0.5), n(0.5)}},
        {u"1.5.5", V{n(1.5), n(0.5)}},
        {u"L1+2 3", V{c(U'L'), n(3)}},          // "1+2" is no number and is dropped
        {u"a1 1 0 10 5 5", V{c(U'a'), n(1), n(1), n(0), n(10), n(5), n(5)}}, // flags need separators
        {u"M 1\t2\n3", V{c(U'M'), n(1), n(2), n(3)}},
        {u"Ωx", V{c(U'Ω'), c(U'x')}},             // any letter is a command
        {u"2E+2", V{n(200)}},
    };
    for (const auto &[data, expected] : cases)
        EXPECT_EQ(SVGPathParser::tokenize(data), expected) << QString::fromUtf16(data).toStdString();
}

TEST(SVGPathParser, ReadsCommandsAndImplicitRepetition)
{
    expectElements(u"M 10 20 30 40", {{Move, 10, 20}, {Line, 30, 40}});
    // Pairs after the first are lines, and after a small m they are relative: (10, 20) plus (5, 5)
    // ends at (15, 25).
    expectElements(u"m 10 20 5 5", {{Move, 10, 20}, {Line, 15, 25}});
    // Numbers before any command are taken as an absolute move.
    expectElements(u"10 20 L 30 40", {{Move, 10, 20}, {Line, 30, 40}});
    expectElements(u"M10-20", {{Move, 10, -20}});
    expectElements(u"M1e-5,2", {{Move, 0.00001, 2}});
    expectElements(u"M.5.5", {{Move, 0.5, 0.5}});
    // Each of these commands changes one coordinate and keeps the other, so the position left by
    // one command feeds the next.
    expectElements(u"M1 2 H5 V7 h1 v1", {{Move, 1, 2}, {Line, 5, 2}, {Line, 5, 7}, {Line, 6, 7}, {Line, 6, 8}});
    // Text made up of separators alone is a valid path with nothing in it, which differs from the
    // empty optional that marks an error.
    const auto empty = SVGPathParser::parse(u" , ");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST(SVGPathParser, RejectsMisplacedOrMissingOperands)
{
    // Each command needs full groups of operands. "L5" has one of two, "L1 2 3" leaves one over, Z
    // takes none, and the arc has six of its seven. In "L1+2 3" the tokenizer drops "1+2", so the
    // line is left with only the 3. An unknown letter is refused by the parser, though the
    // tokenizer lets it through.
    for (const char16_t *data : {u"M0 0 L5", u"M0 0 L1 2 3", u"X 1 2", u"M0 0 Z 5", u"M0 0 L1+2 3", u"M0 0 L 1 C",
                                 u"M0 0 A 1 1 0 0 1 5"})
        EXPECT_FALSE(SVGPathParser::parse(data).has_value()) << QString::fromUtf16(data).toStdString();
}

TEST(SVGPathParser, LineAfterCloseStartsAtTheSubpathStart)
{
    const auto path = SVGPathParser::parse(u"M0 0 L10 0 L10 10 Z L5 5");
    ASSERT_TRUE(path);
    const auto elements = elementsOf(*path);
    // Only the last two elements are compared, so the test does not depend on how many elements Qt
    // adds when a subpath is closed.
    ASSERT_GE(elements.size(), 2u);
    const Element &last = elements.back();
    const Element &beforeLast = elements[elements.size() - 2];
    EXPECT_EQ(last.type, Line);
    EXPECT_EQ(last.x, 5);
    EXPECT_EQ(last.y, 5);
    // The segment to (5, 5) begins at the subpath start.
    EXPECT_EQ(beforeLast.x, 0);
    EXPECT_EQ(beforeLast.y, 0);
}

TEST(SVGPathParser, SmoothCurvesReflectTheRememberedControl)
{
    // Right after a move the first control is the current point.
    expectElements(u"M10 10 S 20 20 30 10", {{Move, 10, 10}, {Curve, 10, 10}, {CurveData, 20, 20}, {CurveData, 30, 10}});
    // After C with second control (20, 0) ending at (20, 10): reflected to (20, 20).
    expectElements(u"M0 0 C 0 0 20 0 20 10 S 30 30 40 40",
                   {{Move, 0, 0}, {Curve, 0, 0}, {CurveData, 20, 0}, {CurveData, 20, 10},
                    {Curve, 20, 20}, {CurveData, 30, 30}, {CurveData, 40, 40}});
    // Another command in between forgets the control.
    expectElements(u"M0 0 C 0 0 20 0 20 10 L 30 10 S 40 20 50 10",
                   {{Move, 0, 0}, {Curve, 0, 0}, {CurveData, 20, 0}, {CurveData, 20, 10}, {Line, 30, 10},
                    {Curve, 30, 10}, {CurveData, 40, 20}, {CurveData, 50, 10}});
    // T reflects the quadratic control; Qt stores quadratics as cubics, so
    // compare where they end.
    const auto quad = SVGPathParser::parse(u"M0 0 Q 5 10 10 0 T 20 0");
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->currentPosition(), QPointF(20, 0));
    // The control (5, 10) reflected about (10, 0) is (15, -10), so the second hump mirrors the
    // first and peaks at y = -5. The humps are equally long, which puts that peak at three
    // quarters of the length.
    EXPECT_LT(quad->pointAtPercent(0.75).y(), -2); // the second hump bulges the other way
}

TEST(SVGPathParser, ArcsBecomeCubicsOrLines)
{
    // Half circle: two cubic segments ending exactly at (10, 0).
    const auto half = SVGPathParser::parse(u"M0 0 A 5 5 0 0 1 10 0");
    ASSERT_TRUE(half);
    const auto elements = elementsOf(*half);
    // One move plus two cubics of three elements each. Index 3 is therefore the end of the first
    // cubic, and index 6 the end of the arc.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements[1].type, Curve);
    EXPECT_EQ(elements[4].type, Curve);
    EXPECT_EQ(elements[6].x, 10);
    EXPECT_EQ(elements[6].y, 0);
    EXPECT_NEAR(elements[3].x, 5, 1e-9); // the middle of the half circle
    EXPECT_NEAR(std::abs(elements[3].y), 5, 1e-9);

    // A radius of zero leaves no ellipse to follow, so the arc becomes a straight line to its end
    // point.
    expectElements(u"M0 0 A 0 5 0 0 1 10 0", {{Move, 0, 0}, {Line, 10, 0}});
    const auto still = SVGPathParser::parse(u"M3 4 A 5 5 0 0 1 3 4");
    ASSERT_TRUE(still);
    EXPECT_EQ(still->currentPosition(), QPointF(3, 4));
    // An arc that ends where it starts must add no curve, since its two equal end points do not
    // settle which ellipse is meant.
    for (const Element &element : elementsOf(*still))
        EXPECT_NE(element.type, Curve);

    // Radii too small for the distance are enlarged: the result is still a
    // half circle of radius 5 through (5, ±5).
    const auto small = SVGPathParser::parse(u"M0 0 A 1 1 0 0 1 10 0");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->currentPosition(), QPointF(10, 0));
    // The end points are 10 apart, so a radius of 1 has to grow to 5 to reach both. The tolerance
    // allows for the cubics being only close to a circle.
    EXPECT_NEAR(std::abs(small->pointAtPercent(0.5).y()), 5, 0.05);

    // Radii whose squares vanish or overflow leave no arc to compute: the
    // path still reaches its end point, on a line with finite coordinates.
    for (const char16_t *data : {u"M0 0 A1e-300 1e-300 0 0 1 10 10", u"M0 0 A1e300 1e-300 0 0 1 10 10",
                                 u"M0 0 A1e200 1e200 0 1 0 10 10", u"M0 0 A1e-300 2 45 1 1 10 -10"}) {
        SCOPED_TRACE(QString::fromUtf16(data).toStdString());
        const auto path = SVGPathParser::parse(data);
        ASSERT_TRUE(path);
        // More than the opening move must be there, or a path that silently dropped the arc would
        // pass the finiteness check.
        EXPECT_GT(path->elementCount(), 1);
        for (const Element &element : elementsOf(*path)) {
            EXPECT_TRUE(std::isfinite(element.x) && std::isfinite(element.y));
        }
    }
    const auto tiny = SVGPathParser::parse(u"M0 0 A1e-300 1e-300 0 0 1 10 10");
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->currentPosition(), QPointF(10, 10));
}

TEST(SVGAngleBetween, IsSigned)
{
    // The angle is positive when turning from the x axis towards the y axis. Opposite vectors give
    // plus pi, not minus pi.
    EXPECT_NEAR(svgAngleBetween({1, 0}, {0, 1}), M_PI / 2, 1e-12);
    EXPECT_NEAR(svgAngleBetween({1, 0}, {0, -1}), -M_PI / 2, 1e-12);
    EXPECT_NEAR(svgAngleBetween({1, 0}, {-1, 0}), M_PI, 1e-12);
}

// Qt sets the process locale from the environment; a decimal comma there
// must not change how artwork numbers read.
TEST(SVGNumber, ADecimalCommaLocaleStillReadsAPoint)
{
    QTemporaryDir localeDir;
    const QString previousLocPath = qEnvironmentVariable("LOCPATH");
    // A null locale only asks for the current one. The answer is copied into a string because the
    // buffer behind it may be overwritten by the next setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool haveLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // If no German locale is installed, one is built in the temporary folder. A missing tool gives
    // a negative result instead of 0, so the test ends up skipped and not failed.
    if (!haveLocale && QProcess::execute(QStringLiteral("localedef"),
                                         {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                          QStringLiteral("UTF-8"), localeDir.filePath(QStringLiteral("de_DE.UTF-8"))})
                           == 0) {
        // The C library looks for locales in this folder, so the variable has to be set before the
        // second attempt to switch.
        qputenv("LOCPATH", localeDir.path().toLocal8Bit());
        haveLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    if (!haveLocale)
        GTEST_SKIP() << "no German locale available";
    // With a decimal comma strtod stops at the point and returns 0, which proves that the locale
    // really changed. Without this check the test could pass under a locale that still uses the
    // point.
    const bool commaLocale = std::strtod("0.5", nullptr) == 0.0;

    // Both readings are taken while the German locale is active but checked only after it is
    // restored. A fatal assertion in between would return early and leave the comma in force for
    // later tests.
    const auto number = readSVGNumber(u"0.5");
    const auto path = SVGPathParser::parse(u"M0.5 1.25");

    std::setlocale(LC_ALL, previous.c_str());
    // A variable that was not set reads back as an empty string, so in that case it is removed
    // again.
    if (previousLocPath.isEmpty())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", previousLocPath.toLocal8Bit());

    ASSERT_TRUE(commaLocale) << "the locale did not take effect";
    EXPECT_EQ(number, 0.5);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->currentPosition(), QPointF(0.5, 1.25));
}

} // namespace
