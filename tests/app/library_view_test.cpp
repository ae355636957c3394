// The main window's layout while a library is open: the splitter's column
// limits, the stored inspector flag, activation only in the library phase,
// and the usage-statistics sheet.
#include "app/library_view.h"
#include "app/reveal_inset.h"
#include "app/root_view.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "ui/browser/sidebar_visibility.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;

const QString showInspectorKey = QStringLiteral("showInspector");

// A root view over a library that opens at once, shown offscreen.
struct OpenLibrary {
    explicit OpenLibrary(LibraryFixture &fixture, QSize size = QSize(1400, 880))
    {
        fixture.storeCompletedSetup();
        model = fixture.makeModel();
        root = std::make_unique<RootView>(*model);
        root->resize(size);
        root->show();
        waitUntil([&] { return view() != nullptr; });
    }
    LibraryView *view() const { return qobject_cast<LibraryView *>(root->screenWidget()); }

    std::unique_ptr<Model> model;
    std::unique_ptr<RootView> root;
};

TEST(LibraryView, ColumnsKeepTheirLimitsAndStartAtTheirIdealWidths)
{
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);

    EXPECT_EQ(view->sidebarColumn()->minimumWidth(), 260);
    EXPECT_EQ(view->sidebarColumn()->maximumWidth(), 360);
    EXPECT_EQ(view->inspectorColumn()->minimumWidth(), 320);
    EXPECT_EQ(view->inspectorColumn()->maximumWidth(), 460);
    EXPECT_EQ(view->sidebarColumn()->width(), 290);
    EXPECT_EQ(view->inspectorColumn()->width(), 356);
    // The extra width of a wider window goes to the browser.
    open.root->resize(1800, 880);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->sidebarColumn()->width(), 290);
    EXPECT_EQ(view->inspectorColumn()->width(), 356);

    // Neither side column grows past its maximum or shrinks below its minimum.
    view->splitter()->setSizes({1000, 100, 1000});
    EXPECT_EQ(view->sidebarColumn()->width(), 360);
    EXPECT_EQ(view->inspectorColumn()->width(), 460);
    view->splitter()->setSizes({100, 1600, 100});
    EXPECT_EQ(view->sidebarColumn()->width(), 260);
    EXPECT_EQ(view->inspectorColumn()->width(), 320);

    // The inspector's content starts below the 52-point band.
    EXPECT_EQ(view->inspectorColumn()->layout()->contentsMargins().top(), 52);
}

// The sidebar and the browser are parted by one line, the sidebar's own:
// the splitter handle between them adds no second one.
TEST(LibraryView, OneLinePartsTheSidebarFromTheBrowser)
{
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    const QImage image = open.root->grab().toImage();
    const int y = open.root->height() / 2;
    const int sidebarEnd = view->sidebarColumn()->mapTo(open.root.get(), QPoint(view->sidebarColumn()->width(), 0)).x();
    // The sidebar's line, then straight on to the browser's background.
    EXPECT_NE(image.pixelColor(sidebarEnd - 1, y), image.pixelColor(sidebarEnd - 3, y));
    EXPECT_EQ(QColor(image.pixelColor(sidebarEnd, y)), image.pixelColor(sidebarEnd + 4, y))
        << "the handle after the sidebar draws a second line";
}

TEST(LibraryView, FollowsTheStoredInspectorFlag)
{
    LibraryFixture fixture;
    fixture.defaults().setBool(showInspectorKey, false);
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->inspectorColumn()->isHidden());

    // The browser's top bar writes the flag; the column follows.
    fixture.defaults().setBool(showInspectorKey, true);
    EXPECT_FALSE(view->inspectorColumn()->isHidden());
    EXPECT_EQ(view->splitter()->sizes().at(2), 356);
}

TEST(LibraryView, CollapsingTheInspectorByDraggingStoresItHidden)
{
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(fixture.defaults().contains(showInspectorKey));

    QSplitterHandle *handle = view->splitter()->handle(2);
    const QPoint start(0, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start + QPoint(400, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(400, 0));

    EXPECT_TRUE(fixture.defaults().contains(showInspectorKey));
    EXPECT_FALSE(fixture.defaults().boolValue(showInspectorKey));
    EXPECT_TRUE(view->inspectorColumn()->isHidden());
}

TEST(LibraryView, TheSidebarFollowsItsVisibility)
{
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->sidebarColumn()->isHidden());
    view->sidebarVisibility().setVisible(false);
    EXPECT_TRUE(view->sidebarColumn()->isHidden());
    view->sidebarVisibility().setVisible(true);
    EXPECT_FALSE(view->sidebarColumn()->isHidden());
}

// ---- Activation ---------------------------------------------------------------

int foregroundOpenings(const Model &model)
{
    return test::recordedCount(model, AnalyticsEvent::appOpened(OpenTrigger::foreground));
}

void becomeActive()
{
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
}

TEST(LibraryView, ActivationCountsOnlyWhileTheLibraryIsShown)
{
    LibraryFixture fixture;
    test::allowStatistics(fixture.defaults());
    OpenLibrary open(fixture);
    ASSERT_NE(open.view(), nullptr);
    const Model &model = *open.model;
    // The statistics files of earlier tests in this process count too.
    const int before = foregroundOpenings(model);

    // Past the interval since the launch's own app-opened event.
    fixture.clock().advance(1801);
    becomeActive();
    EXPECT_EQ(foregroundOpenings(model), before + 1);

    // The same model back in the onboarding: nothing is counted.
    open.model->resetOnboarding();
    fixture.clock().advance(1801);
    becomeActive();
    EXPECT_EQ(foregroundOpenings(model), before + 1);
}

TEST(LibraryView, ActivationBeforeTheLibraryChangesNothing)
{
    LibraryFixture fixture;
    test::allowStatistics(fixture.defaults());
    auto model = fixture.makeModel();
    RootView root(*model);
    root.show();
    ASSERT_TRUE(waitUntil([&] { return model->phase() == Model::Phase::onboarding; }));
    const int before = foregroundOpenings(*model);
    fixture.clock().advance(1801);
    becomeActive();
    EXPECT_EQ(foregroundOpenings(*model), before);
}

// ---- The usage-statistics sheet --------------------------------------------------

TEST(LibraryView, AsksAboutUsageStatisticsOnAppearanceAndAnOutsideCloseStopsAsking)
{
    // The notice was never seen and the consent is undecided: the prompt
    // comes first, as a sheet of the window.
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(open.model->showsStatisticsNotice());
    EXPECT_TRUE(open.model->shouldAskAboutUsageStatistics());
    ASSERT_TRUE(waitUntil([&] { return view->usagePromptSheet() && view->usagePromptSheet()->isVisible(); }));
    EXPECT_EQ(view->usagePromptSheet()->windowModality(), Qt::WindowModal);

    // Closed without one of its buttons: not asked again, consent undecided.
    view->usagePromptSheet()->reject();
    EXPECT_FALSE(open.model->shouldAskAboutUsageStatistics());
    EXPECT_TRUE(open.model->analytics().needsUsagePrompt());
    EXPECT_TRUE(waitUntil([&] { return view->usagePromptSheet() == nullptr; }));
    EXPECT_TRUE(open.model->showsStatisticsNotice());
}

TEST(LibraryView, TheNoticeInsetOpensOnlyWhileTheNoticeShowsAndThePromptIsNotAsked)
{
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(open.model->showsStatisticsNotice());
    ASSERT_TRUE(open.model->shouldAskAboutUsageStatistics());
    EXPECT_FALSE(view->noticeInset()->isRevealed());

    open.model->setShouldAskAboutUsageStatistics(false);
    EXPECT_TRUE(view->noticeInset()->isRevealed());
    open.model->setShowsStatisticsNotice(false);
    EXPECT_FALSE(view->noticeInset()->isRevealed());
}

TEST(LibraryView, ADecidedConsentClosesThePromptAndKeepsItAway)
{
    LibraryFixture fixture;
    OpenLibrary open(fixture);
    LibraryView *view = open.view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitUntil([&] { return view->usagePromptSheet() != nullptr; }));

    open.model->analytics().setUsageGranted(false);
    EXPECT_TRUE(waitUntil([&] { return view->usagePromptSheet() == nullptr; }));
    open.model->setShouldAskAboutUsageStatistics(true);
    QTest::qWait(20);
    EXPECT_EQ(view->usagePromptSheet(), nullptr);
}

TEST(LibraryView, ANoticeSeenBeforeShowsNeitherBarNorPrompt)
{
    LibraryFixture fixture;
    test::allowStatistics(fixture.defaults());
    OpenLibrary open(fixture);
    ASSERT_NE(open.view(), nullptr);
    QTest::qWait(20);
    EXPECT_FALSE(open.model->showsStatisticsNotice());
    EXPECT_FALSE(open.model->shouldAskAboutUsageStatistics());
    EXPECT_EQ(open.view()->usagePromptSheet(), nullptr);
}

} // namespace
} // namespace glimora
