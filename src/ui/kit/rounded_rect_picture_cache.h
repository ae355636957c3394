#pragma once

#include "ui/kit/continuous_corners.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

class QPainter;

namespace glimora {

// Pictures of filled and bordered continuous rounded rectangles, in device
// pixels, kept by shape, colours and where the shape falls within a device
// pixel. Rasterising the corners' curves (and stroking the border above
// all) costs far more than copying the finished pixels: a pane repainted
// whole, as the inspector is when it shows another capture, draws the same
// frames, fields and chips again and again.
//
// paint() draws the rectangle as paintContinuousRoundedRect would, from
// the kept picture, and returns true; it returns false, drawing nothing,
// where a picture cannot stand for the drawing (a rotated or sheared
// transform, a composition mode other than source-over, a shape too large
// to keep), and the caller draws it itself.
class RoundedRectPictureCache {
public:
    // A few dozen frames and fields of a window at scale 2: 24 MiB (counted
    // in MemoryBudget).
    static constexpr qint64 totalCostLimit = 24ll * 1024 * 1024;

    // A passing look is drawn through a picture made for this paint alone
    // (the same pixels), which is not kept.
    static bool paint(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill, const QColor &border,
                      qreal borderWidth, ShapeLook look);
    // Drops the pictures of a shape of `size` at every scale and position,
    // for a view that goes for good and drew one no other view shares (a
    // modal's panel).
    static void forget(const QSizeF &size, qreal radius, const QColor &fill, const QColor &border = Qt::transparent,
                       qreal borderWidth = 0);
};

} // namespace glimora
