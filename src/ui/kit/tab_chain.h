#pragma once

#include <QList>

class QWidget;

namespace glimora {

// One Tab chain for a screen made of columns: the controls Tab can reach,
// column by column, each column in reading order (line by line, left to
// right), whatever order the views inside were built or rebuilt in. Only
// controls that are on screen count: shown, enabled, with room to draw.
namespace TabChain {

// The Tab stops inside `region`, in reading order.
QList<QWidget *> stops(QWidget *region);

// Moves the keyboard focus from the focused widget to the next (or
// previous) stop of `chain`, wrapping at its ends, and scrolls the stop
// into view. Returns false when the chain is empty.
bool moveFocus(const QList<QWidget *> &chain, bool next);

} // namespace TabChain

} // namespace glimora
