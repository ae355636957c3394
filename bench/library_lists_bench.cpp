// The capture lists the browser and the Sources section build on every
// redraw, over a generated library of 50,000 captures: 45,000 in 300
// projects, 5,000 Desktop screenshots, a third with embedded metadata, 2,000
// with tags and 5,000 favourites.
//
// Prints, each the median of several calls on an unchanged model:
//   "visible_captures_50k_ms: N"  one keystroke's list: All Captures searched
//                                 for a three-letter text, then the `all`
//                                 filter and the newest-first sort
//   "name_sort_50k_ms: N"         the name sort of all 50,000 captures
//   "source_groups_50k_ms: N"     the source groups of all 50,000 captures
//   "all_captures_list_50k_ms: N" the browser's All Captures list: no search,
//                                 the `all` filter, the newest-first sort
//   "metadata_change_columns_50k_gui_ms: N"
//                                 one favourite toggled, then the Favorites
//                                 list and the sidebar's counts (GUI-thread
//                                 time of the whole round)
// The Google Benchmark cases also time the first calls after a new scan
// result or a metadata change, which prepare the per-capture columns, and
// the floor of copying every capture into a result list.

#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "bench_median.h"
#include "bench_smoke.h"
#include "bench_thread_timer.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

const int libraryCount = glimora::bench::sized(45'000, 900);
const int desktopCount = glimora::bench::sized(5'000, 100);
constexpr int projectCount = 300;
const QString searchText = QStringLiteral("inv");

const char *const subjects[] = {"Landing page", "Checkout", "Invoice", "Dashboard", "Pricing", "Login form",
                                "Settings", "Receipt", "Onboarding", "Search results", "Profile", "Error state"};

Capture generatedCapture(int i, const Date &now)
{
    const bool onDesktop = i >= libraryCount;
    Capture capture;
    capture.filename = onDesktop
                           ? QStringLiteral("Screenshot 2024-%1-%2 at 10.%3.%4.png")
                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 59, 2, 10, QLatin1Char('0'))
                           : QStringLiteral("%1 %2.png").arg(QLatin1String(subjects[i % 12])).arg(i);
    if (onDesktop) {
        capture.source = CaptureSource::desktop;
        capture.id = QStringLiteral("/home/someone/Desktop/") + capture.filename;
    } else {
        capture.projectName = QStringLiteral("Client project %1").arg(i % projectCount);
        capture.id = QStringLiteral("/home/someone/Downloads/Glimora/%1/%2").arg(*capture.projectName, capture.filename);
    }
    capture.format = i % 10 == 0 ? CaptureFormat::jpeg : CaptureFormat::png;
    capture.fileSize = 80'000 + (qint64(i) * 7919) % 4'000'000;
    capture.createdAt = now.addingSeconds(-double((qint64(i) * 104'729) % 40'000'000));
    capture.modifiedAt = capture.createdAt;
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900 + i % 2000;
    capture.inferredKind = i % 3 == 0 ? CaptureKind::mobile : CaptureKind::desktop;
    if (i % 3 == 0) {
        EmbeddedCaptureMetadata embedded;
        embedded.capturedAt = capture.createdAt.addingSeconds(-30);
        embedded.pageURL = WebAddress(QUrl(QStringLiteral("https://shop%1.example/products/%2?ref=ext").arg(i % 120).arg(i)));
        embedded.hostname = QStringLiteral("shop%1.example").arg(i % 120);
        capture.embedded = embedded;
    } else if (i % 3 == 1) {
        capture.downloadedFrom = WebAddress(QUrl(QStringLiteral("https://cdn%1.example.net/assets/%2.png").arg(i % 80).arg(i)));
    }
    return capture;
}

struct GeneratedLibrary {
    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    QList<Capture> library;
    QList<Capture> desktop;
    QList<Capture> all;

    GeneratedLibrary()
    {
        model = fixture.makeModel();
        const Date now = fixture.clock().now();
        for (int i = 0; i < libraryCount + desktopCount; ++i)
            (i < libraryCount ? library : desktop).append(generatedCapture(i, now));
        all = library + desktop;

        MetadataStore::Entries entries;
        for (int i = 0; i < libraryCount + desktopCount; ++i) {
            CaptureMetadata record;
            record.isFavorite = i % 10 == 1;
            if (i % 25 == 2)
                record.tags = {QStringLiteral("client %1").arg(i % 40), QStringLiteral("review")};
            if (i % 7 == 3)
                record.sourceURL = QStringLiteral("https://docs%1.example.org/guide/%2").arg(i % 50).arg(i);
            if (i % 4 == 0)
                record.lastViewedAt = now.addingSeconds(-double(i));
            if (!record.isDefault())
                entries.insert(all[i].id, record);
        }
        model->metadata().setSaveDelay(3'600'000);
        model->metadata().setEntries(entries);
        installLists();
    }

    // A new scan result with the same captures, so the columns start afresh.
    void installLists()
    {
        model->setCaptures(QList<Capture>(library.cbegin(), library.cend()));
        model->setDesktopCaptures(QList<Capture>(desktop.cbegin(), desktop.cend()));
    }

    QList<Capture> keystrokeList() const
    {
        const QList<Capture> visible = model->visibleCaptures(SidebarItem::allCaptures(), searchText);
        return model->filterAndSortCaptures(CaptureFilter::all, CaptureSort::newest, visible);
    }
    QList<Capture> allCapturesList() const
    {
        const QList<Capture> visible = model->visibleCaptures(SidebarItem::allCaptures(), QString());
        return model->filterAndSortCaptures(CaptureFilter::all, CaptureSort::newest, visible);
    }
    // A favourite toggled, and what the browser and the sidebar then ask for.
    qsizetype favouriteToggleRound(int round) const
    {
        model->toggleFavourite(all[(round * 7919) % all.size()]);
        const QList<Capture> favourites = model->visibleCaptures(SidebarItem::favorites(), QString());
        const QList<Capture> shown = model->filterAndSortCaptures(CaptureFilter::all, CaptureSort::newest, favourites);
        return shown.size() + model->recentCaptures() + model->favouriteCaptures();
    }
    QList<Capture> nameSorted() const { return model->filterAndSortCaptures(CaptureFilter::all, CaptureSort::name, all); }
};

// Made on first use and destroyed before the application object.
std::unique_ptr<GeneratedLibrary> generatedLibrary;

GeneratedLibrary &generated()
{
    if (!generatedLibrary)
        generatedLibrary = std::make_unique<GeneratedLibrary>();
    return *generatedLibrary;
}

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianMilliseconds(const std::function<void()> &work, int runs = glimora::bench::rounds(9))
{
    work(); // the columns are prepared once, as after any scan
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(milliseconds(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_VisibleCaptures50k(benchmark::State &state)
{
    GeneratedLibrary &library = generated();
    library.keystrokeList();
    for (auto _ : state)
        benchmark::DoNotOptimize(library.keystrokeList().size());
}
BENCHMARK(BM_VisibleCaptures50k)->Unit(benchmark::kMillisecond);

void BM_NameSort50k(benchmark::State &state)
{
    GeneratedLibrary &library = generated();
    library.nameSorted();
    for (auto _ : state)
        benchmark::DoNotOptimize(library.nameSorted().size());
}
BENCHMARK(BM_NameSort50k)->Unit(benchmark::kMillisecond);

void BM_SourceGroups50k(benchmark::State &state)
{
    GeneratedLibrary &library = generated();
    library.model->sourceGroups();
    for (auto _ : state)
        benchmark::DoNotOptimize(library.model->sourceGroups().size());
}
BENCHMARK(BM_SourceGroups50k)->Unit(benchmark::kMillisecond);

// The first keystroke list, name sort and source groups after a scan
// result: the per-capture columns are built on the way.
void BM_FirstCallsAfterAScan50k(benchmark::State &state)
{
    GeneratedLibrary &library = generated();
    for (auto _ : state) {
        state.PauseTiming();
        library.installLists();
        state.ResumeTiming();
        benchmark::DoNotOptimize(library.keystrokeList().size());
        benchmark::DoNotOptimize(library.nameSorted().size());
        benchmark::DoNotOptimize(library.model->sourceGroups().size());
    }
}
BENCHMARK(BM_FirstCallsAfterAScan50k)->Iterations(glimora::bench::rounds(3))->Unit(benchmark::kMillisecond);

// The first keystroke list after a metadata change (a favourite toggled):
// the metadata columns and the search texts are prepared again.
void BM_FirstKeystrokeAfterAMetadataChange50k(benchmark::State &state)
{
    GeneratedLibrary &library = generated();
    int change = 0;
    for (auto _ : state) {
        state.PauseTiming();
        library.model->metadata().toggleFavorite(library.all[change++ % library.all.size()].id);
        state.ResumeTiming();
        benchmark::DoNotOptimize(library.keystrokeList().size());
    }
}
BENCHMARK(BM_FirstKeystrokeAfterAMetadataChange50k)->Iterations(glimora::bench::rounds(5))->Unit(benchmark::kMillisecond);

// The floor under any call that returns every capture: copying 50,000
// captures into a new list (and dropping it again).
void BM_CopyFloor50k(benchmark::State &state)
{
    GeneratedLibrary &library = generated();
    for (auto _ : state) {
        QList<Capture> copy;
        copy.reserve(library.all.size());
        for (const Capture &capture : library.all)
            copy.append(capture);
        benchmark::DoNotOptimize(copy.size());
    }
}
BENCHMARK(BM_CopyFloor50k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The model's stores must never touch the real user's files.
    test::IsolatedEnvironment environment;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    GeneratedLibrary &library = generated();
    library.installLists();
    std::printf("visible_captures_50k_ms: %.2f\n", medianMilliseconds([&] { library.keystrokeList(); }));
    std::printf("name_sort_50k_ms: %.2f\n", medianMilliseconds([&] { library.nameSorted(); }));
    std::printf("source_groups_50k_ms: %.2f\n", medianMilliseconds([&] { library.model->sourceGroups(); }));
    std::printf("all_captures_list_50k_ms: %.2f\n", medianMilliseconds([&] { library.allCapturesList(); }));
    {
        library.favouriteToggleRound(0);
        std::vector<double> rounds;
        for (int round = 1; round <= 15; ++round) {
            const bench::ThreadTimer timer;
            benchmark::DoNotOptimize(library.favouriteToggleRound(round));
            rounds.push_back(timer.milliseconds());
        }
        std::printf("metadata_change_columns_50k_gui_ms: %.2f\n", bench::median(rounds));
    }
    generatedLibrary.reset();
    return 0;
}
