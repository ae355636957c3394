/*
 * Builds the interface's shared animation curves, each on the first call that asks for it, and
 * answers whether motion should be reduced. That answer comes from an installed source while one
 * exists, and otherwise from a desktop reader created on first need.
 */
#include "ui/kit/motion.h"

#include "platform/desktop_reduce_motion.h"

#include <QCoreApplication>
#include <QPointF>
#include <QPointer>

namespace glimora {

namespace {

// The timing functions the design's "ease-out" and "ease-in-out" name.
QEasingCurve cubicBezier(QPointF control1, QPointF control2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The spline starts at (0, 0) by itself; its last point has to be (1, 1) so that an animation
    // ends exactly on its target value.
    curve.addCubicBezierSegment(control1, control2, QPointF(1, 1));
    return curve;
}

QPointer<DesktopReduceMotion> &installedSource()
{
    static QPointer<DesktopReduceMotion> source;
    return source;
}

} // namespace

namespace Motion {

const MotionCurve &press()
{
    static const MotionCurve curve { cubicBezier({ 0, 0 }, { 0.58, 1 }), 100 };
    return curve;
}

const MotionCurve &hover()
{
    static const MotionCurve curve { cubicBezier({ 0, 0 }, { 0.58, 1 }), 160 };
    return curve;
}

const MotionCurve &reveal()
{
    static const MotionCurve curve { cubicBezier({ 0.42, 0 }, { 0.58, 1 }), 220 };
    return curve;
}

const MotionCurve &panel()
{
    static const MotionCurve curve { cubicBezier({ 0.42, 0 }, { 0.58, 1 }), 280 };
    return curve;
}

bool reduceMotion()
{
    // The QPointer becomes null when the source is destroyed, so the desktop answers again.
    if (DesktopReduceMotion *source = installedSource())
        return source->prefersReducedMotion();
    static DesktopReduceMotion *const desktop = new DesktopReduceMotion(QCoreApplication::instance());
    return desktop->prefersReducedMotion();
}

void setReduceMotionSource(DesktopReduceMotion *source)
{
    installedSource() = source;
}

} // namespace Motion

const MotionCurve &quickEaseOut()
{
    static const MotionCurve curve { cubicBezier({ 0, 0 }, { 0.58, 1 }), 120 };
    return curve;
}

} // namespace glimora
