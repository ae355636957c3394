#pragma once

#include "foundation/palette.h"

namespace glimora {

// The desktop colours the kit uses besides the palette: the label colours
// of three emphases and the system red, with the values the design was
// drawn with in each appearance.
namespace SystemColors {

const DynamicColor &primaryLabel();
const DynamicColor &secondaryLabel();
const DynamicColor &tertiaryLabel();
const DynamicColor &red();

} // namespace SystemColors

// A colour with its alpha multiplied by a factor; its hue stays.
QColor withOpacity(QColor color, qreal factor);

// The colour a fraction `t` of the way from `from` to `to`, alpha included:
// what an animated colour change shows part-way.
QColor mixedColour(const QColor &from, const QColor &to, qreal t);

} // namespace glimora
