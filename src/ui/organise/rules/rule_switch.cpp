/*
 * Draws a pill-shaped switch directly with QPainter, taking both the track colour and the knob's
 * side from the button's checked state. Since clicks leave that state alone, the picture moves
 * only when setOn changes it.
 */
#include "ui/organise/rules/rule_switch.h"

#include "foundation/palette.h"
#include "ui/kit/focus_ring.h"

#include <QPainter>

namespace glimora {

RuleSwitch::RuleSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Outside the track: an accent stroke on the accent track of a switch
    // that is on would not show.
    FocusRing::attach(this, trackHeight / 2);
}

QColor RuleSwitch::trackColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    if (isOn())
        return Palette::accent().resolved(appearance);
    return appearance == EffectiveAppearance::dark ? QColor(255, 255, 255, 46) : QColor(0, 0, 0, 40);
}

QSize RuleSwitch::sizeHint() const
{
    return QSize(int(trackWidth), int(trackHeight));
}

void RuleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before any shape is drawn, so track, shadow and knob all fade together.
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);

    // The half-unit inset keeps the antialiased edge inside the widget: 26 by 15 gives a track of
    // 25 by 14 with radius 7.
    const QRectF track(0.5, 0.5, trackWidth - 1, trackHeight - 1);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor());
    painter.drawRoundedRect(track, radius, radius);

    const qreal knobDiameter = track.height() - 2 * knobInset;
    // With a knob of 14 - 2 * 1.5 = 11, its left edge is at 25.5 - 1.5 - 11 = 13 when on and at
    // 0.5 + 1.5 = 2 when off.
    const qreal knobX = isOn() ? track.right() - knobInset - knobDiameter : track.left() + knobInset;
    const QRectF knob(knobX, track.top() + knobInset, knobDiameter, knobDiameter);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(knob.translated(0, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}

} // namespace glimora
