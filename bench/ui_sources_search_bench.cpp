// Typing in the sources search over 50,000 captures from 2,000 websites:
// each round types one letter (or clears it again) and the overview narrows
// its groups and builds the cards in view. Prints the median time of one
// update.

#include "bench_median.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "support/library_fixture.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/motion.h"
#include "ui/kit/overview_grid.h"
#include "ui/organise/sources/sources_overview_view.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLayout>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

constexpr int captureCount = 50'000;
constexpr int hostCount = 2'000;

std::vector<double> updateMilliseconds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

QList<Capture> makeCaptures(const QString &root)
{
    QList<Capture> captures;
    captures.reserve(captureCount);
    for (int index = 0; index < captureCount; ++index) {
        Capture capture;
        capture.filename = QStringLiteral("capture-%1.png").arg(index);
        capture.id = root + QLatin1Char('/') + capture.filename;
        capture.fileSize = 300'000 + index;
        capture.createdAt = Date::fromReferenceSeconds(780000000 - index * 60.0);
        capture.modifiedAt = capture.createdAt;
        capture.embedded = EmbeddedCaptureMetadata();
        capture.embedded.edit().hostname = QStringLiteral("site%1.example.com").arg(index % hostCount);
        captures.append(capture);
    }
    return captures;
}

void BM_SourcesSearch(benchmark::State &state)
{
    test::LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->setCaptures(makeCaptures(fixture.libraryPath()));
    SourcesOverviewView view(*model);
    view.resize(1200, 800);
    view.show();
    view.setInputs(QString(), LibraryViewMode::grid, std::nullopt);
    // The groups of 50,000 captures are worked out on a worker: like the
    // user, the typing starts once the first view shows them.
    QDeadlineTimer deadline(60'000);
    while (!view.overview()) {
        if (deadline.hasExpired())
            std::abort();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Letters that keep a part of the groups ("1" in every tenth name and
    // more) and clearing the field again.
    const QStringList typed{QStringLiteral("1"), QString(), QStringLiteral("7"), QString()};
    int round = 0;
    int builtCards = 0;
    int gridWidth = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        view.setInputs(typed[round++ % typed.size()], LibraryViewMode::grid, std::nullopt);
        // What the event loop does before the next paint: lay the new grid
        // out at the view's size and build its cards in view.
        QApplication::processEvents();
        OverviewGrid *grid = view.overview()->grid();
        grid->layoutCards();
        builtCards = grid->builtCardCount();
        gridWidth = grid->viewport()->width();
        updateMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    state.counters["cards"] = builtCards;
    state.counters["width"] = gridWidth;
    benchmark::DoNotOptimize(view.visibleGroups().size());
}
BENCHMARK(BM_SourcesSearch)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoMotion noMotion;
    Motion::setReduceMotionSource(&noMotion);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!updateMilliseconds.empty())
        std::printf("sources_search_50k_ms: %.2f\n", median(updateMilliseconds));
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
