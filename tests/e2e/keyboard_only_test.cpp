// A first run of the real program with the keyboard alone: no step sends a
// mouse event, and every step checks where the keyboard focus is. The steps
// run in the order written, in a process (and private HOME) of their own;
// after a failing step the rest are skipped.
#include "app/dialogs/usage_statistics_prompt.h"
#include "app/main_window.h"
#include "app/root_view.h"
#include "app/settings/settings_view.h"
#include "app/sidebar/sidebar_view.h"
#include "e2e/app_session.h"
#include "e2e/generated_library.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "services/rule_store.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/browser_section_header.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/capture_controls.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/menu_picker_button.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/inspector/inspector_tag_editor.h"
#include "ui/inspector/inspector_view.h"
#include "ui/kit/container_color_picker.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/container_row.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/header_icon_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/option_card.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/kit/view_mode_switch.h"
#include "ui/organise/collections/collection_editor_view.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_scope_view.h"
#include "ui/organise/smart_refine_controls.h"
#include "services/collection_store.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/welcome_story_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace glimora::e2e {
namespace {

using test::waitUntil;

// What one step leaves for the next. GoogleTest makes a new fixture object for each test, so
// nothing kept in the fixture's own members would last.
struct KeyboardJourney {
    // Writes the files when the journey is built, so they are there before the first session scans
    // them.
    GeneratedLibrary library{QDir::homePath()};
    test::FakeFolderPicker picker;
    test::FakeDesktopIntegration desktop;
    // Declared after the picker and the desktop, which it borrows, so it is destroyed before them.
    std::unique_ptr<AppSession> app;
    // A file name and not an identifier: the capture moves to a project on the way and is looked
    // up again by its name.
    QString favourite;
};

// Fails the test on the first mouse event any widget receives.
class NoMouse : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget, so the
    // application must exist first.
    NoMouse() { qApp->installEventFilter(this); }
    ~NoMouse() override { qApp->removeEventFilter(this); }
    bool sawMouse = false;

protected:
    // Presses, releases and double clicks are noted, pointer moves are not. Returning false lets
    // the event go on, so watching does not change how the program behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            sawMouse = true;
            break;
        default:
            break;
        }
        return false;
    }
};

class KeyboardOnly : public ::testing::Test {
protected:
    // Runs once before the first step, when main() has already set up the private HOME and the
    // application.
    static void SetUpTestSuite()
    {
        journey_ = new KeyboardJourney;
        noMouse_ = new NoMouse;
    }
    static void TearDownTestSuite()
    {
        // The filter goes first, so closing down a session that a failed step left open is no
        // longer watched.
        delete noMouse_;
        noMouse_ = nullptr;
        delete journey_;
        journey_ = nullptr;
    }
    void SetUp() override
    {
        if (broken_)
            GTEST_SKIP() << "an earlier step of the path failed";
    }
    void TearDown() override
    {
        EXPECT_FALSE(noMouse_->sawMouse) << "a mouse event was sent";
        // Comes after the mouse check, so a mouse event breaks the path too. HasFailure() also
        // counts failed EXPECTs, not just the fatal ones.
        if (HasFailure())
            broken_ = true;
    }

    // Valid from the first step, which creates the session, to the last, which resets it.
    AppSession &app() const { return *journey_->app; }
    LibraryViewModel &model() const { return journey_->app->model(); }
    static QWidget *focused() { return QApplication::focusWidget(); }
    // Climbs from the focused widget through its parents and gives the nearest one of the wanted
    // type, the focused widget itself included; null when nothing has the focus.
    template <typename View>
    static View *focusedIn()
    {
        for (QWidget *widget = focused(); widget; widget = widget->parentWidget())
            if (auto *view = qobject_cast<View *>(widget))
                return view;
        return nullptr;
    }
    // A key to the open menu, else as the focused widget of the window gets it.
    void press(int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        // An open menu is a popup of its own and not the focused widget, so it has to be given the
        // key directly.
        if (QWidget *popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key(key), modifiers);
        else
            app().key(key, modifiers);
        // Lets queued work run, so the caller's checks see what the key has done.
        QApplication::processEvents();
    }
    // Tabs until `reached` holds for the focused widget; every stop is a
    // shown control of the window.
    bool tabUntil(const std::function<bool(QWidget *)> &reached, int limit = 40) const
    {
        for (int i = 0; i < limit; ++i) {
            // Tab comes before the first test, so a control that already has the focus is found
            // after a full round and not at once.
            press(Qt::Key_Tab);
            QWidget *now = focused();
            EXPECT_TRUE(now && now->isVisible())
                << "Tab " << i << " went to no shown control: " << (now ? now->metaObject()->className() : "none");
            if (now && reached(now))
                return true;
        }
        return false;
    }
    // Moves through the open menu with the arrow keys to the item `text`.
    static bool highlight(QMenu &menu, const QString &text)
    {
        // One pass more than there are actions, because a menu may open with none active: with 5
        // actions the first look finds nothing and the next five follow one Down each.
        for (int i = 0; i <= menu.actions().size(); ++i) {
            QAction *active = menu.activeAction();
            // An entry that opens a submenu may carry its name as the submenu's title, so both are
            // compared. The item is left highlighted; choosing it is up to the caller.
            if (active && (active->text() == text || (active->menu() && active->menu()->title() == text)))
                return true;
            QTest::keyClick(&menu, Qt::Key_Down);
        }
        return false;
    }

    // The focused control shows its focus ring.
    static bool showsRing(QWidget *control)
    {
        const FocusRing *ring = control ? FocusRing::of(control) : nullptr;
        return ring && ring->isVisible();
    }
    SmartSectionView *smartSection() const
    {
        // Null while the browser shows a section of another kind, which lets callers wait for the
        // smart one.
        return qobject_cast<SmartSectionView *>(app().browser()->section());
    }
    // Space on a picker opens its menu at the chosen row; `moves` presses of
    // Down (Up when negative) and Return choose there. The focus comes back.
    void chooseInMenu(MenuPickerButton *picker, Qt::Key opening, int moves) const
    {
        // A fatal failure leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(focused(), picker);
        EXPECT_TRUE(showsRing(picker));
        const int before = picker->current();
        press(opening);
        QMenu *menu = picker->menu();
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        ASSERT_NE(menu->activeAction(), nullptr);
        // The opening key must not move the choice: the menu comes up at the current row even when
        // it was opened with Down.
        EXPECT_EQ(menu->activeAction()->text(), picker->rows()[before]);
        for (int i = 0; i < std::abs(moves); ++i)
            press(moves > 0 ? Qt::Key_Down : Qt::Key_Up);
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !menu->isVisible(); }));
        // Closing the menu may leave no window active, and the focus is checked just below.
        app().restoreActivation();
        // From row 1, a move of -1 is one Up and must end at row 0. The caller has to keep the
        // target within the menu.
        EXPECT_EQ(picker->current(), before + moves);
        EXPECT_EQ(focused(), picker);
    }

    static KeyboardJourney *journey_;
    static NoMouse *noMouse_;
    static bool broken_;
};

KeyboardJourney *KeyboardOnly::journey_ = nullptr;
NoMouse *KeyboardOnly::noMouse_ = nullptr;
bool KeyboardOnly::broken_ = false;

TEST_F(KeyboardOnly, TheStoryAnswersReturnLeftRightAndEscape)
{
    journey_->app = std::make_unique<AppSession>(journey_->picker, journey_->desktop);
    ASSERT_TRUE(app().show());
    ASSERT_TRUE(waitUntil([&] { return app().window().rootView()->screen() == RootView::Screen::story; }));
    // The story can be on screen before it has the focus, and the keys below go to the focused
    // widget.
    ASSERT_TRUE(waitUntil([&] { return focusedIn<WelcomeStoryView>() != nullptr; }));

    // The pages run 0, 1, 0, 1: Return and Right go forward, Left goes back, and Escape leaves
    // from page 1 without reaching the end.
    press(Qt::Key_Return);
    EXPECT_EQ(model().onboardingStage().page(), 1);
    EXPECT_NE(focusedIn<WelcomeStoryView>(), nullptr);
    press(Qt::Key_Left);
    EXPECT_EQ(model().onboardingStage().page(), 0);
    EXPECT_NE(focusedIn<WelcomeStoryView>(), nullptr);
    press(Qt::Key_Right);
    EXPECT_EQ(model().onboardingStage().page(), 1);
    EXPECT_NE(focusedIn<WelcomeStoryView>(), nullptr);
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return app().window().rootView()->screen() == RootView::Screen::setup; }));
    EXPECT_NE(focusedIn<OnboardingView>(), nullptr);
}

TEST_F(KeyboardOnly, ReturnOnTheSetupScreenChoosesTheFolderAndTheGridTakesTheFocus)
{
    // The answer is queued first, because the scripted chooser is asked as soon as Return is
    // pressed.
    journey_->picker.willChoose(journey_->library.rootURL());
    press(Qt::Key_Return);
    ASSERT_EQ(journey_->picker.requests().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return model().phase() == LibraryViewModel::Phase::library; }));
    // Not scanning could also mean that the first scan has not begun, so a finished scan is asked
    // for too.
    ASSERT_TRUE(waitUntil([&] { return model().lastScanDate().has_value() && !model().isScanning(); }, 20000));

    // The usage question comes up as a sheet with the focus in it; Escape
    // answers "Not Now".
    QPointer<QDialog> sheet;
    ASSERT_TRUE(waitUntil([&] {
        // Looked up on each round, since the sheet appears at some point after the scan. The
        // QPointer turns null when the sheet is deleted.
        sheet = app().window().findChild<QDialog *>(QStringLiteral("usagePromptSheet"));
        return sheet && sheet->isVisible() && QApplication::activeWindow() == sheet;
    }));
    // isAncestorOf() is false for the sheet itself, so a control inside it must have the focus.
    ASSERT_TRUE(focused() && sheet->isAncestorOf(focused()));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    app().restoreActivation();

    ASSERT_TRUE(waitUntil([&] { return app().gridNames().size() == GeneratedLibrary::captureCount; }));
    EXPECT_EQ(focused(), app().grid());
    // The PDFs' headers come from their own queue after the listing; the
    // inspector rebuilds its details when they land.
    ASSERT_TRUE(waitUntil([&] {
        // One PDF without a page count keeps the wait going; captures of other formats are passed
        // over.
        for (const Capture &capture : model().captures())
            if (capture.format == CaptureFormat::pdf && !capture.pageCount)
                return false;
        return true;
    }, 15000));
    EXPECT_EQ(focused(), app().grid());
    // The browser takes back a search focus gained in its first second (the
    // window handing out focus, not the user); a person looks at the grid a
    // moment before tabbing through the window, and later steps tab past the
    // search field.
    QTest::qWait(1100);
}

TEST_F(KeyboardOnly, TheArrowsMoveTheSelectionInTheGrid)
{
    // Nothing is selected yet, so the first Right lands on index 0 and the second on index 1.
    CaptureGridView *grid = app().grid();
    ASSERT_NE(grid, nullptr);
    press(Qt::Key_Right);
    EXPECT_EQ(model().primarySelectionID(), grid->captures()[0].id);
    press(Qt::Key_Right);
    EXPECT_EQ(model().primarySelectionID(), grid->captures()[1].id);
    press(Qt::Key_Down);
    // Down moves by a whole row: with 4 columns it goes from index 1 to 5. The target must exist,
    // so with nine captures the window may show at most 7 columns.
    const int columns = grid->columnCount();
    EXPECT_EQ(model().primarySelectionID(), grid->captures()[1 + columns].id);
    press(Qt::Key_Up);
    EXPECT_EQ(model().primarySelectionID(), grid->captures()[1].id);
    EXPECT_EQ(focused(), grid);
    // The steps that follow favourite, tag and move this capture.
    journey_->favourite = grid->captures()[1].filename;
}

TEST_F(KeyboardOnly, TabAndReturnFavouriteAndTagTheCaptureInTheInspector)
{
    const QString name = journey_->favourite;
    CaptureInspector *pane = nullptr;
    // The inspector follows the selection with a delay, so the wait fetches the pane anew until it
    // shows this capture.
    ASSERT_TRUE(waitUntil([&] { return (pane = app().inspectorPane(name)) != nullptr; }));
    ASSERT_FALSE(app().capture(name)->id.isEmpty());
    const QString id = app().capture(name)->id;

    // The star of the title row.
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == pane->favouriteButton(); }));
    press(Qt::Key_Return);
    EXPECT_TRUE(model().metadata().metadataFor(id).isFavorite);
    // The focus must survive the change, or the next Tab would start from somewhere else.
    EXPECT_EQ(focused(), pane->favouriteButton());

    // The tag field: a tag typed and Return adds it, the focus stays.
    QLineEdit *field = pane->tags()->field();
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == field; }));
    app().type(QStringLiteral("keyboard"));
    press(Qt::Key_Return);
    EXPECT_TRUE(model().metadata().metadataFor(id).tags.contains(QStringLiteral("keyboard")));
    EXPECT_EQ(focused(), field);
    // The field is emptied after adding, ready for another tag.
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(KeyboardOnly, TheKeyboardsContextMenuMovesTheCaptureToAProject)
{
    // Round the chain back to the captures.
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == app().grid(); }));
    const QString name = journey_->favourite;
    // Tabbing round the window must not have changed the selection, as the menu works on it.
    ASSERT_EQ(model().primarySelectionID(), app().capture(name)->id);

    press(Qt::Key_Menu);
    // The cast fails if some other popup came up, so this also checks which menu the key opened.
    auto *menu = qobject_cast<CaptureActionsMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->targets(), QStringList{app().capture(name)->id});
    ASSERT_TRUE(highlight(*menu, QStringLiteral("Move to Project")));
    press(Qt::Key_Right);
    // highlight() left the submenu's entry active, so its menu can be taken from there.
    QMenu *projects = menu->activeAction()->menu();
    // press() sends keys to the active popup, so the submenu has to be that before an item in it
    // is chosen.
    ASSERT_TRUE(waitUntil([&] { return projects->isVisible() && QApplication::activePopupWidget() == projects; }));
    ASSERT_TRUE(highlight(*projects, QStringLiteral("Travel")));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }));
    app().restoreActivation();

    // The file is moved on disk and the library rescanned, so the capture may be missing for a
    // moment; the wait wants it back, under its new folder, with no scan running.
    ASSERT_TRUE(waitUntil([&] {
        const auto moved = app().capture(name);
        return !model().isScanning() && moved && moved->url().path().contains(QStringLiteral("/Travel/"));
    }, 15000));
    // The menu gave the focus back to the grid.
    EXPECT_EQ(focused(), app().grid());
}

TEST_F(KeyboardOnly, SettingsOpenAndCloseWithTheKeysAndTheArrowsStillWork)
{
    press(Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return model().activeModal().has_value(); }));
    // Escape below works on the settings only if the focus went into them.
    EXPECT_TRUE(app().window().rootView()->modalHost()->isModalFocused());
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !model().activeModal(); }));
    CaptureGridView *grid = app().grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(focused(), grid);

    // The selection may be empty here, which counts as row -1. Right then selects row 0; from row
    // 3 it goes to row 4.
    const int before = model().primarySelectionID() ? grid->itemModel().rowOf(*model().primarySelectionID()) : -1;
    press(Qt::Key_Right);
    const int after = grid->itemModel().rowOf(*model().primarySelectionID());
    EXPECT_EQ(after, before < 0 ? 0 : before + 1);
    EXPECT_EQ(focused(), grid);
}

TEST_F(KeyboardOnly, TabPassesEveryRowOfAListModeOverviewAndItsActionsButton)
{
    // The sidebar is one stop whose arrows choose: down to Projects.
    ASSERT_TRUE(tabUntil([&](QWidget *) { return focusedIn<SidebarView>() != nullptr; }));
    // The limit ends the walk if Projects cannot be reached, and the assertion after the loop
    // reports it.
    for (int i = 0; i < 20 && model().sidebarSelection() != SidebarItem::projects(); ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(model().sidebarSelection(), SidebarItem::projects());

    // The overview's list mode, from its view switch: one stop, the arrows
    // choose.
    ViewModeSwitch *modes = nullptr;
    ASSERT_TRUE(tabUntil([&](QWidget *) { return (modes = focusedIn<ViewModeSwitch>()) != nullptr; }));
    EXPECT_EQ(focused(), modes->buttonFor(modes->mode()));
    // End takes the last choice of the switch, which has to be the list mode.
    press(Qt::Key_End);
    ASSERT_EQ(modes->mode(), LibraryViewMode::list);
    EXPECT_EQ(focused(), modes->buttonFor(LibraryViewMode::list));

    // Each row, then its "…" button, then the next row, and on out of the
    // list: no stop holds the focus twice in a row.
    ASSERT_TRUE(tabUntil([&](QWidget *) { return focusedIn<ContainerRow>() != nullptr; }));
    QList<ContainerRow *> passed;
    // The button lies inside its row, so focusedIn() finds a row for both; the first assertion
    // makes sure each round starts on the row itself. The loop ends at the first stop outside the
    // list.
    while (ContainerRow *row = focusedIn<ContainerRow>()) {
        ASSERT_EQ(focused(), row) << "the row comes before its button";
        passed.append(row);
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), row->actionsButton());
        press(Qt::Key_Tab);
        // Without this limit a Tab chain that stays within the rows would keep the loop running
        // for ever.
        ASSERT_LE(passed.size(), 10) << "Tab went round the list";
    }
    // The library has the projects Travel and Work.
    EXPECT_EQ(passed.size(), 2) << "one row per project";
    ASSERT_NE(focused(), nullptr);

    // Shift+Tab goes back the same way: the last row's button, then the row.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The loop stopped one Tab past the list, so one step back is the last row's button.
    EXPECT_EQ(focused(), passed.last()->actionsButton());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), passed.last());
}

TEST_F(KeyboardOnly, ANewCollectionSheetTakesEachPickerAsOneStop)
{
    press(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return model().activeModal().has_value(); }));
    CollectionEditorView *editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = focusedIn<CollectionEditorView>();
        // The sheet may take the focus before its name field does, and the name is typed right
        // after this.
        return editor && focused() == editor->nameField()->textField();
    }));
    app().type(QStringLiteral("By Keys"));

    // Name, icon, colour, Cancel, Create and round: a handful of stops.
    QList<QWidget *> stops{ focused() };
    // Collects the stops until the first comes round again. Ten presses are the limit; the check
    // below then allows at most 6 stops.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        ASSERT_TRUE(focusedIn<CollectionEditorView>()) << "Tab left the sheet";
        if (focused() == stops.first())
            break;
        stops.append(focused());
    }
    EXPECT_LE(stops.size(), 6);
    const auto stopIn = [&](QWidget *picker) {
        // Counts the stops inside a picker. More than one would mean that Tab walks through its
        // choices, none that it cannot be reached.
        return std::count_if(stops.cbegin(), stops.cend(), [&](QWidget *stop) { return picker->isAncestorOf(stop); });
    };
    EXPECT_EQ(stopIn(editor->iconPicker()), 1);
    EXPECT_EQ(stopIn(editor->colorPicker()), 1);

    // The arrows choose inside a picker; Tab goes on from the choice.
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return editor->iconPicker()->isAncestorOf(w); }, 10));
    // The icon and the colour expected below depend on the order of the choices in the pickers and
    // on the ones a new collection starts with.
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    EXPECT_EQ(editor->icon(), ContainerIcon::gameController);
    press(Qt::Key_Tab);
    ASSERT_TRUE(editor->colorPicker()->isAncestorOf(focused()));
    press(Qt::Key_Left);
    EXPECT_EQ(editor->color(), ContainerColor::grey);

    // Back to the name and Return creates the collection as chosen.
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == editor->nameField()->textField(); }, 10));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !model().activeModal(); }));
    const QList<CaptureCollection> &collections = model().collectionStore().collections();
    // Found by its name, so other collections in the store would not matter.
    const auto made = std::find_if(collections.cbegin(), collections.cend(),
                                   [](const CaptureCollection &c) { return c.name == QStringLiteral("By Keys"); });
    ASSERT_NE(made, collections.cend());
    EXPECT_EQ(made->appearance.icon, ContainerIcon::gameController);
    EXPECT_EQ(made->appearance.color, ContainerColor::grey);
}

TEST_F(KeyboardOnly, TheTimeShapeAndSortMenusOpenAndChooseWithTheKeys)
{
    // The sidebar's Smart row opens the smart sections at Unorganised.
    ASSERT_TRUE(tabUntil([&](QWidget *) { return focusedIn<SidebarView>() != nullptr; }));
    // Up this time, because the Smart row lies above the present selection.
    for (int i = 0; i < 20 && model().sidebarSelection() != SidebarItem::smart(SmartSection::unorganised); ++i)
        press(Qt::Key_Up);
    ASSERT_EQ(model().sidebarSelection(), SidebarItem::smart(SmartSection::unorganised));
    SmartSectionView *smart = nullptr;
    // Waits for the controls as well as the section, since the menus are taken from them next.
    ASSERT_TRUE(waitUntil([&] { return (smart = smartSection()) != nullptr && smart->captureControls(); }));

    CaptureControls *controls = smart->captureControls();
    MenuPickerButton *time = controls->refineControls()->timeMenu();
    MenuPickerButton *shape = controls->refineControls()->shapeMenu();
    MenuPickerButton *sort = controls->sortPicker();
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == time; }));
    // One row down is today; the way back up ends at the first row, which sets no limit. Between
    // them the calls in this test open the menus with Space, Return and Down.
    ASSERT_NO_FATAL_FAILURE(chooseInMenu(time, Qt::Key_Space, 1));
    EXPECT_EQ(app().browser()->refineTime(), TimeGroup::today);
    ASSERT_NO_FATAL_FAILURE(chooseInMenu(time, Qt::Key_Return, -1));
    EXPECT_EQ(app().browser()->refineTime(), std::nullopt);

    // A single Tab must lead to the neighbouring menu, as chooseInMenu() begins by checking the
    // focus.
    press(Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(chooseInMenu(shape, Qt::Key_Down, 1));
    EXPECT_EQ(app().browser()->refineShape(), CaptureShape::landscape);
    ASSERT_NO_FATAL_FAILURE(chooseInMenu(shape, Qt::Key_Space, -1));

    press(Qt::Key_Tab);
    // The starting order is not assumed. The comparison below needs the menu's rows to be in the
    // order of the sort values.
    const int sortBefore = sort->current();
    ASSERT_NO_FATAL_FAILURE(chooseInMenu(sort, Qt::Key_Space, 1));
    EXPECT_EQ(int(app().browser()->sort()), sortBefore + 1);
    // Puts the order back as it was.
    ASSERT_NO_FATAL_FAILURE(chooseInMenu(sort, Qt::Key_Space, -1));
}

TEST_F(KeyboardOnly, TheSmartTabsAreOneStopWhoseArrowsReachEveryTool)
{
    SmartSectionView *smart = smartSection();
    ASSERT_NE(smart, nullptr);
    SmartTabBar *tabs = smart->tabBar();
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == tabs; }));
    EXPECT_TRUE(showsRing(tabs));
    // The walk starts at Unorganised, where the step before left it, and one Right leads to each
    // next tab. It ends at the rules, which the next step relies on.
    for (const SmartSection tab :
         { SmartSection::duplicates, SmartSection::cleanup, SmartSection::sources, SmartSection::rules }) {
        press(Qt::Key_Right);
        // The section must be the same object throughout: one rebuilt for each tab would leave the
        // tab bar held here behind and lose the focus.
        ASSERT_TRUE(waitUntil([&] { return smartSection() == smart && smart->shownTab() == tab; })) << int(tab);
        EXPECT_EQ(model().sidebarSelection(), SidebarItem::smart(tab));
        EXPECT_EQ(focused(), tabs);
        EXPECT_TRUE(showsRing(tabs));
    }
    // One stop: Tab goes on into the tool.
    press(Qt::Key_Tab);
    EXPECT_NE(focused(), tabs);
    EXPECT_TRUE(smart->isAncestorOf(focused()) || focusedIn<InspectorView>());
}

TEST_F(KeyboardOnly, TheRuleEditorAndItsQuestionOpenWithTheFirstControlFocused)
{
    SmartSectionView *smart = smartSection();
    // Continues from the tab the step before ended on.
    ASSERT_TRUE(smart && smart->shownTab() == SmartSection::rules);
    QWidget *newRule = smart->header()->actionButton();
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == newRule; }));
    press(Qt::Key_Space);
    RuleEditorView *editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = focusedIn<RuleEditorView>();
        return editor && focused() == editor->nameField();
    }));
    app().type(QStringLiteral("Keyed PNGs"));

    // When the format is PNG (the fourth condition; PNG is the first
    // format), then add the tag "keyed" (the third action).
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), editor->conditionPicker());
    // Three presses go from the first condition to the fourth, so a condition inserted before it
    // would break the count.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(editor->state().conditionKind, RuleEditorView::ConditionKind::formatIs);
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == editor->actionPicker(); }, 5));
    for (int i = 0; i < 2; ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(editor->state().actionKind, RuleEditorView::ActionKind::addTag);
    // The tag field must follow the action picker directly, and it is there because the action
    // adds a tag.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), editor->tagField());
    app().type(QStringLiteral("keyed"));
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == editor->confirmButton(); }, 5));
    press(Qt::Key_Space);

    // PNGs are in the library: the question comes, its first choice focused.
    RuleScopeView *question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        question = focusedIn<RuleScopeView>();
        // The question replaces the editor as the focused view, so the editor's pointer is not
        // used from here on.
        return question && focused() == question->existingAndFutureCard();
    }));
    EXPECT_TRUE(showsRing(question->existingAndFutureCard()));
    // The focus alone is not a choice: Space on the card sets the scope.
    press(Qt::Key_Space);
    ASSERT_EQ(question->scope(), CaptureRule::Scope::existingAndFuture);
    ASSERT_TRUE(tabUntil([&](QWidget *w) { return w == question->saveButton(); }, 5));
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !model().activeModal(); }));
    const QList<CaptureRule> &rules = model().ruleStore().rules();
    // No earlier step made a rule, so the new one must be the only one.
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.first().name, QStringLiteral("Keyed PNGs"));
    EXPECT_EQ(rules.first().condition, CaptureRuleCondition::formatIs(CaptureFormat::png));
    EXPECT_EQ(rules.first().action, CaptureRuleAction::addTag(QStringLiteral("keyed")));
}

TEST_F(KeyboardOnly, CtrlQQuits)
{
    app().quit();
    // Closing hides the window but does not destroy it, so it can still be asked.
    EXPECT_FALSE(app().window().isVisible());
    // Ends the session while the picker and the desktop still exist. This has to be the last step,
    // since app() has nothing to give afterwards.
    journey_->app.reset();
}

} // namespace
} // namespace glimora::e2e
