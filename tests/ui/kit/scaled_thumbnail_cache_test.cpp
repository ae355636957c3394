#include "ui/kit/scaled_thumbnail_cache.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QImage filled(QColor colour)
{
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(ScaledThumbnailCacheTest, ReusesAScalingOnlyForTheSameImageSizeAndRatio)
{
    ScaledThumbnailCache cache;
    const QImage blue = filled(Qt::blue);
    const QImage first = cache.scaled(blue, QSize(20, 10), 2);
    EXPECT_EQ(first.size(), QSize(20, 10));
    EXPECT_EQ(first.devicePixelRatio(), 2);
    EXPECT_EQ(cache.scaled(blue, QSize(20, 10), 2).cacheKey(), first.cacheKey());

    // Another size, another ratio or a new image for the same capture is a
    // new scaling, never the kept one.
    EXPECT_EQ(cache.scaled(blue, QSize(10, 5), 2).size(), QSize(10, 5));
    EXPECT_EQ(cache.scaled(blue, QSize(20, 10), 1).devicePixelRatio(), 1);
    const QImage red = cache.scaled(filled(Qt::red), QSize(20, 10), 2);
    EXPECT_EQ(red.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(cache.count(), 4);
}

TEST(ScaledThumbnailCacheTest, DropsTheLeastRecentlyUsedPastItsByteLimit)
{
    // Room for two 20×10 ARGB scalings (800 bytes each).
    ScaledThumbnailCache cache(1600);
    const QImage a = filled(Qt::blue), b = filled(Qt::red), c = filled(Qt::green);
    const qint64 keptA = cache.scaled(a, QSize(20, 10), 1).cacheKey();
    cache.scaled(b, QSize(20, 10), 1);
    cache.scaled(a, QSize(20, 10), 1);
    cache.scaled(c, QSize(20, 10), 1);
    EXPECT_EQ(cache.count(), 2);
    EXPECT_EQ(cache.scaled(a, QSize(20, 10), 1).cacheKey(), keptA);
    EXPECT_TRUE(cache.scaled(QImage(), QSize(20, 10), 1).isNull());
}

} // namespace
