/*
 * Paints a rounded fill and border beneath a frameless QLineEdit, which then draws its text and
 * cursor on top. isFocused_ chooses the border colour and is announced by focusedChanged(); focus
 * events set it, except for losses that are only temporary. The text colours live in the widget's
 * own palette and are applied again when that palette changes.
 */
#include "ui/kit/glimora_text_field.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QFocusEvent>
#include <QPainter>

namespace glimora {

GlimoraTextField::GlimoraTextField(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setFont(kitFont(fontSize));
    setTextMargins(int(horizontalMargin), 0, int(horizontalMargin), 0);
    setFixedHeight(int(fieldHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The border already shows the focus, so the ring macOS would draw is turned off.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    applyTextColours();
}

QColor GlimoraTextField::fillColor() const
{
    return Palette::subtleFill().resolved(Palette::appearanceOf(palette()));
}

QColor GlimoraTextField::borderColor() const
{
    return borderColor(Palette::appearanceOf(palette()), isFocused_);
}

QColor GlimoraTextField::borderColor(EffectiveAppearance appearance, bool focused)
{
    if (focused)
        return withOpacity(Palette::accent().resolved(appearance), focusedBorderOpacity);
    return Palette::border().resolved(appearance);
}

void GlimoraTextField::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before QLineEdit starts its own, as a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius, fillColor(), borderColor(), 1);
    }
    QLineEdit::paintEvent(event);
}

void GlimoraTextField::focusInEvent(QFocusEvent *event)
{
    setFocusedFlag(true);
    QLineEdit::focusInEvent(event);
}

void GlimoraTextField::focusOutEvent(QFocusEvent *event)
{
    // When the window loses activation or a popup such as the context menu opens, the flag stays
    // set and no signal goes out; the later focusInEvent() then finds nothing to change.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setFocusedFlag(false);
    QLineEdit::focusOutEvent(event);
}

void GlimoraTextField::setFocusedFlag(bool focused)
{
    if (focused == isFocused_)
        return;
    // Stored before the signal, so a slot that asks isFocused() gets the new value.
    isFocused_ = focused;
    update();
    Q_EMIT focusedChanged(focused);
}

void GlimoraTextField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyTextColours();
    QLineEdit::changeEvent(event);
}

void GlimoraTextField::applyTextColours()
{
    // The fill is painted by the field; the line edit's own base stays clear.
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    QPalette colours = palette();
    // setPalette() below raises another PaletteChange, which leads back here through
    // changeEvent(). The second pass finds these colours in place and returns, which ends the
    // recursion.
    if (colours.color(QPalette::Base) == Qt::transparent
        && colours.color(QPalette::Text) == SystemColors::primaryLabel().resolved(appearance))
        return;
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, SystemColors::primaryLabel().resolved(appearance));
    colours.setColor(QPalette::PlaceholderText, SystemColors::tertiaryLabel().resolved(appearance));
    setPalette(colours);
}

} // namespace glimora
