#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace glimora {

// The desktop symbols the interface names ("magnifyingglass", "lightbulb",
// ...) drawn with their counterparts from the icon set's family. A symbol
// "at a font size" fills a square of that side, as a glyph would.
namespace SystemSymbol {

// The SVG resource that stands for a symbol; empty for an unknown name.
QString resourceName(const QString &symbolName);

// Paints a symbol in one colour, centred in `frame`; nothing for an unknown
// name.
void paint(QPainter &painter, const QRectF &frame, const QString &symbolName, const QColor &color);

} // namespace SystemSymbol

} // namespace glimora
