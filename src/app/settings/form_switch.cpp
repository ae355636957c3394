/*
 * Draws an on/off switch by hand over QAbstractButton, which keeps the checked state and handles
 * clicks and keys. Colours are resolved from the palette on each paint, so no appearance is
 * cached.
 */
#include "app/settings/form_switch.h"

#include "foundation/palette.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/system_colors.h"

#include <QPainter>

namespace glimora {

FormSwitch::FormSwitch(const QString &accessibleName, QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Outside the track: an accent stroke on the accent track of a switch
    // that is on would not show.
    FocusRing::attach(this, trackHeight / 2.0);
}

QSize FormSwitch::sizeHint() const
{
    return {trackWidth, trackHeight};
}

void FormSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    // Set before any drawing, so track, shadow and knob all fade together.
    if (!isEnabled())
        painter.setOpacity(0.45);

    // Inset by half a unit on each side: 31 by 17, from 0.5 to 31.5 across. The radius of 8.5
    // makes both ends half circles.
    const QRectF track(0.5, 0.5, trackWidth - 1, trackHeight - 1);
    const qreal radius = track.height() / 2;
    const QColor offTrack = appearance == EffectiveAppearance::dark ? QColor(255, 255, 255, 46) : QColor(0, 0, 0, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? Palette::accent().resolved(appearance) : offTrack);
    painter.drawRoundedRect(track, radius, radius);

    // The knob is 17 - 3 = 14 wide, with a gap of 1.5 all round. Its left edge is at 2 when off
    // and at 31.5 - 1.5 - 14 = 16 when on.
    const qreal knobDiameter = track.height() - 3;
    const qreal knobX = isChecked() ? track.right() - 1.5 - knobDiameter : track.left() + 1.5;
    const QRectF knob(knobX, track.top() + 1.5, knobDiameter, knobDiameter);
    // The shadow goes first, half a unit lower, so the knob covers all but a thin lower edge.
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(knob.translated(0, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);
}

} // namespace glimora
