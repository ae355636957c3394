// The metadata store with 50,000 records: loading the file, and saving it
// after one change, both the direct (quit-time) save and the GUI thread's
// share of the delayed save, which encodes and writes on a worker.
//
// Prints "metadata_save_50k_gui_ms: N" (GUI-thread time of the delayed save),
// "metadata_save_50k_sync_ms: N" (a direct save, all on the calling thread),
// "metadata_load_30k_ms: N" (the synchronous load of a 30,000-record file at
// launch) and "metadata_change_during_save_gui_ms: N" (one change on the GUI
// thread while a delayed save of 50,000 records is being written).

#include "bench_median.h"
#include "bench_smoke.h"
#include "services/metadata_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

const int recordCount = glimora::bench::sized(50'000, 1'000);
const int launchRecordCount = glimora::bench::sized(30'000, 1'000);

QString captureID(int i)
{
    return QStringLiteral("/home/someone/Downloads/Glimora/Project %1/Screenshot 2024-05-01 at 10.22.%2 (%3).png")
        .arg(i % 200)
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg(i);
}

MetadataStore::Entries makeEntries(int recordCount)
{
    MetadataStore::Entries entries;
    entries.reserve(recordCount);
    const QString ruleID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    for (int i = 0; i < recordCount; ++i) {
        CaptureMetadata record;
        record.isFavorite = i % 7 == 0;
        record.tags = {QStringLiteral("client %1").arg(i % 40), QStringLiteral("review")};
        if (i % 3 == 0)
            record.notes = QStringLiteral("Checked the layout on the pricing page, see ticket %1.").arg(i);
        record.sourceURL = QStringLiteral("https://shop%1.example/products/%2?ref=ext").arg(i % 90).arg(i);
        record.viewport = QStringLiteral("Desktop · 1440 × 900");
        if (i % 2 == 0)
            record.kind = CaptureKind::desktop;
        record.lastViewedAt = Date::fromReferenceSeconds(757382400.0 + i * 17.25);
        record.appliedRuleIDs = {ruleID};
        entries.insert(captureID(i), record);
    }
    return entries;
}

// One folder with a file of `count` records, written once per process.
struct Fixture {
    QTemporaryDir dir;
    QString path;

    explicit Fixture(int count)
    {
        path = dir.filePath("library-metadata.json");
        MetadataStore store(path);
        store.setEntries(makeEntries(count));
        store.save();
    }
};

Fixture &fixture()
{
    static Fixture instance(recordCount);
    return instance;
}

Fixture &launchFixture()
{
    static Fixture instance(launchRecordCount);
    return instance;
}

std::unique_ptr<MetadataStore> loadedStore(const Fixture &from = fixture())
{
    auto store = std::make_unique<MetadataStore>(from.path);
    store->load();
    return store;
}

double millisecondsOf(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The GUI thread's part of a delayed save: the timer fires, the maps are
// snapshotted and handed to the worker. The write itself is waited for
// outside the measured span.
double delayedSaveGuiMilliseconds(MetadataStore &store, int change)
{
    store.setSaveDelay(0);
    store.toggleFavorite(captureID(change % recordCount));
    QElapsedTimer timer;
    timer.start();
    while (store.hasPendingSave())
        QCoreApplication::processEvents();
    const double elapsed = millisecondsOf(timer);
    store.waitForBackgroundSave();
    return elapsed;
}

// One change on the GUI thread while the worker holds the snapshot of a
// delayed save it has just started to encode and write.
double changeDuringSaveMilliseconds(MetadataStore &store, int change)
{
    store.setSaveDelay(0);
    store.toggleFavorite(captureID(change % recordCount));
    while (store.hasPendingSave())
        QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    store.toggleFavorite(captureID((change + 7919) % recordCount));
    const double elapsed = millisecondsOf(timer);
    store.cancelPendingSave();
    store.waitForBackgroundSave();
    return elapsed;
}

// The launch's synchronous load alone; the store is destroyed untimed.
double loadMilliseconds(const Fixture &from)
{
    MetadataStore store(from.path);
    QElapsedTimer timer;
    timer.start();
    store.load();
    const double elapsed = millisecondsOf(timer);
    if (store.entries().isEmpty())
        qFatal("The metadata file did not load");
    return elapsed;
}

double directSaveMilliseconds(MetadataStore &store, int change)
{
    store.toggleFavorite(captureID(change % recordCount));
    store.cancelPendingSave();
    QElapsedTimer timer;
    timer.start();
    store.save();
    return millisecondsOf(timer);
}

void BM_MetadataLoad50k(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        auto store = loadedStore();
        benchmark::DoNotOptimize(store->entries().size());
    }
}
BENCHMARK(BM_MetadataLoad50k)->Iterations(glimora::bench::rounds(3))->Unit(benchmark::kMillisecond);

void BM_MetadataLoad30k(benchmark::State &state)
{
    launchFixture();
    for (auto _ : state)
        state.SetIterationTime(loadMilliseconds(launchFixture()) / 1000.0);
}
BENCHMARK(BM_MetadataLoad30k)->UseManualTime()->Iterations(glimora::bench::rounds(5))->Unit(benchmark::kMillisecond);

void BM_MetadataChangeDuringSave50k(benchmark::State &state)
{
    auto store = loadedStore();
    int change = 0;
    for (auto _ : state)
        state.SetIterationTime(changeDuringSaveMilliseconds(*store, change++) / 1000.0);
}
BENCHMARK(BM_MetadataChangeDuringSave50k)->UseManualTime()->Iterations(glimora::bench::rounds(5))->Unit(benchmark::kMillisecond);

void BM_MetadataDirectSave50k(benchmark::State &state)
{
    auto store = loadedStore();
    int change = 0;
    for (auto _ : state)
        state.SetIterationTime(directSaveMilliseconds(*store, change++) / 1000.0);
}
BENCHMARK(BM_MetadataDirectSave50k)->UseManualTime()->Iterations(glimora::bench::rounds(3))->Unit(benchmark::kMillisecond);

void BM_MetadataDelayedSaveGuiThread50k(benchmark::State &state)
{
    auto store = loadedStore();
    int change = 0;
    for (auto _ : state)
        state.SetIterationTime(delayedSaveGuiMilliseconds(*store, change++) / 1000.0);
}
BENCHMARK(BM_MetadataDelayedSaveGuiThread50k)->UseManualTime()->Iterations(glimora::bench::rounds(5))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The figures, each the median of a few runs on a freshly loaded store.
    auto store = loadedStore();
    std::vector<double> gui;
    std::vector<double> direct;
    for (int run = 0; run < glimora::bench::rounds(5); ++run) {
        gui.push_back(delayedSaveGuiMilliseconds(*store, run));
        direct.push_back(directSaveMilliseconds(*store, run));
    }
    std::vector<double> load;
    std::vector<double> changeDuringSave;
    for (int run = 0; run < glimora::bench::rounds(5); ++run) {
        load.push_back(loadMilliseconds(launchFixture()));
        changeDuringSave.push_back(changeDuringSaveMilliseconds(*store, run));
    }
    std::printf("metadata_save_50k_gui_ms: %.2f\n", median(gui));
    std::printf("metadata_save_50k_sync_ms: %.2f\n", median(direct));
    std::printf("metadata_load_30k_ms: %.2f\n", median(load));
    std::printf("metadata_change_during_save_gui_ms: %.3f\n", median(changeDuringSave));
    return 0;
}
