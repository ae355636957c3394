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
    color.setAlphaF(float(std::min<qreal>(1.0, color.alphaF() * factor)));
    return color;
}

QColor mixedColor(const QColor &from, const QColor &to, qreal amount)
{
    const auto mix = [amount](float a, float b) { return a + (b - a) * float(amount); };
    const float fromAlpha = from.alphaF(), toAlpha = to.alphaF();
    const float alpha = mix(fromAlpha, toAlpha);
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    const auto channel = [&](float a, float b) { return mix(a * fromAlpha, b * toAlpha) / alpha; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), alpha);
}

} // namespace glimora
