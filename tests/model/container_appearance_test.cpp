/*
 * Checks the icon and colour that a container shows, from stored JSON through to titles, drawn
 * icons and resolved colours. Decoding an object never fails on a bad icon or colour here; each
 * falls back separately, while a value that is not an object throws. The enum tests fix the order
 * of the cases as well as their names, because lists are compared position by position. Raw values
 * of container icons and of drawn icons follow different spellings and are looked up separately.
 */
#include "model/container_appearance.h"

#include <gtest/gtest.h>

using namespace glimora;

TEST(ContainerAppearanceTest, DecodingAbsorbsBadIconsAndColours)
{
    // Each key is repaired without touching the other: "Rocket" fails on its capital and becomes
    // folder, yet blue beside it is kept. Null, numbers, arrays and unknown names all count as bad
    // values, and unknown keys such as "extra" are ignored.
    const struct {
        const char *json;
        ContainerIcon icon;
        ContainerColor color;
    } cases[] = {
        {R"({})", ContainerIcon::folder, ContainerColor::teal},
        {R"({"icon":"rocket","color":"turquoise"})", ContainerIcon::rocket, ContainerColor::teal},
        {R"({"icon":"Rocket","color":"blue"})", ContainerIcon::folder, ContainerColor::blue},
        {R"({"icon":null,"color":"grey"})", ContainerIcon::folder, ContainerColor::grey},
        {R"({"icon":7,"color":["blue"],"extra":true})", ContainerIcon::folder, ContainerColor::teal},
        {R"({"icon":"music","color":"pink"})", ContainerIcon::music, ContainerColor::pink},
    };
    for (const auto &c : cases) {
        const auto appearance = ContainerAppearance::fromJson(json::parse(c.json));
        EXPECT_EQ(appearance, (ContainerAppearance{c.icon, c.color})) << c.json;
    }
}

TEST(ContainerAppearanceTest, ANonObjectFailsAndEncodingRoundTrips)
{
    // Null is refused here too. A collection that holds a null appearance absorbs it at its own
    // level and uses its own default instead.
    for (const char *text : {R"("rocket")", "3", "[]", "null"})
        EXPECT_THROW(ContainerAppearance::fromJson(json::parse(text)), DecodingError) << text;

    const ContainerAppearance rocketOnBlue{ContainerIcon::rocket, ContainerColor::blue};
    // The compact form is compared as text, so it pins the alphabetical key order, with color
    // before icon.
    EXPECT_EQ(json::encodeCompact(rocketOnBlue.toJson()), R"({"color":"blue","icon":"rocket"})");
    EXPECT_EQ(ContainerAppearance::fromJson(rocketOnBlue.toJson()), rocketOnBlue);
    EXPECT_NE(rocketOnBlue, (ContainerAppearance{ContainerIcon::rocket, ContainerColor::green}));
    EXPECT_EQ(ContainerAppearance{}, (ContainerAppearance{ContainerIcon::folder, ContainerColor::teal}));
}

TEST(ContainerIconTest, TitlesAndDrawnIcons)
{
    // The rows stand in the expected order of the enum, so a new icon needs a row at the matching
    // place. The drawn name is not derivable from the icon name in every case: bookmark draws
    // "bookmark-simple" and music draws "music-notes".
    const struct {
        ContainerIcon icon;
        const char *title;
        const char *drawn;
    } table[] = {
        {ContainerIcon::bookmark, "Bookmark", "bookmark-simple"},
        {ContainerIcon::folder, "Folder", "folder"},
        {ContainerIcon::briefcase, "Briefcase", "briefcase"},
        {ContainerIcon::house, "House", "house"},
        {ContainerIcon::shoppingBag, "Shopping Bag", "shopping-bag"},
        {ContainerIcon::globe, "Globe", "globe"},
        {ContainerIcon::palette, "Palette", "palette"},
        {ContainerIcon::camera, "Camera", "camera"},
        {ContainerIcon::image, "Image", "image"},
        {ContainerIcon::code, "Code", "code"},
        {ContainerIcon::gameController, "Game Controller", "game-controller"},
        {ContainerIcon::heart, "Heart", "heart"},
        {ContainerIcon::star, "Star", "star"},
        {ContainerIcon::lightbulb, "Lightbulb", "lightbulb"},
        {ContainerIcon::book, "Book", "book"},
        {ContainerIcon::rocket, "Rocket", "rocket"},
        {ContainerIcon::music, "Music", "music-notes"},
        {ContainerIcon::storefront, "Storefront", "storefront"},
        {ContainerIcon::buildings, "Buildings", "buildings"},
    };
    // Must stop the test on a mismatch, because the loop indexes allCases by the table's length
    // and would run past the end of a shorter list.
    ASSERT_EQ(allCases<ContainerIcon>().size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(allCases<ContainerIcon>()[i], table[i].icon) << "picker order at " << i;
        EXPECT_EQ(title(table[i].icon), table[i].title);
        EXPECT_EQ(rawValue(phosphorIcon(table[i].icon)), table[i].drawn);
    }
    // The container's own raw value is in camel case; the hyphenated spelling belongs to the drawn
    // icon only.
    EXPECT_EQ(fromRaw<ContainerIcon>("shoppingBag"), ContainerIcon::shoppingBag);
    EXPECT_EQ(fromRaw<ContainerIcon>("shopping-bag"), std::nullopt);
}

TEST(ContainerColorTest, TitlesAndAccentValues)
{
    QStringList titles;
    for (ContainerColor color : allCases<ContainerColor>())
        titles << title(color);
    EXPECT_EQ(titles, (QStringList{"Teal", "Blue", "Purple", "Pink", "Orange", "Yellow", "Green", "Grey"}));

    const auto dark = EffectiveAppearance::dark;
    const auto light = EffectiveAppearance::light;
    // An empty optional means the appearance is not known, and the colour then resolves to its
    // light value.
    const std::optional<EffectiveAppearance> neither;
    EXPECT_EQ(accentColor(ContainerColor::blue).resolved(dark), QColor("#5B9BF8"));
    EXPECT_EQ(accentColor(ContainerColor::blue).resolved(light), QColor("#2F6FD6"));
    EXPECT_EQ(accentColor(ContainerColor::blue).resolved(neither), QColor("#2F6FD6"));
    // QColor::name() gives lower-case #rrggbb without alpha, which is why opacity is checked
    // separately in the loop below.
    EXPECT_EQ(accentColor(ContainerColor::teal).resolved(dark).name(), "#2cc2b0");
    EXPECT_EQ(accentColor(ContainerColor::teal).resolved(light).name(), "#0e7f76");
    EXPECT_EQ(accentColor(ContainerColor::grey).resolved(light), QColor("#6B716E"));
    EXPECT_EQ(accentColor(ContainerColor::yellow).resolved(dark), QColor("#E9BE45"));
    for (ContainerColor color : allCases<ContainerColor>())
        EXPECT_EQ(accentColor(color).resolved(dark).alpha(), 255) << rawValue(color).toStdString();
    // Only the spelling "grey" is a raw value, so "gray" in stored JSON would fall back to teal.
    EXPECT_EQ(fromRaw<ContainerColor>("gray"), std::nullopt);
}

TEST(PhosphorIconTest, RawValuesAreTheResourceNames)
{
    EXPECT_EQ(fromRaw<PhosphorIcon>("arrows-left-right"), PhosphorIcon::arrowsLeftRight);
    EXPECT_EQ(fromRaw<PhosphorIcon>("arrowsLeftRight"), std::nullopt);
    // The "ph-" prefix is added by resourceName and is not part of the raw value, so looking up a
    // resource name directly finds nothing.
    EXPECT_EQ(fromRaw<PhosphorIcon>("ph-star"), std::nullopt);
    EXPECT_EQ(fromRaw<PhosphorIcon>("Star"), std::nullopt);
    EXPECT_EQ(allCases<PhosphorIcon>().size(), 39u);
    EXPECT_EQ(allCases<PhosphorIcon>().front(), PhosphorIcon::squaresFour);
    EXPECT_EQ(allCases<PhosphorIcon>().back(), PhosphorIcon::buildings);
    EXPECT_EQ(resourceName(PhosphorIcon::musicNotes), "ph-music-notes");
    // Going out and back also proves the raw values distinct, since two icons sharing one could
    // not both be returned by the same lookup.
    for (PhosphorIcon icon : allCases<PhosphorIcon>())
        EXPECT_EQ(fromRaw<PhosphorIcon>(rawValue(icon)), icon);
}
