/*
 * Fits a path onto at most two lines by cutting out its middle, and remembers which line breaks it
 * added itself. A new path, a resize and a font change each end in relayout(), which takes the
 * lines from shownLines(), joins them into the label's text and fills breaks_. selectedPathText()
 * later uses breaks_ to leave those breaks out of a selection. path_ stays the full path, and
 * text() is derived from it.
 */
#include "app/settings/middle_elided_path_label.h"

#include "ui/kit/path_lines.h"
#include "ui/kit/plain_selection.h"

#include <QEvent>
#include <QFontMetricsF>
#include <algorithm>

namespace glimora {

MiddleElidedPathLabel::MiddleElidedPathLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The cast holds because the function is installed on this very label.
    PlainSelection::install(this, [](const QLabel &label) {
        return static_cast<const MiddleElidedPathLabel &>(label).selectedPathText();
    });
}

void MiddleElidedPathLabel::setPath(const QString &path)
{
    if (path == path_)
        return;
    path_ = path;
    setToolTip({});
    relayout();
    // Both sizeHint() and heightForWidth() depend on path_, so the layout has to ask for them
    // again.
    updateGeometry();
}

QStringList MiddleElidedPathLabel::shownLines(const QString &path, const QFont &font, int width)
{
    // Without a usable width there is nothing to wrap against, so the path comes back whole as one
    // line.
    if (path.isEmpty() || width <= 0)
        return path.isEmpty() ? QStringList() : QStringList{ path };
    QStringList lines = pathLines(path, font, width);
    if (lines.size() <= maximumLines)
        return lines;
    // Drops more and more characters around the middle until the rest,
    // with the ellipsis, wraps onto two lines.
    const QString ellipsis(QChar(0x2026));
    // Binary search for the fewest characters to remove. With 100 characters the first try removes
    // 50 and keeps 25 at each end. If that fits, the next try removes 25 and keeps 38 and 37.
    int low = 1;
    int high = int(path.size());
    // The answer if no candidate fits: the ellipsis alone.
    QStringList best = pathLines(ellipsis, font, width);
    while (low <= high) {
        const int removed = (low + high) / 2;
        const int kept = int(path.size()) - removed;
        const int head = (kept + 1) / 2;
        const QString candidate = path.left(head) + ellipsis + path.right(kept - head);
        const QStringList candidateLines = pathLines(candidate, font, width);
        if (candidateLines.size() <= maximumLines) {
            best = candidateLines;
            high = removed - 1;
        } else {
            low = removed + 1;
        }
    }
    return best;
}

int MiddleElidedPathLabel::heightForWidth(int width) const
{
    // An empty path has no lines but still gets the height of one, so its row does not collapse.
    const int lines = std::max<qsizetype>(1, shownLines(path_, font(), width - contentsMargins().left() - contentsMargins().right()).size());
    const QFontMetrics metrics(font());
    return lines * metrics.lineSpacing() + contentsMargins().top() + contentsMargins().bottom();
}

QSize MiddleElidedPathLabel::sizeHint() const
{
    // Measures the full path on one line, not the shortened text, so a label that is cut now still
    // asks for the room to show everything.
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(path_) + 1, metrics.lineSpacing());
}

QSize MiddleElidedPathLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.averageCharWidth() * 6, metrics.lineSpacing());
}

void MiddleElidedPathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    relayout();
}

void MiddleElidedPathLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
}

void MiddleElidedPathLabel::relayout()
{
    const QStringList lines = shownLines(path_, font(), contentsRect().width());
    const QString shown = lines.join(QLatin1Char('\n'));
    breaks_.clear();
    int position = 0;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // Positions count within the joined text. Lines of 10 and 8 characters put the break at
        // index 10, and the extra step moves past it to 11, where the second line starts.
        position += int(lines.at(i).size());
        breaks_.append(position);
        ++position;
    }
    if (shown != text())
        setText(shown);
    // What the lines leave out is still there to read in full.
    setToolTip(lines.join(QString()) == path_ ? QString() : QStringLiteral("<qt>") + path_.toHtmlEscaped() + QStringLiteral("</qt>"));
}

QString MiddleElidedPathLabel::selectedPathText() const
{
    if (!hasSelectedText())
        return {};
    // Compares positions, not characters: with a selection starting at 8 and a break at 10, the
    // character at i = 2 is dropped. An ellipsis inside the selection stays in the result.
    const int start = selectionStart();
    const QString selected = selectedText();
    QString result;
    for (int i = 0; i < selected.size(); ++i) {
        if (!breaks_.contains(start + i))
            result.append(selected.at(i));
    }
    return result;
}

} // namespace glimora
