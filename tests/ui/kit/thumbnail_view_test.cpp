#include "ui/fake_thumbnail_service.h"
#include "ui/kit_test_support.h"
#include "services/thumbnail_cache_key.h"
#include "ui/kit/format_badge.h"
#include "ui/kit/scaled_thumbnail_cache.h"
#include "ui/kit/thumbnail_view.h"

#include <QPainter>
#include <QSignalSpy>

#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;
using test::FakeThumbnails;

namespace {

class ThumbnailViewTest : public ::testing::Test {
protected:
    bool waitForImage(ThumbnailView &view)
    {
        return QTest::qWaitFor([&] { return !view.loader().availableImage().isNull(); }, 5000);
    }

    test::ScopedReduceMotion reduced { true };
    FakeThumbnails thumbnails;
};

TEST_F(ThumbnailViewTest, ShowsACachedImageBeforeItsLoadRuns)
{
    const Capture capture = FakeThumbnails::capture(QStringLiteral("blue.png"));
    QImage cached(10, 10, QImage::Format_ARGB32_Premultiplied);
    cached.fill(Qt::blue);
    thumbnails.service().memoryCache().insert(thumbnailCacheKey(capture, ThumbnailSize::grid), cached);

    ThumbnailView view(capture, ThumbnailSize::grid, ThumbnailContentMode::fill, &thumbnails.service());
    view.resize(60, 40);
    EXPECT_EQ(test::centreColour(view.grab().toImage()), QColor(Qt::blue).rgb());
    EXPECT_EQ(thumbnails.renders(), 0);
}

// A view never waits for the smooth scaling of its image: the first paint
// samples the image into the same pixels, and the view paints again with the
// scaling once a worker has made it.
TEST_F(ThumbnailViewTest, PaintsAtOnceAndAgainWithTheSmoothScaling)
{
    const Capture capture = FakeThumbnails::capture(QStringLiteral("stripes.png"));
    QImage stripes(120, 80, QImage::Format_RGB32);
    {
        QPainter painter(&stripes);
        for (int x = 0; x < stripes.width(); ++x)
            painter.fillRect(x, 0, 1, stripes.height(), x % 2 ? Qt::white : Qt::black);
    }
    thumbnails.service().memoryCache().insert(thumbnailCacheKey(capture, ThumbnailSize::grid), stripes);

    ThumbnailView view(capture, ThumbnailSize::grid, ThumbnailContentMode::fill, &thumbnails.service());
    view.resize(30, 20);
    QSignalSpy changed(&view.loader(), &ThumbnailLoader::changed);
    const QImage first = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The loader tells its view once the scaling is kept.
    const qsizetype before = changed.count();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > before; }, 5000));
    const QImage scaled = ScaledThumbnailCache::shared().kept(stripes, QSize(30, 20), 1);
    // The final picture is the smooth scaling, drawn pixel for pixel.
    const QImage settled = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(settled, scaled.convertToFormat(QImage::Format_RGB32));
    // The first picture sampled the stripes; the scaling averages them.
    EXPECT_EQ(first.size(), settled.size());
    EXPECT_NE(first, settled);
}

// A view that disappears before its scaling was made (a card scrolled away)
// takes its request back: nothing waits for that scaling any more and its
// source image is let go, however many views scroll past.
TEST_F(ThumbnailViewTest, AHiddenViewWithdrawsTheScalingItAskedFor)
{
    const Capture capture = FakeThumbnails::capture(QStringLiteral("navy.png"));
    QImage source(400, 300, QImage::Format_RGB32);
    source.fill(Qt::darkBlue);
    thumbnails.service().memoryCache().insert(thumbnailCacheKey(capture, ThumbnailSize::grid), source);
    ScaledThumbnailCache &cache = ScaledThumbnailCache::shared();
    const qsizetype pendingBefore = cache.pendingCount();

    ThumbnailView view(capture, ThumbnailSize::grid, ThumbnailContentMode::fill, &thumbnails.service());
    view.resize(30, 20);
    view.show();
    // Painted with the cached image, the view asks for its scaling ...
    view.grab();
    ASSERT_EQ(cache.pendingCount(), pendingBefore + 1);
    // ... and takes it back when it is hidden, before the answer could come.
    view.hide();
    EXPECT_EQ(cache.pendingCount(), pendingBefore);
}

TEST_F(ThumbnailViewTest, AReboundViewNeverShowsThePreviousCapturesImage)
{
    ThumbnailView view(FakeThumbnails::capture(QStringLiteral("red.png")), ThumbnailSize::grid,
                       ThumbnailContentMode::fill, &thumbnails.service());
    view.resize(60, 40);
    view.show();
    ASSERT_TRUE(waitForImage(view));
    EXPECT_EQ(test::centreColour(view.loader().availableImage()), QColor(Qt::red).rgb());

    // While the new capture renders, only the placeholder shows ...
    thumbnails.hold();
    view.setCapture(FakeThumbnails::capture(QStringLiteral("green.png")));
    EXPECT_TRUE(view.loader().availableImage().isNull());
    EXPECT_NE(test::centreColour(view.grab().toImage()), QColor(Qt::red).rgb());
    // ... also once its load is cancelled.
    view.hide();
    EXPECT_TRUE(view.loader().availableImage().isNull());
    EXPECT_FALSE(view.loader().didFail());
    thumbnails.release();
    thumbnails.service().waitForIdle();

    // A capture whose image is cached shows that image at once.
    view.setCapture(FakeThumbnails::capture(QStringLiteral("green.png")));
    view.setCapture(FakeThumbnails::capture(QStringLiteral("red.png")));
    EXPECT_EQ(test::centreColour(view.loader().availableImage()), QColor(Qt::red).rgb());
}

TEST_F(ThumbnailViewTest, AFailedRenderShowsNoPreviewOnlyForItsCapture)
{
    ThumbnailView view(FakeThumbnails::capture(QStringLiteral("broken.pdf"), CaptureFormat::pdf), ThumbnailSize::grid,
                       ThumbnailContentMode::fill, &thumbnails.service());
    view.resize(120, 90);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.loader().didFail(); }, 5000));
    EXPECT_TRUE(view.loader().availableImage().isNull());

    thumbnails.hold();
    view.setCapture(FakeThumbnails::capture(QStringLiteral("yellow.png")));
    EXPECT_FALSE(view.loader().didFail());
    thumbnails.release();
    ASSERT_TRUE(waitForImage(view));
}

TEST_F(ThumbnailViewTest, ACancelledLoadLeavesTheStateAlone)
{
    thumbnails.hold();
    ThumbnailView view(FakeThumbnails::capture(QStringLiteral("broken.png")), ThumbnailSize::grid,
                       ThumbnailContentMode::fit, &thumbnails.service());
    view.show();
    EXPECT_TRUE(view.loader().isLoading());
    view.hide();
    thumbnails.release();
    thumbnails.service().waitForIdle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.loader().didFail());
}

// A stopped loader keeps its image for when its view shows again; one set
// aside for reuse lets go of it, so that an image the memory cache dropped
// is freed rather than held by a spare.
TEST_F(ThumbnailViewTest, ALoaderSetAsideHoldsNoImageTheCacheLetGo)
{
    ThumbnailLoader loader(FakeThumbnails::capture(QStringLiteral("red.png")), ThumbnailSize::grid,
                           &thumbnails.service());
    loader.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loader.availableImage().isNull(); }, 5000));
    thumbnails.service().memoryCache().removeAll();
    loader.stop();
    EXPECT_FALSE(loader.availableImage().isNull());

    loader.setAside();
    EXPECT_TRUE(loader.availableImage().isNull());
    EXPECT_FALSE(loader.didFail());
}

TEST_F(ThumbnailViewTest, OnlyIdentityChangesRestartTheLoad)
{
    Capture capture = FakeThumbnails::capture(QStringLiteral("red.png"));
    const QString identity = ThumbnailLoader::identity(capture, ThumbnailSize::grid);
    Capture resized = capture;
    resized.fileSize = 5000;
    EXPECT_EQ(ThumbnailLoader::identity(resized, ThumbnailSize::grid), identity);
    Capture touched = capture;
    touched.modifiedAt = capture.modifiedAt.addingSeconds(0.25);
    EXPECT_NE(ThumbnailLoader::identity(touched, ThumbnailSize::grid), identity);
    EXPECT_NE(ThumbnailLoader::identity(capture, ThumbnailSize::inspector), identity);
}

// The loader keeps its memory-cache key; every field the key names, the file
// size too, must still lead to that key's image.
TEST_F(ThumbnailViewTest, TheCachedImageFollowsEveryChangeOfTheKey)
{
    const Capture capture = FakeThumbnails::capture(QStringLiteral("red.png"));
    Capture resized = capture;
    resized.fileSize = capture.fileSize + 1;
    Capture changed = capture;
    changed.changedAt = capture.modifiedAt.addingSeconds(5);
    const auto cache = [&](const Capture &of, ThumbnailSize size, Qt::GlobalColor colour) {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        thumbnails.service().memoryCache().insert(thumbnailCacheKey(of, size), image);
    };
    cache(capture, ThumbnailSize::grid, Qt::blue);
    cache(resized, ThumbnailSize::grid, Qt::green);
    cache(changed, ThumbnailSize::grid, Qt::yellow);
    cache(changed, ThumbnailSize::inspector, Qt::cyan);

    ThumbnailLoader loader(capture, ThumbnailSize::grid, &thumbnails.service());
    EXPECT_EQ(test::centreColour(loader.availableImage()), QColor(Qt::blue).rgb());
    loader.setCapture(resized);
    EXPECT_EQ(test::centreColour(loader.availableImage()), QColor(Qt::green).rgb());
    loader.setCapture(changed);
    EXPECT_EQ(test::centreColour(loader.availableImage()), QColor(Qt::yellow).rgb());
    loader.setSize(ThumbnailSize::inspector);
    EXPECT_EQ(test::centreColour(loader.availableImage()), QColor(Qt::cyan).rgb());
}

TEST(FormatBadgeTest, NamesEachFormat)
{
    EXPECT_EQ(FormatBadge::badgeText(CaptureFormat::png), QStringLiteral("PNG"));
    EXPECT_EQ(FormatBadge::badgeText(CaptureFormat::jpeg), QStringLiteral("JPG"));
    EXPECT_EQ(FormatBadge::badgeText(CaptureFormat::pdf), QStringLiteral("PDF"));
    EXPECT_EQ(FormatBadge(CaptureFormat::jpeg).accessibleName(), QStringLiteral("JPG file"));
}

} // namespace
