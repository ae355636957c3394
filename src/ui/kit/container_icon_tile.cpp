/*
 * Draws a container's glyph on a tinted, bordered square. The widget keeps the appearance and a
 * fixed size, and its paint event centres the square and passes it to the static paint function.
 * That function takes its accent from the appearance's colour and the given palette, so other
 * views can draw the same tile.
 */
#include "ui/kit/container_icon_tile.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/phosphor_image.h"

#include <QPainter>
#include <cmath>

namespace glimora {

ContainerIconTile::ContainerIconTile(ContainerAppearance appearance, qreal size, QWidget *parent)
    : QWidget(parent)
    , appearance_(appearance)
    , size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hideFromAccessibility(this);
}

void ContainerIconTile::setAppearance(ContainerAppearance appearance)
{
    if (appearance == appearance_)
        return;
    appearance_ = appearance;
    update();
}

QSize ContainerIconTile::sizeHint() const
{
    // Rounded up so that a fractional size still fits: 18.5 asks for 19.
    const int side = int(std::ceil(size_));
    return { side, side };
}

void ContainerIconTile::paint(QPainter &painter, const QRectF &square, ContainerAppearance appearance,
                              const QPalette &palette)
{
    const qreal side = square.width();
    const QColor accent = accentColor(appearance.color).resolved(Palette::appearanceOf(palette));
    // Saved and restored because the painter may belong to another view, which gets its own
    // settings back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintContinuousRoundedRect(painter, square, cornerRatio * side, withOpacity(accent, fillOpacity),
                               withOpacity(accent, borderOpacity), 1);
    // Sizes follow the side: a tile of 40 has a corner radius of 10.4 and a glyph of 22.
    const qreal glyph = glyphRatio * side;
    const QRectF frame(square.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph));
    PhosphorImage::paint(painter, frame, phosphorIcon(appearance.icon), accent);
    painter.restore();
}

void ContainerIconTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF square((width() - size_) / 2, (height() - size_) / 2, size_, size_);
    paint(painter, square, appearance_, palette());
}

} // namespace glimora
