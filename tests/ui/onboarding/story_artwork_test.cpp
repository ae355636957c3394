// The story artwork's arrangement per step, the settling on first showing
// and the flights between steps, with and without reduce motion.
#include "ui/kit_test_support.h"
#include "ui/onboarding/story_artwork.h"
#include "ui/onboarding/story_screenshots.h"

#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::ScopedReduceMotion;

// Screenshots that are never read: the tiles draw their placeholders.
StoryScreenshots &noScreenshots()
{
    // Static, so one instance is built on the first call and outlives the artworks that hold its
    // pointer. Its loader returns an empty image for each request.
    static StoryScreenshots screenshots([](const QString &, int, bool) { return StoryScreenshots::Image(); });
    return screenshots;
}

TEST(StoryArtwork, SettledCarouselStandsAroundTheCentreTile)
{
    // Under reduce motion settle() takes effect at once, so the resting values can be read without
    // advancing an animation.
    ScopedReduceMotion reduced(true);
    StoryArtwork artwork(0, &noScreenshots());
    artwork.settle();

    const StoryArtwork::TileState centre = artwork.tileState(1);
    EXPECT_EQ(centre.flight.pose().position, QPointF(0, 0));
    EXPECT_DOUBLE_EQ(centre.flight.pose().scale, 1.4875);
    EXPECT_EQ(centre.zIndex, 20);
    EXPECT_DOUBLE_EQ(centre.opacity, 1);
    // Tiles 0 and 3 stand at equal distances on either side of the centre, with opposite turns of
    // 6 and -6.
    EXPECT_NEAR(artwork.tileState(0).flight.pose().position.x(), -170, 1e-9);
    EXPECT_EQ(artwork.tileState(0).turn, 6);
    EXPECT_NEAR(artwork.tileState(3).flight.pose().position.x(), 170, 1e-9);
    EXPECT_EQ(artwork.tileState(3).turn, -6);
    EXPECT_EQ(artwork.tileState(6).zIndex, 17);
    // Tiles 4 and 7 are not visible in this step; tile 4's z-index of -1 also keeps it behind the
    // visible ones.
    EXPECT_EQ(artwork.tileState(4).opacity, 0);
    EXPECT_EQ(artwork.tileState(7).opacity, 0);
    EXPECT_EQ(artwork.tileState(4).zIndex, -1);
    EXPECT_EQ(artwork.look().windowShown, 0);
    EXPECT_EQ(artwork.look().folderShown, 0);
    EXPECT_DOUBLE_EQ(artwork.tileState(2).shadowOpacity, 0.42);
}

TEST(StoryArtwork, BeforeSettlingEveryTileIsInvisibleAndDisplaced)
{
    ScopedReduceMotion reduced(false);
    StoryArtwork artwork(0, &noScreenshots());
    for (int i = 0; i < StoryTiles::tileCount; ++i)
        EXPECT_EQ(artwork.tileState(i).opacity, 0) << i;
    // Before settling the centre tile is 3 % larger than at rest: 1.4875 × 1.03 = 1.532125.
    EXPECT_DOUBLE_EQ(artwork.tileState(1).flight.pose().scale, 1.532125);
    // Tile 0 already has its resting x of -170; its entry displacement is the 8 points in y.
    EXPECT_EQ(artwork.tileState(0).flight.pose().position, QPointF(-170, 8));

    // Settling staggers the tiles by 50 ms each.
    artwork.settle();
    EXPECT_TRUE(artwork.isAnimating());
    // The time is set by hand, so the test does not depend on the clock. At 100 ms tile 0 has run
    // for 100 ms, tile 1 for 50 ms, and tile 2 is just starting, which is why its progress is
    // exactly 0.
    artwork.settleAnimation()->setCurrentTime(100);
    EXPECT_GT(artwork.settleProgress(0), artwork.settleProgress(1));
    EXPECT_GT(artwork.settleProgress(1), 0);
    EXPECT_EQ(artwork.settleProgress(2), 0);
    EXPECT_EQ(artwork.tileState(8).opacity, 0);
    artwork.settleAnimation()->setCurrentTime(artwork.settleAnimation()->duration());
    // Tile 8 starts last, at 8 × 50 = 400 ms, so a progress of 1 shows that the duration covers
    // the whole stagger.
    EXPECT_EQ(artwork.settleProgress(8), 1);
    EXPECT_DOUBLE_EQ(artwork.tileState(1).opacity, 1);
}

TEST(StoryArtwork, StepOneFilesTilesIntoTheWindowAndLightsTheHangingOnes)
{
    ScopedReduceMotion reduced(true);
    // The artwork is created in step 1, so these are resting values with no flight before them.
    StoryArtwork artwork(1, &noScreenshots());
    artwork.settle();
    EXPECT_TRUE(artwork.tileState(3).isHighlighted);
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8})
        EXPECT_FALSE(artwork.tileState(i).isHighlighted) << i;
    EXPECT_EQ(artwork.tileState(1).edgeLight, TileEdge::trailing);
    EXPECT_EQ(artwork.tileState(7).edgeLight, TileEdge::trailing);
    EXPECT_EQ(artwork.tileState(2).edgeLight, TileEdge::leading);
    EXPECT_EQ(artwork.tileState(4).edgeLight, TileEdge::leading);
    // Tile 0 rests in a cell of the organised grid in this step, and such a tile has no lit edge.
    EXPECT_EQ(artwork.tileState(0).edgeLight, std::nullopt);
    EXPECT_EQ(artwork.tileState(1).turn, -12);
    EXPECT_EQ(artwork.tileState(1).zIndex, 8);
    EXPECT_EQ(artwork.tileState(8).opacity, 0);
    const StoryArtwork::Look look = artwork.look();
    EXPECT_EQ(look.windowShown, 1);
    EXPECT_EQ(look.windowScale, 1);
    EXPECT_EQ(look.folderShown, 0);
    // The hidden folder still has a scale of its own, 0.94, so opacity and scale have to be
    // checked separately.
    EXPECT_EQ(look.folderScale, 0.94);
}

TEST(StoryArtwork, StepTwoShowsTheFolderAndHidesFourTiles)
{
    ScopedReduceMotion reduced(true);
    StoryArtwork artwork(2, &noScreenshots());
    artwork.settle();
    // This list and the next one together cover the nine tiles, so a tile that changes sides fails
    // in one of them.
    for (int i : {4, 6, 7, 8})
        EXPECT_EQ(artwork.tileState(i).opacity, 0) << i;
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(artwork.tileState(i).opacity, 1) << i;
    EXPECT_EQ(artwork.look().folderShown, 1);
    EXPECT_EQ(artwork.look().windowShown, 0);
    EXPECT_EQ(artwork.tileState(0).shadowRadius, 18);
    EXPECT_EQ(artwork.tileState(0).shadowOffset, 10);
    EXPECT_EQ(artwork.tileState(0).edgeLight, std::nullopt);
}

TEST(StoryArtwork, UnderReduceMotionAStepChangeIsImmediate)
{
    ScopedReduceMotion reduced(true);
    StoryArtwork artwork(0, &noScreenshots());
    artwork.settle();
    EXPECT_FALSE(artwork.isAnimating());
    artwork.setStep(1);
    EXPECT_FALSE(artwork.isAnimating());
    // Column 0, row 1 of the grid. The tile must be there as soon as setStep() returns, with no
    // event loop run.
    EXPECT_EQ(artwork.tileState(0).flight.pose().position, StoryTiles::organisedCellOffset(0, 1));
    EXPECT_EQ(artwork.look().windowShown, 1);
}

TEST(StoryArtwork, AStepChangeFliesAlongTheSpringAndTurnsRoundSmoothly)
{
    ScopedReduceMotion reduced(false);
    StoryArtwork artwork(0, &noScreenshots());
    artwork.settle();
    // Settling is finished first, so that no entry displacement is mixed into the flight measured
    // below.
    artwork.settleAnimation()->setCurrentTime(artwork.settleAnimation()->duration());
    artwork.setStep(1);
    EXPECT_TRUE(artwork.isAnimating());
    artwork.stepAnimation()->setCurrentTime(150);
    // Kept for the turn back: progress runs from 0 at step 0 to 1 at step 1, and the wide bounds
    // only require that the flight is under way.
    const double progress = artwork.look().progress;
    EXPECT_GT(progress, 0.1);
    EXPECT_LT(progress, 0.9);
    EXPECT_GT(artwork.look().windowShown, 0);
    EXPECT_LT(artwork.look().windowShown, 1);
    // z-indices take the new step's values at once.
    EXPECT_EQ(artwork.tileState(1).zIndex, 8);

    // Going back starts from where the picture is.
    artwork.setStep(0);
    // Had the way back started from step 1 instead, progress would jump to 1 here and the tiles
    // would visibly leap.
    EXPECT_NEAR(artwork.look().progress, progress, 1e-9);
    artwork.stepAnimation()->setCurrentTime(artwork.stepAnimation()->duration());
    EXPECT_EQ(artwork.look().progress, 0);
}

TEST(StoryArtwork, PaintsEveryStepInBothAppearances)
{
    ScopedReduceMotion reduced(true);
    for (const EffectiveAppearance appearance : {EffectiveAppearance::light, EffectiveAppearance::dark}) {
        for (int step = 0; step < 3; ++step) {
            StoryArtwork artwork(step, &noScreenshots());
            test::showInAppearance(artwork, appearance);
            artwork.settle();
            // 900 × 420 points at a ratio of 2 make 1800 × 840 pixels. The painter works in points
            // and pixel() in pixels, so the centre (450, 210) is read back at (900, 420).
            QImage image(QSize(900, 420) * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            // A new QImage has uninitialised memory, so without this the alpha test could pass on
            // leftover data.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            artwork.paintArtwork(painter, QPointF(450, 210));
            painter.end();
            // Something is drawn at the centre (a tile, the window or the folder).
            EXPECT_GT(qAlpha(image.pixel(900, 420)), 0) << step;
        }
    }
}

// A frame of a flight, at device pixel ratio 2.
QImage flightFrame(StoryArtwork &artwork, test::FakeReduceMotion &motion, int to, int atMs)
{
    // Motion is allowed just for setStep(), so that it starts a flight instead of jumping to the
    // new step, and is reduced again for the rest.
    motion.reduced = false;
    artwork.setStep(to);
    motion.reduced = true;
    // Stopped first, so that the clock cannot move the flight on; the frame is then fixed by atMs
    // alone and two artworks can be compared at the same instant.
    artwork.stepAnimation()->stop();
    artwork.stepAnimation()->setCurrentTime(atMs);
    QImage image(QSize(900, 420) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    artwork.paintArtwork(painter, QPointF(450, 210));
    return image;
}

TEST(StoryArtwork, FacesMadeAtRestDrawTheFlightAsFacesMadeOnTheSpot)
{
    test::FakeReduceMotion motion(true);
    Motion::setReduceMotionSource(&motion);
    // Both step changes are flown in both directions, since the looks at the start and the end
    // differ each way.
    for (const auto &[from, to] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{1, 0}}) {
        // Rests on `from` first, its faces for the neighbouring steps made
        // (the highlighted and lit looks among them), and is set aside and
        // shown again on the way.
        StoryArtwork rested(from, &noScreenshots());
        // The widget counts as shown, with its show and hide events, but no window appears on the
        // screen.
        rested.setAttribute(Qt::WA_DontShowOnScreen);
        rested.resize(900, 420);
        rested.show();
        for (int round = 0; round < 2; ++round) {
            QImage image(QSize(900, 420) * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            QPainter painter(&image);
            rested.paintArtwork(painter, QPointF(450, 210));
            painter.end();
            // The order matters: first the pool's tasks finish, then the event loop delivers what
            // they queued for this thread. The second round paints again after the hide and show.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            if (round == 0) {
                rested.hide();
                rested.show();
            }
        }
        // Never shown or painted before its first flight frame, so it has no faces made in
        // advance; settle() is called by hand because no showing does it.
        StoryArtwork fresh(from, &noScreenshots());
        fresh.settle();
        for (const int atMs : {0, 120, 400}) {
            const QImage drawnRested = flightFrame(rested, motion, to, atMs);
            const QImage drawnFresh = flightFrame(fresh, motion, to, atMs);
            // The tolerance is 0: faces prepared at rest must match those made on the spot in each
            // channel of each pixel.
            EXPECT_EQ(test::largestChannelDifference(drawnRested, drawnFresh), 0) << from << " to " << to << " at " << atMs;
        }
    }
    // The source is a local object, so the global pointer must be cleared before it goes. The loop
    // uses EXPECT and not ASSERT, so a mismatch still reaches this line.
    Motion::setReduceMotionSource(nullptr);
}
} // namespace
} // namespace glimora
