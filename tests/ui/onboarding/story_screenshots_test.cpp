// The story's sample screenshots: which image each tile shows in each step,
// the fall-backs, and that every file is read once per list.
#include "ui/onboarding/story_screenshots.h"

#include <QColor>
#include <QMap>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Images from memory: each named file is a 600 × 400 picture, thumbnails are
// made at the size asked for, and every read is counted.
struct CountingLoader {
    QStringList missing;
    QMap<QString, int> *reads;

    StoryScreenshots::Image operator()(const QString &name, int maxPixelSize, bool fullSize) const
    {
        ++(*reads)[name];
        if (missing.contains(name))
            return std::nullopt;
        const QSize size = fullSize ? QSize(600, 400) : QSize(600, 400).scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
        image.setText(QStringLiteral("name"), name);
        return image;
    }
};

TEST(StoryScreenshots, StepsOneAndTwoShowThumbnailsAndStepZeroTheFullImage)
{
    QMap<QString, int> reads;
    StoryScreenshots screenshots(CountingLoader{{}, &reads});

    const QImage *organised = screenshots.screenshot(2, 1);
    ASSERT_NE(organised, nullptr);
    EXPECT_EQ(organised->text(QStringLiteral("name")), QStringLiteral("orvanto_001 (1)"));
    EXPECT_EQ(organised->width(), 384);
    const QImage *folder = screenshots.screenshot(2, 2);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->width(), 576);
    const QImage *carousel = screenshots.screenshot(2, 0);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->size(), QSize(600, 400));

    EXPECT_EQ(screenshots.screenshot(9, 1), nullptr);
    EXPECT_EQ(screenshots.screenshot(-1, 0), nullptr);

    // Two thumbnail lists and one full list: each of the seven files read
    // once per list, although tiles 1 and 4 (and 5 and 7) share a file.
    EXPECT_EQ(reads.size(), 7);
    for (auto it = reads.cbegin(); it != reads.cend(); ++it)
        EXPECT_EQ(it.value(), 3) << it.key().toStdString();
    EXPECT_EQ(screenshots.screenshot(1, 1)->cacheKey(), screenshots.screenshot(4, 1)->cacheKey());

    // Later calls read nothing more.
    screenshots.screenshot(0, 2);
    screenshots.warm();
    EXPECT_EQ(reads.value(QStringLiteral("tessoma_001")), 3);
}

TEST(StoryScreenshots, AMissingFileLeavesOnlyItsTileWithoutAnImage)
{
    QMap<QString, int> reads;
    StoryScreenshots screenshots(CountingLoader{{QStringLiteral("quillabe_001 (1)")}, &reads});
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(screenshots.screenshot(6, step), nullptr) << step;
        for (int tile = 0; tile < 9; ++tile) {
            if (tile != 6)
                EXPECT_NE(screenshots.screenshot(tile, step), nullptr) << tile << " in " << step;
        }
    }
}

TEST(StoryScreenshots, AFailedThumbnailFallsBackToTheFullImage)
{
    QMap<QString, int> reads;
    const CountingLoader counting{{}, &reads};
    StoryScreenshots screenshots([&](const QString &name, int size, bool fullSize) -> StoryScreenshots::Image {
        if (!fullSize && name == QStringLiteral("fennick_001"))
            return std::nullopt;
        return counting(name, size, fullSize);
    });
    const QImage *image = screenshots.screenshot(0, 1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(600, 400));
}

TEST(StoryScreenshots, TheBundledSamplesAllDecode)
{
    StoryScreenshots screenshots;
    for (int tile = 0; tile < 9; ++tile) {
        const QImage *full = screenshots.screenshot(tile, 0);
        ASSERT_NE(full, nullptr) << tile;
        // Sharp enough for the centre tile (351 points) at twice the density.
        EXPECT_GE(full->width(), 702) << tile;
        const QImage *thumbnail = screenshots.screenshot(tile, 1);
        ASSERT_NE(thumbnail, nullptr) << tile;
        EXPECT_LE(std::max(thumbnail->width(), thumbnail->height()), 384) << tile;
    }
}

} // namespace
} // namespace glimora
