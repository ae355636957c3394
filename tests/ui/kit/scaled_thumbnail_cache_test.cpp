#include "ui/kit/scaled_thumbnail_cache.h"

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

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
    // Room for two 20×10 ARGB scalings (800 bytes each) at a ratio of 2.
    ScaledThumbnailCache cache(1600);
    const QImage a = filled(Qt::blue), b = filled(Qt::red), c = filled(Qt::green);
    const qint64 keptA = cache.scaled(a, QSize(20, 10), 2).cacheKey();
    cache.scaled(b, QSize(20, 10), 2);
    cache.scaled(a, QSize(20, 10), 2);
    cache.scaled(c, QSize(20, 10), 2);
    EXPECT_EQ(cache.count(), 2);
    EXPECT_EQ(cache.scaled(a, QSize(20, 10), 2).cacheKey(), keptA);
    EXPECT_TRUE(cache.scaled(QImage(), QSize(20, 10), 2).isNull());
}

TEST(ScaledThumbnailCacheTest, KeepsAsMuchLessAtALowerRatioAsItsCardsTake)
{
    // At a ratio of 1 the cards' scalings have a quarter of the pixels and
    // the limit is an eighth: one 10×5 scaling fits, a second does not.
    ScaledThumbnailCache cache(1600);
    EXPECT_EQ(cache.maxCost(), 200);
    const QImage a = filled(Qt::blue), b = filled(Qt::red);
    cache.scaled(a, QSize(10, 5), 1);
    cache.scaled(b, QSize(10, 5), 1);
    EXPECT_EQ(cache.count(), 1);

    // A sharper screen raises it (the full limit from 2 on), and a later
    // lower ratio does not lower it again while the sharper screen's cards
    // may still be drawn.
    cache.scaled(a, QSize(15, 8), 1.5);
    EXPECT_EQ(cache.maxCost(), 675);
    cache.scaled(a, QSize(20, 10), 2);
    EXPECT_EQ(cache.maxCost(), 1600);
    cache.scaled(a, QSize(60, 30), 3);
    EXPECT_EQ(cache.maxCost(), 1600);
    cache.scaled(a, QSize(10, 5), 1);
    EXPECT_EQ(cache.maxCost(), 1600);
}

TEST(ScaledThumbnailCacheTest, ARequestScalesOnAWorkerOnceAndTellsEveryLiveAsker)
{
    ScaledThumbnailCache cache;
    // A picture with detail, so that the smooth scaling differs from sampling.
    QImage stripes(64, 32, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        QPainter painter(&stripes);
        painter.fillRect(x, 0, 1, stripes.height(), x % 2 ? Qt::white : Qt::black);
    }
    EXPECT_TRUE(cache.kept(stripes, QSize(16, 8), 2).isNull());

    QObject first, second;
    auto gone = std::make_unique<QObject>();
    int firstHeard = 0, secondHeard = 0, goneHeard = 0;
    cache.request(stripes, QSize(16, 8), 2, &first, [&] { ++firstHeard; });
    cache.request(stripes, QSize(16, 8), 2, &second, [&] { ++secondHeard; });
    cache.request(stripes, QSize(16, 8), 2, gone.get(), [&] { ++goneHeard; });
    EXPECT_EQ(cache.pendingCount(), 1);
    gone.reset();

    // Heard on the GUI thread's event loop, once each.
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstHeard > 0; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(firstHeard, 1);
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(goneHeard, 0);
    EXPECT_EQ(cache.pendingCount(), 0);

    // What was kept is what scaling on the spot gives.
    const QImage kept = cache.kept(stripes, QSize(16, 8), 2);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept.devicePixelRatio(), 2);
    ScaledThumbnailCache other;
    EXPECT_EQ(kept, other.scaled(stripes, QSize(16, 8), 2));

    // A kept scaling is not made again, and nobody is told.
    cache.request(stripes, QSize(16, 8), 2, &first, [&] { ++firstHeard; });
    EXPECT_EQ(cache.pendingCount(), 0);
}

TEST(ScaledThumbnailCacheTest, FinishingThePendingScalingsTellsTheirAskersAtOnce)
{
    ScaledThumbnailCache cache;
    const QImage blue = filled(Qt::blue), red = filled(Qt::red);
    QObject asker;
    int heard = 0;
    cache.request(blue, QSize(20, 10), 1, &asker, [&] { ++heard; });
    cache.request(red, QSize(10, 5), 1, &asker, [&] { ++heard; });
    cache.finishPending();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(cache.pendingCount(), 0);
    EXPECT_EQ(cache.kept(red, QSize(10, 5), 1).pixelColor(2, 2), QColor(Qt::red));
    // The words the workers posted find nothing left to tell.
    QTest::qWait(20);
    EXPECT_EQ(heard, 2);
    // An image or size with nothing to scale is never asked for.
    cache.request(QImage(), QSize(10, 5), 1, &asker, [&] { ++heard; });
    cache.request(blue, QSize(), 1, &asker, [&] { ++heard; });
    EXPECT_EQ(cache.pendingCount(), 0);
}

} // namespace
