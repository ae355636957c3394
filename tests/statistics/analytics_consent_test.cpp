/*
 * Tests the stored consent decisions and the date functions behind the activity events. The
 * consent tests write raw values into in-memory defaults and read them back through the consent
 * object, or the reverse, so key names and stored spellings are part of what is checked. The date
 * tests call plain functions and pass in the current time, and their days, weeks and months follow
 * UTC.
 */
#include "foundation/user_defaults.h"
#include "statistics/analytics_activity.h"
#include "statistics/analytics_consent.h"
#include "statistics_test_support.h"

#include <gtest/gtest.h>

using namespace glimora;
using glimora::test::TestClock;
using glimora::test::utcDate;

namespace {

// Members are built in the order they are declared, so consent has to come after the defaults and
// the clock it uses. GoogleTest creates a new instance per test, and no setting carries over.
struct AnalyticsConsentTest : ::testing::Test {
    UserDefaults defaults; // in memory
    TestClock clock{utcDate(2025, 1, 5, 9, 30)};
    AnalyticsConsent consent{defaults, clock};
};

} // namespace

TEST_F(AnalyticsConsentTest, StoredValuesOfTheWrongTypeFallBack)
{
    EXPECT_TRUE(consent.aggregateAllowed());
    // The text false is not a boolean, so it is ignored and the default, allowed, still applies.
    defaults.setString("aggregateAllowed", "false");
    EXPECT_TRUE(consent.aggregateAllowed());
    defaults.setBool("aggregateAllowed", false);
    EXPECT_FALSE(consent.aggregateAllowed());

    // The raw value is case sensitive, so this spelling reads as no decision and the prompt is
    // due.
    defaults.setString("usageConsent", "Granted");
    EXPECT_EQ(consent.usageConsent(), UsageConsent::unset);
    EXPECT_TRUE(consent.needsUsagePrompt());
    defaults.setString("usageConsent", "granted");
    // The grant stays valid with an older version; the version number affects the prompt alone.
    defaults.setInteger("usageConsentVersion", 0);
    EXPECT_EQ(consent.usageConsent(), UsageConsent::granted);
    EXPECT_TRUE(consent.needsUsagePrompt()); // answered an older text
    defaults.setInteger("usageConsentVersion", 1);
    EXPECT_FALSE(consent.needsUsagePrompt());
}

// Three switches apply in turn, and the aggregate switch also governs the usage tier.
TEST_F(AnalyticsConsentTest, IsAllowedChecksNoticeThenAggregateThenConsent)
{
    // Totals are allowed by default, so in fresh defaults it is the unseen notice that refuses.
    EXPECT_FALSE(consent.isAllowed(AnalyticsTier::aggregate)); // notice not seen
    defaults.setBool("statsNoticeSeen", true);
    EXPECT_TRUE(consent.isAllowed(AnalyticsTier::aggregate));
    EXPECT_FALSE(consent.isAllowed(AnalyticsTier::usage));
    consent.grant();
    EXPECT_TRUE(consent.isAllowed(AnalyticsTier::usage));
    defaults.setBool("aggregateAllowed", false);
    // The usage grant is still stored, but it has no effect while totals are off.
    EXPECT_FALSE(consent.isAllowed(AnalyticsTier::usage));
    EXPECT_FALSE(consent.isAllowed(AnalyticsTier::aggregate));
}

TEST_F(AnalyticsConsentTest, MilestonesAreASortedSet)
{
    // The return value says whether the milestone is new, which lets a caller report it a single
    // time.
    EXPECT_TRUE(consent.markMilestone(Milestone::folderConnected));
    EXPECT_FALSE(consent.markMilestone(Milestone::folderConnected));
    EXPECT_TRUE(consent.markMilestone(Milestone::onboardingCompleted));
    EXPECT_EQ(defaults.stringList("analyticsMilestones"),
              (QStringList{"folder_connected", "onboarding_completed"}));
}

// Follows the install ID through decline, grant, decline and grant again.
TEST_F(AnalyticsConsentTest, GrantAndDeclineKeepTheInstallIDAndTheForgetFlag)
{
    consent.decline();
    EXPECT_FALSE(defaults.contains("analyticsForgetPending")); // no ID, nothing to forget
    EXPECT_EQ(defaults.string("usageConsent"), "declined");
    EXPECT_EQ(defaults.integer("usageConsentVersion"), 1);
    EXPECT_EQ(defaults.string("usageDecidedAt"), "2025-01-05T09:30:00Z");

    // The first grant creates the ID: a UUID in upper case, 36 characters with hyphens and without
    // braces.
    consent.grant();
    const auto id = consent.installID();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 36);
    EXPECT_EQ(*id, id->toUpper());
    EXPECT_FALSE(consent.forgetPending());

    // Declining now leaves a forget request pending. The ID has to stay, because that request is
    // built from it.
    consent.decline();
    EXPECT_TRUE(consent.forgetPending());
    EXPECT_EQ(consent.installID(), id);
    // Granting again before the request went out cancels it and goes on with the same ID.
    consent.grant();
    EXPECT_FALSE(consent.forgetPending());
    EXPECT_EQ(consent.installID(), id);
}

TEST(AnalyticsActivity, DayAndMonthKeysAreUTCAndStrict)
{
    EXPECT_EQ(analyticsDayKey(utcDate(2024, 12, 31, 23, 59, 59)), "2024-12-31");
    EXPECT_EQ(analyticsMonthKey(utcDate(2025, 1, 1)), "2025-01");
    EXPECT_TRUE(parseAnalyticsDayKey("2024-02-29"));
    // In turn: no leap day in 2023, no month 13, a day or month without its leading zero, a
    // leading blank, and trailing text.
    for (const char *bad : {"2023-02-29", "2024-13-01", "2024-1-05", " 2024-01-05", "2024-01-05T00"})
        EXPECT_FALSE(parseAnalyticsDayKey(bad)) << bad;
    EXPECT_FALSE(parseAnalyticsMonthKey("2024-13"));
}

TEST(AnalyticsActivity, WeekAndMonthFirstFollowISOWeeks)
{
    // 2024-12-30 (a Monday) and 2025-01-05 (a Sunday) are both in week 1 of 2025.
    auto props = appActiveProps(utcDate(2025, 1, 5, 12), QString("2024-12-30"), QString("2024-12"));
    // The calendar year changed between the two days but the ISO week did not, so the week is not
    // new while the month is. Six days lie between them.
    EXPECT_FALSE(props.weekFirst);
    EXPECT_TRUE(props.monthFirst);
    EXPECT_EQ(props.returning, ReturningBucket::withinAWeek);
    // 6 January 2025 is a Monday and opens week 2.
    props = appActiveProps(utcDate(2025, 1, 6), QString("2024-12-30"), QString("2024-12"));
    EXPECT_TRUE(props.weekFirst);

    // 30 February does not exist, so the stored day counts as absent and the user as new. With no
    // first-use month either, the cohort is the current month.
    props = appActiveProps(utcDate(2025, 1, 6), QString("2024-02-30"), std::nullopt);
    EXPECT_TRUE(props.weekFirst);
    EXPECT_TRUE(props.monthFirst);
    EXPECT_EQ(props.returning, ReturningBucket::new_);
    EXPECT_EQ(props.cohort, CohortValue::month("2025-01"));
}

TEST(AnalyticsActivity, ReturningBucketByDays)
{
    const Date now = utcDate(2025, 3, 31, 18);
    // A last day in the future, as after a clock set back, gives a negative distance and shares
    // the bucket of 0 and 1. The other rows sit on the edges 7 and 8, then 30 and 31.
    const std::pair<int, ReturningBucket> rows[] = {
        {-2, ReturningBucket::nextDay},     {0, ReturningBucket::nextDay},       {1, ReturningBucket::nextDay},
        {7, ReturningBucket::withinAWeek},  {8, ReturningBucket::withinAMonth}, {30, ReturningBucket::withinAMonth},
        {31, ReturningBucket::longer},
    };
    for (const auto &[days, bucket] : rows) {
        const QString last = QDate(2025, 3, 31).addDays(-days).toString("yyyy-MM-dd");
        EXPECT_EQ(appActiveProps(now, last, std::nullopt).returning, bucket) << days;
    }
}

TEST(AnalyticsActivity, CohortAndFirstUseExpiryCountWholeMonths)
{
    const QString march = "2024-03";
    // February 2025 is 11 months after March 2024 and keeps the month; March 2025 is 12 months
    // after it and becomes older.
    EXPECT_EQ(cohortValue(march, utcDate(2025, 2, 28, 23, 59, 59)), CohortValue::month(march));
    EXPECT_EQ(cohortValue(march, utcDate(2025, 3, 1)), CohortValue::older());
    // Expiry comes one month later than the change to older: 12 months is not enough, 13 is.
    EXPECT_FALSE(isFirstUseMonthExpired(march, utcDate(2025, 3, 31, 23)));
    EXPECT_TRUE(isFirstUseMonthExpired(march, utcDate(2025, 4, 1)));
    // The month lacks its leading zero and cannot be parsed, so it does not expire even years
    // later.
    EXPECT_FALSE(isFirstUseMonthExpired("2024-1", utcDate(2030, 1, 1)));
    // A first use in January 2024 expires on 1 February 2025.
    EXPECT_FALSE(isFirstUseMonthExpired("2024-01", utcDate(2025, 1, 31, 23)));
    EXPECT_TRUE(isFirstUseMonthExpired("2024-01", utcDate(2025, 2, 1)));
}

TEST(AnalyticsActivity, SinceFirstUseCountsFromTheFirstOfTheMonth)
{
    const QString month = "2025-05";
    // The day within the first month is unknown, so days count from 1 May: 0 on the 1st, 1 on the
    // 2nd, 6 on the 7th, 7 on the 8th and 30 on the 31st.
    EXPECT_EQ(sinceFirstUseBucket(month, utcDate(2025, 5, 1, 23)), SinceFirstUseBucket::sameDay);
    EXPECT_EQ(sinceFirstUseBucket(month, utcDate(2025, 5, 2)), SinceFirstUseBucket::firstWeek);
    EXPECT_EQ(sinceFirstUseBucket(month, utcDate(2025, 5, 7, 23)), SinceFirstUseBucket::firstWeek);
    EXPECT_EQ(sinceFirstUseBucket(month, utcDate(2025, 5, 8)), SinceFirstUseBucket::firstMonth);
    EXPECT_EQ(sinceFirstUseBucket(month, utcDate(2025, 5, 31)), SinceFirstUseBucket::later);
    // A missing or unreadable month falls back to the first bucket.
    EXPECT_EQ(sinceFirstUseBucket(std::nullopt, utcDate(2025, 5, 31)), SinceFirstUseBucket::sameDay);
    EXPECT_EQ(sinceFirstUseBucket(QString("May"), utcDate(2025, 5, 31)), SinceFirstUseBucket::sameDay);
}
