/*
 * Shows plain text that can wrap inside a word too wide for the label, by inserting zero-width
 * spaces into a copy of it. A given text is kept unbroken; showText() works out break points for
 * the current width and showLaidOut() hands the result to QLabel. A resize or a font change runs
 * the same path again from the unbroken text. Selections are carried across as source positions,
 * because shown positions shift with every set of break points.
 */
#include "ui/kit/breakable_label.h"

#include "ui/kit/plain_selection.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

constexpr QChar breakPoint(0x200B);

} // namespace

BreakableLabel::BreakableLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    PlainSelection::install(this, [](const QLabel &label) {
        return static_cast<const BreakableLabel &>(label).selectedPlainText();
    });
}

void BreakableLabel::setPlainText(const QString &text)
{
    setMappedText(MappedText(text));
}

void BreakableLabel::setMappedText(const MappedText &text)
{
    // Compared with what was given, not with what is shown, so inserted break points never make an
    // equal text look new.
    if (text == text_ && !this->text().isEmpty())
        return;
    text_ = text;
    showText();
    updateGeometry();
}

QString BreakableLabel::selectedPlainText() const
{
    // The label counts its selection in shown characters, break points included, so only `shown_`
    // can map it back, not `text_`.
    return hasSelectedText() ? shown_.sourceOf(selectionStart(), selectedText().size()) : QString();
}

// Walks the text as alternating runs of spaces and non-spaces, and only a non-space run wider than
// `width` gets points. They ascend and count in the unbroken text: in "ab wxyz" with just "wxyz"
// too wide they are 4, 5 and 6.
QList<qsizetype> BreakableLabel::breakPoints(const QString &text, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    QList<qsizetype> points;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool isSpace = text.at(start).isSpace();
        while (end < text.size() && text.at(end).isSpace() == isSpace)
            ++end;
        if (!isSpace && metrics.horizontalAdvance(text.mid(start, end - start)) > width) {
            // Between characters as the reader sees them, never inside one.
            const QString run = text.mid(start, end - start);
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
            // The run's own end gets no point: a space or the end of the text follows there. The
            // finder answers -1 when it has no more boundaries.
            for (qsizetype to = characters.toNextBoundary(); to > 0 && to < run.size(); to = characters.toNextBoundary())
                points.append(start + to);
        }
        start = end;
    }
    return points;
}

QString BreakableLabel::withBreaks(const QString &text, const QFont &font, qreal width)
{
    QString shown = text;
    const QList<qsizetype> points = breakPoints(text, font, width);
    // Inserted from the last to the first, since each insertion would shift the positions after
    // it.
    for (auto at = points.crbegin(); at != points.crend(); ++at)
        shown.insert(*at, breakPoint);
    return shown;
}

QString BreakableLabel::withoutBreaks(QString text)
{
    // A line end placed by whoever laid the lines out wraps only too.
    return text.remove(breakPoint).remove(QChar::LineSeparator);
}

QSize BreakableLabel::minimumSizeHint() const
{
    // Any width holds a character a line.
    const QMargins margins = contentsMargins();
    return {int(std::ceil(QFontMetricsF(font()).maxWidth())) + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

int BreakableLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // At least 1, for a width that the margins use up.
    const qreal lineWidth = std::max(1, width - margins.left() - margins.right());
    // Measures the unbroken text with wrapping allowed anywhere, because the layout may ask about
    // a width other than the current one, which the break points in `shown_` were not made for.
    QTextLayout layout(text_.shown(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        ++lines;
    }
    layout.endLayout();
    const int height = int(std::ceil(std::max(1, lines) * QFontMetricsF(font()).lineSpacing()));
    return height + margins.top() + margins.bottom();
}

void BreakableLabel::showText()
{
    const QMargins margins = contentsMargins();
    MappedText shown = text_;
    const QList<qsizetype> points = breakPoints(text_.shown(), font(), std::max(1, width() - margins.left() - margins.right()));
    for (auto at = points.crbegin(); at != points.crend(); ++at)
        shown.insert(*at, breakPoint);
    showLaidOut(shown);
}

void BreakableLabel::showLaidOut(const MappedText &shown)
{
    // Setting the text again would lose the selection for nothing; the mapping is still replaced,
    // as equal shown text can stand for another source.
    if (shown.shown() == text()) {
        shown_ = shown;
        return;
    }
    // A new text would drop the selection; the same text laid out anew
    // keeps the part of it selected, as a label that is only resized does,
    // even where a layout in between hid some of it behind an ellipsis.
    const bool keepsSelection = hasSelectedText() && shown.source() == shown_.source();
    // While the selection is still the one set here last, the remembered source range stays. With
    // 5 to 20 selected and a narrow layout hiding all after 12, reading it anew would shrink it to
    // 12 for good. Any other selection is the user's and is read afresh.
    if (keepsSelection && !(keptSelection_ && keptSelection_->shownStart == selectionStart()
                            && keptSelection_->shownLength == selectedText().size())) {
        // Has to be read through the old `shown_`, before the new mapping replaces it.
        const qsizetype start = selectionStart();
        keptSelection_ = KeptSelection{ shown_.sourcePosition(start), shown_.sourcePosition(start + selectedText().size()) };
    }
    shown_ = shown;
    setText(shown_.shown());
    if (!keepsSelection) {
        keptSelection_.reset();
        return;
    }
    const qsizetype from = shown_.shownPosition(keptSelection_->sourceFrom);
    // Never before `from`, so the length cannot turn negative.
    const qsizetype to = std::max(from, shown_.shownEnd(keptSelection_->sourceTo));
    setSelection(int(from), int(to - from));
    // Read back from the label, so the next comparison is with what it reports.
    keptSelection_->shownStart = selectionStart();
    keptSelection_->shownLength = selectedText().size();
}

void BreakableLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showText();
}

void BreakableLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showText();
}

} // namespace glimora
