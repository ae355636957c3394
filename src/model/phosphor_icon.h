/*
 * Ties each icon enumerator to the hyphenated text that names its drawing. The enum, the list of
 * cases and the list of texts run in the same order, and resourceName builds on the text that
 * rawValue gives for an icon. A new icon therefore needs an entry in all three lists, at the same
 * position.
 */
#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The application's icon set. Each raw value names one SVG resource,
// "ph-<raw value>.svg"; the icons are drawn, never stored.
enum class PhosphorIcon {
    // The order matches allCases and rawValues, so an enumerator's number is also its index there:
    // squaresFour is 0, gearSix 4 and buildings 38.
    squaresFour, clock, star, stack, gearSix, tray, folderSimple, plus, x, check, minus, bookmarkSimple, intersect,
    handGrabbing, folders, folderPlus, arrowsClockwise, arrowsLeftRight, magnifyingGlass, cloudSlash, hardDrives,
    desktopTower, folder, briefcase, house, shoppingBag, globe, palette, camera, image, code, gameController, heart,
    lightbulb, book, rocket, musicNotes, storefront, buildings
};

template <> struct TextEnum<PhosphorIcon> {
    static constexpr const char *typeName = "PhosphorIcon";
    // The size is deduced from the entries, so an enumerator left out here still compiles and is
    // merely absent from the list.
    static constexpr std::array allCases{
        PhosphorIcon::squaresFour, PhosphorIcon::clock, PhosphorIcon::star, PhosphorIcon::stack,
        PhosphorIcon::gearSix, PhosphorIcon::tray, PhosphorIcon::folderSimple, PhosphorIcon::plus, PhosphorIcon::x,
        PhosphorIcon::check, PhosphorIcon::minus, PhosphorIcon::bookmarkSimple, PhosphorIcon::intersect,
        PhosphorIcon::handGrabbing, PhosphorIcon::folders, PhosphorIcon::folderPlus, PhosphorIcon::arrowsClockwise,
        PhosphorIcon::arrowsLeftRight, PhosphorIcon::magnifyingGlass, PhosphorIcon::cloudSlash,
        PhosphorIcon::hardDrives, PhosphorIcon::desktopTower, PhosphorIcon::folder, PhosphorIcon::briefcase,
        PhosphorIcon::house, PhosphorIcon::shoppingBag, PhosphorIcon::globe, PhosphorIcon::palette,
        PhosphorIcon::camera, PhosphorIcon::image, PhosphorIcon::code, PhosphorIcon::gameController,
        PhosphorIcon::heart, PhosphorIcon::lightbulb, PhosphorIcon::book, PhosphorIcon::rocket,
        PhosphorIcon::musicNotes, PhosphorIcon::storefront, PhosphorIcon::buildings};
    // The size is written out: a text too many fails to compile, but one too few leaves a null
    // pointer at the end.
    static constexpr std::array<const char *, 39> rawValues{
        "squares-four", "clock", "star", "stack", "gear-six", "tray", "folder-simple", "plus", "x", "check", "minus",
        "bookmark-simple", "intersect", "hand-grabbing", "folders", "folder-plus", "arrows-clockwise",
        "arrows-left-right", "magnifying-glass", "cloud-slash", "hard-drives", "desktop-tower", "folder",
        "briefcase", "house", "shopping-bag", "globe", "palette", "camera", "image", "code", "game-controller",
        "heart", "lightbulb", "book", "rocket", "music-notes", "storefront", "buildings"};
};

// The resource file name of an icon: "ph-" followed by the raw value.
inline QString resourceName(PhosphorIcon icon)
{
    // No ".svg" is appended: gearSix gives "ph-gear-six".
    return QStringLiteral("ph-") + rawValue(icon);
}

} // namespace glimora
