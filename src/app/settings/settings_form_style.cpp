/*
 * Gives labels and buttons of the settings form their shared look. The label styles all go through
 * style(), which sets plain text and a font and attaches a LabelColourKeeper that follows the
 * label's palette from then on.
 */
#include "app/settings/settings_form_style.h"

#include "foundation/palette.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QLabel>

namespace glimora::SettingsFormStyle {

namespace {

// Keeps a label's text colour resolved for the appearance its palette
// stands for, now and after every palette change.
class LabelColourKeeper : public QObject {
public:
    // The label is the keeper's parent and deletes it, so nobody has to hold the pointer.
    LabelColourKeeper(QLabel &label, const DynamicColor &colour) : QObject(&label), colour_(colour)
    {
        label.installEventFilter(this);
        apply(label);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply(*static_cast<QLabel *>(watched));
        // Returning false lets the label handle the event as well.
        return false;
    }

private:
    void apply(QLabel &label) { setLabelColour(label, colour_.resolved(Palette::appearanceOf(label.palette()))); }

    // Kept by reference, so the colour passed in must live as long as the label.
    const DynamicColor &colour_;
};

void style(QLabel &label, qreal size, const DynamicColor &colour)
{
    label.setTextFormat(Qt::PlainText);
    label.setFont(kitFont(size));
    // Each call adds another keeper, so a label should be styled only once; two keepers would both
    // set its colour at every palette change.
    new LabelColourKeeper(label, colour);
}

} // namespace

void styleBody(QLabel &label)
{
    style(label, bodySize, SystemColors::primaryLabel());
}

void styleSecondaryBody(QLabel &label)
{
    style(label, bodySize, SystemColors::secondaryLabel());
}

void styleCallout(QLabel &label)
{
    style(label, calloutSize, SystemColors::secondaryLabel());
    label.setWordWrap(true);
}

GlimoraButton *makeButton(const QString &text)
{
    // Created without a parent; the layout it is added to gives it one.
    auto *button = new GlimoraButton(text, { GlimoraButtonStyle::Kind::secondary, buttonHeight });
    // A fixed policy keeps the button from stretching when its row has room to spare.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace glimora::SettingsFormStyle
