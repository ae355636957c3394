#pragma once

#include <QString>
#include <Qt>

class QFontMetricsF;

namespace glimora {

// A size is one word to its reader ("460 バイト", "3.4 MB"): the formatter
// holds it together with no-break spaces and word joiners, but eliding cuts
// a line at any character ("460 バ…"). These keep such a run whole.
namespace heldElision {

// Where `shown`, `text` cut at its end with an ellipsis, cuts into a run of
// `text` held together by no-break spaces or word joiners; -1 when it does
// not. The run starts at the returned position.
qsizetype cutRunStart(const QString &text, const QString &shown);

// `text` elided as QFontMetricsF::elidedText() elides it, except that a
// line cut at its end never ends inside a held run: the run goes whole.
QString elidedText(const QFontMetricsF &metrics, const QString &text, Qt::TextElideMode mode, qreal width);

} // namespace heldElision

} // namespace glimora
