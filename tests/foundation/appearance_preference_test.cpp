/*
 * Checks how stored text becomes an appearance preference, how the preferences are ordered and
 * titled, and how a preference becomes the dark or light appearance in effect. The last step takes
 * the desktop's scheme and the platform palette as arguments, so it is tested without asking a
 * real desktop. Only the test of the titles changes shared state, and it resets that state at its
 * end.
 */
#include "foundation/appearance_preference.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <gtest/gtest.h>

// Readable failure output for Qt text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace glimora;

namespace {

TEST(AppearancePreference, StoredValueReadsExactlyElseDark)
{
    UserDefaults defaults;
    EXPECT_EQ(storedAppearancePreference(defaults), AppearancePreference::dark);
    const struct {
        const char *stored;
        AppearancePreference expected;
    } cases[] = {
        { "dark", AppearancePreference::dark },
        { "light", AppearancePreference::light },
        { "system", AppearancePreference::system },
        // A capital letter names no case: the default.
        { "Light", AppearancePreference::dark },
        { "System", AppearancePreference::dark },
        { "", AppearancePreference::dark },
    };
    for (const auto &c : cases) {
        defaults.setString("appearancePreference", c.stored);
        EXPECT_EQ(storedAppearancePreference(defaults), c.expected) << c.stored;
    }
    // A value of another type under the key also falls back to dark, so reading must tolerate a
    // setting that is not text.
    defaults.setBool("appearancePreference", true);
    EXPECT_EQ(storedAppearancePreference(defaults), AppearancePreference::dark);
}

TEST(AppearancePreference, CasesInOrderWithLocalisedTitles)
{
    const auto cases = allCases<AppearancePreference>();
    // Stops the test here if the count is wrong, because the lines below index the list without a
    // check.
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_EQ(rawValue(cases[0]), "dark");
    EXPECT_EQ(rawValue(cases[1]), "light");
    EXPECT_EQ(rawValue(cases[2]), "system");

    setPreferredLanguagesProvider([] { return QStringList { "en-US" }; });
    // title() is given no language and takes it from the shared localization, so the language has
    // to be applied before each group of checks.
    Localization::shared().applyLanguage(AppLanguage::english);
    EXPECT_EQ(title(AppearancePreference::system), "System");
    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(title(AppearancePreference::dark), "Dunkel");
    EXPECT_EQ(title(AppearancePreference::light), "Hell");
    Localization::shared().applyLanguage(AppLanguage::english);
    setPreferredLanguagesProvider({});
}

TEST(AppearancePreference, SystemFollowsTheDesktopThenThePlatformPalette)
{
    // Inputs that must be ignored are given the opposite value of the expected result. With a dark
    // desktop and a light palette, for example, dark can only have come from the desktop, so a
    // wrong order of precedence fails.
    const QPalette darkPlatform = Palette::interfacePalette(EffectiveAppearance::dark);
    const QPalette lightPlatform = Palette::interfacePalette(EffectiveAppearance::light);

    // Dark and light ignore the desktop.
    EXPECT_EQ(effectiveAppearance(AppearancePreference::dark, EffectiveAppearance::light, lightPlatform), EffectiveAppearance::dark);
    EXPECT_EQ(effectiveAppearance(AppearancePreference::light, EffectiveAppearance::dark, darkPlatform), EffectiveAppearance::light);
    // A stated desktop scheme wins over the platform palette.
    EXPECT_EQ(effectiveAppearance(AppearancePreference::system, EffectiveAppearance::dark, lightPlatform), EffectiveAppearance::dark);
    EXPECT_EQ(effectiveAppearance(AppearancePreference::system, EffectiveAppearance::light, darkPlatform), EffectiveAppearance::light);
    // Without one, the platform palette's lightness decides.
    EXPECT_EQ(effectiveAppearance(AppearancePreference::system, std::nullopt, darkPlatform), EffectiveAppearance::dark);
    EXPECT_EQ(effectiveAppearance(AppearancePreference::system, std::nullopt, lightPlatform), EffectiveAppearance::light);
}

} // namespace
