/*
 * Draws a button that is nothing but one line of text and fixes its size to that text. Measuring
 * and painting both go through labelFont(), so the room asked for matches the text drawn.
 */
#include "app/text_link_button.h"

#include "foundation/palette.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/return_presses_button.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace glimora {

TextLinkButton::TextLinkButton(const QString &text, qreal pointSize, QFont::Weight weight, QWidget *parent)
    : QAbstractButton(parent)
    , pointSize_(pointSize)
    , weight_(weight)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, focusCornerRadius);
    pressOnReturn(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont TextLinkButton::labelFont() const
{
    return kitFont(pointSize_, weight_);
}

QColor TextLinkButton::textColor() const
{
    return Palette::accent().resolved(Palette::appearanceOf(palette()));
}

QSize TextLinkButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    // Rounded up to whole pixels: a text 40.2 wide gets 41, so its end is not cut off.
    return {int(std::ceil(metrics.horizontalAdvance(text()))), int(std::ceil(metrics.height()))};
}

void TextLinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pressed is tested before disabled, so the two opacities never multiply.
    painter.setOpacity(isDown() ? pressedOpacity : (isEnabled() ? 1.0 : 0.45));
    painter.setFont(labelFont());
    painter.setPen(textColor());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void TextLinkButton::changeEvent(QEvent *event)
{
    // Colour and opacity are worked out only while painting, so either change needs a repaint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace glimora
