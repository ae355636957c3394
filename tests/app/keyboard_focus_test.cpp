// The keyboard across the real window: where the focus goes when a screen
// or a modal changes, which view Return belongs to, the grid holding the
// focus, the Tab chain and its focus rings, and the context menu from the
// keyboard. Each test reaches its state as a user does: the window is
// launched and shown, and only keys (and a click where a user clicks) move
// the focus.
#include "app/dialogs/usage_statistics_prompt.h"
#include "app/library_view.h"
#include "app/main_window.h"
#include "app/root_view.h"
#include "app/settings/settings_view.h"
#include "app/sidebar/sidebar_view.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "statistics/analytics_consent.h"
#include "support/library_fixture.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/browser_section_header.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_area.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_content_view.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_tag_editor.h"
#include "ui/inspector/inspector_view.h"
#include "ui/kit/container_icon_chip.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/library_search_field.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/kit_test_support.h"
#include "ui/onboarding/onboarding_intro.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/welcome_story_view.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Screen = RootView::Screen;

// The usage-statistics question answered and the notice seen before, so
// neither the sheet nor the notice bar comes up.
void answerStatisticsBefore(LibraryFixture &fixture)
{
    fixture.defaults().setString(QString::fromLatin1(AnalyticsConsent::usageConsentKey), QStringLiteral("declined"));
    fixture.defaults().setInteger(QString::fromLatin1(AnalyticsConsent::usageConsentVersionKey), 1);
    fixture.defaults().setBool(QStringLiteral("statsNoticeSeen"), true);
}

// A library that opens at once with `count` captures, its usage question
// answered before.
void prepareLibrary(LibraryFixture &fixture, int count)
{
    for (int i = 0; i < count; ++i)
        fixture.addCapture(QStringLiteral("capture_%1.png").arg(i, 2, 10, QLatin1Char('0')));
    fixture.storeCompletedSetup();
    answerStatisticsBefore(fixture);
}

// The program's window over a fixture's model, shown and active as the
// window manager makes it.
struct LaunchedWindow {
    explicit LaunchedWindow(LibraryFixture &fixture) : model(fixture.makeModel()), window(*model, fixture.defaults())
    {
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }

    RootView &root() const { return *window.rootView(); }
    // A key as the focused widget gets it (shortcuts first); an open menu
    // takes the keys while it is up.
    void press(int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        if (!QApplication::activeWindow() && !QApplication::activePopupWidget()) {
            const_cast<MainWindow &>(window).activateWindow();
            (void)QTest::qWaitForWindowActive(&const_cast<MainWindow &>(window));
        }
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (!target || target->window() != QApplication::activeWindow())
            target = QApplication::activeWindow() ? QApplication::activeWindow() : const_cast<MainWindow *>(&window);
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    LibraryView *library() const { return qobject_cast<LibraryView *>(root().screenWidget()); }
    CaptureBrowserView *browser() const { return window.findChild<CaptureBrowserView *>(); }
    CaptureGridView *grid() const
    {
        CaptureBrowserView *view = browser();
        if (!view || !view->section() || !view->section()->captureArea())
            return nullptr;
        auto *content = qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
        return content && content->isVisible() ? content->grid() : nullptr;
    }
    void click(QWidget *widget, QPoint position = {}) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, position.isNull() ? widget->rect().center() : position);
        QApplication::processEvents();
    }
    void open(const SidebarItem &item) const
    {
        SidebarNavRow *row = window.findChild<SidebarView *>()->row(item);
        ASSERT_NE(row, nullptr);
        click(row);
        ASSERT_TRUE(waitUntil([&] { return model->sidebarSelection() == item; }));
    }
    void openSmartTab(SmartSection tab) const
    {
        ASSERT_NO_FATAL_FAILURE(open(SidebarItem::smart(SmartSection::unorganised)));
        auto *smart = qobject_cast<SmartSectionView *>(browser()->section());
        ASSERT_NE(smart, nullptr);
        click(smart->tabBar(), smart->tabBar()->segmentRect(tab).center().toPoint());
        ASSERT_TRUE(waitUntil([&] {
            smart = qobject_cast<SmartSectionView *>(browser()->section());
            return smart && smart->shownTab() == tab;
        }));
    }

    test::ScopedReduceMotion reduceMotion{true};
    std::unique_ptr<LibraryViewModel> model;
    MainWindow window;
    bool active = false;
};

QWidget *focused()
{
    return QApplication::focusWidget();
}

std::string nameOf(const QWidget *widget)
{
    return widget ? widget->metaObject()->className() : "nothing";
}

template <typename View>
bool focusIsIn()
{
    for (QWidget *widget = focused(); widget; widget = widget->parentWidget())
        if (qobject_cast<View *>(widget))
            return true;
    return false;
}

// ---- The focus follows screens and modals -------------------------------

TEST(KeyboardFocus, EveryNewScreenAndEveryClosedModalLeavesTheKeysWorking)
{
    LibraryFixture fixture;
    LaunchedWindow app(fixture);
    ASSERT_TRUE(app.active);
    ASSERT_TRUE(waitUntil([&] { return app.root().screen() == Screen::story; }));
    EXPECT_TRUE(focusIsIn<WelcomeStoryView>());

    // Settings over the story, closed with Escape: the story's keys work.
    app.press(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return app.model->activeModal().has_value(); }));
    EXPECT_TRUE(app.root().modalHost()->isModalFocused());
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !app.model->activeModal(); }));
    EXPECT_TRUE(focusIsIn<WelcomeStoryView>());
    app.press(Qt::Key_Right);
    EXPECT_EQ(app.model->onboardingStage().page(), 1);
    app.press(Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(app.model->onboardingStage().page(), 0);

    // The story ends: the setup screen takes the focus and Return chooses.
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return app.root().screen() == Screen::setup; }));
    EXPECT_TRUE(focusIsIn<OnboardingView>());
    app.press(Qt::Key_Return);
    EXPECT_EQ(fixture.picker().requests().size(), 1);

    // Settings over the setup screen, closed: Return still chooses.
    app.press(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return app.model->activeModal().has_value(); }));
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !app.model->activeModal(); }));
    app.press(Qt::Key_Return);
    EXPECT_EQ(fixture.picker().requests().size(), 2);
}

TEST(KeyboardFocus, TheGridHoldsTheFocusWhenTheWindowShowsIt)
{
    LibraryFixture fixture;
    prepareLibrary(fixture, 2);
    LaunchedWindow app(fixture);
    ASSERT_TRUE(app.active);
    ASSERT_TRUE(waitUntil([&] { return app.grid() && app.grid()->captures().size() == 2; }));
    EXPECT_EQ(focused(), app.grid()) << nameOf(focused());

    // The first arrow key selects the first capture.
    app.press(Qt::Key_Right);
    EXPECT_EQ(app.model->primarySelectionID(), app.grid()->captures().first().id);

    // Settings opened and closed over the grid give the focus back to it.
    app.press(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return app.model->activeModal().has_value(); }));
    app.press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !app.model->activeModal(); }));
    EXPECT_EQ(focused(), app.grid());
    app.press(Qt::Key_Right);
    EXPECT_EQ(app.model->primarySelectionID(), app.grid()->captures().last().id);
}

// ---- Return belongs to the view with the focus --------------------------

TEST(KeyboardFocus, ReturnInATextFieldNeverRunsAnEmptyStatesDefaultAction)
{
    LibraryFixture fixture;
    prepareLibrary(fixture, 1);
    LaunchedWindow app(fixture);
    ASSERT_TRUE(waitUntil([&] { return app.grid() != nullptr; }));
    // A user's first click comes a moment after the window appeared.
    fixture.clock().advance(2);

    // A capture in the inspector, then Smart › Rules, which has no rules.
    app.press(Qt::Key_Right);
    ASSERT_TRUE(app.model->primarySelectionID().has_value());
    ASSERT_NO_FATAL_FAILURE(app.openSmartTab(SmartSection::rules));
    auto *empty = app.browser()->findChild<ContentUnavailableView *>();
    ASSERT_TRUE(empty && empty->defaultAction());

    // Return in the search field searches; the rule editor stays closed.
    app.click(app.browser()->topBar()->searchField());
    ASSERT_EQ(focused(), app.browser()->topBar()->searchField()->textField());
    QTest::keyClicks(focused(), QStringLiteral("capt"));
    app.press(Qt::Key_Return);
    EXPECT_FALSE(app.model->activeModal().has_value());
    app.press(Qt::Key_Escape);

    // Return in the inspector's tag field adds the tag.
    CaptureInspector *pane = app.window.findChild<InspectorView *>()->captureInspector();
    ASSERT_TRUE(pane && pane->isVisible());
    QLineEdit *tagField = pane->tags()->field();
    app.click(tagField);
    ASSERT_EQ(focused(), tagField);
    QTest::keyClicks(tagField, QStringLiteral("draft"));
    app.press(Qt::Key_Return);
    EXPECT_FALSE(app.model->activeModal().has_value());
    EXPECT_TRUE(app.model->metadata().metadataFor(pane->capture().id).tags.contains(QStringLiteral("draft")));

    // With the focus in the empty view, Return is its default action.
    app.click(empty, QPoint(4, 4));
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.model->activeModal().has_value());
}

// ---- The keyboard's context menu ----------------------------------------

TEST(KeyboardFocus, TheMenuKeyAndShiftF10OpenTheSelectedCardsMenuBesideIt)
{
    LibraryFixture fixture;
    prepareLibrary(fixture, 12);
    LaunchedWindow app(fixture);
    ASSERT_TRUE(waitUntil([&] { return app.grid() && app.grid()->captures().size() == 12; }));
    CaptureGridView *grid = app.grid();

    // Nothing selected: no menu.
    app.press(Qt::Key_Menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The first card: the menu opens at its "…" button (a screen too small
    // for the menu may move it up, never sideways here).
    app.press(Qt::Key_Right);
    const Capture first = grid->captures().first();
    ASSERT_EQ(app.model->primarySelectionID(), first.id);
    app.press(Qt::Key_Menu);
    auto *menu = qobject_cast<CaptureActionsMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->targets(), QStringList{first.id});
    const QRectF cell = grid->cellRect(0).translated(0, -grid->verticalScrollBar()->value());
    const QPoint button = grid->viewport()->mapToGlobal(CaptureCard::menuRect(cell).bottomLeft().toPoint());
    EXPECT_LE(std::abs(menu->pos().x() - button.x()), 2);
    menu->close();
    QApplication::processEvents();

    // The last card, further down: Shift+F10 opens its menu beside it.
    for (int i = 0; i < 11; ++i)
        app.press(Qt::Key_Right);
    const Capture last = grid->captures().last();
    ASSERT_EQ(app.model->primarySelectionID(), last.id);
    app.press(Qt::Key_F10, Qt::ShiftModifier);
    menu = qobject_cast<CaptureActionsMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->targets(), QStringList{last.id});
    const QRectF lastCell = grid->cellRect(11).translated(0, -grid->verticalScrollBar()->value());
    EXPECT_TRUE(QRectF(grid->viewport()->rect()).contains(CaptureCard::menuRect(lastCell)));
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(focused(), grid);
}

// ---- Tab: one chain, every stop visible ---------------------------------

// Presses Tab from where the focus is until it comes round again, and
// returns the stops in order; each Tab that moves the focus must change
// the window's pixels.
QList<QWidget *> tabCycle(const LaunchedWindow &app, QWidget *window, int limit = 60)
{
    QList<QWidget *> stops;
    QWidget *start = focused();
    QWidget *previous = start;
    QImage before = window->grab().toImage();
    for (int i = 0; i < limit; ++i) {
        app.press(Qt::Key_Tab);
        QWidget *now = focused();
        if (now == previous)
            break; // a chain of one stop
        const QImage after = window->grab().toImage();
        EXPECT_GT(test::largestChannelDifference(before, after), 0)
            << "Tab " << i << " onto " << (now ? now->metaObject()->className() : "nothing") << " "
            << (now ? now->objectName().toStdString() : std::string()) << " changed no pixel";
        before = after;
        previous = now;
        if (now == start || stops.contains(now))
            break;
        stops << now;
    }
    return stops;
}

TEST(KeyboardFocus, EveryTabStopOfTheSetupScreenShowsItsFocus)
{
    LibraryFixture fixture;
    fixture.defaults().setBool(QStringLiteral("productOnboardingSeen"), true);
    LaunchedWindow app(fixture);
    ASSERT_TRUE(waitUntil([&] { return app.root().screen() == Screen::setup; }));
    QApplication::processEvents();
    const QList<QWidget *> stops = tabCycle(app, &app.window, 12);
    ASSERT_FALSE(stops.isEmpty());
    EXPECT_LT(stops.size(), 12);
    // The choose button is among them, and Return on it chooses.
    auto *setup = app.window.findChild<OnboardingView *>();
    EXPECT_TRUE(stops.contains(static_cast<QWidget *>(setup->intro()->chooseButton())));
}

TEST(KeyboardFocus, TabRunsSidebarSearchSectionControlsCapturesInspectorWithNoHiddenStop)
{
    LibraryFixture fixture;
    prepareLibrary(fixture, 2);
    LaunchedWindow app(fixture);
    ASSERT_TRUE(waitUntil([&] { return app.grid() && app.grid()->captures().size() == 2; }));
    // A capture in the inspector, so its controls are in the chain.
    app.press(Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return app.window.findChild<InspectorView *>()->captureInspector() != nullptr; }));
    fixture.clock().advance(2);
    QApplication::processEvents();

    const QList<QWidget *> stops = tabCycle(app, &app.window);
    ASSERT_FALSE(stops.isEmpty());
    auto indexWhere = [&](auto predicate) {
        for (int i = 0; i < stops.size(); ++i)
            if (predicate(stops[i]))
                return i;
        return -1;
    };
    auto *sidebar = app.window.findChild<SidebarView *>();
    auto *search = app.browser()->topBar()->searchField();
    auto *inspector = app.window.findChild<InspectorView *>();
    // The cycle starts after the grid: the inspector first, then round.
    const int inInspector = indexWhere([&](QWidget *w) { return inspector->isAncestorOf(w); });
    const int inSidebar = indexWhere([&](QWidget *w) { return sidebar->isAncestorOf(w); });
    const int inSearch = indexWhere([&](QWidget *w) { return search->isAncestorOf(w); });
    EXPECT_EQ(inInspector, 0);
    EXPECT_GT(inSidebar, inInspector);
    EXPECT_GT(inSearch, inSidebar);
    // After the search field only the browser's own controls (the rest of
    // its top bar, the section's controls), then the grid the cycle began at.
    for (int i = inSearch + 1; i < stops.size(); ++i)
        EXPECT_TRUE(app.browser()->isAncestorOf(stops[i]))
            << stops[i]->metaObject()->className() << " between the search field and the captures";
    for (QWidget *stop : stops)
        EXPECT_TRUE(stop->isVisible() && stop->isEnabled()) << stop->metaObject()->className();
}

TEST(KeyboardFocus, TheUsagePromptShowsTheFocusOfEachOfItsControls)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("alpha.png"));
    fixture.storeCompletedSetup();
    LaunchedWindow app(fixture);
    QDialog *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = app.window.findChild<QDialog *>(QStringLiteral("usagePromptSheet"));
        return sheet && sheet->isVisible();
    }));
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QApplication::processEvents();
    QList<QWidget *> stops = tabCycle(app, sheet, 8);
    stops << focused();
    auto *prompt = sheet->findChild<UsageStatisticsPrompt *>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(stops.contains(static_cast<QWidget *>(prompt->notNowButton())));
    EXPECT_TRUE(stops.contains(static_cast<QWidget *>(prompt->shareButton())));
}

// ---- Assistive technology -------------------------------------------------

// Every accessible element below `root`, depth first.
void collect(QAccessibleInterface *root, QList<QAccessibleInterface *> &into, int depth = 0)
{
    if (!root || depth > 40)
        return;
    into << root;
    for (int i = 0; i < root->childCount(); ++i)
        collect(root->child(i), into, depth + 1);
}

TEST(KeyboardFocus, ScreenReadersSeeEachCardWithItsActionsHeadingsAndNoDecoration)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("map.png"), QStringLiteral("Travel"));
    prepareLibrary(fixture, 3);
    LaunchedWindow app(fixture);
    ASSERT_TRUE(waitUntil([&] { return app.grid() && app.grid()->captures().size() == 4; }));
    CaptureGridView *grid = app.grid();
    app.press(Qt::Key_Right);

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 4);
    for (int row = 0; row < 4; ++row) {
        QAccessibleInterface *card = list->child(row);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::Button);
        EXPECT_EQ(card->text(QAccessible::Name), CaptureCard::accessibleText(grid->cardContent(row)));
        EXPECT_EQ(card->parent(), list);
        EXPECT_EQ(list->indexOfChild(card), row);
        EXPECT_EQ(card->state().selected, row == 0);
        EXPECT_EQ(card->state().focused, row == 0);
    }
    EXPECT_EQ(list->focusChild(), list->child(0));

    // The card's controls are its actions: the star and "More actions".
    QAccessibleInterface *second = list->child(1);
    QAccessibleActionInterface *actions = second->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString id = grid->captures()[1].id;
    ASSERT_TRUE(actions->actionNames().contains(QStringLiteral("Add to Favorites")));
    actions->doAction(QStringLiteral("Add to Favorites"));
    EXPECT_TRUE(app.model->metadata().metadataFor(id).isFavorite);
    EXPECT_TRUE(actions->actionNames().contains(QStringLiteral("Remove from Favorites")));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(app.model->primarySelectionID(), id);
    EXPECT_TRUE(second->state().selected);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    auto *menu = qobject_cast<CaptureActionsMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->targets(), QStringList{id});
    menu->close();
    QApplication::processEvents();

    // A project's section: its title is a heading, its icon chip is hidden.
    ASSERT_NO_FATAL_FAILURE(app.open(SidebarItem::project(QStringLiteral("Travel"))));
    QApplication::processEvents();
    QList<QAccessibleInterface *> all;
    collect(QAccessible::queryAccessibleInterface(&app.window), all);
    bool titleIsHeading = false;
    for (QAccessibleInterface *element : all) {
        EXPECT_NE(element->text(QAccessible::Description), QStringLiteral("heading"))
            << element->text(QAccessible::Name).toStdString();
        if (element->role() == QAccessible::Heading && element->text(QAccessible::Name) == QStringLiteral("Travel"))
            titleIsHeading = true;
        if (qobject_cast<ContainerIconChip *>(element->object()))
            EXPECT_TRUE(element->state().invisible);
    }
    EXPECT_TRUE(titleIsHeading);
    BrowserSectionHeader *header = app.browser()->section()->header();
    ASSERT_TRUE(header && header->iconChip());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(header->iconChip())->state().invisible);
}

} // namespace
} // namespace glimora
