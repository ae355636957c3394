/*
 * Gives each colour choice its title, made from the raw value, and its accent colour. The colours
 * are handed out by reference, so repeated calls for one choice don't build them again.
 */
#include "model/container_color.h"

namespace glimora {

QString title(ContainerColor color)
{
    QString text = rawValue(color);
    // Indexing the first character is valid only when there is one.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The first call builds all seven local pairs, even when it asks for teal. They live until the
// program ends, so references to them stay usable.
const DynamicColor &accentColor(ContainerColor color)
{
    // Built once on first use; function-local statics are thread-safe.
    static const DynamicColor blue(QColor(0x2F, 0x6F, 0xD6), QColor(0x5B, 0x9B, 0xF8));
    static const DynamicColor purple(QColor(0x7B, 0x55, 0xD6), QColor(0xA2, 0x86, 0xF2));
    static const DynamicColor pink(QColor(0xC8, 0x43, 0x7F), QColor(0xEE, 0x77, 0xAE));
    static const DynamicColor orange(QColor(0xC9, 0x62, 0x1E), QColor(0xF2, 0x94, 0x4F));
    static const DynamicColor yellow(QColor(0xA7, 0x7C, 0x0A), QColor(0xE9, 0xBE, 0x45));
    static const DynamicColor green(QColor(0x2E, 0x8B, 0x4F), QColor(0x5C, 0xC2, 0x7F));
    static const DynamicColor grey(QColor(0x6B, 0x71, 0x6E), QColor(0x9A, 0xA1, 0x9D));
    switch (color) {
    case ContainerColor::teal: return Palette::accent();
    case ContainerColor::blue: return blue;
    case ContainerColor::purple: return purple;
    case ContainerColor::pink: return pink;
    case ContainerColor::orange: return orange;
    case ContainerColor::yellow: return yellow;
    case ContainerColor::green: return green;
    case ContainerColor::grey: return grey;
    }
    // A value outside the enumerators still needs an object for the reference to bind to.
    return Palette::accent();
}

} // namespace glimora
