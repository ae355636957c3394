#include "ui/kit/path_lines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace glimora {

namespace {

// Spaces at the end of a line take no room on it.
QString withoutTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The path from `from` up to and with the next "/" and the spaces after it:
// one name and its separator, or the last name.
qsizetype separatedPartEnd(const QString &path, qsizetype from)
{
    qsizetype end = path.indexOf(QLatin1Char('/'), from);
    if (end < 0)
        return path.size();
    ++end;
    while (end < path.size() && path.at(end).isSpace())
        ++end;
    return end;
}

// How much of `name` the first line of `width` holds: up to its last word
// that fits, else as many characters as fit, at least one.
qsizetype firstLineLength(const QString &name, const QFont &font, qreal width)
{
    QTextLayout layout(name, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qsizetype length = 0;
    if (line.isValid()) {
        line.setLineWidth(width);
        length = line.textLength();
    }
    layout.endLayout();
    if (length > 0)
        return std::min(length, name.size());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    return std::max<qsizetype>(characters.toNextBoundary(), 1);
}

} // namespace

QStringList pathLines(const QString &path, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(withoutTrailingSpaces(text)) <= width; };
    QStringList lines;
    QString line;
    qsizetype at = 0;
    while (at < path.size()) {
        const qsizetype end = separatedPartEnd(path, at);
        const QString part = path.mid(at, end - at);
        if (fits(line + part)) {
            line += part;
            at = end;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(std::exchange(line, QString()));
            continue;
        }
        // Alone on its line and still too wide: a name that fits without
        // its separator leaves that to the next line; a wider one breaks.
        const qsizetype separator = part.indexOf(QLatin1Char('/'));
        const QString name = separator < 0 ? part : part.left(separator);
        if (separator > 0 && fits(name)) {
            lines.append(name);
            at += separator;
            continue;
        }
        const qsizetype length = name.isEmpty() ? 1 : firstLineLength(name, font, width);
        lines.append(part.left(length));
        at += length;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace glimora
