/*
 * Draws a round button by hand and keeps its clickable area to the same circle. Colours are
 * resolved from the palette during each paint, so a palette change needs only a repaint, while a
 * language change renews the tooltip and the accessible name.
 */
#include "app/settings/settings_close_button.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/phosphor_image.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace glimora {

SettingsCloseButton::SettingsCloseButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFixedSize(frameSize, frameSize);
    // Tab reaches the button, but a mouse click does not give it focus, so clicking does not bring
    // up the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setShortcut(QKeySequence(Qt::Key_Escape));
    retranslate();
}

void SettingsCloseButton::retranslate()
{
    setToolTip(plainToolTip(localize("Close (Esc)")));
    setAccessibleName(localize("Close Settings"));
}

void SettingsCloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::subtleFill().resolved(appearance));
    painter.drawEllipse(QRectF(rect()));
    QRectF icon(0, 0, iconSize, iconSize);
    icon.moveCenter(QRectF(rect()).center());
    PhosphorImage::paint(painter, icon, PhosphorIcon::x, SystemColors::secondaryLabel().resolved(appearance));
    if (hasFocus()) {
        QColor ring = Palette::accent().resolved(appearance);
        ring.setAlphaF(0.6f);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        // A 1.5 wide pen reaches 0.75 to each side of its path. The inset of 0.75 puts the ring's
        // outer edge on the widget's bounds instead of being clipped there.
        painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

bool SettingsCloseButton::hitButton(const QPoint &position) const
{
    // The corners of the square frame do not count. Point (1, 1) lies about 18.4 from the centre
    // at (14, 14), beyond the radius of 14.
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    return circle.contains(position);
}

void SettingsCloseButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace glimora
