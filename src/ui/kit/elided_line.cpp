#include "ui/kit/elided_line.h"

#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

void ElidedLine::paint(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font)
{
    if (size_ != rect.size() || text_ != text || font_ != font) {
        text_ = text;
        size_ = rect.size();
        font_ = font;
        const QFontMetricsF metrics(font);
        // A text that fits is shown whole, which is what eliding it gives:
        // measured once rather than shaped again to elide and measure it
        // (texts with length variants are left to the eliding).
        const bool fits = !text.contains(QChar(0x9c)) && metrics.horizontalAdvance(text) <= rect.width();
        const QString elided = fits ? text : metrics.elidedText(text, Qt::ElideRight, rect.width());
        line_.setTextFormat(Qt::PlainText);
        line_.setText(elided);
        line_.prepare(QTransform(), font);
        // drawText() clips to its rectangle only where the line's box does
        // not fit in it (a line taller than the rectangle).
        needsClip_ = (!fits && metrics.horizontalAdvance(elided) > rect.width()) || metrics.height() > rect.height();
    }
    painter.setFont(font);
    if (!needsClip_) {
        painter.drawStaticText(rect.topLeft(), line_);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawStaticText(rect.topLeft(), line_);
    painter.restore();
}

} // namespace glimora
