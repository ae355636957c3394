/*
 * Moves the cut of an elided line back to the start of a held run when it falls inside one. Qt
 * elides first, and the place of the cut is found by comparing its result with the full text.
 */
#include "ui/kit/held_elision.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace glimora::heldElision {

namespace {

bool holds(QChar character)
{
    return character == QChar::Nbsp || character == QChar(0x202F) || character == QChar(0x2060);
}

} // namespace

// With a no-break space in "46 KB", "Size 46 KB" shown as "Size 46 K…" agrees for 9 characters;
// the nearest line breaks are at 5 and 10, the run between them is held, and the result is 5.
qsizetype cutRunStart(const QString &text, const QString &shown)
{
    if (shown == text || !std::any_of(text.begin(), text.end(), holds))
        return -1;
    qsizetype kept = 0;
    while (kept < shown.size() && kept < text.size() && shown.at(kept) == text.at(kept))
        ++kept;
    if (kept == 0 || kept >= text.size())
        return -1;
    // The run around the cut lies between the places a line may break.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(kept);
    if (breaks.isAtBoundary())
        return -1;
    const qsizetype start = std::max<qsizetype>(breaks.toPreviousBoundary(), 0);
    breaks.setPosition(kept);
    qsizetype end = breaks.toNextBoundary();
    if (end < 0)
        end = text.size();
    const QStringView run = QStringView(text).mid(start, end - start);
    return std::any_of(run.begin(), run.end(), holds) ? start : -1;
}

QString elidedText(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width)
{
    const QString shown = metrics.elidedText(text, mode, width);
    if (mode != Qt::ElideRight)
        return shown;
    const qsizetype runStart = cutRunStart(text, shown);
    if (runStart < 0)
        return shown;
    qsizetype kept = 0;
    while (kept < shown.size() && kept < text.size() && shown.at(kept) == text.at(kept))
        ++kept;
    // The ellipsis Qt chose follows what is kept before the run.
    QString head = text.left(runStart);
    // Spaces before the run go too, so the example gives "Size…". A run that starts the text
    // leaves only the ellipsis.
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    return head + shown.mid(kept);
}

} // namespace glimora::heldElision
