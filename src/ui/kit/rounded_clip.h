#pragma once

#include "ui/kit/layer_image.h"

#include <QMarginsF>
#include <QPainterPath>
#include <QString>

namespace glimora {

class LayerImageCache;

// Drawing clipped to an antialiased shape without a path clip. The raster
// engine hands a path clip, like any fill of many spans, to its thread pool,
// which costs a grid of cards far more than the drawing itself. Here the
// inside, which the shape covers whole, is drawn in place under a clip to
// whole device pixels; the band along the edges is drawn on a reused
// scratch image, weighted by the shape's coverage (a mask shared by every
// frame of the shape's look, size and sub-pixel phase) and blitted: what a
// clip to the shape gives, without threads.
namespace RoundedClip {

// Draws what `paint` draws within `frame` (painter coordinates) clipped to
// `shape`, which lies within `frame` and may leave uncovered only the pixels
// within `band` (painter units per side) of its edges. `shapeLook` names the
// shape for its mask, kept in `masks`. Returns false, drawing nothing, when the
// painter does more than translate and scale evenly.
// The device pixels that paint() draws in place for `frame` and `band`,
// everything more than the band in from the frame's edges; empty when the
// painter does more than translate and scale evenly.
QRect insidePixels(const QPainter &painter, const QRectF &frame, const QMarginsF &band);

bool paint(QPainter &painter, const QRectF &frame, const QString &shapeLook, const QPainterPath &shape,
           const QMarginsF &band, const LayerImage::PaintFunction &paint, LayerImageCache &masks);

} // namespace RoundedClip

} // namespace glimora
