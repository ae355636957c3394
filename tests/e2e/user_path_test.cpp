// A user's whole path through the real program, one step per test, in the
// order written: the real main window over the real stores, scanner,
// watcher, thumbnails, file operations and Trash, in a private HOME with a
// generated library of real files, driven through widgets and keys. Later
// steps build on earlier ones, so after a failing step the rest are
// skipped. A new step goes where it belongs in the path: a test of its own
// using the session's helpers, with what it leaves behind checked again by
// the relaunch at the end if it should survive one.
#include "ui/kit/confirmation_dialog.h"
#include "app/dialogs/library_confirmation_dialogs.h"
#include "app/main_window.h"
#include "app/root_view.h"
#include "app/settings/appearance_settings_section.h"
#include "app/settings/desktop_settings_section.h"
#include "app/settings/settings_view.h"
#include "app/sidebar/sidebar_view.h"
#include "e2e/app_session.h"
#include "e2e/generated_library.h"
#include "foundation/app_language.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_drag_item.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/library_fixture.h"
#include "support/png_fixture.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/browser_section_header.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/capture_drag.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/library_search_field.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/onboarding/onboarding_view.h"
#include "ui/onboarding/welcome_story_view.h"
#include "ui/browser/browser_chip_bar.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_details_section.h"
#include "ui/inspector/inspector_source_section.h"
#include "ui/inspector/inspector_notes_editor.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/inspector/inspector_tag_editor.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/enum_picker_row.h"
#include "ui/kit/filter_chip.h"
#include "ui/kit/option_card.h"
#include "ui/kit/painted_button.h"
#include "ui/organise/collections/collection_editor_view.h"
#include "ui/organise/duplicates/duplicate_group_card.h"
#include "ui/organise/duplicates/duplicate_group_list.h"
#include "ui/organise/duplicates/duplicates_review_view.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_scope_view.h"
#include "ui/organise/sources/sources_overview_view.h"
#include "ui/kit_test_support.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace glimora::e2e {
namespace {

using test::waitUntil;
using Modal = LibraryViewModel::Modal;

// What lasts between the steps: the library on disk, the chooser's and
// the desktop's stand-ins, and the running program.
struct Journey {
    // The generator is pointed at the home directory, so it relies on HOME being the private one
    // by the time the Journey is made.
    GeneratedLibrary library{QDir::homePath()};
    // This instance stays with the journey and not with the session. Steps queue an answer on it
    // while the program runs, and its list of requests keeps growing across the relaunch.
    test::FakeFolderPicker picker;
    test::FakeDesktopIntegration desktop;
    // Null before the first launch and again after a step has quit and reset it. It is declared
    // after the picker and the desktop, so on destruction the program goes before the two objects
    // it was given.
    std::unique_ptr<AppSession> app;

    // Values one step makes and a later one checks.
    QUuid collectionID;
    // The tagging rule "Code reviews". The later filing step uses this id to see that both rules
    // count a new capture, and the relaunch compares it with the first stored rule.
    QUuid ruleID;
    // The rule "File GitHub", kept for the relaunch, which expects it after the tagging rule.
    QUuid filingRuleID;
    // Set just before quitting, so that the relaunched window can be compared with it.
    QSize windowSize;
};

// Fixture behind each step. GoogleTest builds a new fixture object for every test, so whatever
// must outlive one step sits in the static journey, and the helpers reach the running program
// through it. The helpers return null, an empty optional or a fatal failure when something does
// not turn up, and the step decides what that means.
class UserPath : public ::testing::Test {
protected:
    // Runs once before the first step, so the library is generated a single time and later steps
    // see the changes earlier ones made to it.
    static void SetUpTestSuite() { journey_ = new Journey; }
    static void TearDownTestSuite()
    {
        // If the path broke off before its last step, a program is still running here; deleting
        // the journey ends it too.
        delete journey_;
        journey_ = nullptr;
    }
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running. That protects later bodies, which
        // dereference captures, collections and sessions that only exist if the earlier steps
        // worked.
        if (broken_)
            GTEST_SKIP() << "an earlier step of the path failed";
    }
    void TearDown() override
    {
        // HasFailure is true for a failed EXPECT as well as a failed ASSERT, so even a step that
        // ran to its end stops the path. A skipped test has no failure of its own and leaves the
        // flag as it is.
        if (HasFailure())
            broken_ = true;
    }

    // Hands out a mutable journey from a const method, because it is the static object that
    // changes and not the fixture.
    Journey &journey() const { return *journey_; }
    // Needs a running program: the pointer is dereferenced without a check, so a step may call
    // this, or a helper that uses it, only between launch() and the reset after quitting.
    AppSession &app() const { return *journey_->app; }
    LibraryViewModel &model() const { return journey_->app->model(); }
    const GeneratedLibrary &library() const { return journey_->library; }

    // Starts the program (the first launch or a relaunch).
    static void launch()
    {
        // The new session is built before the assignment would release an old one. A relaunch must
        // therefore reset the pointer first, as the quitting step does, or two programs would be
        // alive over the same stores.
        journey_->app = std::make_unique<AppSession>(journey_->picker, journey_->desktop);
        ASSERT_TRUE(journey_->app->show());
    }

    // A sidebar row's shown count.
    std::optional<qint64> countOf(const SidebarItem &item) const
    {
        // A missing row and a row without a count both give an empty optional. That compares
        // unequal to any number, so a wait on an expected count simply goes on polling until the
        // row appears.
        SidebarNavRow *row = app().sidebarRow(item);
        return row ? row->count() : std::nullopt;
    }
    // What a row shows at its end: its count, or its badge (Recents, Favorites).
    QString trailingText(const SidebarItem &item) const
    {
        // Returned as text because these rows are compared by what they display; a missing row
        // gives an empty string.
        SidebarNavRow *row = app().sidebarRow(item);
        return row ? row->trailingText() : QString();
    }
    // Clicks a sidebar row and waits for the browser to follow.
    void open(const SidebarItem &item) const
    {
        // The row is looked up at the moment of the click. The wait asks only that something is
        // selected, so a caller that depends on one particular selection checks it itself, as
        // openSmartTab does.
        SidebarNavRow *row = app().sidebarRow(item);
        ASSERT_NE(row, nullptr);
        app().click(row);
        ASSERT_TRUE(waitUntil([&] { return model().sidebarSelection().has_value(); }));
        QApplication::processEvents();
    }
    // Opens the Smart tab of `tab`, then clicks the section header's
    // action button ("New Rule", "Check Again").
    void runSmartAction(SmartSection tab) const
    {
        // An ASSERT inside a helper returns from that helper only. The wrapper makes this function
        // stop as well, instead of clicking a button on the wrong tab. Steps that call these
        // helpers and depend on the outcome wrap them in the same way.
        ASSERT_NO_FATAL_FAILURE(openSmartTab(tab));
        // Asked for after the tab change, so the header button belongs to the section now on
        // screen.
        auto *smart = qobject_cast<SmartSectionView *>(app().browser()->section());
        ASSERT_TRUE(smart && smart->header()->actionButton());
        app().click(smart->header()->actionButton());
    }
    // Clicks the Smart row, then the tab of `tab`.
    void openSmartTab(SmartSection tab) const
    {
        // The sidebar row used for each Smart tab is the one of the unorganised section; the other
        // sections are reached from there through the tab bar.
        open(SidebarItem::smart(SmartSection::unorganised));
        auto *smart = qobject_cast<SmartSectionView *>(app().browser()->section());
        ASSERT_NE(smart, nullptr);
        // The tabs are segments inside one widget, so the click needs a position: the middle of
        // the segment's rectangle, rounded to whole pixels.
        app().click(smart->tabBar(), smart->tabBar()->segmentRect(tab).center().toPoint());
        // The model must have the new selection as soon as the click returns, while the view is
        // given time to follow it below.
        ASSERT_EQ(model().sidebarSelection(), SidebarItem::smart(tab));
        ASSERT_TRUE(waitUntil([&] {
            // The section is fetched again in each poll, so the wait does not depend on the view
            // that was on screen before the click. The cast gives null for another kind of
            // section, which counts as not ready.
            smart = qobject_cast<SmartSectionView *>(app().browser()->section());
            return smart && smart->shownTab() == tab;
        }));
    }
    // Opens the card's "…" menu; the menu pops up without blocking.
    CaptureActionsMenu *openCardMenu(const QString &filename) const
    {
        // The row is negative when the grid does not show the file. EXPECT with an explicit return
        // stands in for ASSERT here, since GoogleTest's fatal assertions need a function that
        // returns void.
        const int row = app().gridRow(filename);
        EXPECT_GE(row, 0) << filename.toStdString() << " is not in the grid";
        if (row < 0)
            return nullptr;
        // Grid positions are in viewport coordinates, so the viewport and not the grid itself
        // receives the click.
        app().click(app().grid()->viewport(), app().menuButtonCentre(row));
        // Stays null if no such popup appears within the wait. The wait's own result is dropped
        // because callers assert on the pointer.
        CaptureActionsMenu *menu = nullptr;
        waitUntil([&] {
            menu = qobject_cast<CaptureActionsMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        });
        return menu;
    }
    // Finds an item by its exact visible text, including the "…" character, or by the title of its
    // submenu. Null means no match, which choose() and chooseInSubmenu() turn into a failure. The
    // texts passed in are English, so calls belong before the language switch.
    static QAction *action(QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions())
            if (action->text() == text || (action->menu() && action->menu()->title() == text))
                return action;
        return nullptr;
    }
    // Clicks a menu item where it is drawn; the menus close and the window
    // is active again.
    void choose(QMenu &menu, QAction *item) const
    {
        // Checked here so that callers can pass the result of action() straight in.
        ASSERT_NE(item, nullptr);
        // The position of an item is known only while the menu is laid out on screen, so the menu
        // has to be open already.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        // An open popup takes the input meant for other widgets, so the main window is activated
        // only after the last one is gone.
        ASSERT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }));
        app().restoreActivation();
    }
    // Opens the submenu titled `submenu` from its item, as the keyboard
    // opens it, and chooses its item `item`.
    void chooseInSubmenu(QMenu &menu, const QString &submenu, const QString &item) const
    {
        // The item is matched by either text, and it must really carry a submenu, otherwise the
        // Right key below would open nothing.
        QAction *opener = action(menu, submenu);
        ASSERT_TRUE(opener && opener->menu()) << submenu.toStdString();
        // Right acts on the menu's active item, so the opener is made active first.
        menu.setActiveAction(opener);
        QTest::keyClick(&menu, Qt::Key_Right);
        QMenu *inner = opener->menu();
        // The inner menu has to be visible before choose() can ask where its item is drawn.
        ASSERT_TRUE(waitUntil([&] { return inner->isVisible(); }));
        // Only the inner menu is clicked, but choose() waits until no popup is left, which covers
        // the outer one too.
        choose(*inner, action(*inner, item));
    }
    // Presents the settings with Ctrl+, and returns the panel.
    SettingsView *openSettings() const
    {
        // The shortcut goes to the main window, which must be active at this point.
        app().key(Qt::Key_Comma, Qt::ControlModifier);
        // Holds what the last poll found, so it is null if no panel exists by the time the wait
        // ends; callers assert on it before using it.
        SettingsView *settings = nullptr;
        waitUntil([&] {
            settings = app().window().findChild<SettingsView *>();
            return settings && settings->isVisible();
        });
        return settings;
    }
    void closeSettings() const
    {
        // The panel is one of the model's modals, so an empty activeModal() shows that it has
        // closed. Later steps wait for that same state after their own editors.
        app().key(Qt::Key_Escape);
        waitUntil([&] { return !model().activeModal(); });
    }
    // Returns a copy as of now. A step that wants to see a change has to ask again with the id.
    std::optional<CaptureCollection> collection(const QUuid &id) const
    {
        for (const CaptureCollection &collection : model().collectionStore().collections())
            if (collection.id == id)
                return collection;
        return std::nullopt;
    }
    // The confirmation dialog waiting for an answer, once it is up.
    ConfirmationDialog *waitForDialog() const
    {
        // A dialog that was answered may still be a child of the window, so only a visible and
        // unsettled one counts. Null after the wait means that no question came up.
        ConfirmationDialog *open = nullptr;
        waitUntil([&] {
            for (ConfirmationDialog *dialog : app().window().findChildren<ConfirmationDialog *>())
                if (dialog->isVisible() && !dialog->isSettled())
                    open = dialog;
            return open != nullptr;
        });
        return open;
    }
    static QByteArray contents(const QString &path)
    {
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owned by the suite: created in SetUpTestSuite, deleted in TearDownTestSuite and valid for
    // each step between them.
    static Journey *journey_;
    // Once set it stays set for the rest of the suite.
    static bool broken_;
};

Journey *UserPath::journey_ = nullptr;
bool UserPath::broken_ = false;

// ---- First launch --------------------------------------------------------

TEST_F(UserPath, FirstLaunchShowsTheWelcomeStory)
{
    launch();
    // The title is the program's name, in English or not, so it can be compared before any
    // language is chosen.
    EXPECT_EQ(app().window().windowTitle(), QStringLiteral("Glimora Pro"));
    ASSERT_TRUE(waitUntil([&] { return model().phase() == LibraryViewModel::Phase::onboarding; }));
    EXPECT_EQ(app().window().rootView()->screen(), RootView::Screen::story);
}

// Takes the path from the story to a scanned library by the Return key alone. The focus is checked
// before each press, because a key goes to whatever widget holds the focus.
TEST_F(UserPath, ChoosingTheFolderScansEveryCaptureIntoTheSidebar)
{
    // Return walks through the story's three pages to the folder setup.
    for (int page = 0; page < 3; ++page) {
        // Found again for each page, so nothing is assumed about the view surviving a page change.
        auto *story = app().window().findChild<WelcomeStoryView *>();
        ASSERT_NE(story, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), story);
        app().key(Qt::Key_Return);
        // Lets the page change run before the next round checks the focus and presses Return
        // again.
        QApplication::processEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return app().window().rootView()->screen() == RootView::Screen::setup; }));

    // Return on the setup screen opens the chooser, which answers the folder.
    journey().picker.willChoose(library().rootURL());
    // The answer was queued first because the chooser is asked during the key press itself: the
    // request is counted right after it, without a wait.
    ASSERT_TRUE(waitUntil([&] { return app().window().findChild<OnboardingView *>() != nullptr; }));
    ASSERT_EQ(QApplication::focusWidget(), app().window().findChild<OnboardingView *>());
    app().key(Qt::Key_Return);
    ASSERT_EQ(journey().picker.requests().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return model().phase() == LibraryViewModel::Phase::library; }));
    // Both conditions are needed. Before the first scan starts, isScanning() is false as well, and
    // only the date shows that a scan has finished.
    ASSERT_TRUE(waitUntil([&] { return model().lastScanDate().has_value() && !model().isScanning(); }, 20000));
    app().answerStatisticsPrompt();

    // The model must be complete as soon as the scan is over, whereas the grid gets time to show
    // the captures.
    EXPECT_EQ(model().captures().size(), GeneratedLibrary::captureCount);
    ASSERT_TRUE(waitUntil([&] { return app().gridNames().size() == GeneratedLibrary::captureCount; }))
        << app().gridNames().join(", ").toStdString();
    EXPECT_EQ(countOf(SidebarItem::allCaptures()), GeneratedLibrary::captureCount);
    EXPECT_EQ(countOf(SidebarItem::project(QStringLiteral("Travel"))), GeneratedLibrary::travelCount);
    EXPECT_EQ(countOf(SidebarItem::project(QStringLiteral("Work"))), GeneratedLibrary::workCount);

    // What the files carry was read: the extension's page metadata in PNG
    // and JPEG, the page count of a PDF (through the helper program) and
    // the download address browsers record.
    const auto github = app().capture(QStringLiteral("github_pull_request.png"));
    // The optional capture and its embedded record are both checked here because the lines below
    // dereference them.
    ASSERT_TRUE(github && github->embedded);
    EXPECT_EQ(github->embedded->hostname, QStringLiteral("github.com"));
    EXPECT_EQ(github->pixelWidth, 1440);
    const auto news = app().capture(QStringLiteral("news_article.jpg"));
    ASSERT_TRUE(news && news->embedded);
    // The expected address goes through the same WebAddress type, so the comparison follows that
    // type's rules and not plain string equality.
    EXPECT_EQ(news->embedded->pageURL, WebAddress(QUrl(QStringLiteral("https://news.example.org/today/story"))));
    // PDF headers come from their own queue, after the listing.
    EXPECT_TRUE(waitUntil([&] {
        const auto pdf = app().capture(QStringLiteral("invoice_march.pdf"));
        return pdf && pdf->pageCount == 1;
    }, 15000));
    // Looked up again after the wait, since the page count arrived later than the scan.
    const auto invoice = app().capture(QStringLiteral("invoice_march.pdf"));
    ASSERT_TRUE(invoice);
    // The download address can only be expected where the generated files carry that attribute, so
    // this check depends on what the library reports.
    if (library().hasOriginAttributes())
        EXPECT_EQ(invoice->downloadedFrom, WebAddress(QUrl(QStringLiteral("https://billing.example.net/invoices/march.pdf"))));
}

// ---- Finding and marking -------------------------------------------------

TEST_F(UserPath, SearchNarrowsTheGrid)
{
    // Typing goes to the focused widget, so the wait for the search field must come before the
    // first letter.
    app().key(Qt::Key_F, Qt::ControlModifier);
    LibrarySearchField *field = app().browser()->topBar()->searchField();
    ASSERT_TRUE(waitUntil([&] { return field->isFocused(); }));
    app().type(QStringLiteral("github"));
    // An exact list is compared, so a second match or a leftover card would fail here.
    ASSERT_TRUE(waitUntil([&] { return app().gridNames() == QStringList{QStringLiteral("github_pull_request.png")}; }))
        << app().gridNames().join(", ").toStdString();

    // A project's name finds its captures too.
    field->textField()->selectAll();
    // The selected old text is replaced by the typed one; without the selection the search would
    // be for "githubwork".
    app().type(QStringLiteral("work"));
    // The lower-case word finds the project "Work", whose only capture at this point is
    // dashboard.jpg. The step has to stay before the pull request is moved into that project, or
    // two names would match.
    ASSERT_TRUE(waitUntil([&] { return app().gridNames() == QStringList{QStringLiteral("dashboard.jpg")}; }))
        << app().gridNames().join(", ").toStdString();

    // Clearing the field gives later steps the full grid, in which they look up their cards.
    app().click(field->clearButton());
    ASSERT_TRUE(waitUntil([&] { return app().gridNames().size() == GeneratedLibrary::captureCount; }));
    EXPECT_TRUE(model().searchText().isEmpty());
}

// Makes the first of the two favourites. The rename step uses this capture to show that the mark
// follows the file, and the relaunch checks it again.
TEST_F(UserPath, TheCardStarMakesAFavourite)
{
    const int row = app().gridRow(QStringLiteral("mobile_checkout.png"));
    ASSERT_GE(row, 0);
    app().click(app().grid()->viewport(), app().starCentre(row));
    const QString id = app().capture(QStringLiteral("mobile_checkout.png"))->id;
    // The mark must be in the metadata at once; the sidebar badge may follow a little later.
    EXPECT_TRUE(model().metadata().metadataFor(id).isFavorite);
    EXPECT_TRUE(waitUntil([&] { return trailingText(SidebarItem::favorites()) == QStringLiteral("1"); }))
        << trailingText(SidebarItem::favorites()).toStdString() << " model " << model().favouriteCaptures();
}

// Puts the tag "press" on the capture, which the inspector step expects to find and then removes.
TEST_F(UserPath, TheCardMenuAddsATag)
{
    CaptureActionsMenu *menu = openCardMenu(QStringLiteral("news_article.jpg"));
    ASSERT_NE(menu, nullptr);
    choose(*menu, action(*menu, QStringLiteral("Add Tag…")));

    // A QPointer becomes null when the dialog is deleted. The last check needs that, because it
    // looks at the dialog after Return may have destroyed it.
    QPointer<ConfirmationDialog> dialog = waitForDialog();
    ASSERT_TRUE(dialog && dialog->textField());
    app().typeInto(dialog->textField(), QStringLiteral("press"));
    // Sent to the field itself and not to whichever widget has the focus.
    QTest::keyClick(dialog->textField(), Qt::Key_Return);

    const QString id = app().capture(QStringLiteral("news_article.jpg"))->id;
    EXPECT_TRUE(waitUntil([&] { return model().metadata().metadataFor(id).tags == QStringList{QStringLiteral("press")}; }))
        << model().metadata().metadataFor(id).tags.join(", ").toStdString();
    // The request is over when the model has no captures left to tag and the dialog is gone or
    // hidden. Without this wait the next step could click while the dialog is still up.
    EXPECT_TRUE(waitUntil([&] { return model().tagTargets().isEmpty() && (!dialog || !dialog->isVisible()); }));
}

TEST_F(UserPath, TheInspectorFavouritesTagsAndTakesNotes)
{
    // A click on the card shows it in the inspector, with the card's tag.
    app().click(app().grid()->viewport(), app().cardCentre(app().gridRow(QStringLiteral("news_article.jpg"))));
    // Assigned inside the wait below, which ends once the inspector shows a pane for this file.
    CaptureInspector *pane = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (pane = app().inspectorPane(QStringLiteral("news_article.jpg"))) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return pane->tags()->shownTags() == QStringList{QStringLiteral("press")}; }));
    // Kept apart from the pane, so the metadata can be read directly and compared with what the
    // pane shows.
    const QString id = pane->capture().id;

    // The second favourite after the starred card, so the badge goes from 1 to 2.
    app().click(pane->favouriteButton());
    EXPECT_TRUE(model().metadata().metadataFor(id).isFavorite);
    EXPECT_TRUE(waitUntil([&] { return trailingText(SidebarItem::favorites()) == QStringLiteral("2"); }))
        << trailingText(SidebarItem::favorites()).toStdString();

    // Return in the field adds a tag; a chip's cross removes one.
    app().typeInto(pane->tags()->field(), QStringLiteral("news"));
    QTest::keyClick(pane->tags()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return pane->tags()->chipViews().size() == 2; }));
    // The new tag is added at the end, so the order is press, news. That is why the first chip is
    // the one to remove next.
    EXPECT_EQ(model().metadata().metadataFor(id).tags, QStringList({QStringLiteral("press"), QStringLiteral("news")}));
    InspectorTagChip *press = pane->tags()->chipViews().first();
    ASSERT_EQ(press->tag(), QStringLiteral("press"));
    // The chip may disappear with its tag, so its pointer is not used after this click.
    app().click(press->removeButton());
    EXPECT_EQ(model().metadata().metadataFor(id).tags, QStringList{QStringLiteral("news")});
    EXPECT_TRUE(waitUntil([&] { return pane->tags()->shownTags() == QStringList{QStringLiteral("news")}; }));

    // Notes are stored as they are typed; leaving the editor ends the edit.
    app().typeInto(pane->notes()->editor(), QStringLiteral("Front page, May"));
    // Read while the editor still has the focus, which shows that storing does not wait for the
    // edit to end.
    EXPECT_EQ(model().metadata().metadataFor(id).notes, QStringLiteral("Front page, May"));
    EXPECT_FALSE(pane->notes()->isPlaceholderShown());
    // Clicking another field takes the focus away from the editor, and the stored text must then
    // be unchanged.
    app().click(pane->tags()->field());
    EXPECT_FALSE(pane->notes()->editor()->hasFocus());
    EXPECT_EQ(model().metadata().metadataFor(id).notes, QStringLiteral("Front page, May"));
}

// Guards against pickers that treat a wheel turn as a choice. A changed project would even move
// the file, since choosing a project does that elsewhere in the path.
TEST_F(UserPath, TheWheelOverTheInspectorsPickersScrollsItAndChangesNothingStored)
{
    // Relies on the previous step having left this capture in the inspector; no card is clicked
    // here.
    CaptureInspector *pane = app().inspectorPane(QStringLiteral("news_article.jpg"));
    ASSERT_NE(pane, nullptr);
    const QString id = pane->capture().id;
    // The whole record is kept and compared, so a change to any stored value is noticed and not
    // just one to the type or the viewport.
    const CaptureMetadata stored = model().metadata().metadataFor(id);
    // The wheel over the Type picker scrolls the inspector.
    QScrollBar *scroll = pane->verticalScrollBar();
    // The position before the turn decides whether there is room to scroll. With the bar already
    // at its maximum, as when everything fits, the value cannot grow and the check is left out.
    const int top = scroll->value();
    test::turnWheelOver(pane->details()->kindPicker());
    if (top < scroll->maximum())
        EXPECT_GT(scroll->value(), top) << "the inspector scrolls";
    // The pointer passes over the Type and Viewport pickers and the Project
    // menu while the wheel turns, down and back up.
    for (QWidget *control : std::initializer_list<QWidget *>{pane->details()->kindPicker(), pane->source()->viewportPicker(),
                                                             pane->details()->projectMenuButton()}) {
        test::turnWheelOver(control);
        test::turnWheelOver(control, 2);
    }
    // Handles events queued by the wheel turns, so that a delayed change would be stored before
    // the comparison.
    QApplication::processEvents();
    EXPECT_EQ(model().metadata().metadataFor(id), stored);
    EXPECT_EQ(app().inspectorPane(QStringLiteral("news_article.jpg")), pane) << "the capture stayed where it was";
}

// ---- Organising ------------------------------------------------------------

TEST_F(UserPath, RenameFromTheCardMenuRenamesTheFileAndKeepsItsMetadata)
{
    // This capture was starred earlier, which gives the rename some metadata to carry along.
    CaptureActionsMenu *menu = openCardMenu(QStringLiteral("mobile_checkout.png"));
    ASSERT_NE(menu, nullptr);
    choose(*menu, action(*menu, QStringLiteral("Rename…")));

    ConfirmationDialog *dialog = waitForDialog();
    ASSERT_TRUE(dialog && dialog->textField());
    QLineEdit *edit = dialog->textField();
    ASSERT_NE(edit, nullptr);
    // The dialog opens with the focus in its field (once the window
    // manager has made it the active window).
    dialog->activateWindow();
    // Unlike the tag step, this one tests that the dialog itself puts the focus in its field, and
    // there is a focus widget only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == edit; }));
    edit->selectAll();
    // Only the base name is typed, yet the file is expected as checkout_flow.png, so the rename
    // keeps the extension.
    QTest::keyClicks(edit, QStringLiteral("checkout_flow"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The dialog has closed: the main window is active again.
    ASSERT_TRUE(waitUntil([&] { return !QApplication::activeModalWidget(); }));
    // Comes after the modal dialog is gone, because a blocked main window would not take the
    // following clicks.
    app().restoreActivation();

    ASSERT_TRUE(app().waitForCapture(QStringLiteral("checkout_flow.png")));
    EXPECT_FALSE(app().capture(QStringLiteral("mobile_checkout.png")));
    EXPECT_TRUE(QFile::exists(library().path(QStringLiteral("checkout_flow.png"))));
    EXPECT_FALSE(QFile::exists(library().path(QStringLiteral("mobile_checkout.png"))));
    // The id is read again under the new name. Metadata is kept under a key taken from the file's
    // path, as the filing step shows, so the record has to move with the file for the star to
    // survive.
    EXPECT_TRUE(model().metadata().metadataFor(app().capture(QStringLiteral("checkout_flow.png"))->id).isFavorite);
    EXPECT_TRUE(waitUntil([&] { return app().gridRow(QStringLiteral("checkout_flow.png")) >= 0; }));
}

// Moves the capture that carries a star, a tag and notes. The relaunch checks that all three
// arrived in the project with it.
TEST_F(UserPath, MoveToProjectByTheCardMenu)
{
    CaptureActionsMenu *menu = openCardMenu(QStringLiteral("news_article.jpg"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseInSubmenu(*menu, QStringLiteral("Move to Project"), QStringLiteral("Travel")));

    // The file is moved on disk and the library scanned again, so the step waits for the scan to
    // end as well as for the new project name.
    ASSERT_TRUE(waitUntil([&] {
        const auto moved = app().capture(QStringLiteral("news_article.jpg"));
        return !model().isScanning() && moved && moved->projectName == QStringLiteral("Travel");
    }, 15000));
    EXPECT_TRUE(QFile::exists(library().path(QStringLiteral("Travel/news_article.jpg"))));
    EXPECT_FALSE(QFile::exists(library().path(QStringLiteral("news_article.jpg"))));
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::project(QStringLiteral("Travel"))) == 3; }));
}

// Sends the drag and drop events straight to the sidebar row, since a real drag would run the
// platform's own event loop.
TEST_F(UserPath, MoveToProjectByDraggingOntoItsSidebarRow)
{
    const auto github = app().capture(QStringLiteral("github_pull_request.png"));
    ASSERT_TRUE(github);
    // The payload and actions the grid gives a drag of this card (copy or
    // link, as other applications see it), delivered to the row as the
    // pointer enters it and lets go.
    const auto data = CaptureDrag::mimeData(CaptureDrag::draggedIDs(model(), *github));
    // The row is used as a plain QWidget, because the events go through QApplication::sendEvent
    // and not through methods of its own.
    QWidget *row = app().sidebarRow(SidebarItem::project(QStringLiteral("Work")));
    ASSERT_NE(row, nullptr);
    const QPointF centre = QRectF(row->rect()).center();
    QDragEnterEvent enter(centre.toPoint(), CaptureDrag::offeredActions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &enter);
    // Qt delivers a drop only to a widget that accepted the enter event, so sending the drop after
    // a refusal would test something a user cannot do.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, CaptureDrag::offeredActions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_TRUE(waitUntil([&] {
        const auto moved = app().capture(QStringLiteral("github_pull_request.png"));
        return !model().isScanning() && moved && moved->projectName == QStringLiteral("Work");
    }, 15000));
    EXPECT_TRUE(QFile::exists(library().path(QStringLiteral("Work/github_pull_request.png"))));
    // One capture was there before and one was dropped, which makes 2.
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::project(QStringLiteral("Work"))) == 2; }));
}

TEST_F(UserPath, NewCollectionFromTheSelection)
{
    // Both cards must be in the grid before their rows are turned into click positions; a row of
    // -1 has none.
    ASSERT_TRUE(waitUntil([&] { return app().gridRow(QStringLiteral("receipt.png")) >= 0; }));
    // The plain click starts a new selection and the Ctrl click after it adds to it, so the order
    // of the two matters.
    app().click(app().grid()->viewport(), app().cardCentre(app().gridRow(QStringLiteral("invoice_march.pdf"))));
    app().click(app().grid()->viewport(), app().cardCentre(app().gridRow(QStringLiteral("receipt.png"))),
                Qt::ControlModifier);
    // A set, because the order in which the cards were selected is of no interest.
    const QSet<QString> selected{app().capture(QStringLiteral("invoice_march.pdf"))->id,
                                 app().capture(QStringLiteral("receipt.png"))->id};
    ASSERT_EQ(model().selectedCaptureIDs(), selected);

    // The card menu's "Add 2 Captures to Collection" > "New Collection…"
    // opens the editor with the selection.
    CaptureActionsMenu *menu = openCardMenu(QStringLiteral("receipt.png"));
    // Opening the menu on a selected card must keep both selected, which the "2" in the submenu's
    // title shows.
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        chooseInSubmenu(*menu, QStringLiteral("Add 2 Captures to Collection"), QStringLiteral("New Collection…")));

    ASSERT_TRUE(waitUntil([&] { return model().activeModal().has_value(); }));
    ASSERT_EQ(model().activeModal()->kind(), Modal::Case::newCollection);
    CollectionEditorView *editor = nullptr;
    // Waiting for the focus as well as for visibility makes sure that the name typed next lands in
    // the name field.
    ASSERT_TRUE(waitUntil([&] {
        editor = app().window().findChild<CollectionEditorView *>();
        return editor && editor->isVisible() && editor->nameField()->isFocused();
    }));
    EXPECT_EQ(QSet<QString>(editor->mode().captureIDs.cbegin(), editor->mode().captureIDs.cend()), selected);
    // The name gets the focus; Return creates the collection.
    app().type(QStringLiteral("Paperwork"));
    // With an empty name there would be nothing to create; the button has to be enabled before
    // Return can confirm.
    ASSERT_TRUE(editor->footer()->confirmButton()->isEnabled());
    app().key(Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] { return !model().activeModal().has_value(); }));
    ASSERT_EQ(model().collectionStore().collections().size(), 1);
    // The collection is the only one, as checked just above, so the first is the right one.
    journey().collectionID = model().collectionStore().collections().first().id;
    EXPECT_EQ(collection(journey().collectionID)->name, QStringLiteral("Paperwork"));
    EXPECT_EQ(model().presentMembers(*collection(journey().collectionID)), 2);
    // The row counts collections and not the captures in them, so it shows 1 although there are
    // two members.
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::collections()) == 1; }));
}

// Creates the tagging rule and applies it to what is already there. It needs the pull request in
// the library and no scan running, and it leaves a rule that must also act on the captures the
// filing step adds later.
TEST_F(UserPath, ARuleAppliesToTheExistingCaptures)
{
    // Smart > Rules, and the section's "New Rule" opens the editor.
    ASSERT_TRUE(waitUntil([&] { return !model().isScanning(); }, 15000));
    ASSERT_NO_FATAL_FAILURE(runSmartAction(SmartSection::rules));
    ASSERT_TRUE(model().activeModal().has_value());
    ASSERT_EQ(model().activeModal()->kind(), Modal::Case::editRule);
    RuleEditorView *editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = app().window().findChild<RuleEditorView *>();
        return editor && editor->isVisible();
    }));

    // "When the source domain is github.com, then add the tag code."
    app().typeInto(editor->nameField(), QStringLiteral("Code reviews"));
    // The editor starts with this condition, so the step does not pick it; if the default changed,
    // the domain field below would not be the right one.
    ASSERT_EQ(enumPickerSelection<RuleEditorView::ConditionKind>(*editor->conditionPicker()),
              RuleEditorView::ConditionKind::sourceDomainEquals);
    app().typeInto(editor->domainField(), QStringLiteral("github.com"));
    QComboBox *then = editor->actionPicker();
    // Tab from the domain field on to the action's pop-up button.
    for (int i = 0; i < 10 && QApplication::focusWidget() != then; ++i)
        app().key(Qt::Key_Tab);
    // The loop above gives up after ten Tabs. This check then reports a changed tab order instead
    // of letting arrow keys go to another widget.
    ASSERT_EQ(QApplication::focusWidget(), then);
    // Arrow keys on the pop-up button pick, as the user would.
    while (enumPickerSelection<RuleEditorView::ActionKind>(*then) != RuleEditorView::ActionKind::addTag) {
        const int before = then->currentIndex();
        QTest::keyClick(then, Qt::Key_Down);
        // The index must change with each press. At the end of the list it would not, and without
        // this check the loop would never finish.
        ASSERT_NE(then->currentIndex(), before);
    }
    // The tag field is shown only for the tag action, so it can be typed into only after the
    // picker has taken the new choice.
    ASSERT_TRUE(waitUntil([&] { return editor->tagField()->isVisible(); }));
    app().typeInto(editor->tagField(), QStringLiteral("code"));
    ASSERT_TRUE(editor->isConfirmEnabled());
    app().click(editor->confirmButton());

    // One existing capture matches: the scope question asks about it.
    ASSERT_TRUE(waitUntil([&] { return model().activeModal() && model().activeModal()->kind() == Modal::Case::ruleScope; },
                          15000));
    RuleScopeView *scope = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        scope = app().window().findChild<RuleScopeView *>();
        return scope && scope->isVisible();
    }));
    // Only the pull request comes from github.com, so the count is 1.
    EXPECT_EQ(scope->matches(), 1);
    // No scope is chosen in advance: saving is possible only after one of the cards has been
    // clicked.
    EXPECT_FALSE(scope->saveButton()->isEnabled());
    app().click(scope->existingAndFutureCard());
    ASSERT_EQ(scope->scope(), CaptureRule::Scope::existingAndFuture);
    app().click(scope->saveButton());

    ASSERT_TRUE(waitUntil([&] { return !model().activeModal().has_value(); }));
    ASSERT_EQ(model().ruleStore().rules().size(), 1);
    const CaptureRule rule = model().ruleStore().rules().first();
    journey().ruleID = rule.id;
    EXPECT_EQ(rule.name, QStringLiteral("Code reviews"));
    const QString github = app().capture(QStringLiteral("github_pull_request.png"))->id;
    // Saving the rule and tagging the captures are separate events, so the tag is waited for after
    // the rule is in the store.
    EXPECT_TRUE(waitUntil([&] { return model().metadata().metadataFor(github).tags.contains(QStringLiteral("code")); }));
    // A capture from another website must be left alone; without this check a rule that tags
    // everything would pass.
    EXPECT_FALSE(model().metadata().metadataFor(app().capture(QStringLiteral("news_article.jpg"))->id)
                     .tags.contains(QStringLiteral("code")));
    // Leaves the Smart section, so the step ends on the full library.
    open(SidebarItem::allCaptures());
}

TEST_F(UserPath, ADuplicateCheckFindsTheCopyAndTrashingItKeepsTheOriginal)
{
    // The section's "Check Again" runs the check now.
    ASSERT_NO_FATAL_FAILURE(runSmartAction(SmartSection::duplicates));
    // The single group consists of the receipt and its copy. A finished check alone is not enough,
    // since isFindingDuplicates() is also false before a check begins.
    ASSERT_TRUE(waitUntil([&] { return !model().isFindingDuplicates() && model().duplicateGroups().size() == 1; },
                          15000))
        << model().duplicateGroups().size() << " groups";

    // The review shows the group; the user keeps the original and sends
    // the extra to the Trash through the confirmation.
    DuplicatesView *review = nullptr;
    DuplicateGroupCard *card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        review = app().browser()->findChild<DuplicatesView *>();
        // Cards are asked for only on the groups screen; on another screen the pointer stays null
        // and the wait goes on.
        card = review && review->screen() == DuplicatesView::Screen::groups ? review->groupList()->cardFor(0) : nullptr;
        return card && card->isVisible();
    }));
    QStringList names;
    for (const Capture &capture : card->group().captures)
        names << capture.filename;
    // Sorted so that the comparison does not depend on the order of the captures within the group.
    names.sort();
    ASSERT_EQ(names, QStringList({QStringLiteral("receipt copy.png"), QStringLiteral("receipt.png")}));
    // Nothing can be sent to the Trash until the user has said which capture to keep.
    EXPECT_FALSE(card->trashButton()->isEnabled());

    // Finds the original's place in the group. The loop has no bound of its own: it ends because
    // the names checked above include receipt.png.
    int original = 0;
    while (card->group().captures[original].filename != QStringLiteral("receipt.png"))
        ++original;
    // The tiles' buttons are painted by the card: the click lands on the card.
    app().click(card, card->keepButton(original)->geometry().center());
    ASSERT_TRUE(waitUntil([&] { return card->isKept(original) && card->trashButton()->isEnabled(); }));
    // With two captures and one kept there is a single extra, hence the wording in the singular.
    EXPECT_EQ(card->trashButton()->text(), QStringLiteral("Move Extra to Trash"));

    // Read before anything is moved, so that both the trashed copy and the remaining original can
    // be compared with it.
    const QByteArray kept = contents(library().path(QStringLiteral("receipt.png")));
    app().click(card->trashButton());
    ConfirmationDialog *dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    app().click(dialog->confirmButton());

    // The second argument turns the wait around: it ends when the capture is no longer in the
    // library.
    ASSERT_TRUE(app().waitForCapture(QStringLiteral("receipt copy.png"), false));
    // The freedesktop.org Trash lies in the user's data directory, with the file itself under
    // files and its record, named after it, under info.
    const QString trash = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                              .filePath(QStringLiteral("Trash"));
    EXPECT_EQ(contents(QDir(trash).filePath(QStringLiteral("files/receipt copy.png"))), kept);
    EXPECT_TRUE(QFile::exists(QDir(trash).filePath(QStringLiteral("info/receipt copy.png.trashinfo"))));
    EXPECT_FALSE(QFile::exists(library().path(QStringLiteral("receipt copy.png"))));
    EXPECT_EQ(contents(library().path(QStringLiteral("receipt.png"))), kept);
    EXPECT_TRUE(waitUntil([&] { return model().duplicateGroups().isEmpty() && !model().isFindingDuplicates(); },
                          15000));
    // The same review view has to go from the groups to its empty screen once the last group is
    // dissolved.
    EXPECT_TRUE(waitUntil([&] { return review->screen() == DuplicatesView::Screen::empty; }));
}

TEST_F(UserPath, CleanupSortsTheCapturesByAgeAndSize)
{
    ASSERT_NO_FATAL_FAILURE(openSmartTab(SmartSection::cleanup));
    BrowserChipBar *chips = app().browser()->section()->chipBar();
    ASSERT_NE(chips, nullptr);
    // Chips are looked up by the raw value of their bucket. The result can be null while the bar
    // is being filled, which is why the first wait tests the pointer before it asks for the
    // selection.
    const auto chip = [&](CleanupBucket bucket) { return chips->chip(rawValue(bucket)); };
    // Captures dated by the extension's page metadata are two years old;
    // the rest were saved just now.
    ASSERT_TRUE(waitUntil([&] { return chip(CleanupBucket::olderThan90) && chip(CleanupBucket::olderThan90)->isSelected(); }));
    // Five older and three recent captures make eight, all that is left in the library after the
    // copy went to the Trash.
    EXPECT_EQ(chip(CleanupBucket::olderThan90)->count(), 5);
    EXPECT_EQ(chip(CleanupBucket::largeFiles)->count(), 0);
    EXPECT_EQ(chip(CleanupBucket::recentlyAdded)->count(), 3);
    // The older bucket is selected from the start, so its five captures fill the grid without a
    // click.
    ASSERT_TRUE(waitUntil([&] { return app().gridNames().size() == 5; })) << app().gridNames().join(", ").toStdString();
    EXPECT_TRUE(app().gridNames().contains(QStringLiteral("github_pull_request.png")));

    app().click(chip(CleanupBucket::recentlyAdded));
    EXPECT_TRUE(waitUntil([&] { return chip(CleanupBucket::recentlyAdded)->isSelected(); }));
    // The names are sorted because only the contents of the bucket matter here and not the order
    // of the grid.
    ASSERT_TRUE(waitUntil([&] {
        QStringList names = app().gridNames();
        names.sort();
        return names == QStringList({QStringLiteral("boarding_pass.pdf"), QStringLiteral("invoice_march.pdf"),
                                     QStringLiteral("receipt.png")});
    })) << app().gridNames().join(", ").toStdString();
}

// Checks the websites of the five captures with page metadata, then follows one of them into its
// own grid. The search is used twice: first on the groups, then cleared to see the grid without
// it.
TEST_F(UserPath, SourcesGroupTheCapturesByWebsiteAndSearchNarrowsThem)
{
    ASSERT_NO_FATAL_FAILURE(openSmartTab(SmartSection::sources));
    auto *smart = qobject_cast<SmartSectionView *>(app().browser()->section());
    ASSERT_TRUE(smart && smart->sourcesOverview());
    SourcesOverviewView *sources = smart->sourcesOverview();
    // Reads the visible groups afresh on each call, so the same helper serves before and after the
    // search.
    const auto shownNames = [&] {
        QStringList names;
        for (const SourcesOverviewView::Group &group : sources->visibleGroups())
            names << group.name;
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return sources->screen() == SourcesOverviewView::Screen::overview; }));
    // Each website must be among the groups, but others may be there too, so this is no comparison
    // of the full list.
    for (const char *website : {"github.com", "news.example.org", "shop.example.com", "maps.example.com", "app.example.io"})
        EXPECT_TRUE(shownNames().contains(QLatin1String(website))) << website << " in " << shownNames().join(", ").toStdString();

    app().key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return app().browser()->topBar()->searchField()->isFocused(); }));
    app().type(QStringLiteral("github"));
    ASSERT_TRUE(waitUntil([&] { return shownNames() == QStringList{QStringLiteral("github.com")}; }))
        << shownNames().join(", ").toStdString();

    // Its card opens the website's own captures.
    QList<ContainerCard *> cards;
    ASSERT_TRUE(waitUntil([&] {
        // findChildren also returns cards that the search has hidden, so these are dropped before
        // counting.
        cards = sources->findChildren<ContainerCard *>();
        cards.removeIf([](ContainerCard *card) { return !card->isVisible(); });
        return cards.size() == 1;
    }));
    app().click(cards.first(), cards.first()->faceRect().center().toPoint());
    ASSERT_TRUE(waitUntil([&] { return model().sidebarSelection() && model().sidebarSelection()->kind() == SidebarItem::Case::source; }));
    // The search text stays after the card is opened. Only with the field cleared does the grid
    // prove that the source itself limits it to one capture.
    app().click(app().browser()->topBar()->searchField()->clearButton());
    ASSERT_TRUE(waitUntil([&] { return app().gridNames() == QStringList{QStringLiteral("github_pull_request.png")}; }))
        << app().gridNames().join(", ").toStdString();
    open(SidebarItem::allCaptures());
}

// ---- Sources and the watcher ---------------------------------------------

TEST_F(UserPath, ConnectingTheDesktopFolderIndexesItsScreenshots)
{
    // Connects the second folder while the first stays open. The filing step after it depends on
    // this connection, and the relaunch expects it to be restored.
    SettingsView *settings = openSettings();
    ASSERT_NE(settings, nullptr);
    journey().picker.willChoose(library().desktopURL());
    app().click(settings->desktopSection()->connectButton());
    // The connection alone does not mean that the screenshots are known, and not syncing is also
    // true before the first sync starts; a non-empty list shows that it has delivered something.
    ASSERT_TRUE(waitUntil([&] { return model().desktopConnection().isConnected() && !model().isSyncingDesktop()
                                        && !model().desktopCaptures().isEmpty(); }, 15000));
    // The screenshot by its name; the ordinary picture beside it is not one.
    ASSERT_EQ(model().desktopCaptures().size(), 1);
    EXPECT_EQ(model().desktopCaptures().first().filename, QStringLiteral("Screenshot from 2024-05-01 10-22-33.png"));
    closeSettings();
    // Desktop captures have a row of their own and are not added to the library's total, which is
    // still one below the generated count because of the trashed copy.
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::desktopScreenshots()) == 1; }));
    // The library's own count is unchanged.
    EXPECT_EQ(countOf(SidebarItem::allCaptures()), GeneratedLibrary::captureCount - 1);
}

// Runs two rules with the same condition on the same arrivals, one tagging and one moving, with
// both folders connected. It shows that moving a file does not make either rule count it a second
// time.
TEST_F(UserPath, ARuleFilesNewCapturesWhileTheDesktopIsConnected)
{
    ASSERT_TRUE(model().desktopConnection().isConnected());
    // Smart > Rules > New Rule: "When the source domain is github.com, then
    // move to the project Work", for existing and future captures.
    ASSERT_NO_FATAL_FAILURE(runSmartAction(SmartSection::rules));
    RuleEditorView *editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = app().window().findChild<RuleEditorView *>();
        return editor && editor->isVisible();
    }));
    app().typeInto(editor->nameField(), QStringLiteral("File GitHub"));
    app().typeInto(editor->domainField(), QStringLiteral("github.com"));
    // The editor starts with the move action, so only the project is left to pick.
    ASSERT_EQ(enumPickerSelection<RuleEditorView::ActionKind>(*editor->actionPicker()),
              RuleEditorView::ActionKind::moveToProject);
    QComboBox *projects = editor->projectPicker();
    // Tab through the editor to the project picker.
    for (int i = 0; i < 30 && QApplication::focusWidget() != projects; ++i)
        app().key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), projects);
    while (projects->currentText() != QStringLiteral("Work")) {
        const int before = projects->currentIndex();
        // The arrow points towards the wanted entry from wherever the picker starts. If "Work"
        // were not in the list, findText would give -1, the presses would all go up, and the check
        // below would fail at the top instead of looping for ever.
        QTest::keyClick(projects, before < projects->findText(QStringLiteral("Work")) ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(projects->currentIndex(), before);
    }
    ASSERT_TRUE(editor->isConfirmEnabled());
    app().click(editor->confirmButton());
    RuleScopeView *scope = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        scope = app().window().findChild<RuleScopeView *>();
        return scope && scope->isVisible();
    }, 15000));
    app().click(scope->existingAndFutureCard());
    app().click(scope->saveButton());
    ASSERT_TRUE(waitUntil([&] { return !model().activeModal().has_value(); }));
    // A copy of the stored rule. There are two rules by now, so this one is found by its name and
    // not by its position.
    std::optional<CaptureRule> filing;
    for (const CaptureRule &rule : model().ruleStore().rules())
        if (rule.name == QStringLiteral("File GitHub"))
            filing = rule;
    ASSERT_TRUE(filing);
    journey().filingRuleID = filing->id;
    // The pull request already sits in Work: counted, not moved.
    ASSERT_TRUE(waitUntil([&] { return !model().isScanning() && !model().isSyncingDesktop(); }, 15000));
    // Looks the rule up again on each call because the count changes in the store. An id that is
    // not there reads as a newly made rule.
    const auto appliedCount = [&](const QUuid &id) {
        return model().ruleStore().ruleWithID(id).value_or(CaptureRule()).appliedCount;
    };
    // The rule is worked out over the library in the background: its row
    // reports once the result has landed.
    EXPECT_TRUE(waitUntil([&] { return appliedCount(filing->id) >= 1; }, 15000));
    // Both counts are noted before the new files are written, so the checks below measure only
    // what the arrivals add.
    const qint64 filedBefore = appliedCount(filing->id);
    const qint64 taggedBefore = appliedCount(journey().ruleID);
    // The pull request already in Work is the one match, and it counts although there was nothing
    // to move.
    EXPECT_EQ(filedBefore, 1);

    // Two captures from github.com arrive in the library folder: each is
    // moved once and counted once by each rule, with no alert, and nothing
    // stays recorded under the path it arrived at.
    QSignalSpy alerts(&model(), &LibraryViewModel::errorMessageChanged);
    // The spy is in place before the first file is written, so an alert raised while either one is
    // being filed is recorded.
    const QStringList arrivals{QStringLiteral("new-gh-1.png"), QStringLiteral("new-gh-2.png")};
    // Both pictures name github.com as their source, which makes them match both rules.
    for (const QString &name : arrivals)
        ASSERT_TRUE(test::writeFile(library().path(name), GeneratedLibrary::png({1280, 800}, QColor(36, 41, 47),
                                                                               "https://github.com/tessoma/glimora/issues/9",
                                                                               "github.com")));
    // Both files are written before the first wait, so they may be handled together and in either
    // order.
    for (const QString &name : arrivals)
        ASSERT_TRUE(waitUntil([&] {
            const auto capture = app().capture(name);
            return capture && capture->projectName == QStringLiteral("Work");
        }, 15000)) << name.toStdString();
    ASSERT_TRUE(waitUntil([&] { return !model().isScanning() && !model().isSyncingDesktop(); }, 15000));
    // Lets signals that are still queued arrive before the alerts are counted.
    QApplication::processEvents();
    EXPECT_EQ(alerts.count(), 0) << model().errorMessage().value_or(QString()).toStdString();
    EXPECT_FALSE(model().errorMessage().has_value());
    // One match before and two arrivals make 3; a capture counted again after its move would give
    // more.
    EXPECT_EQ(appliedCount(filing->id), filedBefore + arrivals.size());
    EXPECT_EQ(appliedCount(journey().ruleID), taggedBefore + arrivals.size());
    for (const QString &name : arrivals) {
        EXPECT_FALSE(QFile::exists(library().path(name)));
        EXPECT_TRUE(QFile::exists(library().path(QStringLiteral("Work/") + name)));
        // Metadata is kept under the standardized path, so an entry left under the old one would
        // belong to no file.
        EXPECT_FALSE(model().metadata().entries().contains(Capture::standardizedPath(library().path(name))));
    }
    // The project began with its generated captures and has gained the pull request and the two
    // arrivals, hence three more.
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::project(QStringLiteral("Work"))) == GeneratedLibrary::workCount + 3; }))
        << countOf(SidebarItem::project(QStringLiteral("Work"))).value_or(-1);
    open(SidebarItem::allCaptures());
}

// Changes the disk behind the program's back: nothing asks for a scan, so the library must notice
// on its own. One file comes and one goes, which leaves the total as it was.
TEST_F(UserPath, FilesAddedAndDeletedOnDiskComeAndGoThroughTheWatcher)
{
    ASSERT_TRUE(test::writeFile(library().path(QStringLiteral("late_capture.png")),
                                GeneratedLibrary::png({800, 500}, QColor(240, 113, 103), "https://late.example.com/", "late.example.com")));
    ASSERT_TRUE(app().waitForCapture(QStringLiteral("late_capture.png")));
    EXPECT_TRUE(waitUntil([&] { return app().gridRow(QStringLiteral("late_capture.png")) >= 0; }));

    // The file lies in a project folder, so this also shows that subfolders are watched.
    ASSERT_TRUE(QFile::remove(library().path(QStringLiteral("Travel/hotel_map.png"))));
    ASSERT_TRUE(app().waitForCapture(QStringLiteral("hotel_map.png"), false));
    // Travel had three captures after the news article moved in, and losing this one leaves 2.
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::project(QStringLiteral("Travel"))) == 2; }));
    // A row of -1 is how the grid helper reports a file that is not shown.
    EXPECT_TRUE(waitUntil([&] { return app().gridRow(QStringLiteral("hotel_map.png")) == -1; }));
}

// ---- Language and quitting ------------------------------------------------

TEST_F(UserPath, TheLanguageSwitchesLive)
{
    SettingsView *settings = openSettings();
    ASSERT_NE(settings, nullptr);
    QComboBox *picker = settings->appearanceSection()->languagePicker();
    const auto &languages = TextEnum<AppLanguage>::allCases;
    // The position in the enum's list serves as the picker's index, so the picker has to offer the
    // languages in that same order.
    const int german = int(std::find(languages.begin(), languages.end(), AppLanguage::german) - languages.begin());
    // Arrow keys on the pop-up button pick, as the user would.
    // Tab through the panel to the pop-up button.
    for (int i = 0; i < 30 && QApplication::focusWidget() != picker; ++i)
        app().key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    // Goes up or down depending on where the picker starts, which may vary with the language the
    // program began in.
    while (picker->currentIndex() != german) {
        const int before = picker->currentIndex();
        QTest::keyClick(picker, before < german ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(picker->currentIndex(), before);
    }
    // The title changes while the settings are still open, which shows that no restart is needed.
    // From here on the interface is German, so later steps cannot look up items by their English
    // text.
    ASSERT_TRUE(waitUntil([&] {
        SidebarNavRow *row = app().sidebarRow(SidebarItem::allCaptures());
        return row && row->title() == QStringLiteral("Alle Aufnahmen");
    })) << app().sidebarRow(SidebarItem::allCaptures())->title().toStdString();
    closeSettings();
}

TEST_F(UserPath, QuitSavesAndEnds)
{
    // Recorded in the journey, because the window is gone by the time the size is compared.
    journey().windowSize = QSize(1300, 820);
    app().window().resize(journey().windowSize);
    // The resize has to be handled before quitting, so that the new size is the one in effect when
    // the program ends.
    QApplication::processEvents();
    app().quit();
    // After quit() the window object still exists and is only hidden, so it can be asked here; the
    // reset below destroys it.
    EXPECT_FALSE(app().window().isVisible());
    // Ends the old program completely, so the next launch can know only what was saved.
    journey().app.reset();
}

// ---- Relaunch ----------------------------------------------------------------

TEST_F(UserPath, RelaunchKeepsEverythingMadeBefore)
{
    // Uses the same picker and home directory but a new session, so whatever is found below was
    // read back from the stores.
    launch();
    // The folder is restored without asking, and scanned.
    ASSERT_TRUE(waitUntil([&] { return model().phase() == LibraryViewModel::Phase::library; }));
    // A new scan is awaited, because the captures and their projects are read from the disk again.
    ASSERT_TRUE(waitUntil([&] { return model().lastScanDate().has_value() && !model().isScanning(); }, 20000));
    app().answerStatisticsPrompt();
    // One request was for the library and one for the Desktop folder, both in the first run. A
    // third would mean that the relaunch had asked again.
    EXPECT_EQ(journey().picker.requests().size(), 2);
    EXPECT_EQ(model().rootURL(), library().rootURL());
    EXPECT_EQ(app().window().size(), journey().windowSize);

    // Metadata followed the renames and moves.
    const auto checkout = app().capture(QStringLiteral("checkout_flow.png"));
    ASSERT_TRUE(checkout);
    // The star was set under the old file name, so it has passed through both the rename and the
    // restart.
    EXPECT_TRUE(model().metadata().metadataFor(checkout->id).isFavorite);
    const auto github = app().capture(QStringLiteral("github_pull_request.png"));
    ASSERT_TRUE(github);
    EXPECT_EQ(github->projectName, QStringLiteral("Work"));
    EXPECT_TRUE(model().metadata().metadataFor(github->id).tags.contains(QStringLiteral("code")));
    const auto news = app().capture(QStringLiteral("news_article.jpg"));
    ASSERT_TRUE(news);
    EXPECT_EQ(news->projectName, QStringLiteral("Travel"));
    // One copy of the record, so that the star, the tags and the notes are compared as they were
    // at the same moment.
    const CaptureMetadata newsRecord = model().metadata().metadataFor(news->id);
    EXPECT_TRUE(newsRecord.isFavorite);
    // An exact comparison: the tag removed in the inspector must not come back.
    EXPECT_EQ(newsRecord.tags, QStringList{QStringLiteral("news")});
    EXPECT_EQ(newsRecord.notes, QStringLiteral("Front page, May"));
    // The inspector shows them again.
    ASSERT_TRUE(waitUntil([&] { return app().gridRow(QStringLiteral("news_article.jpg")) >= 0; }));
    app().click(app().grid()->viewport(), app().cardCentre(app().gridRow(QStringLiteral("news_article.jpg"))));
    CaptureInspector *pane = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (pane = app().inspectorPane(QStringLiteral("news_article.jpg"))) != nullptr; }));
    EXPECT_EQ(pane->tags()->shownTags(), QStringList{QStringLiteral("news")});
    EXPECT_EQ(pane->notes()->text(), QStringLiteral("Front page, May"));

    // The collection with both members, the rule, the Desktop connection.
    const auto paperwork = collection(journey().collectionID);
    ASSERT_TRUE(paperwork);
    EXPECT_EQ(paperwork->name, QStringLiteral("Paperwork"));
    // Both members must still be found by the ids stored with the collection.
    EXPECT_EQ(model().presentMembers(*paperwork), 2);
    ASSERT_EQ(model().ruleStore().rules().size(), 2);
    // The rules are expected in the order in which they were made, tagging first and filing
    // second.
    EXPECT_EQ(model().ruleStore().rules().first().id, journey().ruleID);
    EXPECT_EQ(model().ruleStore().rules().last().id, journey().filingRuleID);
    EXPECT_TRUE(waitUntil([&] { return model().desktopConnection().isConnected() && model().desktopCaptures().size() == 1; },
                          15000));

    // The counts the sidebar shows, in the language chosen before.
    // One copy went to the Trash; the rule filed two new captures.
    EXPECT_TRUE(waitUntil([&] { return countOf(SidebarItem::allCaptures()) == GeneratedLibrary::captureCount + 1; }));
    // The late picture and the deleted map cancel out in the total above: one less, two more, one
    // more and one less make +1. The two favourites are the renamed checkout picture and the news
    // article.
    EXPECT_EQ(trailingText(SidebarItem::favorites()), QStringLiteral("2"));
    // Read from the settings on disk as well as from the sidebar's title, so both the saved choice
    // and its use at startup are covered.
    EXPECT_EQ(storedAppLanguage(app().defaults()), AppLanguage::german);
    EXPECT_EQ(app().sidebarRow(SidebarItem::allCaptures())->title(), QStringLiteral("Alle Aufnahmen"));
    app().quit();
    // Ends the program within the step, so nothing is running when the suite deletes the journey.
    journey().app.reset();
}

} // namespace
} // namespace glimora::e2e
