/*
 * Tracks the drawing time spent in the current frame in one record shared by the whole program. A
 * budget object opens the frame and closes it when destroyed, Spending objects add their elapsed
 * time, and drawing code asks the static methods whether it may go on. Budgets must end in the
 * reverse order of their creation.
 */
#include "ui/kit/frame_paint_budget.h"

namespace glimora {

namespace {

struct OpenFrame {
    bool isOpen = false;
    FramePaintBudget::Kind kind = FramePaintBudget::Kind::fading;
    qint64 budgetNs = 0;
    qint64 spentNs = 0;
    bool left = false;
};

OpenFrame &openFrame()
{
    static OpenFrame frame;
    return frame;
}

} // namespace

FramePaintBudget::FramePaintBudget(qint64 budgetNs, Kind kind)
{
    OpenFrame &frame = openFrame();
    // A fading frame within a window's repaint is a frame of its own: its
    // first-time drawing may wait, which the repaint's may not.
    const bool opens = !frame.isOpen || (frame.kind == Kind::redraw && kind == Kind::fading);
    // A budget that opens nothing joins the frame around it, and its own limit is ignored.
    if (!opens)
        return;
    if (frame.isOpen) {
        outer_ = std::make_unique<Outer>(Outer{ frame.kind, frame.budgetNs, frame.spentNs, frame.left });
    }
    isOutermost_ = true;
    frame = OpenFrame{ true, kind, budgetNs, 0, false };
}

FramePaintBudget::~FramePaintBudget()
{
    if (!isOutermost_)
        return;
    OpenFrame &frame = openFrame();
    // If the repaint had spent 3 ms and the inner frame 2 ms, the repaint goes on with 5 ms spent.
    if (outer_) {
        // What the inner frame drew counts against the repaint around it.
        frame = OpenFrame{ true, outer_->kind, outer_->budgetNs, outer_->spentNs + frame.spentNs,
                           outer_->left || frame.left };
    } else {
        frame = OpenFrame();
    }
}

bool FramePaintBudget::allowsDrawing()
{
    const OpenFrame &frame = openFrame();
    // First-time drawing is held back only in a fading frame; a repaint may exceed its budget for
    // it.
    return !frame.isOpen || frame.kind != Kind::fading || frame.spentNs < frame.budgetNs;
}

bool FramePaintBudget::allowsRedrawing()
{
    const OpenFrame &frame = openFrame();
    return !frame.isOpen || frame.spentNs < frame.budgetNs;
}

bool FramePaintBudget::isOpen()
{
    const OpenFrame &frame = openFrame();
    return frame.isOpen && frame.kind == Kind::fading;
}

void FramePaintBudget::noteLeft()
{
    OpenFrame &frame = openFrame();
    if (frame.isOpen)
        frame.left = true;
}

bool FramePaintBudget::leftDrawing() const
{
    // Ask before this object is destroyed, as closing the outermost frame clears the mark.
    return openFrame().left;
}

FramePaintBudget::Spending::~Spending()
{
    OpenFrame &frame = openFrame();
    if (frame.isOpen)
        frame.spentNs += timer_.nsecsElapsed();
}

} // namespace glimora
