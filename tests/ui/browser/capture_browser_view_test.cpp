// The capture browser column over an in-memory library: the reset order and
// its statistics, stored settings, the search field's first-second rule,
// the Desktop auto-synchronisation, the header and chips, section actions
// and the Desktop views.
#include "ui/browser/capture_browser_view.h"

#include "foundation/user_defaults.h"
#include "library/capture_row_lookup.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "statistics/analytics.h"
#include "statistics/analytics_consent.h"
#include "support/capture_builder.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"
#include "support/png_fixture.h"
#include "support/recorded_statistics.h"
#include "ui/browser/browser_back_button.h"
#include "ui/browser/browser_chip_bar.h"
#include "ui/browser/browser_progress_view.h"
#include "ui/browser/section_entrance.h"
#include "ui/kit/frame_paint_budget.h"
#include "ui/browser/browser_test_support.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/browser_section_header.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_area.h"
#include "ui/browser/capture_controls.h"
#include "ui/browser/capture_content_view.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_list_view.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/browser/desktop_views.h"
#include "ui/browser/fit_or_nothing_label.h"
#include "ui/browser/sidebar_visibility.h"
#include "ui/kit/filter_chip.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/header_icon_button.h"
#include "ui/kit/library_search_field.h"
#include "ui/kit/motion.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/kit/view_mode_switch.h"
#include "ui/kit_test_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::LibraryFixture;
using test::recordedCount;

// Seconds in a day, which turns the ages given in days into offsets for the clock.
constexpr double day = 86'400;

// Holds the model and the settings ready but leaves the view unbuilt, so that a test can arrange
// its starting state first and then call open().
class BrowserViewTest : public ::testing::Test {
protected:
    BrowserViewTest()
    {
        // Set before the model is made, so the model starts with the analytics notice already
        // seen.
        fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
        model = fixture.makeModel();
        // Drops what was recorded while the model started, so the tests count from zero. The wait
        // matters because a discard still running could take away events recorded by the test.
        model->analytics().client()->discardAll().waitForFinished();
    }
    // Ages are measured from the fixture's clock and may be fractions of a day. The size of 1600
    // by 1000 makes each capture a landscape one, and a test can override further properties on
    // the returned builder.
    CaptureBuilder make(const QString &filename, double daysOld = 1)
    {
        return CaptureBuilder(fixture.libraryPath(), filename)
            .created(fixture.clock().now().addingSeconds(-daysOld * day))
            .pixels(1600, 1000);
    }
    // Forty captures, "Receipt 0.png", "Invoice 1.png", …, newest first.
    QList<Capture> invoicesAndReceipts()
    {
        QList<Capture> captures;
        // Even numbers become receipts and odd ones invoices, twenty of each. The number is also
        // the age in days, so captures[i] is the i-th newest and its index equals its place in the
        // unfiltered grid.
        for (int i = 0; i < 40; ++i)
            captures.append(make(QStringLiteral("%1 %2.png").arg(i % 2 ? "Invoice" : "Receipt").arg(i), i));
        model->setCaptures(captures);
        return captures;
    }
    // The browser opened on a short window, and its grid.
    CaptureGridView *gridShown()
    {
        open(QSize(800, 300));
        auto *content = qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
        // Null when the capture area shows a state, such as an empty one, instead of captures;
        // callers assert on it before they use it.
        return content ? content->grid() : nullptr;
    }
    // Builds the view over the model as it stands now. The window has to be active, since the
    // focus and key tests depend on it. A failed ASSERT leaves this helper but not the calling
    // test.
    void open(QSize size = QSize(1000, 700))
    {
        view = std::make_unique<CaptureBrowserView>(*model, sidebar);
        view->resize(size);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        QApplication::processEvents();
    }
    // Counts the recorded events equal to this exact change, whereas allViewChanges() counts view
    // changes of whatever value.
    int viewChanges(const ViewChange &change) const
    {
        return recordedCount(*model, AnalyticsEvent::viewChanged(change));
    }
    int allViewChanges() const { return recordedCount(*model, QStringLiteral("view_changed")); }
    // Null when the current section is of another type, which tests use to tell the sections
    // apart. Ask again after a change of section, because the old widget may be gone.
    template <typename T>
    T *sectionAs() const
    {
        return qobject_cast<T *>(view->section());
    }
    // An empty list stands both for a capture view without captures and for an area that shows a
    // state instead.
    QStringList shownNames() const
    {
        auto *content = qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
        QStringList result;
        if (content)
            for (const Capture &capture : content->shown())
                result.append(capture.filename);
        return result;
    }

    // Declared first so that reduced motion is in force before the model and the view exist and
    // until both are gone. Section changes then fade and do not slide or scale.
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    SidebarVisibility sidebar;
    // Declared last and so destroyed first: the view refers to the model and the sidebar above.
    std::unique_ptr<CaptureBrowserView> view;
};

TEST_F(BrowserViewTest, SelectionChangeResetsChoicesInOrderAndRecordsOnlyChanges)
{
    model->setCaptures({make("a.png")});
    open();
    EXPECT_EQ(allViewChanges(), 0); // nothing on first show

    view->setFilter(CaptureFilter::png);
    view->setFilter(CaptureFilter::png); // the same chip again records nothing
    view->setRefineShape(CaptureShape::landscape);
    view->setCleanupBucket(CleanupBucket::largeFiles);
    EXPECT_EQ(viewChanges(ViewChange::filter(ViewChange::Filter::png)), 1);

    model->setSidebarSelection(SidebarItem::recents());
    EXPECT_EQ(view->filter(), CaptureFilter::all);
    EXPECT_FALSE(view->refineShape().has_value());
    // The clean-up bucket survives a change of section, unlike the filter and the shape.
    EXPECT_EQ(view->cleanupBucket(), CleanupBucket::largeFiles);
    EXPECT_EQ(viewChanges(ViewChange::filter(ViewChange::Filter::all)), 1);
    EXPECT_EQ(viewChanges(ViewChange::shape(ViewChange::Shape::all)), 1);
    // The time refinement was already unset: no reset event for it.
    EXPECT_EQ(viewChanges(ViewChange::time(ViewChange::Time::all)), 0);
    // Three choices (png, landscape, large files) and two resets (filter and shape back to all)
    // make five. The repeated png chip and the time refinement that was not set add nothing.
    EXPECT_EQ(allViewChanges(), 5);
}

TEST_F(BrowserViewTest, StoredSettingsReadTheirDefaultsForUnknownValuesAndRecordChanges)
{
    // "mosaic" is no view mode and must read as the grid, while "name" is a known order and must
    // be kept. Both are stored before open() so that the view starts from them.
    fixture.defaults().setString("viewMode", "mosaic");
    fixture.defaults().setString("sortOrder", "name");
    open();
    EXPECT_EQ(view->viewMode(), LibraryViewMode::grid);
    EXPECT_EQ(view->sort(), CaptureSort::name);
    EXPECT_EQ(view->projectSort(), ProjectSort::name);
    EXPECT_TRUE(view->showInspector());

    view->setViewMode(LibraryViewMode::list);
    // The overviews have a view mode of their own, yet changing it counts as the same kind of
    // event, which makes two below.
    view->setContainerViewMode(LibraryViewMode::list);
    EXPECT_EQ(fixture.defaults().string("viewMode"), QStringLiteral("list"));
    // The overviews' switch records the capture view's control.
    EXPECT_EQ(viewChanges(ViewChange::viewMode(ViewChange::ViewMode::list)), 2);

    // The inspector starts out shown, so this click hides it, stores the choice and turns the
    // button's help into an offer to show it.
    view->topBar()->inspectorButton()->click();
    EXPECT_FALSE(fixture.defaults().boolValue("showInspector"));
    EXPECT_EQ(view->topBar()->inspectorButton()->help(), QStringLiteral("Show Inspector (Ctrl+Alt+I)"));
    EXPECT_EQ(viewChanges(ViewChange::inspector(ViewChange::Visibility::hidden)), 1);

    view->topBar()->sidebarButton()->click();
    EXPECT_FALSE(sidebar.isVisible());
    // The bar's leading inset follows the sidebar: 78 while it is hidden, 14 once it is back.
    EXPECT_EQ(view->topBar()->leadingInset(), 78);
    EXPECT_EQ(view->topBar()->sidebarButton()->help(), QStringLiteral("Show Sidebar"));
    EXPECT_EQ(viewChanges(ViewChange::sidebar(ViewChange::Visibility::hidden)), 1);
    view->topBar()->sidebarButton()->click();
    EXPECT_EQ(view->topBar()->leadingInset(), 14);
}

TEST_F(BrowserViewTest, SearchFocusInTheFirstSecondIsTakenBackButFindCapturesIsHonoured)
{
    open();
    LibrarySearchField *field = view->topBar()->searchField();
    // The fixture's clock has stood still since open(), so this focus falls within the first
    // second however long the test really takes.
    field->setFocused(true);
    EXPECT_FALSE(view->isSearchFocused());

    // "Find Captures…" asks for the focus explicitly.
    model->requestSearchFocus();
    EXPECT_TRUE(view->isSearchFocused());
    // The focus is given up again so that the next request is a real change and not a repeat.
    field->setFocused(false);

    // With a search text, or after the first second, focus stays.
    fixture.clock().advance(1.0);
    // Exactly 1.0 seconds have passed, which already counts as being after the first second.
    field->setFocused(true);
    EXPECT_TRUE(view->isSearchFocused());
}

TEST_F(BrowserViewTest, TypingUpdatesTheListInPlace)
{
    const QList<Capture> captures = invoicesAndReceipts();
    CaptureGridView *grid = gridShown();
    ASSERT_NE(grid, nullptr);
    // The selected capture matches the coming search, so filtering must leave it selected.
    model->setSelection({captures[1].id}); // "Invoice 1.png"
    QCoreApplication::processEvents();
    // Scrolls a little way down, by 3 at most, or by less when the grid has less to scroll.
    const int scrolled = std::min(3, grid->verticalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(scrolled);
    int resets = 0;
    // A model reset would make the attached views drop their selection and current item, so a
    // count of zero shows that rows were taken out one way or another without starting over.
    QObject::connect(&grid->itemModel(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    model->setSearchText(QStringLiteral("invoice"));
    // Works the list out at once. Without this call the result of a changed search arrives later,
    // as the test that types into the field shows.
    view->refresh();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(grid->itemModel().rowCount(), 20);
    EXPECT_EQ(grid->captures().at(0).filename, QStringLiteral("Invoice 1.png"));
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{captures[1].id});
    // The chip counts what the search leaves: the twenty invoices of forty captures.
    EXPECT_EQ(view->section()->chipBar()->chip("all")->count(), 20);
}

// A long list that changes is filtered and sorted off the GUI thread: the
// grid takes the new order in place when it arrives, the selection stays,
// and the order is kept for the next time the list is asked for.
TEST_F(BrowserViewTest, ALongListsNewOrderArrivesInPlace)
{
    QList<Capture> captures;
    // The ages run from 1 day upward in steps of a hundredth of a day, so no two are equal and
    // newest first is the order of the numbers.
    for (int i = 0; i < 2'500; ++i)
        captures.append(make(QStringLiteral("Shot %1.png").arg(i), 1 + i / 100.0));
    model->setCaptures(captures);
    CaptureGridView *grid = gridShown();
    ASSERT_NE(grid, nullptr);
    model->setSelection({captures[3].id});
    QCoreApplication::processEvents();

    const Capture newest = make(QStringLiteral("Newest.png"), 0).build();
    // One capture of age 0 goes in front and the oldest 500 drop out: 1 + 2,000 makes the 2,001
    // waited for.
    model->setCaptures(QList<Capture>{newest} + captures.mid(0, 2'000));
    ASSERT_TRUE(test::waitUntil([&] { return grid->captures().size() == 2'001; }, 5000));
    EXPECT_EQ(grid->captures().at(0).filename, QStringLiteral("Newest.png"));
    // The selected capture moved from index 3 to 4 behind the new one. The selection goes by id,
    // so it still names the same capture.
    EXPECT_EQ(grid->captures().at(4).filename, QStringLiteral("Shot 3.png"));
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{captures[3].id});
    EXPECT_EQ(view->section()->chipBar()->chip("all")->count(), 2'001);
    EXPECT_TRUE(model->keepsSortedCaptures(CaptureFilter::all, CaptureSort::newest, model->captures()));
    // QList shares its data between copies, so shared storage proves that asking again hands out
    // the kept result and does not sort a second time.
    EXPECT_TRUE(view->lists().shown.isSharedWith(
        model->filterAndSortCaptures(CaptureFilter::all, CaptureSort::newest, model->captures())));
}

// Keys come faster than a search over the library is worked out: each key
// returns at once, and the grid then shows the result of the text typed
// last, in place: the selection and the focus in the field stay.
TEST_F(BrowserViewTest, TypingShowsTheLastTextsResultWithoutWorkingOutEachKey)
{
    const QList<Capture> captures = invoicesAndReceipts();
    CaptureGridView *grid = gridShown();
    ASSERT_NE(grid, nullptr);
    // "Invoice 1.png", the second card.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1).center().toPoint());
    ASSERT_EQ(model->selectedCaptureIDs(), QSet<QString>{captures[1].id});
    fixture.clock().advance(2.0); // past the window's first focus
    LibrarySearchField *field = view->topBar()->searchField();
    QTest::mouseClick(field->textField(), Qt::LeftButton);
    ASSERT_TRUE(view->isSearchFocused());

    // "i", "in", … and then "invoice 1": no list worked out on the keys.
    QTest::keyClicks(field->textField(), QStringLiteral("invoice 1"));
    // Nine keys have been handled and the grid still holds all forty rows, so the typing did not
    // wait for a search.
    EXPECT_EQ(grid->itemModel().rowCount(), 40);
    // Of the odd numbers below 40, "invoice 1" matches 1 and those from 11 to 19, six in all.
    // "Invoice 21.png" and "Invoice 31.png" do not match, as another digit follows the space.
    ASSERT_TRUE(test::waitUntil([&] { return grid->itemModel().rowCount() == 6; }))
        << grid->itemModel().rowCount();
    // Invoice 1, 11, 13, 15, 17 and 19, newest first; nothing else arrives later.
    QCoreApplication::processEvents();
    EXPECT_EQ(test::namesOf(grid->captures()),
              QStringList({"Invoice 1.png", "Invoice 11.png", "Invoice 13.png", "Invoice 15.png", "Invoice 17.png",
                           "Invoice 19.png"}));
    EXPECT_EQ(view->section()->chipBar()->chip("all")->count(), 6);
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{captures[1].id});
    EXPECT_TRUE(view->isSearchFocused());
    EXPECT_EQ(field->text(), QStringLiteral("invoice 1"));

    // Back to "invoice ", then a text nothing matches.
    QTest::keyClick(field->textField(), Qt::Key_Backspace);
    // Without the "1" the search is "invoice " again, so rows come back in as well as going out.
    ASSERT_TRUE(test::waitUntil([&] { return grid->itemModel().rowCount() == 20; }));
    QTest::keyClicks(field->textField(), QStringLiteral("zz"));
    ASSERT_TRUE(test::waitUntil([&] {
        // The state is optional and absent while captures are shown, so its presence is checked
        // before the title is read.
        return view->section()->captureArea()->emptyState()
               && view->section()->captureArea()->emptyState()->title == QStringLiteral("No results");
    }));
    EXPECT_TRUE(view->isSearchFocused());
}

TEST_F(BrowserViewTest, DesktopSectionStartsAndStopsTheAutomaticSynchronisation)
{
    model->setDesktopConnection(LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(fixture.makeFolder("Desktop"))));
    open();
    // Choosing the section starts the task; the connection was set beforehand because the
    // synchronisation needs a folder to watch over.
    model->setSidebarSelection(SidebarItem::desktopScreenshots());
    EXPECT_TRUE(model->desktopAutoSyncTask().isValid());
    EXPECT_FALSE(model->desktopAutoSyncTask().isCancelled());
    EXPECT_NE(sectionAs<DesktopSection>(), nullptr);

    model->setSidebarSelection(SidebarItem::favorites());
    // A cancelled task and a handle that no longer refers to one both count as stopped.
    EXPECT_TRUE(model->desktopAutoSyncTask().isCancelled() || !model->desktopAutoSyncTask().isValid());

    model->setSidebarSelection(SidebarItem::desktopScreenshots());
    // The copied handle lets the test look at this same task after the view is gone.
    const TaskHandle running = model->desktopAutoSyncTask();
    // Closing the browser has to end the synchronisation just as leaving the section does, because
    // the model that holds the task lives on.
    view.reset();
    EXPECT_TRUE(running.isCancelled());
}

// "Connect Desktop" and "Reconnect Desktop" from the Desktop section: the
// header says auto-sync is on, and it is: a screenshot saved afterwards
// appears without leaving the section.
TEST_F(BrowserViewTest, ConnectingFromTheDesktopSectionKeepsTheAutomaticSynchronisation)
{
    const QString desktop = fixture.makeFolder("Desktop");
    const QByteArray png = test::PngFixture(40, 30).bytes();
    model->setSidebarSelection(SidebarItem::desktopScreenshots());
    open();
    // Writes a real image into the connected folder and waits for the model to list it, without
    // asking for a synchronisation. A running one is waited out first, so that the file cannot be
    // picked up by the synchronisation that connecting began.
    const auto savesAScreenshotThatAppears = [&](const QString &name) {
        ASSERT_TRUE(test::waitUntil([&] { return !model->isSyncingDesktop(); }));
        ASSERT_TRUE(test::writeFile(desktop + QLatin1Char('/') + name, png));
        fixture.clock().advance(10); // the last synchronisation is no longer fresh
        EXPECT_TRUE(test::waitUntil([&] {
            for (const Capture &capture : model->desktopCaptures())
                if (capture.filename == name)
                    return true;
            return false;
        }, 3000)) << name.toStdString() << " never appeared";
    };

    auto *intro = qobject_cast<DesktopScreenshotsIntroView *>(sectionAs<BrowserStateSection>()->content());
    ASSERT_NE(intro, nullptr);
    // The answer is prepared before the click, since the click is what asks the picker for a
    // folder.
    fixture.picker().willChoose(QUrl::fromLocalFile(desktop));
    intro->actionButton()->click();
    ASSERT_TRUE(model->desktopConnection().isConnected());
    savesAScreenshotThatAppears(QStringLiteral("Screenshot 2024-05-01 at 10.22.33.png"));

    // Puts the model into the state of lost access while the section stays selected, so the
    // reconnecting path also has to start the synchronisation from within the section.
    model->setDesktopConnection(LibraryViewModel::DesktopConnection::needsReconnect(desktop, QStringLiteral("Denied")));
    QApplication::processEvents();
    auto *reconnect = qobject_cast<DesktopReconnectView *>(sectionAs<BrowserStateSection>()->content());
    ASSERT_NE(reconnect, nullptr);
    fixture.picker().willChoose(QUrl::fromLocalFile(desktop));
    reconnect->defaultAction()->click();
    ASSERT_TRUE(model->desktopConnection().isConnected());
    savesAScreenshotThatAppears(QStringLiteral("Screenshot 2024-05-02 at 11.22.33.png"));
}

// The library's first scan fails while its folder is still there: the
// Projects section says so and offers a rescan instead of "Indexing your
// captures…" for ever; the rescan that works shows the projects.
TEST(BrowserFailedScan, ProjectsShowTheFailedFirstScanAndRescan)
{
    // A plain test without the shared fixture, because the scan function has to be replaced in the
    // dependencies before the model is made.
    test::ScopedReduceMotion reduceMotion{true};
    LibraryFixture fixture;
    fixture.storeCompletedSetup();
    test::ControlledFutures<ScanResult, QUrl> scans;
    auto dependencies = fixture.dependencies();
    // Each scan now returns a future that the test finishes by number: scan 0 is the one from
    // launch() and scan 1 the rescan.
    dependencies.scanFolder = scans.function();
    LibraryViewModel model(dependencies);
    model.launch();
    model.setSidebarSelection(SidebarItem::projects());
    SidebarVisibility sidebar;
    CaptureBrowserView view(model, sidebar);
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    // Looks the section up afresh on each call, since it can be replaced when the scan state
    // changes and a stored pointer could dangle.
    const auto shown = [&] { return qobject_cast<BrowserStateSection *>(view.section()); };
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(qobject_cast<BrowserProgressView *>(shown()->content()), nullptr) << "indexing while the scan runs";

    ASSERT_EQ(scans.started(), 1);
    scans.fail(0, std::runtime_error("The disk went away"));
    // The failure reaches the model through the event loop, so the end of the scan is waited for;
    // the events processed next let the view follow.
    ASSERT_TRUE(test::waitUntil([&] { return !model.isScanning(); }));
    QApplication::processEvents();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(qobject_cast<BrowserProgressView *>(shown()->content()), nullptr) << "still indexing after the scan failed";
    auto *failed = qobject_cast<ContentUnavailableView *>(shown()->content());
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->title(), QStringLiteral("Your library could not be read"));
    ASSERT_NE(failed->defaultAction(), nullptr);
    EXPECT_EQ(failed->defaultAction()->text(), QStringLiteral("Rescan Library"));

    failed->defaultAction()->click();
    ASSERT_EQ(scans.started(), 2);
    QApplication::processEvents();
    EXPECT_NE(qobject_cast<BrowserProgressView *>(shown()->content()), nullptr) << "indexing again while the rescan runs";
    // An empty library is enough here: the result needs its root and its time, and no projects,
    // for the indexing and failure states to go.
    ScanResult result;
    result.rootURL = fixture.libraryURL();
    result.scannedAt = fixture.clock().now();
    scans.succeed(1, result);
    ASSERT_TRUE(test::waitUntil([&] { return model.lastScanDate().has_value(); }));
    QApplication::processEvents();
    // The section may now be of another type, in which case shown() is null. Either way, neither
    // the progress view nor the failure may be left.
    EXPECT_EQ(shown() ? qobject_cast<BrowserProgressView *>(shown()->content()) : nullptr, nullptr);
    EXPECT_EQ(shown() ? qobject_cast<ContentUnavailableView *>(shown()->content()) : nullptr, nullptr);
}

// Changing sections moves the incoming section too: it slides the last
// 8 points in from the left, or settles from 1.02 of its size into a
// project; under reduce motion it only fades. What it shows enters with it.
TEST(BrowserSectionTransition, TheIncomingSectionSlidesOrScalesIn)
{
    struct Case {
        bool reduceMotion;
        SidebarItem destination;
        BrowserPipeline::Transition transition;
    };
    // The same destination appears with and without reduced motion, which shows that the setting
    // and not the destination turns the slide into a fade.
    const QList<Case> cases{
        {false, SidebarItem::favorites(), BrowserPipeline::Transition::slide},
        {false, SidebarItem::project(QStringLiteral("Travel")), BrowserPipeline::Transition::scale},
        {true, SidebarItem::favorites(), BrowserPipeline::Transition::fade},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.transition));
        // Set for this round before the view is built, and restored at the end of the round.
        test::ScopedReduceMotion motion{c.reduceMotion};
        test::BrowserFixture browser;
        browser.addCaptures(3, QStringLiteral("Travel"));
        browser.model->setProjects({Project{QStringLiteral("Travel"),
                                            QUrl::fromLocalFile(browser.fixture.libraryPath() + QStringLiteral("/Travel")), 3}});
        // Chosen before the view exists, so that the change below is the first one the view has to
        // animate.
        browser.model->setSidebarSelection(SidebarItem::allCaptures());
        SidebarVisibility sidebar;
        CaptureBrowserView view(*browser.model, sidebar);
        view.resize(1000, 700);
        view.show();
        QApplication::processEvents();

        browser.model->setSidebarSelection(c.destination);
        // Read straight after the change, with no events processed in between, so the animation
        // still stands at its very start: invisible and fully displaced.
        auto *entrance = qobject_cast<SectionEntranceEffect *>(view.section()->graphicsEffect());
        ASSERT_NE(entrance, nullptr) << "the incoming section does not move";
        EXPECT_EQ(entrance->kind(), c.transition);
        EXPECT_NEAR(entrance->opacity(), 0, 0.01);
        // Its parts (the list that came with it) enter with it, in its one
        // picture, rather than each fading in a picture of its own.
        for (const QWidget *part : view.section()->findChildren<QWidget *>())
            EXPECT_EQ(part->graphicsEffect(), nullptr) << part->metaObject()->className();
        const QTransform start = entrance->transform();
        switch (c.transition) {
        case BrowserPipeline::Transition::slide:
            // Eight points to the left of its place, at full size.
            EXPECT_NEAR(start.dx(), -8, 0.01);
            EXPECT_NEAR(start.m11(), 1, 0.001);
            break;
        case BrowserPipeline::Transition::scale:
            EXPECT_NEAR(start.m11(), 1.02, 0.001);
            EXPECT_NEAR(start.m22(), 1.02, 0.001);
            // The middle of the top edge must not move. Scaled about its centre, a section 600
            // high would have its top edge at 300 - 300 × 1.02 = -6.
            EXPECT_NEAR(start.map(QPointF(view.section()->width() / 2.0, 0)).y(), 0, 0.01) << "anchored at the top";
            break;
        case BrowserPipeline::Transition::fade:
            EXPECT_TRUE(start.isIdentity());
            break;
        }
        // At rest once the column's animation has run.
        EXPECT_TRUE(test::waitUntil([&] { return view.section()->graphicsEffect() == nullptr; }, 2000));
    }
}

// The entering section is rendered once and that picture moved and faded:
// a part of it that repaints on every frame (a spinner, a thumbnail fading
// in) is painted again only once the entrance is over, and then live.
TEST(BrowserSectionTransition, TheEnteringSectionIsRenderedOnceForTheWholeEntrance)
{
    // Counts its own paint events, split by whether the parent's entrance was still under way at
    // the time.
    struct Ticking : QWidget {
        using QWidget::QWidget;
        int duringEntrance = 0;
        int afterwards = 0;
        void paintEvent(QPaintEvent *) override
        {
            // Drawn in place once the entrance has arrived, through the
            // effect until it goes.
            const auto *entrance = qobject_cast<const SectionEntranceEffect *>(parentWidget()->graphicsEffect());
            // The conditional picks one of the two counters itself, not a copy of it, and the
            // increment applies to that one.
            ++(entrance && entrance->progress() < 1 ? duringEntrance : afterwards);
            QPainter(this).fillRect(rect(), Qt::red);
        }
    };
    for (const BrowserPipeline::Transition kind :
         {BrowserPipeline::Transition::slide, BrowserPipeline::Transition::scale, BrowserPipeline::Transition::fade}) {
        SCOPED_TRACE(int(kind));
        test::ScopedReduceMotion motion{false};
        QWidget host;
        host.resize(400, 300);
        auto *section = new QWidget(&host);
        section->setGeometry(host.rect());
        auto *ticking = new Ticking(section);
        ticking->setGeometry(20, 20, 100, 100);
        host.show();
        QApplication::processEvents();

        // The linear curve over 200 ms makes the progress rise evenly, so it stays below 1 until
        // the end.
        enterSection(section, kind, MotionCurve{QEasingCurve(QEasingCurve::Linear), 200});
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, ticking, qOverload<>(&QWidget::update));
        // A repaint is asked for every 10 ms, about twenty times during the entrance, which
        // imitates a spinner.
        ticker.start(10);
        ASSERT_TRUE(test::waitUntil([&] { return section->graphicsEffect() == nullptr; }, 2000));
        EXPECT_TRUE(test::waitUntil([&] { return ticking->afterwards > 0; }, 2000)) << "not live after the entrance";
        // One paint makes the picture; the other requests made while it moves must not reach the
        // widget. A higher count means that the section is rendered again for later frames.
        EXPECT_EQ(ticking->duringEntrance, 1);
    }
}

// Once arrived, the section is drawn in place in fading frames: a part that
// leaves its first drawing for a later frame (a card whose face is not
// ready) keeps the effect until it has drawn, and one whose preparation
// never comes, asking for no frame, cannot keep it for good.
TEST(BrowserSectionTransition, TheEntranceGoesOncePartsLeftForLaterHaveDrawn)
{
    // Stands in for a part that is not ready to draw. It skips leaveTimes drawings within budgeted
    // frames, then draws and notes whether the effect was still there.
    struct Leaving : QWidget {
        using QWidget::QWidget;
        int leaveTimes = 0;
        bool asksAgain = true;
        int drawn = 0;
        bool drewWithEffect = false;
        void paintEvent(QPaintEvent *) override
        {
            // The entrance's own picture is not what is counted here.
            const auto *entrance = qobject_cast<const SectionEntranceEffect *>(parentWidget()->graphicsEffect());
            // While the entrance is under way the part draws normally, so that the picture is
            // complete, and leaves its counters alone.
            if (entrance && entrance->progress() < 1) {
                QPainter(this).fillRect(rect(), Qt::red);
                return;
            }
            // Drawing may be put off only while a frame with a budget is open; outside one the
            // part has to draw.
            if (FramePaintBudget::isOpen() && leaveTimes > 0) {
                --leaveTimes;
                // Tells the frame that something was left out, which is what makes the effect stay
                // for another one.
                FramePaintBudget::noteLeft();
                // Queued, so that the next frame is asked for after this paint event has returned.
                if (asksAgain)
                    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
                return;
            }
            // The increment comes after the comparison, so the note is taken at the first counted
            // drawing and later ones leave it as it is.
            if (drawn++ == 0)
                drewWithEffect = entrance != nullptr;
            QPainter(this).fillRect(rect(), Qt::red);
        }
    };
    struct Case {
        int leaveTimes;
        bool asksAgain;
        bool drawsWithTheEffect;
    };
    // The first part is ready after three frames and asks for each of them. The second would need
    // 1,000 and asks for none, so waiting on it would keep the effect for good.
    for (const Case c : {Case{3, true, true}, Case{1000, false, false}}) {
        SCOPED_TRACE(c.leaveTimes);
        test::ScopedReduceMotion motion{false};
        QWidget host;
        host.resize(400, 300);
        auto *section = new QWidget(&host);
        section->setGeometry(host.rect());
        auto *part = new Leaving(section);
        part->setGeometry(20, 20, 100, 100);
        host.show();
        QApplication::processEvents();
        part->leaveTimes = c.leaveTimes;
        part->asksAgain = c.asksAgain;
        // The part was already drawn when the host was shown, so the count starts again here and
        // the first drawing is the one that follows the entrance.
        part->drawn = 0;

        enterSection(section, BrowserPipeline::Transition::fade, MotionCurve{QEasingCurve(QEasingCurve::Linear), 100});
        ASSERT_TRUE(test::waitUntil([&] { return section->graphicsEffect() == nullptr; }, 3000));
        // First drawn in the last frame through the effect; otherwise live,
        // once the effect has gone.
        EXPECT_TRUE(test::waitUntil([&] { return part->drawn > 0; }, 2000));
        EXPECT_EQ(part->drewWithEffect, c.drawsWithTheEffect);
        // In the first case the count ran 3, 2, 1, 0 before the part drew with the effect in
        // place. In the second some of the 1,000 remain, because the effect went without waiting
        // for them.
        if (c.drawsWithTheEffect)
            EXPECT_EQ(part->leaveTimes, 0);
        else
            EXPECT_GT(part->leaveTimes, 0) << "the effect waited for good";
    }
}

TEST_F(BrowserViewTest, DesktopSectionActionFollowsTheSynchronisation)
{
    model->setDesktopConnection(LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(fixture.makeFolder("Desktop"))));
    model->setSidebarSelection(SidebarItem::desktopScreenshots());
    // Set before open(), so the section first appears in the middle of a synchronisation with
    // nothing found.
    model->setIsSyncingDesktop(true);
    open();
    auto *section = sectionAs<DesktopSection>();
    ASSERT_NE(section, nullptr);
    // While the first synchronisation runs and nothing was found yet.
    EXPECT_EQ(section->captureArea()->identity(), QStringLiteral("syncing"));
    EXPECT_FALSE(section->header()->actionButton()->isEnabled());
    EXPECT_TRUE(section->header()->statusText().isEmpty());

    model->setIsSyncingDesktop(false);
    // The same section object is updated by refresh() rather than replaced, so the pointer taken
    // above stays in use throughout.
    view->refresh();
    EXPECT_EQ(section->captureArea()->identity(), QStringLiteral("nothing"));
    EXPECT_NE(qobject_cast<DesktopEmptyView *>(section->captureArea()->stateView()), nullptr);
    EXPECT_TRUE(section->header()->actionButton()->isEnabled());
    EXPECT_EQ(section->header()->statusText(), QStringLiteral("Auto-sync on"));

    // The number found takes the place of the "Auto-sync on" text.
    model->setDesktopSyncResult(2);
    view->refresh();
    EXPECT_EQ(section->header()->statusText(), QStringLiteral("2 new screenshots found"));

    // Screenshots hidden by the filter: the filter state, with candidates.
    model->setDesktopCaptures({make("Screenshot.png").onDesktop()});
    view->refresh();
    EXPECT_EQ(section->captureArea()->identity(), QStringLiteral("content:grid"));
    // The one screenshot is a PNG, so the PDF filter hides it and the area shows its empty state.
    // The view's own setters take effect at once, unlike the model changes above, which are
    // followed by refresh().
    view->setFilter(CaptureFilter::pdf);
    EXPECT_EQ(section->captureArea()->identity(), QStringLiteral("empty:false"));
    view->setFilter(CaptureFilter::all);
    view->setViewMode(LibraryViewMode::list);
    EXPECT_EQ(section->captureArea()->identity(), QStringLiteral("content:list"));
}

TEST_F(BrowserViewTest, DesktopViewsFollowTheConnection)
{
    model->setSidebarSelection(SidebarItem::desktopScreenshots());
    open();
    auto *state = sectionAs<BrowserStateSection>();
    ASSERT_NE(state, nullptr);
    auto *intro = qobject_cast<DesktopScreenshotsIntroView *>(state->content());
    ASSERT_NE(intro, nullptr);
    intro->actionButton()->click(); // the fake chooser answers nothing
    EXPECT_EQ(fixture.picker().requests().size(), 1);
    // Calling off the folder choice must leave the connection as it was.
    EXPECT_EQ(model->desktopConnection(), LibraryViewModel::DesktopConnection::disconnected());

    // The tags in the reason must come out as typed and not as bold text, since the message is not
    // written by the view itself.
    model->setDesktopConnection(LibraryViewModel::DesktopConnection::needsReconnect(std::nullopt, QStringLiteral("Gone <b>away</b>")));
    QApplication::processEvents();
    auto *reconnect = qobject_cast<DesktopReconnectView *>(sectionAs<BrowserStateSection>()->content());
    ASSERT_NE(reconnect, nullptr);
    // Without a path: the reason and the reassurance only, verbatim.
    EXPECT_EQ(reconnect->descriptionLines(),
              QStringList({"Gone <b>away</b>", "Your screenshots are untouched. Glimora Pro has not moved or changed anything."}));
    ASSERT_EQ(reconnect->actions().size(), 2);
    EXPECT_EQ(reconnect->defaultAction()->text(), QStringLiteral("Reconnect Desktop"));
    // Return presses the default action. The picker again gives no answer, so this adds a second
    // request while the view stays on the reconnecting state that the next click needs.
    QTest::keyClick(reconnect, Qt::Key_Return);
    EXPECT_EQ(fixture.picker().requests().size(), 2);

    // Disconnecting returns to the introduction, the same view as before the first connection.
    reconnect->actions().first()->click(); // Disconnect Desktop
    EXPECT_EQ(model->desktopConnection(), LibraryViewModel::DesktopConnection::disconnected());
    QApplication::processEvents();
    EXPECT_NE(qobject_cast<DesktopScreenshotsIntroView *>(sectionAs<BrowserStateSection>()->content()), nullptr);

    model->setDesktopConnection(LibraryViewModel::DesktopConnection::needsReconnect(QStringLiteral("/home/me/Desktop"), "Denied"));
    QApplication::processEvents();
    reconnect = qobject_cast<DesktopReconnectView *>(sectionAs<BrowserStateSection>()->content());
    ASSERT_NE(reconnect, nullptr);
    // With a path known, it stands between the reason and the reassurance. value() gives an empty
    // string when the line is absent, so the test fails there without stopping the program.
    EXPECT_EQ(reconnect->descriptionLines().value(1), QStringLiteral("/home/me/Desktop"));
}

TEST_F(BrowserViewTest, DesktopEmptyViewSyncsOnReturn)
{
    model->setDesktopConnection(LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(fixture.makeFolder("Desktop"))));
    // The view is used on its own, without a browser around it, so the synchronisation can come
    // from nothing but its own button.
    DesktopEmptyView empty(*model);
    empty.show();
    empty.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&empty));
    EXPECT_EQ(empty.title(), QStringLiteral("No Desktop screenshots yet"));
    QTest::keyClick(&empty, Qt::Key_Return);
    // The model reports the synchronisation as running as soon as the key is handled, before it
    // has had time to finish.
    EXPECT_TRUE(model->isSyncingDesktop());
}

TEST_F(BrowserViewTest, EmptyLibraryStatesAndTheirButtons)
{
    model->setRootURL(fixture.libraryURL());
    // A running scan has to be told apart from an empty library; otherwise "No captures yet" would
    // show before the first results.
    model->setIsScanning(true);
    open();
    EXPECT_EQ(view->section()->captureArea()->identity(), QStringLiteral("scanning"));
    model->setIsScanning(false);
    QApplication::processEvents();
    auto *empty = qobject_cast<ContentUnavailableView *>(view->section()->captureArea()->stateView());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title(), QStringLiteral("No captures yet"));
    ASSERT_EQ(empty->actions().size(), 2);
    // The first button shows the library folder in the file manager, which the fixture's desktop
    // records instead of opening a window.
    empty->actions()[0]->click();
    EXPECT_EQ(fixture.desktop().revealed.size(), 1);

    // Desktop screenshots alone keep Recents from saying the library is empty.
    model->setDesktopCaptures({make("Screenshot.png").onDesktop()});
    model->setSidebarSelection(SidebarItem::recents());
    EXPECT_EQ(view->section()->captureArea()->identity(), QStringLiteral("content:grid"));
    EXPECT_EQ(shownNames(), QStringList({"Screenshot.png"}));

    // "Show All" clears the filter and records it.
    view->setFilter(CaptureFilter::pdf);
    // Fetched again because the filtered state has a view of its own; the earlier pointer belonged
    // to the empty library.
    empty = qobject_cast<ContentUnavailableView *>(view->section()->captureArea()->stateView());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title(), QStringLiteral("Nothing to show"));
    empty->actions().first()->click();
    EXPECT_EQ(view->filter(), CaptureFilter::all);
    // The move to Recents left the filter at all and recorded no reset, so the one event comes
    // from the button.
    EXPECT_EQ(viewChanges(ViewChange::filter(ViewChange::Filter::all)), 1);
}

TEST_F(BrowserViewTest, HeaderBackButtonAndItsShortcuts)
{
    const QString root = fixture.libraryPath();
    model->setProjects({Project{"Travel", QUrl::fromLocalFile(root + "/Travel")}});
    model->setCaptures({make("a.png").inProject("Travel")});
    model->setSidebarSelection(SidebarItem::project("Travel"));
    open();
    BrowserSectionHeader *header = view->section()->header();
    // A project has a way back to the overview, an icon chip and an accent for its shell; the
    // cases below lose them in turn.
    ASSERT_NE(header->backButton(), nullptr);
    EXPECT_EQ(header->backButton()->text(), QStringLiteral("All Projects"));
    EXPECT_NE(header->iconChip(), nullptr);
    EXPECT_TRUE(header->shellAccent().isValid());
    EXPECT_EQ(header->titleText(), QStringLiteral("Travel"));
    EXPECT_EQ(view->contentIdentity(), QStringLiteral("project:Travel"));
    EXPECT_EQ(view->lastTransition(), BrowserPipeline::Transition::fade); // reduce motion

    // Ctrl+[ and, further down, Alt+Left both go back, each to the overview its page belongs to: a
    // project to Projects, a source to the Sources tab.
    QTest::keyClick(view.get(), Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::projects());

    model->setSidebarSelection(SidebarItem::source(SourceKey::host("example.com")));
    header = view->section()->header();
    ASSERT_NE(header->backButton(), nullptr);
    // A source has a back button but no icon chip.
    EXPECT_EQ(header->iconChip(), nullptr);
    QTest::keyClick(view.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::smart(SmartSection::sources));

    // A deleted collection: no chip, no back button, no shell.
    model->setSidebarSelection(SidebarItem::collection(QUuid::createUuid()));
    // A new random id belongs to no collection, which is the same situation as a selected
    // collection that has just been deleted.
    header = view->section()->header();
    EXPECT_EQ(header->backButton(), nullptr);
    EXPECT_EQ(header->iconChip(), nullptr);
    EXPECT_FALSE(header->shellAccent().isValid());
}

TEST_F(BrowserViewTest, SubtitleIsShownWholeOrNotAtAll)
{
    // At exactly its preferred width the text shows. One pixel less hides it altogether instead of
    // shortening it with an ellipsis.
    FitOrNothingLabel label(QStringLiteral("A subtitle that needs some room"));
    label.resize(label.sizeHint());
    EXPECT_TRUE(label.isTextShown());
    label.resize(label.sizeHint().width() - 1, label.height());
    EXPECT_FALSE(label.isTextShown());
}

TEST_F(BrowserViewTest, ChipsWrapAboveThePickersWhenNarrow)
{
    model->setCaptures({make("a.png"), make("b.pdf").format(CaptureFormat::pdf)});
    open(QSize(1200, 600));
    BrowserChipBar *bar = view->section()->chipBar();
    EXPECT_TRUE(bar->isOneLine());
    EXPECT_EQ(bar->chipWidgets().size(), 7);
    // Equal tops mean that the first and the PDF chip share a line.
    EXPECT_EQ(bar->chip("all")->y(), bar->chip("pdf")->y());

    view->resize(420, 600);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isOneLine());
    // At a width of 420 the chips take more than one line, and the pickers move below the last of
    // them.
    EXPECT_GT(bar->chip("pdf")->y(), bar->chip("all")->y());
    EXPECT_GT(bar->pickers()->y(), bar->chip("pdf")->y());
    // The height has to follow the width, or the wrapped lines would be cut off or leave a gap.
    EXPECT_EQ(bar->height(), bar->heightForWidth(bar->width()));
}

// Switching away from a long list hands its rows and ids back, for a
// section that shows the very same list again.
TEST_F(BrowserViewTest, ALongListsRowsAreHandedBackWhenItsSectionGoes)
{
    QList<Capture> captures;
    // Exactly as many captures as the length from which rows are prepared, the shortest list the
    // hand-over applies to.
    for (int i = 0; i < int(CaptureRowLookup::preparedFrom); ++i)
        captures.append(make(QStringLiteral("Shot %1.png").arg(i), i));
    model->setCaptures(captures);
    CaptureGridView *grid = gridShown();
    ASSERT_NE(grid, nullptr);
    // This copy shares its data with the grid's list. The lookup is kept for that very list, so it
    // must not be modified before it is used to ask for the rows.
    const QList<Capture> shown = grid->itemModel().captures();
    ASSERT_EQ(shown.size(), captures.size());
    // Its ids come from a worker.
    QThreadPool::globalInstance()->waitForDone();
    // Waiting for the pool finishes the work; processing events then delivers the result to the
    // GUI thread.
    QApplication::processEvents();

    model->setSidebarSelection(SidebarItem::favorites());
    // Taken with the kept copy, since the grid that showed the list is no longer the current one.
    const std::optional<CaptureRowLookup::Lookup> lookup = CaptureRowLookup::take(shown);
    ASSERT_TRUE(lookup);
    // What was handed back must equal a lookup worked out from scratch, or the next section would
    // select and scroll to wrong rows.
    EXPECT_EQ(lookup->rows, CaptureRowLookup::of(shown));
    EXPECT_EQ(lookup->ids, captureIDs(shown));
}

TEST_F(BrowserViewTest, SmartSectionKeepsTheColumnAndSwapsItsContent)
{
    // One capture is 100 days old and the other one day, so the limit of 90 days separates them.
    model->setCaptures({make("a.png", 100), make("b.png", 1)});
    model->setSidebarSelection(SidebarItem::smart(SmartSection::unorganised));
    open();
    auto *smart = sectionAs<SmartSectionView>();
    ASSERT_NE(smart, nullptr);
    EXPECT_NE(smart->captureControls()->isHidden(), true);

    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    EXPECT_EQ(sectionAs<SmartSectionView>(), smart); // identity "smart" kept
    EXPECT_EQ(smart->shownTab(), SmartSection::cleanup);
    // The clean-up tab replaces the chips with its own four buckets, inside the same bar.
    EXPECT_EQ(smart->chipBar()->chipWidgets().size(), 4);
    EXPECT_EQ(shownNames(), QStringList({"a.png"})); // older than 90 days

    // The bucket counts ignore the search.
    model->setSearchText(QStringLiteral("zzz"));
    // The text matches neither capture, yet the count stays at 1, so it describes the library and
    // not the search result.
    EXPECT_EQ(smart->chipBar()->chip("olderThan90")->count(), 1);

    // The Duplicates tab follows the check as it starts and ends.
    model->setSidebarSelection(SidebarItem::smart(SmartSection::duplicates));
    // The flag is set by hand, so no check really runs and the button can be looked at in both
    // states.
    model->setIsFindingDuplicates(true);
    QApplication::processEvents();
    ASSERT_NE(smart->header()->actionButton(), nullptr);
    EXPECT_FALSE(smart->header()->actionButton()->isEnabled());
    EXPECT_EQ(smart->header()->actionButton()->text(), QStringLiteral("Check Again"));
    model->setIsFindingDuplicates(false);
    QApplication::processEvents();
    EXPECT_TRUE(smart->header()->actionButton()->isEnabled());

    // The one header button changes its task with the tab: here it opens the rule editor, where on
    // Duplicates it checked again.
    model->setSidebarSelection(SidebarItem::smart(SmartSection::rules));
    smart->header()->actionButton()->click();
    ASSERT_TRUE(model->activeModal().has_value());
    EXPECT_EQ(model->activeModal()->kind(), LibraryViewModel::Modal::Case::editRule);
}

TEST_F(BrowserViewTest, OverviewActionsNeedAnOpenLibrary)
{
    // The library counts as scanned, so the section shows its overview of projects and not the
    // indexing state.
    model->setLastScanDate(fixture.clock().now());
    const QString root = fixture.libraryPath();
    model->setProjects({Project{"Travel", QUrl::fromLocalFile(root + "/Travel")}});
    model->setSidebarSelection(SidebarItem::projects());
    open();
    auto *projects = sectionAs<ProjectsSection>();
    ASSERT_NE(projects, nullptr);
    // "Travel" has no captures and so falls under the empty chip.
    EXPECT_EQ(projects->chipBar()->chip("empty")->count(), 1);
    projects->header()->actionButton()->click();
    EXPECT_FALSE(model->activeModal().has_value()); // not in the library phase

    // The same button works once the library is open; the header looks at the phase when it is
    // clicked.
    model->setPhase(LibraryViewModel::Phase::library);
    projects->header()->actionButton()->click();
    ASSERT_TRUE(model->activeModal().has_value());
    EXPECT_EQ(model->activeModal()->kind(), LibraryViewModel::Modal::Case::newProject);

    projects->chipBar()->chip("withCaptures")->click();
    EXPECT_EQ(view->projectFilter(), ProjectFilter::withCaptures);
    // The click on the chip changes the filter and records it once.
    EXPECT_EQ(viewChanges(ViewChange::projectFilter(ViewChange::ProjectFilterValue::withCaptures)), 1);
}

// After a search hid some selected captures, a click selects its row alone
// and Select All selects the list as shown: the selection, and the Trash's
// question from the keyboard's menu, hold exactly what the user sees
// selected, in the list and in the grid.
class BrowserSelectAllTest : public BrowserViewTest, public ::testing::WithParamInterface<LibraryViewMode> {
protected:
    // Looked up on each call, since a change of view or search can put a different widget in
    // place. Null while the area shows a state.
    CaptureContentView *content() const
    {
        return qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
    }
    // The shown item's view, and where its row or card `at` is in it.
    QAbstractScrollArea *itemsView() const
    {
        // The casts give both branches one type, which the conditional operator needs for two
        // unrelated widget classes.
        return GetParam() == LibraryViewMode::list ? static_cast<QAbstractScrollArea *>(content()->list())
                                                   : static_cast<QAbstractScrollArea *>(content()->grid());
    }
    // A point in viewport coordinates, as the mouse events need. In the list it lies in the
    // project column of the row, in the grid in the middle of the card.
    QPoint centreOf(int at) const
    {
        if (GetParam() == LibraryViewMode::list) {
            CaptureListView *list = content()->list();
            return list->visualRect(list->itemModel().index(at, CaptureItemModel::projectColumn)).center();
        }
        return content()->grid()->cellRect(at).center().toPoint();
    }
    void click(int at, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(itemsView()->viewport(), Qt::LeftButton, modifiers, centreOf(at));
        QApplication::processEvents();
    }
    // A set, since the tests compare which captures are meant and not their order.
    QSet<QString> shownIDs() const
    {
        QSet<QString> ids;
        for (const Capture &capture : content()->shown())
            ids.insert(capture.id);
        return ids;
    }
};

TEST_P(BrowserSelectAllTest, SelectAllAfterASearchSelectsExactlyTheShownList)
{
    const QList<Capture> captures = invoicesAndReceipts();
    open();
    fixture.clock().advance(2.0); // past the window's first focus
    // The mode is changed with the switch itself, so the test also covers a view that was built in
    // the other mode.
    ViewModeSwitch *modes = view->section()->captureControls()->viewModeSwitch();
    QTest::mouseClick(modes->buttonFor(GetParam()), Qt::LeftButton);
    // The content can be absent while the mode changes, so it is checked before its mode is read.
    ASSERT_TRUE(test::waitUntil([&] { return content() && content()->viewMode() == GetParam(); }));

    // Ten captures, receipts and invoices, then a search for the invoices.
    click(0);
    // Shift extends the selection from row 0 to row 9, ten captures of which five are receipts.
    click(9, Qt::ShiftModifier);
    ASSERT_EQ(model->selectedCaptureIDs().size(), 10);
    LibrarySearchField *field = view->topBar()->searchField();
    QTest::mouseClick(field->textField(), Qt::LeftButton);
    QTest::keyClicks(field->textField(), QStringLiteral("invoice"));
    ASSERT_TRUE(test::waitUntil([&] { return content()->shown().size() == 20; }));

    // Row 2 of the invoices 1, 3, 5 and so on is "Invoice 5.png". The receipts 0, 2, 4, 6 and 8
    // are hidden but were selected, and this click has to drop them too.
    click(2);
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{content()->shown()[2].id});
    QTest::keySequence(itemsView(), QKeySequence::SelectAll);
    EXPECT_EQ(model->selectedCaptureIDs(), shownIDs());

    // The Menu key opens the menu without a click, so nothing but the selection decides its
    // targets.
    QTest::keyClick(itemsView(), Qt::Key_Menu);
    // Becomes null if the menu is deleted, so the wait does not read a menu that has gone.
    QPointer<CaptureActionsMenu> menu;
    ASSERT_TRUE(test::waitUntil([&] { return (menu = view->findChild<CaptureActionsMenu *>()) && menu->isVisible(); }));
    QAction *trash = nullptr;
    // The count in the label is part of the check: had the five hidden receipts stayed selected,
    // it would read 25.
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Move 20 Captures to Trash…"))
            trash = action;
    ASSERT_NE(trash, nullptr);
    trash->trigger();
    menu->close();
    QSet<QString> asked;
    // The capture list behind the Trash question is compared by id, since the right number alone
    // could still hold the wrong captures.
    for (const Capture &capture : model->trashTargets())
        asked.insert(capture.id);
    EXPECT_EQ(asked, shownIDs());
}

// Runs the test once for the list and once for the grid.
INSTANTIATE_TEST_SUITE_P(ListAndGrid, BrowserSelectAllTest,
                         ::testing::Values(LibraryViewMode::list, LibraryViewMode::grid),
                         [](const ::testing::TestParamInfo<LibraryViewMode> &info) {
                             // The mode's name becomes the end of the test's name. GoogleTest
                             // accepts letters, digits and underscores there, and the names must
                             // differ.
                             return info.param == LibraryViewMode::list ? std::string("list") : std::string("grid");
                         });

} // namespace
} // namespace glimora
