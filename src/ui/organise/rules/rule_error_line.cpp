/*
 * Keeps the line's text and visibility tied to one optional message, and resolves its red again
 * when the palette changes.
 */
#include "ui/organise/rules/rule_error_line.h"

#include "foundation/palette.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>

namespace glimora {

RuleErrorLine::RuleErrorLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(kitFont(fontSize));
    applyColour();
    hide();
}

void RuleErrorLine::setMessage(const std::optional<QString> &message)
{
    setText(message.value_or(QString()));
    // An empty message still shows the line; only an absent one hides it, and a hidden line takes
    // no space in a layout.
    setVisible(message.has_value());
}

void RuleErrorLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColour();
}

void RuleErrorLine::applyColour()
{
    setLabelColour(*this, SystemColors::red().resolved(Palette::appearanceOf(palette())));
}

} // namespace glimora
