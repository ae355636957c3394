/*
 * Checks how a preference becomes the application's style and palette, with a fake desktop scheme
 * that the tests set by hand. Each test hands the fake to an applier, applies preferences, and
 * compares what the applier reports with the palette the application really uses. Style and
 * palette belong to QApplication and outlast a test, so each test applies the preference it needs
 * before it checks anything.
 */
#include "app/appearance_applier.h"
#include "platform/desktop_color_scheme.h"
#include "ui/kit/interface_style.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// Stands in for the desktop portal.
class FakeColorScheme : public DesktopColorScheme {
public:
    // Empty means that the desktop states no preference.
    std::optional<EffectiveAppearance> scheme;
    std::optional<EffectiveAppearance> preferredAppearance() override { return scheme; }
    void set(std::optional<EffectiveAppearance> newScheme)
    {
        // Stored before the signal, so a listener that asks again on changed() reads the new
        // value.
        scheme = newScheme;
        Q_EMIT changed();
    }
};

EffectiveAppearance shownAppearance()
{
    return Palette::appearanceOf(QApplication::palette());
}

TEST(AppearanceApplier, DarkAndLightSetFusionWithOurPalettes)
{
    // Declared before the applier, which is given its address, so it is destroyed after it.
    FakeColorScheme desktop;
    AppearanceApplier applier(&desktop);
    QSignalSpy changes(&applier, &AppearanceApplier::appearanceChanged);

    applier.apply(AppearancePreference::dark);
    auto *style = qobject_cast<InterfaceStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), "fusion");
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::dark);
    EXPECT_EQ(Palette::currentAppearance(), EffectiveAppearance::dark);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).name(), "#2cc2b0");

    applier.apply(AppearancePreference::light);
    EXPECT_EQ(shownAppearance(), EffectiveAppearance::light);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).name(), "#0e7f76");
    EXPECT_EQ(Palette::accent().resolved().name(), "#0e7f76");

    // Applying the same again shows the same and announces nothing new.
    applier.apply(AppearancePreference::light);
    // One for dark and one for light; the third apply() adds none.
    EXPECT_EQ(changes.count(), 2);
}

TEST(AppearanceApplier, SystemFollowsTheDesktopAsItChanges)
{
    FakeColorScheme desktop;
    desktop.scheme = EffectiveAppearance::light;
    AppearanceApplier applier(&desktop);
    applier.apply(AppearancePreference::system);
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::light);

    QSignalSpy changes(&applier, &AppearanceApplier::appearanceChanged);
    desktop.set(EffectiveAppearance::dark);
    // wait() counts only signals emitted after it is called, so the applier must announce the
    // change from the event loop, not inside set().
    ASSERT_TRUE(changes.wait(1000));
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::dark);
    EXPECT_EQ(shownAppearance(), EffectiveAppearance::dark);
    EXPECT_EQ(Palette::accent().resolved().name(), "#2cc2b0");

    // A fixed preference no longer listens to the desktop.
    applier.apply(AppearancePreference::dark);
    desktop.set(EffectiveAppearance::light);
    // Lets queued work run, so a late reaction to the desktop would show here.
    QCoreApplication::processEvents();
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::dark);
}

TEST(AppearanceApplier, SystemWithoutADesktopSchemeReadsThePlatformPalette)
{
    FakeColorScheme desktop; // states nothing
    AppearanceApplier applier(&desktop);
    // Our dark palette is applied first: the platform's (Fusion's light one
    // under the offscreen platform) must still be found beneath it.
    applier.apply(AppearancePreference::dark);
    ASSERT_EQ(shownAppearance(), EffectiveAppearance::dark);
    applier.apply(AppearancePreference::system);
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::light);
    EXPECT_EQ(shownAppearance(), EffectiveAppearance::light);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).name(), "#0e7f76");
}

} // namespace
