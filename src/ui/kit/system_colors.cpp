/*
 * Builds each system colour pair once, on its first call, and hands out a reference to that shared
 * object, while two helpers derive new colours and leave the caller's as they were.
 */
#include "ui/kit/system_colors.h"

#include <algorithm>

namespace glimora {

namespace SystemColors {

namespace {

QColor rgba(double red, double green, double blue, double alpha)
{
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

} // namespace

const DynamicColor &primaryLabel()
{
    static const DynamicColor color(rgba(0, 0, 0, 0.85), rgba(1, 1, 1, 0.85));
    return color;
}

const DynamicColor &secondaryLabel()
{
    static const DynamicColor color(rgba(0, 0, 0, 0.5), rgba(1, 1, 1, 0.55));
    return color;
}

const DynamicColor &tertiaryLabel()
{
    static const DynamicColor color(rgba(0, 0, 0, 0.26), rgba(1, 1, 1, 0.25));
    return color;
}

const DynamicColor &red()
{
    static const DynamicColor color(QColor(0xFF, 0x3B, 0x30), QColor(0xFF, 0x45, 0x3A));
    return color;
}

} // namespace SystemColors

QColor withOpacity(QColor color, qreal factor)
{
    // Capped at 1, since a factor above 1 can overshoot: 0.5 times 3 gives 1, not 1.5.
    color.setAlphaF(float(std::min<qreal>(1.0, color.alphaF() * factor)));
    return color;
}

QColor mixedColour(const QColor &from, const QColor &to, qreal t)
{
    // Each channel is mixed on its own, not weighted by alpha, and t is not clamped: alpha 0.2 to
    // 0.6 at t = 0.25 gives 0.3.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace glimora
