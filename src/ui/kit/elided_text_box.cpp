#include "ui/kit/elided_text_box.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace glimora {

ElidedTextBox::ElidedTextBox(const QString &text, const QFont &font, const QColor &colour, Qt::Alignment alignment,
                             qreal extraLineSpacing, int maxLines, QWidget *parent)
    : QWidget(parent)
    , text_(text)
    , font_(font)
    , colour_(colour)
    , alignment_(alignment)
    , extraLineSpacing_(extraLineSpacing)
    , maxLines_(maxLines)
{
    setAccessibleName(text_);
}

void ElidedTextBox::setColour(const QColor &colour)
{
    colour_ = colour;
    update();
}

QStringList ElidedTextBox::elidedLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    QStringList lines;
    if (maxLines <= 0 || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            // The last line holds the rest, cut short when it does not fit.
            const QString rest = text.mid(line.textStart()).simplified();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QStringList ElidedTextBox::shownLines(const QSizeF &size) const
{
    const QFontMetricsF metrics(font_);
    const qreal lineHeight = metrics.height() + extraLineSpacing_;
    int fitting = std::max(1, int(std::floor((size.height() + extraLineSpacing_) / lineHeight)));
    if (maxLines_ > 0)
        fitting = std::min(fitting, maxLines_);
    return elidedLines(text_, font_, size.width(), fitting);
}

void ElidedTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font_);
    painter.setPen(colour_);
    const QFontMetricsF metrics(font_);
    qreal y = 0;
    for (const QString &line : shownLines()) {
        painter.drawText(QRectF(0, y, width(), metrics.height()), (alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.height() + extraLineSpacing_;
    }
}

} // namespace glimora
