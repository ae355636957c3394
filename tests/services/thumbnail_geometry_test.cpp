/*
 * Pins the arithmetic that decides how large a thumbnail becomes, how many renders may run side by
 * side and which string names a cached copy. For images, the longer side from largestSide is what
 * scaledToLargestSide takes; cropping to the height limit is a separate step, so these sizes may
 * be taller than maxHeight allows. For PDF pages, pdfLayout gives the scaled and the cropped
 * height together. Nothing here reads a file or starts a render.
 */
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_geometry.h"
#include "services/thumbnail_service.h"

#include "model/capture.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

using namespace ThumbnailGeometry;

TEST(ThumbnailSizeTest, CasesAndTheirDimensions)
{
    EXPECT_EQ(rawValue(ThumbnailSize::grid), "grid");
    EXPECT_EQ(rawValue(ThumbnailSize::inspector), "inspector");
    EXPECT_EQ(fromRaw<ThumbnailSize>("inspector"), ThumbnailSize::inspector);
    EXPECT_EQ(fromRaw<ThumbnailSize>("Grid"), std::nullopt);
    EXPECT_EQ(targetWidth(ThumbnailSize::grid), 560);
    EXPECT_EQ(targetWidth(ThumbnailSize::inspector), 960);
    // The grid keeps at most a square, the inspector 1.4 times its width: 960 × 1.4 = 1344. A
    // product that is not whole loses its fraction: 333 × 1.4 = 466.2 gives 466.
    EXPECT_EQ(maxHeight(560, maxHeightMultiple(ThumbnailSize::grid)), 560);
    EXPECT_EQ(maxHeight(960, maxHeightMultiple(ThumbnailSize::inspector)), 1344);
    EXPECT_EQ(maxHeight(333, 1.4), 466);
    // The compile-time figure is the largest size's RGB32 bytes.
    for (const ThumbnailSize size : TextEnum<ThumbnailSize>::allCases)
        EXPECT_LE(targetWidth(size) * maxHeight(targetWidth(size), maxHeightMultiple(size)) * 4, largestThumbnailBytes);
    // The loop only proves an upper bound; equality here also catches a constant larger than
    // needed: 960 × 1344 × 4 = 5,160,960.
    EXPECT_EQ(960 * maxHeight(960, maxHeightMultiple(ThumbnailSize::inspector)) * 4, largestThumbnailBytes);
}

TEST(ThumbnailGeometryTest, ImageThumbnailSizes)
{
    const struct {
        qint64 width, height;
        ThumbnailSize size;
        int side;
        QSize scaled;
    } cases[] = {
        {3000, 9000, ThumbnailSize::grid, 1680, {560, 1680}},
        {3000, 9000, ThumbnailSize::inspector, 2880, {960, 2880}},
        {400, 300, ThumbnailSize::grid, 400, {400, 300}},    // never enlarged
        {2880, 1800, ThumbnailSize::grid, 560, {560, 350}},
        {1440, 30000, ThumbnailSize::grid, 8192, {393, 8192}}, // the side cap narrows it
        {1, 1, ThumbnailSize::inspector, 1, {1, 1}},
        {100000, 1, ThumbnailSize::grid, 560, {560, 1}},      // the short side stays at least 1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The width limit is turned into a limit on the longer side: 9000 × 560 / 3000 = 1680. For
        // 1440 × 30000 that would be 11,667, so 8192 applies and the width becomes 1440 × 8192 /
        // 30000 = 393.
        EXPECT_EQ(largestSide(c.width, c.height, targetWidth(c.size)), c.side);
        EXPECT_EQ(scaledToLargestSide(c.width, c.height, c.side), c.scaled);
    }
}

TEST(ThumbnailGeometryTest, PdfPageLayouts)
{
    const struct {
        QSizeF box;
        ThumbnailSize size;
        qint64 scaledHeight;
        int height;
    } cases[] = {
        {{612, 792}, ThumbnailSize::grid, 725, 560},        // the top of the page
        {{612, 792}, ThumbnailSize::inspector, 1242, 1242}, // 1242.35, no white band
        {{612, 100}, ThumbnailSize::inspector, 157, 157},   // 156.86
        {{960, 0.4}, ThumbnailSize::inspector, 0, 1},       // at least one row
        {{1920, 1}, ThumbnailSize::inspector, 1, 1},        // 0.5 rounds away from zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.width() << "x" << c.box.height());
        const auto layout = pdfLayout(c.box, c.size);
        // Must stop the test on failure, since the lines below dereference the optional.
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->width, targetWidth(c.size));
        // scaledHeight covers the whole page, height the rows kept: 792 × 560 / 612 = 724.7 gives
        // 725, of which the grid keeps 560.
        EXPECT_EQ(layout->scaledHeight, c.scaledHeight);
        EXPECT_EQ(layout->height, c.height);
    }
    EXPECT_FALSE(pdfLayout({0, 792}, ThumbnailSize::grid));
    EXPECT_FALSE(pdfLayout({612, -1}, ThumbnailSize::grid));
    // Both sides are positive and finite, but 1e300 / 1e-300 overflows a double.
    EXPECT_FALSE(pdfLayout({1e-300, 1e300}, ThumbnailSize::grid)); // not a finite 64-bit height
}

TEST(ThumbnailGeometryTest, QueueWidthLeavesTwoCoresAndStaysWithinTwoToSix)
{
    // Five cores give 3; one would give −1 and is raised to 2; twelve would give 10 and are held
    // to 6.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 2}, {4, 2}, {5, 3}, {8, 6}, {12, 6}, {64, 6}};
    for (const auto &[cores, width] : cases)
        EXPECT_EQ(ThumbnailService::queueWidth(cores), width) << cores;
}

TEST(ThumbnailCacheKeyTest, KeyJoinsIdentityDateSizeAndThumbnailSize)
{
    Capture capture;
    capture.id = "/home/u/Glimora/a|b.png";
    capture.fileSize = 12345;
    capture.modifiedAt = Date::fromReferenceSeconds(750000000);
    EXPECT_EQ(thumbnailCacheKey(capture, ThumbnailSize::grid), "/home/u/Glimora/a|b.png|750000000.0|12345|grid");

    // This sum is not the double nearest to 0.3, so the key needs all 17 digits. A shorter form
    // would let two different dates share one key.
    capture.modifiedAt = Date::fromReferenceSeconds(0.1 + 0.2);
    EXPECT_EQ(thumbnailCacheKey(capture, ThumbnailSize::inspector),
              "/home/u/Glimora/a|b.png|0.30000000000000004|12345|inspector");
    // A known change time is part of the key.
    capture.changedAt = Date::fromReferenceSeconds(750000001.5);
    EXPECT_EQ(thumbnailCacheKey(capture, ThumbnailSize::grid),
              "/home/u/Glimora/a|b.png|0.30000000000000004|12345|grid|c750000001.5");
    EXPECT_EQ(shortestDecimal(767225353.1234), "767225353.1234");
    EXPECT_EQ(shortestDecimal(-63114076800.0), "-63114076800.0");
}

} // namespace
} // namespace glimora
