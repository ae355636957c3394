#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace glimora {

// The outlines the welcome story's artwork fills and strokes. Each is a
// path for a given rectangle, drawn at the values it is given.
namespace StoryShapes {

// The back panel of an open folder: a tab `tabWidth` wide at the top left
// whose right side slopes down over 28 points to the body at `tabHeight`;
// both sides narrow by `taper` from top to bottom. Nothing for a rectangle
// without height (the slope of the sides would divide by it).
QPainterPath folderBack(const QRectF &rect, qreal tabHeight, qreal tabWidth, qreal taper);

// The front panel: a trapezoid as wide as the rectangle at the top and
// `taper` narrower on each side at the bottom, every corner `corner` round.
QPainterPath folderFront(const QRectF &rect, qreal taper, qreal corner);

// A curved arrow from `start` to `end` bent towards `control` (offsets from
// the rectangle's centre), with two 10 point wings at its tip. Open, meant
// to be stroked.
QPainterPath flowArrow(const QRectF &rect, QPointF start, QPointF control, QPointF end);

} // namespace StoryShapes

} // namespace glimora
