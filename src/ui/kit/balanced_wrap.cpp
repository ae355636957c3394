#include "ui/kit/balanced_wrap.h"

#include "foundation/phrase_breaks.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>

namespace glimora::balancedWrap {

namespace {

QTextOption wordWrap()
{
    // Japanese phrases are held together (withPhrasesHeld()); one wider
    // than the line breaks where it must.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    QTextLayout layout(withPhrasesHeld(text), font);
    int count = 0;
    wrap(layout, width, [&](const QTextLine &) { ++count; });
    return count;
}

QStringList linesOf(const QString &text, const QFont &font, qreal width)
{
    // The lines are told in `text`'s own characters.
    const PhraseHeldText held(text);
    QTextLayout layout(held.held(), font);
    QStringList lines;
    wrap(layout, width, [&](const QTextLine &line) {
        const qsizetype start = held.sourcePosition(line.textStart());
        const qsizetype end = held.sourcePosition(line.textStart() + line.textLength());
        lines << text.mid(start, end - start).trimmed();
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

int letterCount(const QString &line)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        const QChar first = line.at(start);
        if (!first.isPunct() && !first.isSpace() && !first.isSymbol())
            ++count;
    }
    return count;
}

qreal bodyWidth(const QString &text, const QFont &font, qreal width)
{
    if (text.isEmpty() || width <= 1)
        return width;
    const QStringList lines = linesOf(text, font, width);
    if (lines.size() < 2 || letterCount(lines.last()) > 1)
        return width;
    // Narrower moves letters down to the last line until the text takes
    // another line; at the balanced width the lines are about equal. The
    // widest width between whose last line holds more, found by halving.
    const int count = int(lines.size());
    const auto keepsCompany = [&](int candidate) {
        const QStringList narrower = linesOf(text, font, candidate);
        return narrower.size() == count && letterCount(narrower.last()) > 1;
    };
    int low = int(std::ceil(balancedWidth(text, font, width)));
    if (!keepsCompany(low))
        return width;
    int high = int(std::floor(width));
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (keepsCompany(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

qreal layOut(QTextLayout &layout, qreal width, Qt::Alignment alignment, Wrap wrapping)
{
    const QString text = layout.text();
    const qreal wrapWidth = wrapping == Wrap::balanced ? balancedWidth(text, layout.font(), width)
                                                   : bodyWidth(text, layout.font(), width);
    layout.setText(withPhrasesHeld(text));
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
