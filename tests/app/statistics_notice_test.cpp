/*
 * Tests how the question about usage statistics leads on to the notice bar. The model decides
 * whether to ask, the prompt stores the answer in the consent, and the bar then becomes due and
 * marks the notice as seen once it is on screen. Prompt and bar share nothing but the model, so an
 * answer reaches the bar through it. The bar follows the model's flags by way of the event loop,
 * which is why the tests call settle() between changing a flag and looking at the bar.
 */
#include "app/statistics_notice_bar.h"
#include "app/dialogs/usage_statistics_prompt.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "statistics/analytics_consent.h"
#include "support/library_fixture.h"
#include "ui/kit_test_support.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using Modal = LibraryViewModel::Modal;

// The bottom of a browser column: a window holding the bar, and the
// consent prompt the main window would present as a sheet.
class StatisticsNoticeTest : public ::testing::Test {
protected:
    StatisticsNoticeTest()
    {
        auto *column = new QVBoxLayout(&window);
        column->addStretch(1);
        // Adding the bar to the window's layout makes the window its parent, and so its owner. The
        // stretch above keeps it at the bottom.
        column->addWidget(bar);
        window.resize(900, 300);
    }

    // The bar follows the flags once the model has settled them.
    static void settle() { QCoreApplication::processEvents(); }

    bool noticeSeen() const { return model->analytics().consent().noticeSeen(); }
    UsageConsent consent() const { return model->analytics().consent().usageConsent(); }

    test::ScopedReduceMotion reduceMotion{true};
    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model = fixture.makeModel();
    // Declared after the model and so destroyed before it: the window takes the bar along while
    // the model the bar refers to still exists.
    QWidget window;
    StatisticsNoticeBar *bar = new StatisticsNoticeBar(*model);
};

TEST_F(StatisticsNoticeTest, AsksThenNoticesThenIsDone)
{
    window.show();
    model->evaluateStatisticsNotice();
    settle();
    // Asking: the prompt is up, the bar waits and nothing is marked seen.
    ASSERT_TRUE(model->shouldAskAboutUsageStatistics());
    EXPECT_FALSE(bar->isNoticeDue());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(noticeSeen());

    UsageStatisticsPrompt prompt(*model);
    QSignalSpy dismissed(&prompt, &UsageStatisticsPrompt::dismissRequested);
    prompt.show();
    // Escape counts as an answer. The consent becomes declined instead of staying open, so the
    // model has no reason to ask again.
    QTest::keyClick(&prompt, Qt::Key_Escape);
    settle();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(consent(), UsageConsent::declined);
    EXPECT_FALSE(model->analytics().needsUsagePrompt());

    // Noticing: the bar is on screen and has marked the notice seen.
    EXPECT_FALSE(model->shouldAskAboutUsageStatistics());
    EXPECT_TRUE(bar->isVisible());
    // Fully revealed at once, because the fixture has reduced motion switched on.
    EXPECT_EQ(bar->revealAmount(), 1);
    EXPECT_GT(bar->height(), 0);
    EXPECT_TRUE(noticeSeen());

    bar->openSettingsButton()->click();
    EXPECT_EQ(model->activeModal(), Modal::settings());
    // Opening the settings from the bar does not dismiss it.
    EXPECT_TRUE(bar->isVisible());

    // Done: dismissed for the run; the seen flag stays.
    bar->dismissButton()->click();
    settle();
    EXPECT_FALSE(model->showsStatisticsNotice());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->height(), 0);
    EXPECT_TRUE(noticeSeen());
}

TEST_F(StatisticsNoticeTest, SharingGrantsTheUsageTier)
{
    model->evaluateStatisticsNotice();
    UsageStatisticsPrompt prompt(*model);
    QSignalSpy dismissed(&prompt, &UsageStatisticsPrompt::dismissRequested);
    prompt.shareButton()->click();
    settle();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(consent(), UsageConsent::granted);
    EXPECT_TRUE(model->analytics().usageGranted());
    EXPECT_FALSE(model->shouldAskAboutUsageStatistics());
    // The window is not shown in this test, so the bar can be due but not visible.
    EXPECT_TRUE(bar->isNoticeDue());
}

TEST_F(StatisticsNoticeTest, MarksSeenOnlyWhenTheBarIsOnScreen)
{
    // The consent was decided in an earlier run: straight to noticing, but
    // in a window not yet shown.
    model->analytics().setUsageGranted(false);
    model->evaluateStatisticsNotice();
    settle();
    ASSERT_TRUE(bar->isNoticeDue());
    EXPECT_FALSE(noticeSeen());
    window.show();
    // There is no settle() in between: showing the window marks the notice as seen before show()
    // returns.
    EXPECT_TRUE(noticeSeen());
}

TEST_F(StatisticsNoticeTest, AlreadySeenShowsNothingAndWritesNothing)
{
    // Stored before the spy exists, so this write is not among those it counts.
    fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
    window.show();
    QSignalSpy writes(&fixture.defaults(), &UserDefaults::valueChanged);
    model->evaluateStatisticsNotice();
    settle();
    EXPECT_FALSE(bar->isVisible());
    // Forces the bar onto the screen although the notice was seen before. Even then the flag,
    // already true, must not be written again.
    model->setShowsStatisticsNotice(true);
    settle();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(writes.count(), 0);
}

TEST_F(StatisticsNoticeTest, SlidesInAndOutWithItsOwnHeight)
{
    test::ScopedReduceMotion motion(false);
    model->analytics().setUsageGranted(false);
    window.show();
    model->setShowsStatisticsNotice(true);
    settle();
    EXPECT_TRUE(bar->isVisible());
    // The slide has just begun at this point, so the bar is visible but not yet fully revealed.
    EXPECT_LT(bar->revealAmount(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return bar->revealAmount() == 1; }, 2000));
    const int full = bar->height();
    // More than the padding above and below means that there is content between them.
    EXPECT_GT(full, 2 * StatisticsNoticeBar::verticalPadding);

    model->setShowsStatisticsNotice(false);
    settle();
    // A height strictly between zero and full shows that the bar shrinks step by step instead of
    // vanishing at once.
    ASSERT_TRUE(test::waitUntil([&] { return bar->height() > 0 && bar->height() < full; }, 2000));
    ASSERT_TRUE(test::waitUntil([&] { return !bar->isVisible(); }, 2000));
    EXPECT_EQ(bar->height(), 0);
}

TEST(UsageStatisticsPromptTest, LinkOnlyWithAWebAddress)
{
    test::LibraryFixture fixture;
    auto model = fixture.makeModel();
    UsageStatisticsPrompt prompt(*model);
    EXPECT_EQ(prompt.width(), UsageStatisticsPrompt::promptWidth);
    const auto page = UsageStatisticsPrompt::statisticsPageURL();
    // isHidden() tells whether the link itself was hidden, which works without showing the prompt;
    // isVisible() would be false in either case.
    EXPECT_EQ(!prompt.whatsSharedLink()->isHidden(), page.has_value());
    if (page)
        EXPECT_TRUE(page->scheme() == QLatin1String("https") || page->scheme() == QLatin1String("http"));
}

} // namespace
} // namespace glimora
