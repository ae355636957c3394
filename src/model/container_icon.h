#pragma once

#include "model/phosphor_icon.h"
#include "foundation/text_enum.h"

namespace glimora {

// The icon a user picks for a project or collection (picker order).
enum class ContainerIcon {
    bookmark, folder, briefcase, house, shoppingBag, globe, palette, camera, image, code,
    gameController, heart, star, lightbulb, book, rocket, music, storefront, buildings
};

template <> struct TextEnum<ContainerIcon> {
    static constexpr const char *typeName = "ContainerIcon";
    static constexpr std::array allCases{
        ContainerIcon::bookmark, ContainerIcon::folder, ContainerIcon::briefcase, ContainerIcon::house,
        ContainerIcon::shoppingBag, ContainerIcon::globe, ContainerIcon::palette, ContainerIcon::camera,
        ContainerIcon::image, ContainerIcon::code, ContainerIcon::gameController, ContainerIcon::heart,
        ContainerIcon::star, ContainerIcon::lightbulb, ContainerIcon::book, ContainerIcon::rocket,
        ContainerIcon::music, ContainerIcon::storefront, ContainerIcon::buildings};
    static constexpr std::array<const char *, 19> rawValues{
        "bookmark", "folder", "briefcase", "house", "shoppingBag", "globe", "palette", "camera", "image", "code",
        "gameController", "heart", "star", "lightbulb", "book", "rocket", "music", "storefront", "buildings"};
};

// Tooltip and accessible name: the raw value with a capital first letter,
// except "Shopping Bag" and "Game Controller", which are localised.
QString title(ContainerIcon icon);

// The icon drawn for the choice.
PhosphorIcon phosphorIcon(ContainerIcon icon);

} // namespace glimora
