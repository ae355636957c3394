/*
 * Checks how SVG text becomes a size and a list of painted shapes, from single paint values up to
 * the artwork bundled with the program. Most parsing tests feed short inline markup to the parser
 * and inspect the resulting document, where an empty optional means the markup was rejected as a
 * whole. The last test goes through the resource cache instead, so it needs the real artwork to be
 * available. The order of shapes matters throughout, since expectations pick them by index.
 */
#include "model/phosphor_icon.h"
#include "ui/vector/brand_wordmark.h"
#include "ui/vector/glimora_app_icon.h"
#include "ui/vector/svg_document.h"
#include "ui/vector/svg_document_cache.h"

#include <gtest/gtest.h>

using namespace glimora;
using Paint = SVGDocument::Paint;

namespace {

std::optional<SVGDocument> parse(const char *svg)
{
    return SVGDocument::parse(QByteArray(svg));
}

TEST(SVGPaint, ReadsTheUnderstoodFormsAndTreatsOthersAsCurrentColour)
{
    const Paint current = Paint::makeCurrentColor();
    // The two optionals mean different things: an absent input stands for a missing attribute,
    // while an absent expectation means nothing is painted. Text that is present but not
    // understood gives the current colour instead, so unknown forms still show up.
    const std::vector<std::pair<std::optional<QString>, std::optional<Paint>>> cases{
        {std::nullopt, std::nullopt},
        {QStringLiteral("none"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral(" \t\u00a0"), std::nullopt}, // trims to empty
        {QStringLiteral("currentColor"), current},
        {QStringLiteral("white"), Paint::makeColor(QColor(255, 255, 255))},
        {QStringLiteral(" black\t"), Paint::makeColor(QColor(0, 0, 0))},
        {QStringLiteral("#0F0"), Paint::makeColor(QColor(0, 255, 0))},
        {QStringLiteral("#00ff00"), Paint::makeColor(QColor(0, 255, 0))},
        {QStringLiteral("#12345"), current},
        {QStringLiteral("#12345678"), current},
        {QStringLiteral("#ggg"), current},
        {QStringLiteral("red"), current},
        {QStringLiteral("rgb(1,2,3)"), current},
        {QStringLiteral("black\n"), current}, // line breaks are not trimmed
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseSVGPaint(text), expected) << text.value_or(QStringLiteral("(absent)")).toStdString();
}

TEST(SVGDocumentParse, SizeComesFromTheViewBoxOrWidthAndHeight)
{
    // The single 1 by 1 rect gives the document a shape to draw, so an empty result here can only
    // come from the size.
    const auto size = [](const char *svgAttributes) -> std::optional<QSizeF> {
        const auto document = SVGDocument::parse(
            QByteArray("<svg ") + svgAttributes + "><rect width='1' height='1'/></svg>");
        if (!document)
            return std::nullopt;
        return document->size;
    };
    EXPECT_EQ(size("viewBox='0 0 24 24'"), QSizeF(24, 24));
    EXPECT_EQ(size("viewBox='0,0 24 24'"), QSizeF(24, 24));
    EXPECT_EQ(size("viewBox='5 5 24 30' width='2' height='2'"), QSizeF(24, 30));
    // Three numbers do not make a view box, so the size falls back to width and height. The next
    // case does the same because "24px" spoils the fourth number.
    EXPECT_EQ(size("viewBox='0 0 24' width='10' height='12'"), QSizeF(10, 12));
    EXPECT_EQ(size("viewBox='0 0 24 24px' width='10' height='12'"), QSizeF(10, 12));
    // A unit suffix makes the width unreadable, and without a view box there is nothing left to
    // take the size from, so the whole document is rejected.
    EXPECT_EQ(size("width='24px' height='24'"), std::nullopt);
    EXPECT_EQ(size(""), std::nullopt);
}

TEST(SVGDocumentParse, FillsInheritAndDefaultToBlack)
{
    const auto document = parse(R"(<svg viewBox="0 0 10 10">
        <path d="M0 0 H5 V5 Z"/>
        <g fill="red"><path d="M0 0 H5 V5 Z"/><g><rect width="2" height="2" fill="#0F0"/></g></g>
        <rect width="3" height="3" stroke="white" fill="none" stroke-width="2"/>
        <path d="M0 0 L1"/>
        <path/>
        <circle r="4"/>
        <defs><rect width="1" height="1" fill="white"/></defs>
    </svg>)");
    ASSERT_TRUE(document);
    // The five are the bare path, the path under the red group, the green rect, the white outline
    // and the rect inside the definitions. The path with half a coordinate pair, the path without
    // data and the circle add nothing, yet do not make the document fail.
    ASSERT_EQ(document->shapes.size(), 5u);
    EXPECT_EQ(document->shapes[0].paint, Paint::makeColor(Qt::black));
    EXPECT_EQ(document->shapes[1].paint, Paint::makeCurrentColor()); // "red" is not understood
    EXPECT_EQ(document->shapes[2].paint, Paint::makeColor(QColor(0, 255, 0)));
    EXPECT_TRUE(document->shapes[3].isStroke);
    EXPECT_EQ(document->shapes[3].paint, Paint::makeColor(Qt::white));
    // The stroke outline is 2 wide around a 3 by 3 square.
    EXPECT_EQ(document->shapes[3].path.boundingRect(), QRectF(-1, -1, 5, 5));
    // Inside a definitions block a rect still draws.
    EXPECT_EQ(document->shapes[4].paint, Paint::makeColor(Qt::white));
    // The rule holds for the stroke outline as well as for fills, so overlapping parts that turn
    // the same way stay filled.
    for (const auto &shape : document->shapes)
        EXPECT_EQ(shape.path.fillRule(), Qt::WindingFill);
}

TEST(SVGDocumentParse, FillComesBeforeStrokeOfTheSameElement)
{
    const auto document = parse(R"(<svg width="10" height="10"><path d="M1 1 H9" fill="#000" stroke="currentColor" stroke-linecap="round"/></svg>)");
    ASSERT_TRUE(document);
    // One element with both paints yields two shapes. Drawing follows list order, so the fill has
    // to come first or it would cover the inner half of the stroke.
    ASSERT_EQ(document->shapes.size(), 2u);
    EXPECT_FALSE(document->shapes[0].isStroke);
    EXPECT_TRUE(document->shapes[1].isStroke);
    // Round caps reach half the default width of 1 beyond the ends.
    EXPECT_NEAR(document->shapes[1].path.boundingRect().left(), 0.5, 1e-6);
}

TEST(SVGDocumentParse, RectCornersAreClampedToHalfTheSides)
{
    // The rect is the only element, so the first shape is its outline. A failed parse is reported
    // and then gives an empty path, which keeps the optional from being read while empty.
    const auto corners = [](const char *attributes) {
        const auto document = SVGDocument::parse(QByteArray("<svg width='100' height='100'><rect ") + attributes + "/></svg>");
        EXPECT_TRUE(document);
        return document ? document->shapes.front().path : QPainterPath();
    };
    // rx 4 alone gives 4 by 4 corners: the corner point (0, 0) lies outside.
    const QPainterPath four = corners("width='40' height='20' rx='4'");
    // The corner circle is centred on (4, 4) with radius 4. The point (0.3, 0.3) is about 5.2 away
    // from that centre and so outside, while the next two points are 3.5 away and inside.
    EXPECT_FALSE(four.contains(QPointF(0.3, 0.3)));
    EXPECT_TRUE(four.contains(QPointF(4, 0.5)));
    EXPECT_TRUE(four.contains(QPointF(0.5, 4)));
    // rx 50 on 40 by 20 gives 20 by 10 corners: an ellipse-cornered capsule.
    const QPainterPath capsule = corners("width='40' height='20' rx='50'");
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, 40, 20));
    // In the ellipse formula (3, 3) and (37, 17) both give 0.7225 + 0.49, which is above 1 and so
    // outside. The points (20, 1) and (6, 10) give 0.81 and 0.49 and lie inside, so both answers
    // are covered.
    for (const QPointF point : {QPointF(3, 3), QPointF(20, 1), QPointF(37, 17), QPointF(6, 10)})
        EXPECT_EQ(capsule.contains(point), ellipse.contains(point)) << point.x() << "," << point.y();
    // Absent or unreadable numbers read as 0, negative radii as square corners.
    EXPECT_EQ(corners("x='2px' y='3' width='5' height='6' rx='-3'").boundingRect(), QRectF(0, 3, 5, 6));
    // Even a small rounding would cut this point off, so it shows that the corner is truly square
    // and not just that the bounds are right.
    EXPECT_TRUE(corners("width='5' height='6' rx='-3'").contains(QPointF(0.1, 0.1)));
}

TEST(SVGDocumentParse, InvalidDocumentsAreNone)
{
    EXPECT_FALSE(parse("<svg viewBox='0 0 10 10'><path d='M0 0 H5 V5' fill='none'/></svg>")); // no shape
    EXPECT_FALSE(parse("<svg><path d='M0 0 H5 V5'/></svg>"));                                 // no size
    EXPECT_FALSE(parse("<svg viewBox='0 0 10 10'><path d='M0 0 H5 V5'/>"));                  // malformed XML
    EXPECT_FALSE(parse("<svg viewBox='0 0 10 10'><path d='M0 0 L5'/></svg>"));              // bad path only
    EXPECT_FALSE(parse(""));
    EXPECT_FALSE(parse("<svg:svg viewBox='0 0 1 1'><svg:rect width='1' height='1'/></svg:svg>")); // prefixed names
    // One bad path does not spoil the rest.
    const auto rest = parse("<svg viewBox='0 0 10 10'><path d='M0 0 X'/><path d='M0 0 H5 V5 Z'/></svg>");
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->shapes.size(), 1u);
}

TEST(SVGResources, EveryBundledArtworkParses)
{
    for (PhosphorIcon icon : TextEnum<PhosphorIcon>::allCases) {
        // The result is a pointer that is null on failure, hence the assertion before it is
        // dereferenced. The resource name in the message tells which icon failed.
        const SVGDocument *document = loadSVGDocument(resourceName(icon));
        ASSERT_NE(document, nullptr) << resourceName(icon).toStdString();
        EXPECT_EQ(document->size, QSizeF(256, 256));
        EXPECT_FALSE(document->shapes.empty());
    }
    const SVGDocument *wordmark = loadSVGDocument(QString::fromLatin1(BrandWordmark::resourceName));
    ASSERT_NE(wordmark, nullptr);
    EXPECT_EQ(wordmark->size, QSizeF(843, 233));
    ASSERT_NE(loadSVGDocument(QString::fromLatin1(GlimoraAppIcon::resourceName)), nullptr);
    // The wordmark's lettering rests on the baseline its ratio states.
    QRectF lettering;
    for (const auto &shape : wordmark->shapes)
        lettering |= shape.path.boundingRect();
    // The index relies on the order of shapes in the artwork. If the wordmark is redrawn with its
    // letters in another order, this has to change with it.
    const QPainterPath &l = wordmark->shapes[2].path; // the "l", which has no descender
    EXPECT_NEAR(l.boundingRect().bottom(), 233 * BrandWordmark::standardBaselineRatio, 0.5);
    EXPECT_GE(lettering.top(), 0);
    EXPECT_LE(lettering.bottom(), 233);
    // Lookups after the first are served from the cache.
    EXPECT_EQ(loadSVGDocument(resourceName(PhosphorIcon::star)), loadSVGDocument(resourceName(PhosphorIcon::star)));
}

} // namespace
