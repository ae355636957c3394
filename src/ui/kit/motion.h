#pragma once

#include <QEasingCurve>

namespace glimora {

class DesktopReduceMotion;

// A shared animation: its curve and its duration.
struct MotionCurve {
    QEasingCurve easing;
    int durationMs = 0;
};

// The four animations of the interface, created on first use and shared.
// Under reduce motion nothing animates: values jump to their end.
namespace Motion {

const MotionCurve &press();  // ease-out 0.10 s: press feedback
const MotionCurve &hover();  // ease-out 0.16 s: hover and selection feedback
const MotionCurve &reveal(); // ease-in-out 0.22 s: content appearing and changing
const MotionCurve &panel();  // ease-in-out 0.28 s: side panels

// Whether the user asked the desktop to reduce motion, read when needed.
bool reduceMotion();
// Replaces the desktop as the source of that setting (tests, tools); not
// owned. nullptr returns to the desktop.
void setReduceMotionSource(DesktopReduceMotion *source);

} // namespace Motion

// Ease-out 0.12 s: the quicker hover of small header and sidebar controls,
// and the tab bar's selection under reduce motion.
const MotionCurve &quickEaseOut();

} // namespace glimora
