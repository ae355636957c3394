/*
 * Gives each icon choice its title and the glyph to draw. Titles come from the raw value except
 * where that would run two words together; glyphs come from an explicit table, as some names
 * differ between the two enums.
 */
#include "model/container_icon.h"

#include "foundation/localization.h"

namespace glimora {

QString title(ContainerIcon icon)
{
    // Capitalising alone would turn "shoppingBag" into "ShoppingBag", so two-word names need their
    // own case. The default hides a forgotten one from the compiler.
    switch (icon) {
    case ContainerIcon::shoppingBag:
        return localize(QStringLiteral("Shopping Bag"));
    case ContainerIcon::gameController:
        return localize(QStringLiteral("Game Controller"));
    default:
        break;
    }
    QString text = rawValue(icon);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

PhosphorIcon phosphorIcon(ContainerIcon icon)
{
    // Without a default, compilers that check enum switches can warn when a new icon has no case
    // here. Note that bookmark maps to bookmarkSimple and music to musicNotes.
    switch (icon) {
    case ContainerIcon::bookmark: return PhosphorIcon::bookmarkSimple;
    case ContainerIcon::folder: return PhosphorIcon::folder;
    case ContainerIcon::briefcase: return PhosphorIcon::briefcase;
    case ContainerIcon::house: return PhosphorIcon::house;
    case ContainerIcon::shoppingBag: return PhosphorIcon::shoppingBag;
    case ContainerIcon::globe: return PhosphorIcon::globe;
    case ContainerIcon::palette: return PhosphorIcon::palette;
    case ContainerIcon::camera: return PhosphorIcon::camera;
    case ContainerIcon::image: return PhosphorIcon::image;
    case ContainerIcon::code: return PhosphorIcon::code;
    case ContainerIcon::gameController: return PhosphorIcon::gameController;
    case ContainerIcon::heart: return PhosphorIcon::heart;
    case ContainerIcon::star: return PhosphorIcon::star;
    case ContainerIcon::lightbulb: return PhosphorIcon::lightbulb;
    case ContainerIcon::book: return PhosphorIcon::book;
    case ContainerIcon::rocket: return PhosphorIcon::rocket;
    case ContainerIcon::music: return PhosphorIcon::musicNotes;
    case ContainerIcon::storefront: return PhosphorIcon::storefront;
    case ContainerIcon::buildings: return PhosphorIcon::buildings;
    }
    // Covers values outside the enumerators.
    return PhosphorIcon::folder;
}

} // namespace glimora
