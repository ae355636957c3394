#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace glimora {

// The desktop's own symbols the interface uses beside the icon set, drawn
// with replacements from the same icon family (bundled as SVG resources).
enum class SystemSymbol {
    exclamationmarkTriangleFill, // a filled warning triangle
    checkmark,                   // a bold check mark
};

// The SVG resource that draws the symbol.
QString resourceName(SystemSymbol symbol);

// Paints the symbol in one colour, fitted into `frame`.
void paintSystemSymbol(QPainter &painter, const QRectF &frame, SystemSymbol symbol, const QColor &color);

} // namespace glimora
