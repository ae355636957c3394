/*
 * Draws a glyph over a faint rounded square, both in one accent colour. The widget resolves its
 * accent at each paint and hands over to the static paint function, which other views can call
 * with a colour already resolved.
 */
#include "ui/kit/container_icon_chip.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/phosphor_image.h"

#include <QPainter>
#include <cmath>

namespace glimora {

ContainerIconChip::ContainerIconChip(PhosphorIcon icon, const DynamicColor &accent, qreal size, QWidget *parent)
    : QWidget(parent)
    , icon_(icon)
    , accent_(accent)
    , size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hideFromAccessibility(this);
}

QSize ContainerIconChip::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return QSize(side, side);
}

void ContainerIconChip::paint(QPainter &painter, const QRectF &frame, PhosphorIcon icon, const QColor &accent)
{
    // All measures scale with the width: a side of 20 gives a corner radius of 4.8 and a glyph of
    // 11.
    const qreal side = frame.width();
    paintContinuousRoundedRect(painter, frame, cornerFactor * side, withOpacity(accent, fillOpacity));
    const qreal glyph = glyphFactor * side;
    PhosphorImage::paint(painter, QRectF(frame.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)), icon,
                         accent);
}

void ContainerIconChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The static function sets no render hint itself, so its caller has to.
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(0, 0, size_, size_), icon_, accent_.resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
