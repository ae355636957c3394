/*
 * Pins the application's colours. A table pairs Palette accessors with the exact light and dark
 * values they must give, and further tests check the shorthand that follows the current appearance
 * and the QPalette built for each appearance. The current appearance is shared by the whole
 * process: resolved() with no argument goes by what setCurrentAppearance() last stored, so that
 * has to be set first. The table test names the appearance in its calls and does not depend on it.
 */
#include "foundation/palette.h"

#include <gtest/gtest.h>

// Readable failure output for Qt text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace glimora;

namespace {

struct ColorCase {
    const char *name;
    // The accessor itself, not its result, so the test can call it twice and compare addresses.
    const DynamicColor &(*color)();
    const char *light; // #AARRGGBB
    const char *dark;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// struct's raw bytes.
void PrintTo(const ColorCase &c, std::ostream *out)
{
    *out << c.name;
}

class PaletteColors : public testing::TestWithParam<ColorCase> {};

TEST_P(PaletteColors, ResolveToTheirLightAndDarkValues)
{
    const ColorCase &c = GetParam();
    // Kept as a reference: a copy would have its own address and fail the last check.
    const DynamicColor &color = c.color();
    // HexArgb puts the alpha first, which plain name() leaves out; a border of #1a000000 would
    // read as #000000.
    EXPECT_EQ(color.resolved(EffectiveAppearance::light).name(QColor::HexArgb), c.light) << c.name;
    EXPECT_EQ(color.resolved(EffectiveAppearance::dark).name(QColor::HexArgb), c.dark) << c.name;
    // An appearance that matches neither resolves to the light value.
    EXPECT_EQ(color.resolved(std::nullopt), color.light()) << c.name;
    // Created once and shared.
    EXPECT_EQ(&c.color(), &color) << c.name;
}

// Alphas in 8 bits: 0.045 → 0b, 0.04 → 0a, 0.05 → 0d, 0.07 → 12, 0.09 → 17,
// 0.10 → 1a, 0.12 → 1f, 0.85 → d9.
INSTANTIATE_TEST_SUITE_P(
    Table, PaletteColors,
    testing::Values(ColorCase { "accent", &Palette::accent, "#ff0e7f76", "#ff2cc2b0" },
                    ColorCase { "onAccent", &Palette::onAccent, "#ffffffff", "#ff0f1615" },
                    ColorCase { "wordmarkInk", &Palette::wordmarkInk, "#ff191c1b", "#ffecefee" },
                    ColorCase { "cardFill", &Palette::cardFill, "#ffffffff", "#0bffffff" },
                    ColorCase { "border", &Palette::border, "#1a000000", "#17ffffff" },
                    ColorCase { "imagePlaceholder", &Palette::imagePlaceholder, "#ffededed", "#ff141414" },
                    ColorCase { "sidebarBackground", &Palette::sidebarBackground, "#ffeff2f0", "#ff171a19" },
                    ColorCase { "divider", &Palette::divider, "#17000000", "#12ffffff" },
                    ColorCase { "panelBackground", &Palette::panelBackground, "#fffafbfa", "#ff282b2a" },
                    ColorCase { "panelBorder", &Palette::panelBorder, "#1f000000", "#1fffffff" },
                    ColorCase { "illustrationFill", &Palette::illustrationFill, "#ffffffff", "#ff1e2120" },
                    ColorCase { "illustrationBackdrop", &Palette::illustrationBackdrop, "#fff4f6f5", "#ff181b1a" },
                    ColorCase { "folderBlue", &Palette::folderBlue, "#ff5ab0f6", "#ff5ab0f6" },
                    ColorCase { "strongForeground", &Palette::strongForeground, "#d9000000", "#ffdddddd" },
                    ColorCase { "subtleFill", &Palette::subtleFill, "#0a000000", "#0dffffff" }));

// folderBlue has one value for both appearances, so it must hold still while the accent switches.
// The test leaves the shared appearance at light.
TEST(Palette, ConvenienceResolvesAgainstTheAppliedAppearance)
{
    Palette::setCurrentAppearance(EffectiveAppearance::dark);
    EXPECT_EQ(Palette::accent().resolved().name(), "#2cc2b0");
    EXPECT_EQ(Palette::folderBlue().resolved().name(), "#5ab0f6");
    Palette::setCurrentAppearance(EffectiveAppearance::light);
    EXPECT_EQ(Palette::accent().resolved().name(), "#0e7f76");
    EXPECT_EQ(Palette::folderBlue().resolved().name(), "#5ab0f6");
}

TEST(Palette, InterfacePalettesCarryTheAccentAndReadBackAsTheirAppearance)
{
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        const QPalette palette = Palette::interfacePalette(appearance);
        EXPECT_EQ(Palette::appearanceOf(palette), appearance);
        EXPECT_EQ(palette.color(QPalette::Highlight), Palette::accent().resolved(appearance));
        EXPECT_EQ(palette.color(QPalette::HighlightedText), Palette::onAccent().resolved(appearance));
        // Text stands out from its background in both.
        const float contrast = std::abs(palette.color(QPalette::Text).lightnessF() - palette.color(QPalette::Base).lightnessF());
        // Lightness runs from 0 to 1, so black on white scores 1; the absolute value treats light
        // text on a dark base alike.
        EXPECT_GT(contrast, 0.7f);
    }
}

} // namespace
