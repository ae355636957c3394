/*
 * A caption that keeps its text as a function and its colour as a role, and works both out again
 * when language or palette changes.
 */
#include "ui/kit/form_field_label.h"

#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>

namespace glimora {

FormFieldLabel::FormFieldLabel(std::function<QString()> text, QWidget *parent)
    : QLabel(parent), text_(std::move(text))
{
    setTextFormat(Qt::PlainText);
    // Called at once, so the function must not be empty.
    setText(text_());
    setFont(kitFont(fontSize, QFont::DemiBold));
    applyColour();
}

void FormFieldLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColour();
    if (event->type() == QEvent::LanguageChange)
        setText(text_());
    QLabel::changeEvent(event);
}

void FormFieldLabel::applyColour()
{
    setLabelColour(*this, SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
}

void setLabelColour(QLabel &label, const QColor &colour)
{
    QPalette colours = label.palette();
    // Setting a palette sends another palette change, which leads back here through applyColour;
    // stopping at an equal colour ends that loop.
    if (colours.color(QPalette::WindowText) == colour)
        return;
    colours.setColor(QPalette::WindowText, colour);
    label.setPalette(colours);
}

} // namespace glimora
