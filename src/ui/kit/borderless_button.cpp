/*
 * Draws a button as its text and nothing else: the size comes from the font's metrics and the
 * colour is resolved at each paint, so an appearance change needs no stored state.
 */
#include "ui/kit/borderless_button.h"

#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/return_presses_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

// `color` is kept by reference, not copied, so it has to outlive the button.
BorderlessButton::BorderlessButton(const QString &text, const DynamicColor &color, QWidget *parent)
    : QAbstractButton(parent), color_(color)
{
    setText(text);
    setFont(kitFont(fontSize));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, focusCornerRadius);
    pressOnReturn(this);
}

QColor BorderlessButton::color() const
{
    return color_.resolved(Palette::appearanceOf(palette()));
}

QSize BorderlessButton::sizeHint() const
{
    // Rounded up so that no fraction of a glyph is cut: text 40.3 wide and 15.2 high gives 43 by
    // 20.
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + 2, int(std::ceil(metrics.height())) + 4);
}

void BorderlessButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Disabled is tested first, so it wins over pressed.
    painter.setOpacity(!isEnabled() ? disabledOpacity : isDown() ? pressedOpacity : 1.0);
    painter.setPen(color());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeading, text());
}

} // namespace glimora
