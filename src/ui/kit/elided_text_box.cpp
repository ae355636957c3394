/*
 * Wraps text into a box of given size and elides the last line that fits. Painting first settles
 * the font, shrinking it if a minimum scale permits, then derives from that font how many lines
 * fit, and then cuts the text to them. The static helpers do the wrapping and measuring without a
 * widget, so sizes can be worked out before a box exists.
 */
#include "ui/kit/elided_text_box.h"

#include "foundation/phrase_breaks.h"
#include "ui/kit/fitting_font.h"
#include "ui/kit/text_fit_probe.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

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

void ElidedTextBox::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text_);
    // Only a repaint is needed, as the widget derives no size hint from its text.
    update();
}

void ElidedTextBox::setColour(const QColor &colour)
{
    colour_ = colour;
    update();
}

void ElidedTextBox::setMinimumScale(qreal scale)
{
    // Kept within 0.1 to 1: a scale of 0 becomes 0.1, and 1.5 becomes 1, which turns shrinking off
    // in shownFont().
    minimumScale_ = std::clamp<qreal>(scale, 0.1, 1);
    update();
}

namespace {

// `text` wrapped at words, else anywhere, to `width`; `eachLine` sees each line.
template <typename EachLine>
void wrapLines(const QString &text, const QFont &font, qreal width, EachLine eachLine)
{
    // Japanese lines end between phrases; the lines are told in `text`'s
    // own characters.
    const PhraseHeldText held(text);
    QTextLayout layout(held.held(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the callback runs, because it decides how much text the
        // line takes and so its length and height.
        line.setLineWidth(width);
        eachLine(line);
    }
    layout.endLayout();
}

} // namespace

int ElidedTextBox::linesNeeded(const QString &text, const QFont &font, qreal width)
{
    int count = 0;
    wrapLines(text, font, width, [&](const QTextLine &line) {
        // A word broken inside itself does not fit either (a break after a
        // hyphen is a word's own).
        if (line.textStart() > 0) {
            const QChar before = text.at(line.textStart() - 1);
            if (!before.isSpace() && before != QLatin1Char('-'))
                count += 1000;
        }
        ++count;
    });
    return count;
}

qreal ElidedTextBox::wrappedHeight(const QString &text, const QFont &font, qreal width)
{
    qreal height = 0;
    wrapLines(text, font, width, [&](const QTextLine &line) { height += line.height(); });
    // Rounded up to whole pixels, so two lines of 18.4 give 37. The widget's extra line spacing is
    // not part of this sum.
    return std::ceil(height);
}

int ElidedTextBox::fittingLines(const QFont &font, const QSizeF &size) const
{
    const qreal lineHeight = QFontMetricsF(font).height() + extraLineSpacing_;
    // Spacing lies only between lines, so the last line's share is added to the height before
    // dividing. With metrics of 18 and spacing 4, a height of 62 gives 66 / 22 = 3 lines, where 62
    // / 22 would give 2. At least one line is returned, even for a box too low for it.
    int fitting = std::max(1, int(std::floor((size.height() + extraLineSpacing_) / lineHeight)));
    if (maxLines_ > 0)
        fitting = std::min(fitting, maxLines_);
    return fitting;
}

QFont ElidedTextBox::shownFont(const QSizeF &size) const
{
    if (minimumScale_ >= 1 || size.width() <= 0)
        return font_;
    // Both counts are taken at the candidate font, since a smaller font changes how the text wraps
    // as well as how many lines the box holds.
    return fittingFont(font_, minimumScale_, [&](const QFont &font) {
        return linesNeeded(text_, font, size.width()) <= fittingLines(font, size);
    });
}

qreal ElidedTextBox::neededHeight(qreal width, qreal least) const
{
    const QSizeF box(width, least);
    const QFont font = shownFont(box);
    bool isCut = false;
    elidedLines(text_, font, width, fittingLines(font, box), &isCut);
    if (!isCut)
        return least;
    // With the largest int as limit, the eliding branch is never reached, so this counts the full
    // wrapped lines.
    const int lines = int(elidedLines(text_, font, width, std::numeric_limits<int>::max()).size());
    const qreal lineHeight = QFontMetricsF(font).height() + extraLineSpacing_;
    // The inverse of fittingLines(): 3 lines of 22 with spacing 4 need 3 * 22 - 4 = 62, as nothing
    // follows the last line.
    return std::max(least, std::ceil(lines * lineHeight - extraLineSpacing_));
}

QStringList ElidedTextBox::elidedLines(const QString &text, const QFont &font, qreal width, int maxLines, bool *isCut)
{
    QStringList lines;
    if (isCut)
        *isCut = false;
    if (maxLines <= 0 || width <= 0)
        return lines;
    // Japanese lines end between phrases; the lines are told in `text`'s
    // own characters.
    const PhraseHeldText held(text);
    QTextLayout layout(held.held(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Reached on the first pass when maxLines is 1, so the whole text then goes through the
        // eliding.
        if (lines.size() == maxLines - 1) {
            // The last line holds the rest, cut short when it does not fit.
            const QString rest = text.mid(held.sourcePosition(line.textStart())).simplified();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            // Compared with the simplified rest, not the source text, so collapsed whitespace
            // alone does not count as a cut.
            if (isCut)
                *isCut = lines.last() != rest;
            break;
        }
        // Layout positions refer to the held text, so both ends are mapped back before slicing the
        // original.
        const qsizetype start = held.sourcePosition(line.textStart());
        lines << text.mid(start, held.sourcePosition(line.textStart() + line.textLength()) - start).trimmed();
    }
    layout.endLayout();
    return lines;
}

QStringList ElidedTextBox::shownLines(const QSizeF &size) const
{
    const QFont font = shownFont(size);
    return elidedLines(text_, font, size.width(), fittingLines(font, size));
}

void ElidedTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont font = shownFont();
    painter.setFont(font);
    painter.setPen(colour_);
    const QFontMetricsF metrics(font);
    qreal y = 0;
    const QStringList lines = shownLines();
    if (TextFitProbe::isRecording()) {
        bool isCut = false;
        // Run again only to learn whether anything was cut. Uncut text is reported as it was
        // given, because joining the trimmed lines with spaces could differ from it.
        elidedLines(text_, font, width(), fittingLines(font, size()), &isCut);
        TextFitProbe::report(this, text_, isCut ? lines.join(QLatin1Char(' ')) : text_);
    }
    for (const QString &line : lines) {
        painter.drawText(QRectF(0, y, width(), metrics.height()), (alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, line);
        // Advances by the same step fittingLines() divides by; the two must stay equal or the
        // lines will no longer match the box.
        y += metrics.height() + extraLineSpacing_;
    }
}

} // namespace glimora
