/*
 * Shows a bare text button whose size and colour follow its font and palette. Clicks and the
 * pressed state come from QAbstractButton, which leaves the drawing to paintEvent().
 */
#include "ui/onboarding/story_skip_button.h"

#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

StorySkipButton::StorySkipButton(QWidget *parent) : QAbstractButton(parent)
{
    setFont(kitFont(fontSize));
    setCursor(Qt::PointingHandCursor);
    // Neither Tab nor a click gives it the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

QColor StorySkipButton::textColor() const
{
    return SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
}

QSize StorySkipButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Rounded up with 2 spare points across: an advance of 26.3 gives 29, so the centred text is
    // not cut.
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 2, int(std::ceil(metrics.height()))};
}

void StorySkipButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.6 : 1.0);
    painter.setPen(textColor());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace glimora
