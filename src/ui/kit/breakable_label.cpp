#include "ui/kit/breakable_label.h"

#include "foundation/localization.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>

namespace glimora {

namespace {

constexpr QChar breakPoint(0x200B);

} // namespace

BreakableLabel::BreakableLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void BreakableLabel::setPlainText(const QString &text)
{
    if (text == text_ && !this->text().isEmpty())
        return;
    text_ = text;
    showText();
    updateGeometry();
}

QString BreakableLabel::withBreaks(const QString &text, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    QString shown;
    shown.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool isSpace = text.at(start).isSpace();
        while (end < text.size() && text.at(end).isSpace() == isSpace)
            ++end;
        const QString run = text.mid(start, end - start);
        if (isSpace || metrics.horizontalAdvance(run) <= width) {
            shown += run;
        } else {
            // Between characters as the reader sees them, never inside one.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
                if (from > 0)
                    shown += breakPoint;
                shown += run.mid(from, to - from);
                from = to;
            }
        }
        start = end;
    }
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
    const qreal lineWidth = std::max(1, width - margins.left() - margins.right());
    QTextLayout layout(text_, font());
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
    const QString shown = withBreaks(text_, font(), std::max(1, width() - margins.left() - margins.right()));
    if (shown != text())
        setText(shown);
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

void BreakableLabel::copySelection() const
{
    if (hasSelectedText())
        QApplication::clipboard()->setText(withoutBreaks(selectedText()));
}

void BreakableLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && hasSelectedText()) {
        copySelection();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void BreakableLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        QLabel::contextMenuEvent(event);
        return;
    }
    QMenu menu;
    QAction *copy = menu.addAction(localize(QStringLiteral("Copy")));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, &BreakableLabel::copySelection);
    menu.exec(event->globalPos());
}

} // namespace glimora
