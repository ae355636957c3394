#pragma once

class QWidget;

namespace glimora {

struct MotionCurve;

// Fades `widget` in from transparent along `curve` (Motion::reveal by
// default); the effect is removed at the end. Under reduce motion, or with
// a zero duration, the widget is simply shown opaque.
void fadeIn(QWidget *widget);
void fadeIn(QWidget *widget, const MotionCurve &curve);

} // namespace glimora
