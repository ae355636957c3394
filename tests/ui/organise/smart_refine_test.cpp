// The "When" and "Shape" menus of the smart sections: their rows, where
// they appear, narrowing the list and resetting on a change of section.
#include "ui/browser/capture_browser_view.h"

#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "statistics/analytics_consent.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/capture_area.h"
#include "ui/browser/capture_content_view.h"
#include "ui/browser/capture_controls.h"
#include "ui/browser/menu_picker_button.h"
#include "ui/browser/sidebar_visibility.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/library_search_field.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/kit_test_support.h"
#include "ui/organise/smart_refine_controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::LibraryFixture;

// Seconds in one day, 24 × 60 × 60, so an age given in days can be passed to addingSeconds().
constexpr double day = 86'400;

// Shared set-up for the refine tests. A test that looks at the browser first gives the model its
// captures and a sidebar selection, then calls open(). Until then view is null, and refine(),
// refineShown() and shownNames() all dereference it.
class RefineTest : public ::testing::Test {
protected:
    RefineTest()
    {
        // Set before makeModel(), so that the model and the view built from it start with the
        // notice already marked as seen.
        fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
        model = fixture.makeModel();
    }
    Capture make(const QString &name, double daysOld, int width, int height)
    {
        // The age is counted back from the fixture's clock, not the system's: 0 days is that
        // clock's present moment, and 200 days is 17,280,000 seconds earlier. Every capture gets
        // the host example.com, the source that the section cases select.
        return CaptureBuilder(fixture.libraryPath(), name)
            .created(fixture.clock().now().addingSeconds(-daysOld * day))
            .embeddedHost("example.com")
            .pixels(width, height);
    }
    // Runs the pending events after show(), so the window is laid out before a test looks at it.
    void open()
    {
        view = std::make_unique<CaptureBrowserView>(*model, sidebar);
        view->resize(1200, 700);
        view->show();
        QApplication::processEvents();
    }
    // Looked up again on each call, so a test never holds on to the controls of a section it has
    // left. Null when the section has no capture controls.
    SmartRefineControls *refine() const
    {
        CaptureControls *controls = view->section()->captureControls();
        return controls ? controls->refineControls() : nullptr;
    }
    // Missing controls count as not shown. isHidden() asks about the widget's own state, so a
    // hidden parent would not change the answer.
    bool refineShown() const { return refine() && !refine()->isHidden(); }
    // Sorted by name, so a comparison checks which captures are shown and not their order. The
    // list is also empty when the area holds some other kind of view.
    QStringList shownNames() const
    {
        auto *content = qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
        QStringList names;
        if (content)
            for (const Capture &capture : content->shown())
                names.append(capture.filename);
        names.sort();
        return names;
    }

    // Declared first, so it is in force before the model and view exist and outlives them both.
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    SidebarVisibility sidebar;
    // Built from the model and sidebar, so it stays declared after them: members are destroyed in
    // reverse order and the view must go first.
    std::unique_ptr<CaptureBrowserView> view;
};

TEST_F(RefineTest, MenusListAnyThenTheCasesAndExplainThemselves)
{
    // No period selects row 0, "Any time"; square selects row 3, counting "Any shape" as 0.
    SmartRefineControls controls(std::nullopt, CaptureShape::square);
    EXPECT_EQ(controls.timeMenu()->rows(),
              QStringList({"Any time", "Today", "Yesterday", "This Week", "This Month", "Older"}));
    EXPECT_EQ(controls.shapeMenu()->rows(),
              QStringList({"Any shape", "Landscape", "Portrait", "Square", "Very tall", "Very wide"}));
    EXPECT_EQ(controls.timeMenu()->accessibleName(), QStringLiteral("When"));
    EXPECT_EQ(controls.shapeMenu()->accessibleName(), QStringLiteral("Shape"));
    EXPECT_TRUE(controls.timeMenu()->toolTip().contains(QStringLiteral("Show only captures from this period")));
    EXPECT_TRUE(controls.shapeMenu()->toolTip().contains(QStringLiteral("Show only captures with this orientation")));
    for (MenuPickerButton *menu : {controls.timeMenu(), controls.shapeMenu()}) {
        const QList<QAction *> actions = menu->menu()->actions();
        // Stops the test before the indexing below could run past the end of a short menu.
        ASSERT_GE(actions.size(), 3);
        EXPECT_FALSE(actions[0]->isSeparator());
        // The separator is an action but not a row, so the two indexes differ: rows()[1] is
        // "Today" while actions()[1] is the separator.
        EXPECT_TRUE(actions[1]->isSeparator());
    }
    EXPECT_EQ(controls.timeMenu()->current(), 0);
    EXPECT_EQ(controls.shapeMenu()->current(), 3);
}

TEST_F(RefineTest, TodayAndPortraitNarrowUnorganisedAndResetOnASectionChange)
{
    // One capture passes both menus. The wide one fails on shape, the old one on period, and the 0
    // × 0 one has no size to match a shape by.
    model->setCaptures({make("today-tall.png", 0, 400, 1200), make("today-wide.png", 0, 1600, 900),
                        make("old-tall.png", 200, 400, 1200), make("today-unsized.png", 0, 0, 0)});
    model->setSidebarSelection(SidebarItem::smart(SmartSection::unorganised));
    open();
    ASSERT_TRUE(refineShown());
    refine()->timeMenu()->choose(1);  // Today
    refine()->shapeMenu()->choose(2); // Portrait, which keeps very tall captures
    EXPECT_EQ(shownNames(), QStringList({"today-tall.png"}));

    model->setSidebarSelection(SidebarItem::allCaptures());
    EXPECT_FALSE(refineShown());
    model->setSidebarSelection(SidebarItem::smart(SmartSection::unorganised));
    ASSERT_TRUE(refineShown());
    EXPECT_EQ(refine()->timeMenu()->current(), 0);
    EXPECT_TRUE(refine()->timeMenu()->text().startsWith(QStringLiteral("Any time")));
    EXPECT_EQ(refine()->shapeMenu()->current(), 0);
    // All four return, the unsized one included, so "Any shape" does not demand a known size.
    EXPECT_EQ(shownNames().size(), 4);
}

TEST_F(RefineTest, MenusAppearForASourceUnorganisedAndCleanupOnly)
{
    model->setCaptures({make("a.png", 0, 400, 300)});
    model->setSidebarSelection(SidebarItem::allCaptures());
    open();
    struct Case {
        SidebarItem item;
        bool shows;
    };
    // The cases run in order on one view, so the menus must also appear and disappear as the
    // selection moves, not just start out right.
    const QList<Case> cases{
        {SidebarItem::source(SourceKey::host(QStringLiteral("example.com"))), true},
        {SidebarItem::smart(SmartSection::unorganised), true},
        {SidebarItem::smart(SmartSection::cleanup), true},
        {SidebarItem::allCaptures(), false},
        {SidebarItem::favorites(), false},
        {SidebarItem::smart(SmartSection::duplicates), false},
        {SidebarItem::smart(SmartSection::sources), false},
        {SidebarItem::smart(SmartSection::rules), false},
    };
    for (const Case &c : cases) {
        model->setSidebarSelection(c.item);
        QApplication::processEvents();
        EXPECT_EQ(refineShown(), c.shows) << int(c.item.kind());
    }
}

// The time, shape and sort menus by keyboard alone: each is a Tab stop that
// shows its ring; Space, Return or Down opens its menu at the chosen row,
// Down moves on and Return chooses, and the focus comes back to the picker.
TEST_F(RefineTest, EachMenuIsATabStopThatTheKeysOpenAndChooseIn)
{
    model->setCaptures({make("today-tall.png", 0, 400, 1200), make("today-wide.png", 0, 1600, 900),
                        make("old-wide.png", 40, 1600, 900)});
    model->setSidebarSelection(SidebarItem::smart(SmartSection::unorganised));
    open();
    view->activateWindow();
    // Keyboard focus needs an active window; without one QApplication::focusWidget() can be null
    // and the Tab presses would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    fixture.clock().advance(2.0); // past the window's first focus
    // Gives the walk by Tab a known starting point.
    QTest::mouseClick(view->topBar()->searchField()->textField(), Qt::LeftButton);

    struct Case {
        MenuPickerButton *picker;
        Qt::Key opening;
    };
    const Case cases[] = { { refine()->timeMenu(), Qt::Key_Space },
                           { refine()->shapeMenu(), Qt::Key_Return },
                           { view->section()->captureControls()->sortPicker(), Qt::Key_Down } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picker->accessibleName().toStdString());
        // Each walk goes on from the picker the previous case left focused. The limit of 30
        // presses ends the loop if a picker cannot be reached, and the assertion after it then
        // fails.
        for (int i = 0; i < 30 && QApplication::focusWidget() != c.picker; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), c.picker);
        EXPECT_TRUE(FocusRing::of(c.picker)->isVisible());

        // The time and shape menus start at row 0, so one Down lands on "Today" and "Landscape",
        // stepping over the separator.
        const int before = c.picker->current();
        QTest::keyClick(c.picker, c.opening);
        QMenu *menu = c.picker->menu();
        ASSERT_TRUE(menu->isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text(), c.picker->rows()[before]);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        // Waits for the menu to close, since it need not be gone as soon as the key press returns.
        ASSERT_TRUE(test::waitUntil([&] { return !menu->isVisible(); }));
        EXPECT_EQ(c.picker->current(), before + 1);
        EXPECT_EQ(QApplication::focusWidget(), c.picker);
    }
    // Today, landscape: the old capture and the tall one are left out.
    EXPECT_EQ(shownNames(), QStringList({"today-wide.png"}));
}

} // namespace
} // namespace glimora
