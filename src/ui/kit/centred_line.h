#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace glimora {

// Draws `text` on one line centred in `rect`, cut with an ellipsis on the
// right to the rectangle's width, in the painter's pen: what
// QPainter::drawText() draws with Qt::AlignCenter and Qt::TextSingleLine.
// Each text is elided and shaped once per font and width: painted views
// show the same few labels (buttons, format badges) on every frame. Plain
// text only; markup is shown as written.
void drawCentredLine(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font);

} // namespace glimora
