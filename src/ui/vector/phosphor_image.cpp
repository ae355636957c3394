/*
 * Paints one icon in a single colour, centred in a fixed-size widget that assistive technology
 * skips. paintEvent() settles the frame and the colour, then hands over to the static paint(),
 * which other views can call with their own painter.
 */
#include "ui/vector/phosphor_image.h"

#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/vector_image.h"

#include <QPainter>
#include <cmath>

namespace glimora {

PhosphorImage::PhosphorImage(PhosphorIcon icon, qreal size, std::optional<DynamicColor> color, QWidget *parent)
    : QWidget(parent), icon_(icon), size_(size), color_(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hideFromAccessibility(this);
}

QSize PhosphorImage::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

void PhosphorImage::paint(QPainter &painter, const QRectF &frame, PhosphorIcon icon, const QColor &color)
{
    VectorImage::paint(painter, frame, resourceName(icon), true, color);
}

void PhosphorImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF frame(QPointF((width() - size_) / 2, (height() - size_) / 2), QSizeF(size_, size_));
    // Resolved at each paint rather than stored, so the icon follows a changed palette without
    // being told.
    const QColor color = color_ ? color_->resolved(Palette::appearanceOf(palette()))
                                : palette().color(QPalette::WindowText);
    paint(painter, frame, icon_, color);
}

} // namespace glimora
