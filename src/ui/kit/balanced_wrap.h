#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QTextLayout;

namespace glimora {

// Word wrapping for titles, breaking Japanese only between phrases
// (withPhrasesHeld()). Greedy wrapping fills each line and leaves what
// remains on the last one: a lone word, or in a language written without
// spaces a lone character ("Glimora の置き場所を選 / ぶ"). Balanced wrapping
// keeps the same number of lines but narrows the width to the least that
// still holds them, so the lines come out about equally long.
namespace balancedWrap {

// The lines `text` takes in `font` wrapped greedily at word boundaries (as
// a word-wrapping label does) within `width`.
QStringList greedyLines(const QString &text, const QFont &font, qreal width);

// The narrowest width, at most `width`, at which `text` wraps to as many
// lines as at `width`: `width` itself when the text takes one line.
qreal balancedWidth(const QString &text, const QFont &font, qreal width);

// The lines `text` takes balanced within `width`.
QStringList balancedLines(const QString &text, const QFont &font, qreal width);

// The characters of `line` that are not punctuation, symbols or spaces:
// "す。" holds one.
int letterCount(const QString &line);

// The width to wrap body text at. Body lines run as full as they go, but
// greedy wrapping may leave one letter and its full stop alone on the last
// line ("す。"), most often in a language written without spaces: then the
// widest narrower width at which the last line holds more and the text
// takes as many lines. `width` itself otherwise.
qreal bodyWidth(const QString &text, const QFont &font, qreal width);

// How a label wraps: every wrap balanced (a title), or lines as full as
// they go, kept from leaving a lone letter on the last one (body text).
enum class Wrap { balanced, body };

// Lays `layout` (its text and font set) out within `width` as `wrapping` says,
// each line placed for the horizontal part of `alignment`; returns the
// height of the lines. The layout's text gains the joiners that hold
// Japanese phrases, which draw as nothing.
qreal layOut(QTextLayout &layout, qreal width, Qt::Alignment alignment, Wrap wrapping = Wrap::balanced);

} // namespace balancedWrap

} // namespace glimora
