/*
 * Steps a font's size down until the caller's test accepts it.
 */
#include "ui/kit/fitting_font.h"

#include <cmath>

namespace glimora {

QFont fittingFont(const QFont &font, qreal minimumScale, const std::function<bool(const QFont &)> &fits)
{
    const bool inPixels = font.pixelSize() > 0;
    const qreal full = inPixels ? font.pixelSize() : font.pointSizeF();
    QFont shown = font;
    // The tiny slack keeps rounding from dropping the last step: 12 at 0.75 tries 12, 11, 10 and
    // 9.
    for (qreal size = full; size >= full * minimumScale - 1e-9; size -= 1) {
        if (inPixels)
            shown.setPixelSize(int(std::lround(size)));
        else
            shown.setPointSizeF(size);
        if (fits(shown))
            return shown;
    }
    return shown;
}

} // namespace glimora
