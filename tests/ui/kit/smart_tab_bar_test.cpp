/*
 * Drives a bar of five section tabs through its own calls and through synthetic clicks and key
 * presses, then reads back geometry, colours, accessibility data and the sections it reports. All
 * tests but the last share a fixture whose callback only records reports, so there the selection
 * changes solely through setSelection. The last test builds a window with a text field on each
 * side, since focus needs somewhere to come from and go to, and its callback feeds each report
 * back into the selection. Positions that animate are polled for up to a second.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/kit/system_colors.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace glimora;

namespace {

class SmartTabBarTest : public ::testing::Test {
protected:
    std::vector<SmartSection> taps;
    // Declared after taps so that it is destroyed first: its callback writes to that vector
    // through the captured fixture.
    SmartTabBar bar { SmartSection::unorganised, [this](SmartSection section) { taps.push_back(section); } };

    // The width decides the layout under test: at the full size hint the row fits and stays still,
    // at half of it the row scrolls.
    void showAtWidth(int width)
    {
        bar.resize(width, bar.sizeHint().height());
        bar.show();
    }
};

TEST_F(SmartTabBarTest, IndicatorSlidesAndEndsUnderTheChosenTab)
{
    test::ScopedReduceMotion full(false);
    showAtWidth(bar.sizeHint().width());
    ASSERT_FALSE(bar.isScrolling());
    EXPECT_EQ(bar.indicatorRect(), bar.segmentRect(SmartSection::unorganised));

    bar.setSelection(SmartSection::sources);
    // It starts where it was and slides.
    EXPECT_EQ(bar.indicatorRect(), bar.segmentRect(SmartSection::unorganised));
    // The slide needs the event loop, so both rectangles are evaluated again on each poll until
    // they agree.
    QTRY_COMPARE_WITH_TIMEOUT(bar.indicatorRect(), bar.segmentRect(SmartSection::sources), 1000);
}

TEST_F(SmartTabBarTest, ReduceMotionStillSlidesTheIndicator)
{
    test::ScopedReduceMotion reduced(true);
    showAtWidth(bar.sizeHint().width());
    // Taken before the change, so the check right after setSelection fails if reduced motion makes
    // the indicator jump.
    const QRectF start = bar.indicatorRect();
    bar.setSelection(SmartSection::rules);
    EXPECT_EQ(bar.indicatorRect(), start);
    QTRY_COMPARE_WITH_TIMEOUT(bar.indicatorRect(), bar.segmentRect(SmartSection::rules), 1000);
}

TEST_F(SmartTabBarTest, NarrowBarScrollsTheNewSelectionToTheCentre)
{
    test::ScopedReduceMotion full(false);
    const int wide = bar.sizeHint().width();
    showAtWidth(wide / 2);
    ASSERT_TRUE(bar.isScrolling());
    // The first tab is selected, so the narrow row starts unscrolled.
    EXPECT_EQ(bar.scrollOffset(), 0);

    bar.setSelection(SmartSection::cleanup);
    // Segment rectangles move with the scrolling and are measured in the bar's coordinates. In a
    // bar 200 wide the tab's centre has to come to rest between 99.5 and 100.5. The third of five
    // tabs has enough row on both sides for that; an end tab does not.
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(bar.segmentRect(SmartSection::cleanup).center().x() - bar.width() / 2.0) < 0.5, 1000);
    // Polled separately, because the scroll reaching its place does not prove that the indicator
    // has finished its slide.
    QTRY_COMPARE_WITH_TIMEOUT(bar.indicatorRect(), bar.segmentRect(SmartSection::cleanup), 1000);

    // The last tab comes fully into view (the row cannot scroll further).
    bar.setSelection(SmartSection::rules);
    QTRY_VERIFY_WITH_TIMEOUT(bar.segmentRect(SmartSection::rules).right() <= bar.width(), 1000);

    // Widening back restores the plain row.
    bar.resize(wide, bar.height());
    EXPECT_FALSE(bar.isScrolling());
}

TEST_F(SmartTabBarTest, ABarThatNarrowsKeepsItsSelectedTabInView)
{
    test::ScopedReduceMotion full(false);
    const int wide = bar.sizeHint().width();
    showAtWidth(wide);
    bar.setSelection(SmartSection::rules);
    ASSERT_FALSE(bar.isScrolling());

    // The window narrows (or the bar gets its width only now): the last tab,
    // chosen while the row fitted, is not left scrolled out of sight.
    bar.resize(wide / 2, bar.height());
    // No events are processed between the resize and these checks, so the offset has to be right
    // by the time resize returns; a scroll that only animated there later would fail.
    ASSERT_TRUE(bar.isScrolling());
    EXPECT_GE(bar.segmentRect(SmartSection::rules).left(), 0);
    EXPECT_LE(bar.segmentRect(SmartSection::rules).right(), bar.width());
}

TEST_F(SmartTabBarTest, TapsReportTheirSectionWithoutSelecting)
{
    test::ScopedReduceMotion reduced(true);
    showAtWidth(bar.sizeHint().width());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.segmentRect(SmartSection::duplicates).center().toPoint());
    // Tapping the selected tab reports it again.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.segmentRect(SmartSection::unorganised).center().toPoint());
    // Comparing the whole vector checks the order and also that each click reported exactly once.
    EXPECT_EQ(taps, (std::vector { SmartSection::duplicates, SmartSection::unorganised }));
    EXPECT_EQ(bar.selection(), SmartSection::unorganised);
}

TEST_F(SmartTabBarTest, HoverLightsOnlyUnselectedTabsOfAnEnabledBar)
{
    test::ScopedReduceMotion reduced(true);
    // The labels are compared with colours resolved for the light appearance, so the bar needs the
    // matching palette first.
    test::showInAppearance(bar, EffectiveAppearance::light);
    showAtWidth(bar.sizeHint().width());
    const QColor primary = SystemColors::primaryLabel().resolved(EffectiveAppearance::light);
    const QColor secondary = SystemColors::secondaryLabel().resolved(EffectiveAppearance::light);
    EXPECT_EQ(bar.labelColor(SmartSection::cleanup).rgba(), secondary.rgba());
    // Sets the hover directly, so the result does not depend on where the real pointer is.
    bar.setHoveredSection(SmartSection::cleanup);
    EXPECT_EQ(bar.labelColor(SmartSection::cleanup).rgba(), primary.rgba());
    // The hovered section is not cleared here: the label has to fall back to the secondary colour
    // because the bar is disabled, while the selected tab keeps its on-accent colour.
    bar.setEnabled(false);
    EXPECT_EQ(bar.labelColor(SmartSection::cleanup).rgba(), secondary.rgba());
    EXPECT_EQ(bar.labelColor(SmartSection::unorganised).rgba(), Palette::onAccent().resolved(EffectiveAppearance::light).rgba());
}

TEST_F(SmartTabBarTest, AssistiveTechnologyReadsTheGroupAndItsTabs)
{
    showAtWidth(bar.sizeHint().width());
    // Qt's accessibility cache owns the interface, so the test does not delete it.
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Smart tools"));
    ASSERT_EQ(group->childCount(), 5);
    QAccessibleInterface *rules = group->child(4);
    EXPECT_EQ(rules->role(), QAccessible::Button);
    EXPECT_EQ(rules->text(QAccessible::Name), QStringLiteral("Rules"));
    EXPECT_EQ(group->indexOfChild(rules), 4);
    EXPECT_FALSE(rules->state().selected);
    EXPECT_TRUE(group->child(0)->state().selected);
    bar.setSelection(SmartSection::rules);
    // The interface fetched before the change is asked again, so its state has to follow the bar
    // rather than be a snapshot.
    EXPECT_TRUE(rules->state().selected);
}

TEST(SmartTabBarKeys, OneTabStopWithItsRingWhoseArrowsReportTheNeighbouringTab)
{
    test::ScopedReduceMotion reduced(true);
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *before = new QLineEdit;
    std::vector<SmartSection> reports;
    // Declared ahead of the constructor call because the callback captures it by reference. It
    // stays null until the constructor returns, so the callback relies on no report arriving
    // earlier.
    SmartTabBar *bar = nullptr;
    bar = new SmartTabBar(SmartSection::unorganised, [&](SmartSection section) {
        reports.push_back(section);
        bar->setSelection(section);
    });
    auto *after = new QLineEdit;
    // The order of adding sets the Tab order: field, bar, field. The layout also hands all three
    // to the window, which deletes them.
    row->addWidget(before);
    row->addWidget(bar);
    row->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A click chooses without taking the focus; Tab reaches the bar.
    QTest::mouseClick(before, Qt::LeftButton);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->segmentRect(SmartSection::unorganised).center().toPoint());
    EXPECT_EQ(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    ASSERT_NE(FocusRing::of(bar), nullptr);
    EXPECT_TRUE(FocusRing::of(bar)->isVisible());

    // Drops the report of the click above, so the counts below cover key presses alone.
    reports.clear();
    // Each step starts from the tab the previous one selected. Right from the last tab wraps to
    // the first and Left from the first wraps to the last; Down acts as Right and Up as Left.
    const struct {
        Qt::Key key;
        SmartSection reported;
    } steps[] = { { Qt::Key_Right, SmartSection::duplicates }, { Qt::Key_Right, SmartSection::cleanup },
                  { Qt::Key_Left, SmartSection::duplicates },  { Qt::Key_End, SmartSection::rules },
                  { Qt::Key_Right, SmartSection::unorganised }, { Qt::Key_Left, SmartSection::rules },
                  { Qt::Key_Home, SmartSection::unorganised }, { Qt::Key_Down, SmartSection::duplicates },
                  { Qt::Key_Up, SmartSection::unorganised } };
    for (const auto &step : steps) {
        QTest::keyClick(bar, step.key);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), step.reported) << step.key;
        EXPECT_EQ(QApplication::focusWidget(), bar);
    }
    // Nine keys give nine reports, so no key reports twice.
    EXPECT_EQ(reports.size(), std::size(steps));
    // Home on the first tab reports nothing; Tab leaves the bar in one stop.
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(reports.size(), std::size(steps));
    QTest::keyClick(bar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_FALSE(FocusRing::of(bar)->isVisible());
}

} // namespace
