#pragma once

#include "ui/kit/motion.h"

#include <functional>

class QWidget;

namespace glimora {

// Opacity transitions for widgets that come and go: a widget fades in when
// shown and fades out before it is hidden. Under reduce motion both happen
// at once.
namespace OpacityFade {

// Shows `widget` and fades it from transparent to opaque.
void in(QWidget *widget, const MotionCurve &curve);
// Fades `widget` out, then hides it and runs `done` (also at once under
// reduce motion); nothing when it is already hidden.
void out(QWidget *widget, const MotionCurve &curve, std::function<void()> done = {});

} // namespace OpacityFade

} // namespace glimora
