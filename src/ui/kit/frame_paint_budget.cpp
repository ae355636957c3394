#include "ui/kit/frame_paint_budget.h"

namespace glimora {

namespace {

struct OpenFrame {
    bool isOpen = false;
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

FramePaintBudget::FramePaintBudget(qint64 budgetNs)
    : isOutermost_(!openFrame().isOpen)
{
    if (isOutermost_)
        openFrame() = OpenFrame{ true, budgetNs, 0, false };
}

FramePaintBudget::~FramePaintBudget()
{
    if (isOutermost_)
        openFrame() = OpenFrame();
}

bool FramePaintBudget::allowsDrawing()
{
    const OpenFrame &frame = openFrame();
    return !frame.isOpen || frame.spentNs < frame.budgetNs;
}

bool FramePaintBudget::isOpen()
{
    return openFrame().isOpen;
}

void FramePaintBudget::noteLeft()
{
    OpenFrame &frame = openFrame();
    if (frame.isOpen)
        frame.left = true;
}

bool FramePaintBudget::leftDrawing() const
{
    return openFrame().left;
}

FramePaintBudget::Spending::~Spending()
{
    OpenFrame &frame = openFrame();
    if (frame.isOpen)
        frame.spentNs += timer_.nsecsElapsed();
}

} // namespace glimora
