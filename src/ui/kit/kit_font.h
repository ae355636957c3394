#pragma once

#include <QFont>

namespace glimora {

// The interface font at a size in points (device-independent pixels) and a
// weight. Whole sizes are set in pixels; fractional ones (12.5, 11.5) go
// through the screen's logical resolution, which pixel sizes cannot carry.
QFont kitFont(qreal points, QFont::Weight weight = QFont::Normal);

} // namespace glimora
