/*
 * Maps a tone to a colour for the appearance of the label's own palette, then writes it into that
 * palette as WindowText. Palette changes lead back through changeEvent() to the same step, so the
 * stored colour keeps up with the appearance.
 */
#include "ui/kit/tone_label.h"

#include "foundation/palette.h"
#include "ui/kit/system_colors.h"

#include <QEvent>

namespace glimora {

ToneLabel::ToneLabel(const QFont &font, Tone tone, QWidget *parent) : QLabel(parent), tone_(tone)
{
    // Text that contains markup is shown literally.
    setTextFormat(Qt::PlainText);
    setFont(font);
    applyColour();
}

QColor ToneLabel::textColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    switch (tone_) {
    case Tone::primary:
        return SystemColors::primaryLabel().resolved(appearance);
    case Tone::secondary:
        return SystemColors::secondaryLabel().resolved(appearance);
    case Tone::tertiary:
        return SystemColors::tertiaryLabel().resolved(appearance);
    }
    return SystemColors::primaryLabel().resolved(appearance);
}

void ToneLabel::applyColour()
{
    const QColor colour = textColor();
    QPalette own = palette();
    // setPalette() below sends a PaletteChange that re-enters this method through changeEvent();
    // an unchanged colour ends the round here.
    if (own.color(QPalette::WindowText) == colour)
        return;
    own.setColor(QPalette::WindowText, colour);
    setPalette(own);
}

void ToneLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColour();
}

} // namespace glimora
