// The projects overview and deleting a project, on the GUI thread.
//   - overview: 300 projects over 50,000 captures as regular cards, each
//     previewing three captures; each frame scrolls the overview by one
//     screen (rebinding the cards that left view to the projects coming
//     into view) and paints it into a backing image at device pixel ratio 2.
//     The 900 grid thumbnails (560 × 360, about 725 MB) are put in the
//     memory cache but outgrow its 300 MiB: most cards find theirs evicted
//     and start loads, of capture files that do not exist, which fail;
//   - deletion: a project of 2,000 real capture files deleted with its
//     captures kept (moved back to the library folder); the longest time
//     the GUI thread's event loop did not turn, from the call until the
//     outcome is applied.
// Besides Google Benchmark's table it prints
//   projects_overview_frame_ms: X  (median frame)
//   project_delete_2k_gui_max_stall_ms: X  (median over runs of the longest stall)

#include "bench_median.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"
#include "support/test_environment.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/motion.h"
#include "ui/kit/overview_grid.h"
#include "ui/organise/projects/projects_overview_content.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

constexpr int projectCount = 300;
constexpr int captureCount = 50'000;
constexpr int deletedCount = 2'000;

std::vector<double> frameMilliseconds;
std::vector<double> stallMilliseconds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

QList<Capture> libraryCaptures()
{
    const Date now = Date::now();
    QList<Capture> captures;
    captures.reserve(captureCount);
    for (int i = 0; i < captureCount; ++i) {
        Capture capture;
        capture.filename = QStringLiteral("Shot %1.png").arg(i);
        capture.projectName = QStringLiteral("Project %1").arg(i % projectCount, 3, 10, QLatin1Char('0'));
        capture.id = QStringLiteral("/bench/Glimora/%1/%2").arg(*capture.projectName, capture.filename);
        capture.fileSize = 80'000 + (qint64(i) * 7919) % 4'000'000;
        capture.createdAt = now.addingSeconds(-double((qint64(i) * 104'729) % 40'000'000));
        capture.modifiedAt = capture.createdAt;
        captures.append(capture);
    }
    return captures;
}

void BM_ProjectsOverviewScroll(benchmark::State &state)
{
    test::LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->setPhase(LibraryViewModel::Phase::library);
    model->setCaptures(libraryCaptures());
    QList<Project> projects;
    for (int p = 0; p < projectCount; ++p) {
        const QString name = QStringLiteral("Project %1").arg(p, 3, 10, QLatin1Char('0'));
        projects.append(Project{name, QUrl::fromLocalFile(QStringLiteral("/bench/Glimora/") + name), captureCount / projectCount});
    }
    model->setProjects(projects);

    // Every previewed capture's grid thumbnail goes into the memory cache,
    // which keeps only the last 390 or so of them.
    QImage thumbnail(560, 360, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(QColor(0xE8, 0xEC, 0xF2));
    for (const Project &project : projects) {
        for (const Capture &capture : model->projectCaptures(project).mid(0, 3))
            ThumbnailService::shared().memoryCache().insert(thumbnailCacheKey(capture, ThumbnailSize::grid), thumbnail.copy());
    }

    ProjectsOverviewContent overview(*model);
    overview.setInputs({});
    overview.resize(1200, 800);
    overview.show();
    OverviewGrid *grid = overview.overview()->grid();
    grid->layoutCards();
    QImage backing(overview.size() * 2, QImage::Format_ARGB32_Premultiplied);
    backing.setDevicePixelRatio(2);
    QScrollBar *bar = grid->verticalScrollBar();
    for (auto _ : state) {
        // The backing is cleared outside the frame: a window's backing store is
        // not, the overview paints its own background.
        backing.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        const int next = bar->value() + grid->viewport()->height();
        bar->setValue(next > bar->maximum() ? 0 : next);
        grid->layoutCards();
        overview.render(&backing);
        frameMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(backing.constBits());
}
BENCHMARK(BM_ProjectsOverviewScroll)->Unit(benchmark::kMillisecond)->Iterations(60);

// The longest time between two turns of the event loop while `running`
// holds, starting with `start` itself.
double longestStall(const std::function<void()> &start, const std::function<bool()> &running)
{
    double longest = 0;
    QElapsedTimer sinceTurn;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    turns.start();
    sinceTurn.start();
    start();
    while (running())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
}

void BM_ProjectDelete2k(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        test::LibraryFixture fixture;
        for (int i = 0; i < deletedCount; ++i)
            fixture.addCapture(QStringLiteral("Shot %1.png").arg(i), QStringLiteral("Client"));
        auto model = test::openScannedLibrary(fixture);
        Project client;
        for (const Project &project : model->projects())
            client = project;
        if (model->projectCaptureCount(client) != deletedCount)
            std::abort();
        model->setActiveModal(LibraryViewModel::Modal::deleteProject(client));
        state.ResumeTiming();

        const double stall = longestStall([&] { model->deleteProjectKeepingCaptures(client); },
                                          [&] { return model->projectDeletionProgress().has_value(); });
        stallMilliseconds.push_back(stall);
        state.SetIterationTime(stall / 1000.0);

        state.PauseTiming();
        if (QDir(fixture.libraryPath()).entryList(QDir::Files).size() != deletedCount)
            std::abort();
        test::waitForScan(*model);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProjectDelete2k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    NoMotion noMotion;
    Motion::setReduceMotionSource(&noMotion);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!frameMilliseconds.empty())
        std::printf("projects_overview_frame_ms: %.2f\n", median(frameMilliseconds));
    if (!stallMilliseconds.empty())
        std::printf("project_delete_2k_gui_max_stall_ms: %.2f\n", median(stallMilliseconds));
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
