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

// The colour `amount` (0…1) of the way from `from` to `to`, mixed with
// premultiplied alpha so a colour fading from transparent keeps its hue.
QColor mixedColor(const QColor &from, const QColor &to, qreal amount);

} // namespace glimora
