#pragma once

#include "model/phosphor_icon.h"
#include "ui/kit/any_insettable_shape.h"

#include <QSizeF>
#include <QWidget>

namespace glimora {

// The illustration of an overview's introduction: a plain layer tilted
// back, a front layer holding the sample mosaic tilted forward, and a badge
// with the overview's glyph. Folder-shaped layers for collections and
// projects, rounded rectangles for the Desktop. Decorative only.
class OverviewIntroArtwork : public QWidget {
    Q_OBJECT
public:
    enum class Style { collection, project, desktop };

    static constexpr qreal backRotation = -7;
    static constexpr QPointF backOffset{ -14, 6 };
    static constexpr qreal frontRotation = 4;
    static constexpr qreal frontPadding = 6;
    static constexpr qreal mosaicCorner = 8;
    static constexpr qreal badgeSize = 44;
    static constexpr qreal badgeCorner = 11;
    static constexpr qreal badgeGlyph = 24;
    static constexpr QPointF badgeOffset{ 88, 54 };

    OverviewIntroArtwork(Style style, QSizeF layerSize, qreal tabHeight, qreal corner, QWidget *parent = nullptr);

    Style style() const { return style_; }
    AnyInsettableShape layerShape() const;
    static PhosphorIcon badgeIcon(Style style);
    // Where the mosaic lies in the front layer (layer coordinates, before
    // the padding and the tilt).
    QRectF mosaicFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Style style_;
    QSizeF layerSize_;
    qreal tabHeight_;
    qreal corner_;
};

} // namespace glimora
