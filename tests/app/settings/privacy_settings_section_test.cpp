/*
 * Checks that the two statistics switches mirror the consent state held by the model's analytics
 * object, in both directions: clicks on the switches change the consent, and consent changed in
 * code moves the switches. Sharing depends on totals, so each step compares a snapshot of both
 * switches at once. Stored values have to be written before the model is made, as the second test
 * does.
 */
#include "app/settings/form_switch.h"
#include "app/settings/privacy_settings_section.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "support/library_fixture.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

// Compared as a whole, so one failed check reports all three flags together.
struct SwitchState {
    bool totalsOn;
    bool sharingOn;
    bool sharingEnabled;
    friend bool operator==(const SwitchState &, const SwitchState &) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable text on a failure instead
// of raw bytes.
std::ostream &operator<<(std::ostream &out, const SwitchState &s)
{
    return out << "totals " << s.totalsOn << ", sharing " << s.sharingOn << (s.sharingEnabled ? " (enabled)" : " (disabled)");
}

SwitchState stateOf(const PrivacySettingsSection &section)
{
    return {section.totalsSwitch()->isChecked(), section.sharingSwitch()->isChecked(), section.sharingSwitch()->isEnabled()};
}

TEST(PrivacySettingsSection, TheTwoSwitchesFollowTheFacadeAndStayCoupled)
{
    test::LibraryFixture fixture;
    auto model = fixture.makeModel();
    Analytics &analytics = model->analytics();
    PrivacySettingsSection section(*model);
    // With nothing stored, totals start on and sharing starts off but can be switched on.
    EXPECT_EQ(stateOf(section), (SwitchState{true, false, true}));

    section.sharingSwitch()->click();
    EXPECT_TRUE(analytics.usageGranted());
    EXPECT_EQ(stateOf(section), (SwitchState{true, true, true}));

    // Totals off withdraws the usage consent too, and locks sharing off.
    section.totalsSwitch()->click();
    EXPECT_FALSE(analytics.aggregateAllowed());
    EXPECT_FALSE(analytics.usageGranted());
    EXPECT_EQ(stateOf(section), (SwitchState{false, false, false}));

    // Totals back on: sharing is offered again but stays off.
    section.totalsSwitch()->click();
    EXPECT_TRUE(analytics.aggregateAllowed());
    EXPECT_EQ(stateOf(section), (SwitchState{true, false, true}));

    // Declining sharing leaves the totals on.
    section.sharingSwitch()->click();
    // The first click grants sharing, this one withdraws it, so the consent ends where it began.
    section.sharingSwitch()->click();
    EXPECT_FALSE(analytics.usageGranted());
    EXPECT_TRUE(analytics.aggregateAllowed());
    EXPECT_EQ(stateOf(section), (SwitchState{true, false, true}));

    // Changes made elsewhere show at once.
    analytics.setAggregateAllowed(false);
    EXPECT_EQ(stateOf(section), (SwitchState{false, false, false}));
}

TEST(PrivacySettingsSection, AStoredGrantWithoutTotalsShowsBothOff)
{
    test::LibraryFixture fixture;
    fixture.defaults().setString(QStringLiteral("usageConsent"), QStringLiteral("granted"));
    fixture.defaults().setInteger(QStringLiteral("usageConsentVersion"), 1);
    fixture.defaults().setBool(QStringLiteral("aggregateAllowed"), false);
    auto model = fixture.makeModel();
    PrivacySettingsSection section(*model);
    // The stored grant alone does not turn sharing on: with totals stored as false, the switch
    // shows off and is locked.
    EXPECT_EQ(stateOf(section), (SwitchState{false, false, false}));
}

TEST(PrivacySettingsSection, ShowingTheSectionChangesNoChoiceAndABuildWithoutPageHidesTheLink)
{
    test::LibraryFixture fixture;
    auto model = fixture.makeModel();
    PrivacySettingsSection section(*model);
    section.show();
    EXPECT_TRUE(model->analytics().aggregateAllowed());
    EXPECT_FALSE(model->analytics().usageGranted());
    // Looks for the key itself, not its value, so even writing the default while the section is
    // built or shown would fail here.
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("usageConsent")));
    // This build sets no statistics page.
    EXPECT_FALSE(section.linkRow()->isVisible());
}

} // namespace
} // namespace glimora
