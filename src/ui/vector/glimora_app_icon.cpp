/*
 * Paints the application icon centred in its widget, or through the static paint() into any frame
 * of another view's painter. The widget itself is hidden from assistive technology as decoration.
 */
#include "ui/vector/glimora_app_icon.h"

#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/vector_image.h"

#include <QPainter>
#include <cmath>

namespace glimora {

GlimoraAppIcon::GlimoraAppIcon(qreal size, QWidget *parent) : QWidget(parent), size_(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hideFromAccessibility(this);
}

QSize GlimoraAppIcon::sizeHint() const
{
    // Rounded up so that a fractional size is not cut off: 20.5 asks for 21.
    const int side = int(std::ceil(size_));
    return {side, side};
}

void GlimoraAppIcon::paint(QPainter &painter, const QRectF &frame, const QColor &foreground)
{
    VectorImage::paint(painter, frame, QString::fromLatin1(resourceName), false, foreground);
}

void GlimoraAppIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame keeps the exact size, so the spare part of a pixel is split between both sides.
    const QRectF frame(QPointF((width() - size_) / 2, (height() - size_) / 2), QSizeF(size_, size_));
    paint(painter, frame, palette().color(QPalette::WindowText));
}

} // namespace glimora
