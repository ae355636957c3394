// A new capture arrives while the user browses a long overview: the
// library holds 50,000 captures in 300 projects from 2,000 websites, with
// 300 collections. The browser column shows, as a list scrolled half-way,
//   - the Sources overview (one row per website), or
//   - the Collections overview (one row per collection).
// Each round one capture is saved (or the one saved before goes again) and
// reaches the model through a rescan, whose listing comes back at once; the
// time is the GUI thread's running time from the rescan's start until the
// view shows the change (work a view hands to a worker thread is waited
// for, its result applied and laid out). The scroll position must not move.
// Besides Google Benchmark's table it prints the medians
//   sources_new_capture_50k_gui_ms: X
//   collections_list_new_capture_gui_ms: X
// and the time that passed until the Sources view showed the change (the
// GUI thread's share above, the worker's, and any wait for a processor):
//   sources_new_capture_50k_wall_ms: X

#include "bench_median.h"
#include "bench_thread_timer.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/collection_store.h"
#include "services/scan_result.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/sidebar_visibility.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/motion.h"
#include "ui/kit/overview_grid.h"
#include "ui/organise/sources/sources_overview_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::ThreadTimer;

constexpr int captureCount = 50'000;
constexpr int projectCount = 300;
constexpr int hostCount = 2'000;
constexpr int collectionCount = 300;
constexpr int membersPerCollection = 40;

std::vector<double> sourcesMilliseconds;
std::vector<double> sourcesWallMilliseconds;
std::vector<double> collectionsMilliseconds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

Capture makeCapture(const QString &root, int index)
{
    Capture capture;
    const QString project = QStringLiteral("Client project %1").arg(index % projectCount);
    capture.filename = QStringLiteral("Screenshot %1.png").arg(index);
    capture.id = root + QLatin1Char('/') + project + QLatin1Char('/') + capture.filename;
    capture.projectName = project;
    capture.fileSize = 300'000 + index;
    capture.createdAt = Date::fromReferenceSeconds(780'000'000 - index * 60.0);
    capture.modifiedAt = capture.createdAt;
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900;
    capture.embedded = EmbeddedCaptureMetadata();
    capture.embedded.edit().hostname = QStringLiteral("site%1.example.com").arg(index % hostCount);
    return capture;
}

// The library, the browser column showing one overview as a scrolled list,
// and rescans that hand back the listing set for them.
struct Scenario {
    test::LibraryFixture fixture;
    ScanResult next;
    std::unique_ptr<LibraryViewModel> model;
    SidebarVisibility sidebar;
    std::unique_ptr<CaptureBrowserView> browser;
    QList<Capture> captures;

    explicit Scenario(const SidebarItem &section)
    {
        fixture.storeCompletedSetup();
        auto dependencies = fixture.dependencies();
        dependencies.scanFolder = [this](const QUrl &) { return QtFuture::makeReadyFuture(next); };
        model = std::make_unique<LibraryViewModel>(dependencies);
        model->collectionStore().setSaveDelay(3'600'000);
        for (int index = 0; index < captureCount; ++index)
            captures.append(makeCapture(fixture.libraryPath(), index));
        QList<Project> projects;
        for (int index = 0; index < projectCount; ++index) {
            const QString name = QStringLiteral("Client project %1").arg(index);
            projects.append(Project{name, QUrl::fromLocalFile(fixture.libraryPath() + QLatin1Char('/') + name),
                                    captureCount / projectCount});
        }
        next.rootURL = fixture.libraryURL();
        next.projects = projects;
        next.captures = captures;
        next.scannedAt = fixture.clock().now();
        model->launch();
        settle([&] { return model->lastScanDate().has_value(); });

        CollectionStore &store = model->collectionStore();
        store.performBatch([&] {
            for (int c = 0; c < collectionCount; ++c) {
                const QUuid id = store.createCollection(QStringLiteral("Collection %1").arg(c, 3, 10, QLatin1Char('0')), {}).id;
                QList<Capture> members;
                for (int j = 0; j < membersPerCollection; ++j)
                    members.append(captures[(qint64(c) * 7919 + qint64(j) * 104'729) % captureCount]);
                store.addCaptures(members, id);
            }
        });

        model->setSidebarSelection(section);
        browser = std::make_unique<CaptureBrowserView>(*model, sidebar);
        browser->setContainerViewMode(LibraryViewMode::list);
        browser->resize(1100, 800);
        browser->show();
        settle([this] { return body() != nullptr; });
        OverviewGrid *list = body();
        if (!list)
            return;
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
        settle([] { return true; });
    }

    OverviewGrid *body() const
    {
        const QList<ContainerOverview *> overviews = browser->findChildren<ContainerOverview *>();
        return overviews.isEmpty() ? nullptr : overviews.first()->body();
    }

    // Runs the event loop until `done` holds, then until what the change
    // posted (layouts, repaints) has run. The loop sleeps while it waits for
    // other threads, so the GUI thread's time is its own work only; a short
    // tick wakes it to look at `done`.
    template <typename Done>
    static void settle(Done done)
    {
        QTimer tick;
        tick.start(2);
        QElapsedTimer limit;
        limit.start();
        while (!done() && limit.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        tick.stop();
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }

    // Whether a view still waits for groups worked out on a worker.
    bool isUpdating() const
    {
        const QList<SourcesOverviewView *> sources = browser->findChildren<SourcesOverviewView *>();
        return std::any_of(sources.cbegin(), sources.cend(), [](const SourcesOverviewView *view) { return view->isUpdating(); });
    }

    // Whether every Sources view counts every capture of the library.
    bool sourcesShowAllCaptures() const
    {
        for (const SourcesOverviewView *view : browser->findChildren<SourcesOverviewView *>()) {
            qsizetype counted = 0;
            for (const SourcesOverviewView::Group &group : view->groups())
                counted += group.summary.captureCount;
            if (counted != model->captures().size() + model->desktopCaptures().size())
                return false;
        }
        return true;
    }

    // One capture saved, or the one saved last time gone again, through a
    // rescan; the GUI thread's time until the view shows it (and in `wall`
    // the time that passed).
    double newCapture(int round, double &wall)
    {
        QList<Capture> listed = captures;
        if (round % 2 == 0)
            listed.append(makeCapture(fixture.libraryPath(), captureCount + round));
        fixture.clock().advance(1);
        next.captures = listed;
        next.scannedAt = fixture.clock().now();
        const Date expected = next.scannedAt;
        const ThreadTimer timer;
        QElapsedTimer passed;
        passed.start();
        model->rescanLibrary(ScanTrigger::change);
        settle([&] { return model->lastScanDate() == expected && !model->isScanning() && !isUpdating(); });
        wall = double(passed.nsecsElapsed()) / 1e6;
        return timer.milliseconds();
    }
};

void runRounds(benchmark::State &state, const SidebarItem &section, std::vector<double> &milliseconds,
               std::vector<double> *wallMilliseconds = nullptr)
{
    Scenario scenario(section);
    OverviewGrid *list = scenario.body();
    if (!list) {
        state.SkipWithError("no overview shown");
        return;
    }
    const int scrolled = list->verticalScrollBar()->value();
    int round = 0;
    bool kept = true;
    bool shown = true;
    for (auto _ : state) {
        double wall = 0;
        milliseconds.push_back(scenario.newCapture(round++, wall));
        if (wallMilliseconds)
            wallMilliseconds->push_back(wall);
        kept = kept && scenario.body() == list && list->verticalScrollBar()->value() == scrolled;
        shown = shown && scenario.sourcesShowAllCaptures();
    }
    state.counters["change_shown"] = shown ? 1 : 0;
    if (!shown)
        state.SkipWithError("the view did not show the change");
    state.counters["scroll_kept"] = kept ? 1 : 0;
    state.counters["scroll"] = scrolled;
    if (!kept)
        state.SkipWithError("the scroll position moved");
}

void BM_SourcesNewCapture(benchmark::State &state)
{
    runRounds(state, SidebarItem::smart(SmartSection::sources), sourcesMilliseconds, &sourcesWallMilliseconds);
}
BENCHMARK(BM_SourcesNewCapture)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CollectionsListNewCapture(benchmark::State &state)
{
    runRounds(state, SidebarItem::collections(), collectionsMilliseconds);
}
BENCHMARK(BM_CollectionsListNewCapture)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    NoMotion noMotion;
    Motion::setReduceMotionSource(&noMotion);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!sourcesMilliseconds.empty())
        std::printf("sources_new_capture_50k_gui_ms: %.2f\n", median(sourcesMilliseconds));
    if (!sourcesWallMilliseconds.empty())
        std::printf("sources_new_capture_50k_wall_ms: %.2f\n", median(sourcesWallMilliseconds));
    if (!collectionsMilliseconds.empty())
        std::printf("collections_list_new_capture_gui_ms: %.2f\n", median(collectionsMilliseconds));
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
