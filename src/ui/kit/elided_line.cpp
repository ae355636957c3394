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
        const QString elided = metrics.elidedText(text, Qt::ElideRight, rect.width());
        line_.setTextFormat(Qt::PlainText);
        line_.setText(elided);
        line_.prepare(QTransform(), font);
        // drawText() clips to its rectangle only where the line's box does
        // not fit in it (a line taller than the rectangle).
        needsClip_ = metrics.horizontalAdvance(elided) > rect.width() || metrics.height() > rect.height();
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
