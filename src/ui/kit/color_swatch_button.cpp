/*
 * Paints a colour disc, adds a check mark and ring when it is selected, and takes clicks only
 * within the circle. The inherited checked state is the sole record of the selection; the empty
 * nextCheckState() keeps a click from toggling it, so it changes through setSelected().
 */
#include "ui/kit/color_swatch_button.h"

#include "ui/kit/focus_ring.h"
#include "ui/vector/system_symbol.h"

#include <QPainter>
#include <QPainterPath>

namespace glimora {

ColorSwatchButton::ColorSwatchButton(ContainerColor color, bool isSelected, QWidget *parent)
    : QAbstractButton(parent)
    , color_(color)
{
    // Comes before setChecked(), which does nothing on a button that is not checkable.
    setCheckable(true);
    setChecked(isSelected);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, 0, FocusRing::Shape::ellipse);
    setFixedSize(sizeHint());
    setToolTip(title(color).toHtmlEscaped());
    setAccessibleName(title(color));
}

void ColorSwatchButton::setSelected(bool selected)
{
    setChecked(selected);
    update();
}

QColor ColorSwatchButton::discColor() const
{
    return accentColor(color_).resolved(Palette::appearanceOf(palette()));
}

QColor ColorSwatchButton::ringColor() const
{
    return isSelected() ? discColor() : QColor(Qt::transparent);
}

QSize ColorSwatchButton::sizeHint() const
{
    return { int(side), int(side) };
}

void ColorSwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(discColor());
    painter.drawEllipse(QRectF(margin, margin, discDiameter, discDiameter));
    if (!isSelected())
        return;
    // The centre is at 14, so the 10-point mark runs from 9 to 19.
    const QPointF centre(side / 2, side / 2);
    SystemSymbol::paint(painter, QRectF(centre - QPointF(checkSize / 2, checkSize / 2), QSizeF(checkSize, checkSize)),
                        QStringLiteral("checkmark"), Qt::white);
    // The ring lies inside the frame's edge.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ringColor(), ringWidth));
    // A pen straddles its outline: the ellipse from 1 to 27 paints from 0 to 2 at the edge, and
    // the disc starts at 3.
    const qreal inset = ringWidth / 2;
    painter.drawEllipse(QRectF(inset, inset, side - ringWidth, side - ringWidth));
}

bool ColorSwatchButton::hitButton(const QPoint &position) const
{
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    // Tests the pixel's centre: the corner pixel, at (0.5, 0.5), is outside the circle.
    return circle.contains(QPointF(position) + QPointF(0.5, 0.5));
}

} // namespace glimora
