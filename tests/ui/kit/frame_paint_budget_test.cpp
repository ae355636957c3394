#include "ui/kit/frame_paint_budget.h"

#include <QThread>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Spends a little more than `ns` against the open frame.
void spend(qint64 ns)
{
    const FramePaintBudget::Spending spending;
    QThread::usleep(ns / 1000 + 200);
}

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
        const FramePaintBudget repaint(1'000'000, FramePaintBudget::Kind::redraw);
        EXPECT_FALSE(FramePaintBudget::isOpen()) << "first-time drawing never waits in a repaint";
        EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
        {
            const FramePaintBudget fading(2'000'000);
            EXPECT_TRUE(FramePaintBudget::isOpen());
            spend(1'000'000);
            // More than the repaint's budget, less than its own.
            EXPECT_TRUE(FramePaintBudget::allowsDrawing());
            FramePaintBudget::noteLeft();
            EXPECT_TRUE(fading.leftDrawing());
            {
                // Within the fading frame: its budget, shared.
                const FramePaintBudget inner(0, FramePaintBudget::Kind::redraw);
                EXPECT_TRUE(FramePaintBudget::isOpen());
                EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
            }
            spend(1'000'000);
            EXPECT_FALSE(FramePaintBudget::allowsDrawing());
        }
        EXPECT_FALSE(FramePaintBudget::isOpen());
        EXPECT_TRUE(FramePaintBudget::allowsDrawing());
        EXPECT_FALSE(FramePaintBudget::allowsRedrawing()) << "the fading frame's drawing counts against the repaint";
        EXPECT_TRUE(repaint.leftDrawing());
    }
    EXPECT_TRUE(FramePaintBudget::allowsRedrawing());
    {
        // A fading frame opened alone starts with nothing left.
        const FramePaintBudget fading;
        EXPECT_FALSE(fading.leftDrawing());
    }
}

} // namespace
} // namespace glimora
