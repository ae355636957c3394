#include "ui/kit/balanced_wrap.h"

#include <QTextLayout>
#include <cmath>

namespace glimora::balancedWrap {

namespace {

QTextOption wordWrap()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

// Wraps `layout` at `width`; `eachLine` sees each line as it is made.
template <typename EachLine>
void wrap(QTextLayout &layout, qreal width, EachLine eachLine)
{
    layout.setTextOption(wordWrap());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        eachLine(line);
    }
    layout.endLayout();
}

int lineCount(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    int count = 0;
    wrap(layout, width, [&](const QTextLine &) { ++count; });
    return count;
}

QStringList linesOf(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QStringList lines;
    wrap(layout, width, [&](const QTextLine &line) {
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    });
    return lines;
}

} // namespace

QStringList greedyLines(const QString &text, const QFont &font, qreal width)
{
    return linesOf(text, font, width);
}

qreal balancedWidth(const QString &text, const QFont &font, qreal width)
{
    if (text.isEmpty() || width <= 1)
        return width;
    const int lines = lineCount(text, font, width);
    if (lines < 2)
        return width;
    // Narrower never takes fewer lines: the least whole width that still
    // takes `lines`, found by halving.
    int low = 1;
    int high = int(std::ceil(width));
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (lineCount(text, font, middle) <= lines)
            high = middle;
        else
            low = middle + 1;
    }
    return std::min<qreal>(high, width);
}

QStringList balancedLines(const QString &text, const QFont &font, qreal width)
{
    return linesOf(text, font, balancedWidth(text, font, width));
}

qreal layOut(QTextLayout &layout, qreal width, Qt::Alignment alignment)
{
    const qreal wrapWidth = balancedWidth(layout.text(), layout.font(), width);
    qreal y = 0;
    wrap(layout, wrapWidth, [&](QTextLine &line) {
        const qreal room = width - line.naturalTextWidth();
        qreal x = 0;
        if (alignment & Qt::AlignHCenter)
            x = room / 2;
        else if (alignment & Qt::AlignRight)
            x = room;
        line.setPosition(QPointF(x, y));
        y += line.height();
    });
    return std::ceil(y);
}

} // namespace glimora::balancedWrap
