#include "ui/kit/frame_paint_budget.h"

#include <QThread>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Spends some time against the open frame. The budgets below are either
// far larger than that or a nanosecond, so no reading depends on how long
// a busy machine takes.
void spend()
{
    const FramePaintBudget::Spending spending;
    QThread::usleep(200);
}

constexpr qint64 second = 1'000'000'000;

// A window's repaint holds back only redrawing that can wait; a fading frame
// opened within it (content revealing itself) has a budget and a record of
// what it left of its own, and the repaint's frame is back after it with
// that drawing counted.
TEST(FramePaintBudget, AFadingFrameWithinARepaintHasItsOwnBudgetAndCountsAgainstTheRepaint)
{
    EXPECT_TRUE(FramePaintBudget::allowsDrawing());
    EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
    EXPECT_FALSE(FramePaintBudget::isOpen());
    {
        const FramePaintBudget repaint(1, FramePaintBudget::Kind::redraw);
        EXPECT_FALSE(FramePaintBudget::isOpen()) << "first-time drawing never waits in a repaint";
        EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
        {
            const FramePaintBudget fading(second);
            EXPECT_TRUE(FramePaintBudget::isOpen());
            spend();
            // More than the repaint's budget, far less than its own.
            EXPECT_TRUE(FramePaintBudget::allowsDrawing());
            FramePaintBudget::noteLeft();
            EXPECT_TRUE(fading.leftDrawing());
            {
                // Within the fading frame: its budget, shared.
                const FramePaintBudget inner(1, FramePaintBudget::Kind::redraw);
                EXPECT_TRUE(FramePaintBudget::isOpen());
                EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
            }
        }
        EXPECT_FALSE(FramePaintBudget::isOpen());
        EXPECT_TRUE(FramePaintBudget::allowsDrawing());
        EXPECT_FALSE(FramePaintBudget::allowsRedrawing()) << "the fading frame's drawing counts against the repaint";
        EXPECT_TRUE(repaint.leftDrawing());
        {
            // A fading frame whose own budget is spent refuses.
            const FramePaintBudget fading(1);
            EXPECT_FALSE(fading.leftDrawing()) << "it starts with nothing left";
            EXPECT_TRUE(FramePaintBudget::allowsDrawing());
            spend();
            EXPECT_FALSE(FramePaintBudget::allowsDrawing());
        }
    }
    EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
    EXPECT_TRUE(FramePaintBudget::allowsDrawing());
}

} // namespace
} // namespace glimora
