#pragma once

#include "foundation/palette.h"
#include "foundation/text_enum.h"

namespace glimora {

// The accent colour a user picks for a project or collection (picker order).
enum class ContainerColor { teal, blue, purple, pink, orange, yellow, green, grey };

template <> struct TextEnum<ContainerColor> {
    static constexpr const char *typeName = "ContainerColor";
    static constexpr std::array allCases{ContainerColor::teal, ContainerColor::blue, ContainerColor::purple,
                                         ContainerColor::pink, ContainerColor::orange, ContainerColor::yellow,
                                         ContainerColor::green, ContainerColor::grey};
    static constexpr std::array<const char *, 8> rawValues{"teal", "blue", "purple", "pink",
                                                           "orange", "yellow", "green", "grey"};
};

// The raw value with a capital first letter ("Grey"); not localised.
QString title(ContainerColor color);

// The colour a container's icon is drawn in: teal is the shared brand accent
// (Palette::accent); every other colour is a pair of opaque sRGB values that
// resolves to the dark one under a dark appearance and to the light one
// otherwise.
const DynamicColor &accentColor(ContainerColor color);

} // namespace glimora
