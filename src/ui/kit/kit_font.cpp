/*
 * Copies the application font and changes only its size and weight, so its families carry through.
 */
#include "ui/kit/kit_font.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace glimora {

QFont kitFont(qreal points, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    if (std::floor(points) == points) {
        font.setPixelSize(int(points));
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        // At 96 dpi, 12.5 becomes 9.375 typographic points, which comes to 12.5 pixels again.
        font.setPointSizeF(points * 72.0 / dpi);
    }
    font.setWeight(weight);
    return font;
}

} // namespace glimora
