#pragma once

#include <QFont>
#include <functional>

namespace glimora {

// The largest size of `font` for which `fits` holds, trying its own size and
// then one pixel (or point, for a font sized in points) less at a time, down
// to `minimumScale` of its size; the smallest of those when none fits. Lets
// a text in a longer language be drawn a little smaller rather than cut.
QFont fittingFont(const QFont &font, qreal minimumScale, const std::function<bool(const QFont &)> &fits);

} // namespace glimora
