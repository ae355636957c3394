/*
 * Tests the update part of the settings: whether the update rows appear, how the version reads,
 * and whether the switch and the button reach the attached updater. The tests put bundle values
 * into the fixture's dependencies, build a view model from them, attach a fake updater where one
 * is wanted, and then construct the section on that model. The update rows need both an accepted
 * configuration and an attached updater, while the version text needs neither.
 */
#include "app/settings/form_switch.h"
#include "app/settings/update_settings_section.h"
#include "library/library_view_model.h"
#include "services/software_update_controller.h"
#include "support/fake_software_updater.h"
#include "support/library_fixture.h"
#include "ui/kit/glimora_button.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

using BundleValues = SoftwareUpdateController::BundleValues;

// The third value is the version and the fourth the build number. They differ here, which makes
// the version text "1.4 (212)".
BundleValues configuredBundle()
{
    return {QStringLiteral("https://updates.glimora.invalid/feed.json"), QStringLiteral("c29tZSBrZXk="), QStringLiteral("1.4"),
            QStringLiteral("212")};
}

std::unique_ptr<LibraryViewModel> modelWith(test::LibraryFixture &fixture, BundleValues bundle)
{
    // The bundle values have to be in place before the model is built, because the dependencies
    // are moved into it.
    auto dependencies = fixture.dependencies();
    dependencies.updateBundle = std::move(bundle);
    return std::make_unique<LibraryViewModel>(std::move(dependencies));
}

bool showsUpdateRows(const UpdateSettingsSection &section)
{
    // isVisibleTo() answers for the case that the section itself were shown, so the result does
    // not depend on a window being on screen.
    return section.automaticRow()->isVisibleTo(&section) && section.checkRow()->isVisibleTo(&section);
}

TEST(UpdateSettingsSection, WithoutAConfiguredBuildAndAnUpdaterOnlyTheVersionShows)
{
    struct Case {
        const char *name;
        BundleValues bundle;
        bool attach;
    };
    const Case cases[] = {
        {"default build, updater attached anyway", BundleValues{std::nullopt, std::nullopt, QStringLiteral("1.4"), QStringLiteral("1.4")}, true},
        {"http feed", BundleValues{QStringLiteral("http://updates.glimora.invalid/feed.json"), QStringLiteral("a2V5"), QStringLiteral("1.4"), QStringLiteral("1.4")}, true},
        {"configured, no updater yet", configuredBundle(), false},
    };
    // A fresh fixture and model per case keep an updater attached in one case from carrying over
    // into the next.
    for (const Case &c : cases) {
        test::LibraryFixture fixture;
        auto model = modelWith(fixture, c.bundle);
        if (c.attach)
            model->updates().attach(std::make_shared<test::FakeSoftwareUpdater>());
        UpdateSettingsSection section(*model);
        section.show();
        EXPECT_FALSE(showsUpdateRows(section)) << c.name;
        EXPECT_FALSE(section.versionText().isEmpty()) << c.name;
    }
}

TEST(UpdateSettingsSection, VersionShowsTheBuildNumberOnlyWhenItDiffers)
{
    test::LibraryFixture fixture;
    auto differing = modelWith(fixture, configuredBundle());
    // The text is ready after construction, so a temporary section that is not shown is enough.
    EXPECT_EQ(UpdateSettingsSection(*differing).versionText(), QStringLiteral("1.4 (212)"));
    auto same = modelWith(fixture, {std::nullopt, std::nullopt, QStringLiteral("2.0"), QStringLiteral("2.0")});
    EXPECT_EQ(UpdateSettingsSection(*same).versionText(), QStringLiteral("2.0"));
}

TEST(UpdateSettingsSection, WithAnUpdaterTheSwitchAndCheckReachIt)
{
    test::LibraryFixture fixture;
    auto model = modelWith(fixture, configuredBundle());
    auto updater = std::make_shared<test::FakeSoftwareUpdater>();
    // Set before the section exists, so the button is already disabled in the section's first
    // state.
    updater->canCheck = false;
    model->updates().attach(updater);
    UpdateSettingsSection section(*model);
    section.show();
    ASSERT_TRUE(showsUpdateRows(section));
    EXPECT_FALSE(section.automaticSwitch()->isChecked());
    // While the updater cannot check (a check runs), the button is disabled.
    EXPECT_FALSE(section.checkButton()->isEnabled());

    section.automaticSwitch()->click();
    EXPECT_TRUE(updater->automaticChecks);
    EXPECT_TRUE(section.automaticSwitch()->isChecked());

    updater->canCheck = true;
    // Assigning the fake's field notifies nobody; refresh() makes the section read it again.
    section.refresh();
    ASSERT_TRUE(section.checkButton()->isEnabled());
    section.checkButton()->click();
    // The whole list is compared: one start and one check, with no entry added by the click on the
    // switch.
    EXPECT_EQ(updater->calls, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
}

} // namespace
} // namespace glimora
