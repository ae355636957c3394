/*
 * Turns enter and leave events into one hover flag and an eased amount between 0 and 1. Each step
 * of the easing schedules a repaint through the signal connected in the constructor.
 */
#include "ui/kit/hover_button.h"

#include <QEvent>

namespace glimora {

HoverButton::HoverButton(const MotionCurve &hoverCurve, QWidget *parent)
    : QAbstractButton(parent)
    , hoverCurve_(hoverCurve)
{
    setAttribute(Qt::WA_Hover);
    connect(&hover_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void HoverButton::setHovering(bool hovering)
{
    // A repeated call with the same state must not start the easing again.
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    hover_.animateTo(hovering ? 1 : 0, hoverCurve_);
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent *event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void HoverButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace glimora
