#include "ui/browser/opacity_reveal.h"

#include "ui/browser/section_entrance.h"
#include "ui/kit/motion.h"

namespace glimora {

void fadeIn(QWidget *widget)
{
    fadeIn(widget, Motion::reveal());
}

void fadeIn(QWidget *widget, const MotionCurve &curve)
{
    if (!widget || Motion::reduceMotion() || curve.durationMs <= 0)
        return;
    // The entrance without movement: the widget is rendered once and its
    // picture fades in, rather than every frame rendering the widget again.
    enterSection(widget, BrowserPipeline::Transition::fade, curve);
}

} // namespace glimora
