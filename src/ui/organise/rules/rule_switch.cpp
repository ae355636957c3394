#include "ui/organise/rules/rule_switch.h"

#include "foundation/palette.h"

#include <QPainter>

namespace glimora {

RuleSwitch::RuleSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);

    const QRectF track(0.5, 0.5, trackWidth - 1, trackHeight - 1);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor());
    painter.drawRoundedRect(track, radius, radius);

    const qreal knobDiameter = track.height() - 2 * knobInset;
    const qreal knobX = isOn() ? track.right() - knobInset - knobDiameter : track.left() + knobInset;
    const QRectF knob(knobX, track.top() + knobInset, knobDiameter, knobDiameter);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(knob.translated(0, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);

    if (hasFocus()) {
        QColor ring = Palette::accent().resolved(Palette::appearanceOf(palette()));
        ring.setAlphaF(0.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 2));
        painter.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    }
}

} // namespace glimora
