/*
 * Pins the shared animation timings, then drives an eased value and a revealing wrapper with and
 * without reduced motion. With it, both reach their end state inside the call that starts them.
 * Without it, the tests run the event loop through QSignalSpy until the end state or a timeout
 * comes. Each spy is attached before its animation starts, since a signal sent earlier would be
 * lost.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/animated_value.h"
#include "ui/kit/content_reveal.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

TEST(Motion, SharedCurvesAndDurations)
{
    EXPECT_EQ(Motion::press().durationMs, 100);
    EXPECT_EQ(Motion::hover().durationMs, 160);
    EXPECT_EQ(Motion::reveal().durationMs, 220);
    EXPECT_EQ(Motion::panel().durationMs, 280);
    // Ease-out starts fast and ends slow; ease-in-out is symmetric.
    EXPECT_GT(Motion::press().easing.valueForProgress(0.5), 0.6);
    EXPECT_EQ(Motion::press().easing, Motion::hover().easing);
    EXPECT_NEAR(Motion::reveal().easing.valueForProgress(0.5), 0.5, 0.01);
    // A straight line would pass the midpoint check too; lagging behind its own progress at 0.2
    // shows that the curve starts slowly.
    EXPECT_LT(Motion::panel().easing.valueForProgress(0.2), 0.2);
    EXPECT_EQ(&Motion::reveal(), &Motion::reveal()); // created once, shared
}

TEST(AnimatedValue, JumpsUnderReduceMotionAndEasesOtherwise)
{
    {
        test::ScopedReduceMotion reduced(true);
        AnimatedValue value;
        value.animateTo(1, Motion::hover());
        EXPECT_EQ(value.value(), 1);
    }
    test::ScopedReduceMotion full(false);
    AnimatedValue value;
    QSignalSpy changes(&value, &AnimatedValue::valueChanged);
    value.animateTo(1, Motion::press());
    EXPECT_LT(value.value(), 1);
    // wait() runs the event loop until the next change and returns false after 500 ms of silence,
    // so a stalled animation ends the loop and fails the check below instead of hanging.
    while (value.value() < 1 && changes.wait(500)) {
    }
    EXPECT_EQ(value.value(), 1);
    // More than one change tells an eased run from a single late jump to 1.
    EXPECT_GT(changes.count(), 1);
}

TEST(ContentReveal, UnderReduceMotionTheFirstFrameIsInPlace)
{
    test::ScopedReduceMotion reduced(true);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    ContentReveal *reveal = contentReveal(new QLabel(QStringLiteral("Cards")));
    QSignalSpy revealed(reveal, &ContentReveal::revealed);
    layout->addWidget(reveal);
    EXPECT_FALSE(reveal->isShown());
    window.show();
    EXPECT_TRUE(reveal->isShown());
    EXPECT_EQ(reveal->contentOpacity(), 1);
    EXPECT_EQ(reveal->contentOffset(), 0);
    EXPECT_EQ(reveal->graphicsEffect(), nullptr);
    EXPECT_EQ(revealed.count(), 1);
    EXPECT_EQ(reveal->content()->geometry(), reveal->rect());
}

TEST(ContentReveal, FadesInAndRisesAfterAShortDelayOnce)
{
    test::ScopedReduceMotion full(false);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    ContentReveal *reveal = contentReveal(new QLabel(QStringLiteral("Cards")));
    QSignalSpy revealed(reveal, &ContentReveal::revealed);
    layout->addWidget(reveal);
    QElapsedTimer clock;
    clock.start();
    window.show();
    EXPECT_EQ(reveal->contentOpacity(), 0);
    EXPECT_EQ(reveal->contentOffset(), ContentReveal::riseDistance);
    // The offset moves the content widget itself, not just its picture: its top is 6 instead of 0
    // until the rise ends.
    EXPECT_EQ(reveal->content()->geometry().top(), 6);

    ASSERT_TRUE(revealed.wait(2000));
    // The clock starts before show(), so it covers the delay and the whole fade; 5 ms are allowed
    // for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), ContentReveal::delayMs + Motion::reveal().durationMs - 5);
    EXPECT_EQ(reveal->contentOpacity(), 1);
    EXPECT_EQ(reveal->contentOffset(), 0);
    EXPECT_EQ(reveal->content()->geometry(), reveal->rect());

    // Appearing again changes nothing.
    window.hide();
    window.show();
    // Lets any animation queued by the second show run before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reveal->isShown());
    EXPECT_EQ(reveal->contentOpacity(), 1);
    EXPECT_EQ(reveal->graphicsEffect(), nullptr);
    EXPECT_EQ(revealed.count(), 1);
}

// The content of a scroll area revealed: only what can be seen is drawn
// while it fades in. Drawing the whole canvas (an overview of 2,000 sources
// is some 100,000 pixels tall) took seconds and hundreds of megabytes.
TEST(ContentReveal, ATallScrolledContentIsDrawnOnlyWhereItShows)
{
    test::ScopedReduceMotion full(false);
    // Counts the paints it receives.
    class Block : public QWidget {
    public:
        using QWidget::QWidget;
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent *) override { ++paints; }
    };
    auto *canvas = new QWidget;
    // The minimum height holds although the area resizes its widget: the canvas stays 100,000 tall
    // behind a view about 300 tall, with one block at the top and the other starting at 90,000.
    canvas->setMinimumSize(300, 100'000);
    auto *near = new Block(canvas);
    near->setGeometry(0, 0, 300, 100);
    auto *far = new Block(canvas);
    far->setGeometry(0, 90'000, 300, 100);
    QScrollArea area;
    area.resize(320, 300);
    area.setWidgetResizable(true);
    ContentReveal *reveal = contentReveal(canvas);
    area.setWidget(reveal);
    QSignalSpy revealed(reveal, &ContentReveal::revealed);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    ASSERT_TRUE(revealed.wait(2000));
    // Without this check the next one would also pass if nothing had been drawn at all.
    EXPECT_GT(near->paints, 0);
    EXPECT_EQ(far->paints, 0) << "content out of view was drawn";
}

} // namespace
