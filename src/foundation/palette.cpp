/*
 * Holds the light and dark value of each shared colour and turns them into a complete Qt palette
 * for one appearance. A colour resolved without an argument reads a single process-wide
 * appearance, which starts as light and changes only through its setter. Building a palette
 * neither reads nor changes that state: it resolves against the appearance passed in, so whoever
 * applies the palette must also call the setter, or the two disagree.
 */
#include "foundation/palette.h"

#include <atomic>

namespace glimora {

namespace {

QColor rgb(double red, double green, double blue, double alpha = 1.0)
{
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

QColor grey(double level, double alpha = 1.0)
{
    return rgb(level, level, level, alpha);
}

QColor white(double alpha = 1.0)
{
    return grey(1.0, alpha);
}

QColor black(double alpha = 1.0)
{
    return grey(0.0, alpha);
}

// Atomic, so that one thread may resolve colours while another changes the appearance.
std::atomic<EffectiveAppearance> appliedAppearance { EffectiveAppearance::light };

} // namespace

QColor DynamicColor::resolved(std::optional<EffectiveAppearance> appearance) const
{
    // An empty optional compares unequal to every value, so nullopt takes the light branch without
    // a check of its own.
    return appearance == EffectiveAppearance::dark ? dark_ : light_;
}

QColor DynamicColor::resolved() const
{
    return resolved(Palette::currentAppearance());
}

namespace Palette {

// Function-local statics: created once on first use, thread-safely.
#define GLIMORA_PALETTE_COLOR(name, light, dark) \
    const DynamicColor &name()                   \
    {                                            \
        static const DynamicColor color(light, dark); \
        return color;                            \
    }

// The light value comes first, then the dark one. Several dark values are translucent white, which
// lightens whatever is painted beneath: cardFill adds 4.5% white.
GLIMORA_PALETTE_COLOR(accent, rgb(0.055, 0.498, 0.463), rgb(0.173, 0.761, 0.69))
GLIMORA_PALETTE_COLOR(onAccent, white(), rgb(0.059, 0.086, 0.082))
GLIMORA_PALETTE_COLOR(wordmarkInk, rgb(0.098, 0.11, 0.106), rgb(0.925, 0.937, 0.933))
GLIMORA_PALETTE_COLOR(cardFill, white(), white(0.045))
GLIMORA_PALETTE_COLOR(border, black(0.10), white(0.09))
GLIMORA_PALETTE_COLOR(imagePlaceholder, grey(0.93), grey(0.08))
GLIMORA_PALETTE_COLOR(sidebarBackground, rgb(0.937, 0.949, 0.941), rgb(0.09, 0.102, 0.098))
GLIMORA_PALETTE_COLOR(divider, black(0.09), white(0.07))
GLIMORA_PALETTE_COLOR(panelBackground, rgb(0.98, 0.984, 0.982), rgb(0.157, 0.169, 0.165))
GLIMORA_PALETTE_COLOR(panelBorder, black(0.12), white(0.12))
GLIMORA_PALETTE_COLOR(illustrationFill, white(), rgb(0.118, 0.129, 0.125))
GLIMORA_PALETTE_COLOR(illustrationBackdrop, rgb(0.957, 0.965, 0.961), rgb(0.094, 0.106, 0.102))
GLIMORA_PALETTE_COLOR(folderBlue, rgb(0.353, 0.69, 0.965), rgb(0.353, 0.69, 0.965))
GLIMORA_PALETTE_COLOR(strongForeground, black(0.85), grey(0.867))
GLIMORA_PALETTE_COLOR(subtleFill, black(0.04), white(0.05))

#undef GLIMORA_PALETTE_COLOR

EffectiveAppearance currentAppearance()
{
    // Relaxed order is enough because the value stands alone: no other data is published through
    // it.
    return appliedAppearance.load(std::memory_order_relaxed);
}

void setCurrentAppearance(EffectiveAppearance appearance)
{
    appliedAppearance.store(appearance, std::memory_order_relaxed);
}

QPalette interfacePalette(EffectiveAppearance appearance)
{
    const bool dark = appearance == EffectiveAppearance::dark;
    const QColor text = wordmarkInk().resolved(appearance);
    // appearanceOf() reads this colour back, so the two values must stay on opposite sides of half
    // lightness. The dark one gives (0x21 + 0x1E) / 2 / 255, about 0.12, and the light one about
    // 0.96.
    const QColor window = dark ? QColor(0x1E, 0x21, 0x20) : QColor(0xF4, 0xF6, 0xF5);
    const QColor base = dark ? QColor(0x17, 0x1A, 0x19) : QColor(Qt::white);
    const QColor alternateBase = dark ? QColor(0x22, 0x25, 0x24) : QColor(0xFA, 0xFB, 0xFA);
    const QColor button = panelBackground().resolved(appearance);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, alternateBase);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, dark ? QColor(Qt::white) : QColor(Qt::black));
    palette.setColor(QPalette::Light, dark ? QColor(0x3A, 0x3E, 0x3C) : QColor(Qt::white));
    palette.setColor(QPalette::Midlight, dark ? QColor(0x31, 0x34, 0x33) : QColor(0xE6, 0xE9, 0xE7));
    palette.setColor(QPalette::Mid, dark ? QColor(0x26, 0x29, 0x28) : QColor(0xC9, 0xCE, 0xCB));
    palette.setColor(QPalette::Dark, dark ? QColor(0x10, 0x12, 0x11) : QColor(0xA3, 0xA9, 0xA6));
    palette.setColor(QPalette::Shadow, black(dark ? 0.6 : 0.3));
    palette.setColor(QPalette::Highlight, accent().resolved(appearance));
    palette.setColor(QPalette::HighlightedText, onAccent().resolved(appearance));
    palette.setColor(QPalette::Link, accent().resolved(appearance));
    // darker() divides the colour's HSV value by factor / 100: 120 takes the light accent from
    // 0.498 down to about 0.415, while 90 brightens the dark accent from 0.761 to about 0.846.
    palette.setColor(QPalette::LinkVisited, accent().resolved(appearance).darker(dark ? 90 : 120));
    palette.setColor(QPalette::ToolTipBase, button);
    palette.setColor(QPalette::ToolTipText, text);
    QColor placeholder = text;
    placeholder.setAlphaF(0.45f);
    palette.setColor(QPalette::PlaceholderText, placeholder);

    // Disabled controls keep their shapes but fade their text and selection.
    QColor disabledText = text;
    disabledText.setAlphaF(0.35f);
    // These calls must follow the ones above: setColor() without a group writes every colour group
    // and would overwrite the disabled values.
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, dark ? QColor(0x3A, 0x3E, 0x3C) : QColor(0xC9, 0xCE, 0xCB));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    return palette;
}

EffectiveAppearance appearanceOf(const QPalette &palette)
{
    // HSL lightness is the mean of the largest and smallest channel; exactly 0.5 counts as light.
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? EffectiveAppearance::dark : EffectiveAppearance::light;
}

} // namespace Palette

} // namespace glimora
