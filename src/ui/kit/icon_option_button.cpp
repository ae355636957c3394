/*
 * Paints a fixed-size option from three inputs: the checked state, the hover flag and the
 * container colour. The colour methods work from the widget's current palette at each call, so no
 * resolved colour is stored that could go stale. The setters change an input and ask for a
 * repaint, and paintEvent() then reads the colours back through those same methods.
 */
#include "ui/kit/icon_option_button.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/phosphor_image.h"

#include <QPainter>

namespace glimora {

IconOptionButton::IconOptionButton(ContainerIcon icon, ContainerColor color, bool isSelected, QWidget *parent)
    : QAbstractButton(parent)
    , icon_(icon)
    , color_(color)
{
    setCheckable(true);
    setChecked(isSelected);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, cornerRadius);
    setFixedSize(sizeHint());
    setToolTip(title(icon).toHtmlEscaped());
    setAccessibleName(title(icon));
}

void IconOptionButton::setColor(ContainerColor color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void IconOptionButton::setSelected(bool selected)
{
    // nextCheckState() does nothing, so a click leaves the checked state as it was and the
    // picker's call here is what moves it.
    setChecked(selected);
    update();
}

void IconOptionButton::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    update();
}

QColor IconOptionButton::accent() const
{
    return accentColor(color_).resolved(Palette::appearanceOf(palette()));
}

QColor IconOptionButton::glyphColor() const
{
    if (isSelected())
        return accent();
    return withOpacity(SystemColors::primaryLabel().resolved(Palette::appearanceOf(palette())), restingGlyphOpacity);
}

QColor IconOptionButton::fillColor() const
{
    if (isSelected())
        return withOpacity(accent(), selectedFillOpacity);
    const QColor subtle = Palette::subtleFill().resolved(Palette::appearanceOf(palette()));
    // Hover counts only for an unselected button: a selected one has returned above before the
    // flag is read.
    return isHovering_ ? withOpacity(subtle, hoverFillFactor) : subtle;
}

QColor IconOptionButton::borderColor() const
{
    if (isSelected())
        return accent();
    return Palette::border().resolved(Palette::appearanceOf(palette()));
}

qreal IconOptionButton::borderWidth() const
{
    return isSelected() ? selectedBorderWidth : 1;
}

QSize IconOptionButton::sizeHint() const
{
    return { int(side), int(side) };
}

void IconOptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, side, side);
    paintContinuousRoundedRect(painter, square, cornerRadius, fillColor(), borderColor(), borderWidth());
    // Centred by its corner: the square's centre (19, 19) less half the glyph size puts it at
    // (9.5, 9.5), with 9.5 left on every side.
    const QRectF glyph(square.center() - QPointF(glyphSize / 2, glyphSize / 2), QSizeF(glyphSize, glyphSize));
    PhosphorImage::paint(painter, glyph, phosphorIcon(icon_), glyphColor());
}

bool IconOptionButton::hitButton(const QPoint &position) const
{
    // The position names a whole pixel, so its centre is tested: (0, 0) becomes (0.5, 0.5), which
    // lies outside the rounded corner and does not press the button.
    return continuousRoundedRect(QRectF(0, 0, side, side), cornerRadius).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void IconOptionButton::enterEvent(QEnterEvent *event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void IconOptionButton::leaveEvent(QEvent *event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

} // namespace glimora
