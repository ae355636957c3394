// Library scanner throughput: a generated library of 20,000 small PNG
// captures in 200 projects, scanned cold (empty header cache) and again
// unchanged, each beside a plain readdir + stat walk of the same tree
// measured in the same run. Then realistic libraries (PNG, JPEG and PDF
// captures in 300 projects, a third with embedded metadata and extended
// attributes) of 20,000 and 50,000 captures, where each ratio interleaves its
// two sides in rounds and is the median of the rounds' ratios.
//
// Besides Google Benchmark's table it prints
//   cold_scan_files_per_s: N
//   rescan_header_reads: N   (must be 0: an unchanged rescan opens no capture)
//   rescan_vs_walk_ratio: X  (20,000 realistic captures, unchanged)
//   cold_scan_vs_header_floor_ratio: X  (a new scanner against walk + open +
//                             one 64 KiB read + the attribute reads + close)
//   apply_unchanged_scan_50k_gui_ms: N  (installing a result in which no
//                             capture changed: nothing, or a file that is
//                             no capture written in a project)
//   relaunch_50k_vs_walk_ratio: X  (a new model launched on a library indexed
//                             in an earlier run, until its captures are in)

#include "bench_median.h"
#include "bench_smoke.h"
#include "realistic_library.h"
#include "library/library_view_model.h"
#include "model/capture_file_inspection.h"
#include "services/library_scanner.h"
#include "support/counting_capture_file_reader.h"
#include "support/embedded_metadata_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/library_fixture.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/test_environment.h"
#include "support/xattr_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::plainWalk;
using glimora::bench::walkFolder;
using glimora::bench::walkTree;
using glimora::bench::writeRealisticLibrary;

const int projectCount = glimora::bench::sized(200, 4);
constexpr int capturesPerProject = 100;
const int captureCount = projectCount * capturesPerProject;

struct Library {
    QTemporaryDir dir;
    QString root;

    Library()
    {
        root = QDir(dir.path()).filePath(QStringLiteral("Glimora"));
        const QByteArray png = test::PngFixture(64, 40).bytes();
        for (int p = 0; p < projectCount; ++p) {
            const QString project = QDir(root).filePath(QStringLiteral("Project %1").arg(p));
            QDir().mkpath(project);
            for (int c = 0; c < capturesPerProject; ++c) {
                QFile file(QDir(project).filePath(QStringLiteral("capture-%1.png").arg(c)));
                if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
                    std::abort();
            }
        }
    }
};

Library &library()
{
    static Library instance;
    return instance;
}


ScanResult scanNow(LibraryScanner &scanner)
{
    QFuture<ScanResult> future = scanner.scan(QUrl::fromLocalFile(library().root));
    future.waitForFinished();
    return future.result();
}

int rescanHeaderReads = -1;

void BM_PlainWalk(benchmark::State &state)
{
    const QByteArray root = QFile::encodeName(library().root);
    for (auto _ : state) {
        const qint64 files = plainWalk(::open(root.constData(), O_RDONLY | O_DIRECTORY));
        if (files != captureCount)
            state.SkipWithError("the walk missed files");
    }
    state.SetItemsProcessed(state.iterations() * captureCount);
}

void BM_ColdScan(benchmark::State &state)
{
    for (auto _ : state) {
        LibraryScanner scanner;
        const ScanResult result = scanNow(scanner);
        if (result.captures.size() != captureCount)
            state.SkipWithError("the scan missed captures");
    }
    state.SetItemsProcessed(state.iterations() * captureCount);
}

void BM_UnchangedRescan(benchmark::State &state)
{
    const auto reader = std::make_shared<test::CountingCaptureFileReader>();
    LibraryScanner scanner(reader);
    scanNow(scanner); // fills the header cache
    reader->takeHeaderReads();
    const int otherReads = reader->otherReads;
    for (auto _ : state) {
        const ScanResult result = scanNow(scanner);
        if (result.captures.size() != captureCount)
            state.SkipWithError("the scan missed captures");
    }
    rescanHeaderReads = reader->headerReadCount() + (reader->otherReads - otherReads);
    state.counters["header_reads"] = rescanHeaderReads;
    state.SetItemsProcessed(state.iterations() * captureCount);
}

// The fastest of several repetitions is the figure: other work on the machine
// only ever adds time, to the walk and the scans alike.
double fastest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

void repeated(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(glimora::bench::rounds(5))
        ->DisplayAggregatesOnly(true)
        ->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_PlainWalk)->Apply(repeated);
BENCHMARK(BM_ColdScan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(glimora::bench::rounds(3));
BENCHMARK(BM_UnchangedRescan)->Apply(repeated);
BENCHMARK(BM_PlainWalk)->Name("BM_PlainWalk/again")->Apply(repeated);

// Keeps each benchmark's wall time per iteration for the figure lines: the
// fastest repetition where there are repetitions, else the single run.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the figure lines printed after the table must start clean.
    FigureReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (single || fastest)
                seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        }
    }
    std::map<std::string, double> seconds;
};


// ---- Realistic libraries, ratios in interleaved rounds ----------------------


// The least a cold scan must do: the walk, then for every capture file one
// open, one 64 KiB read, the attribute reads and a close.
qint64 headerFloor(int directoryFd)
{
    static const std::string whereFrom =
        std::string("user.") + CaptureFileInspection::metadataAttributePrefix + "kMDItemWhereFroms";
    static const std::string origin = std::string("user.") + CaptureFileInspection::originURLAttribute;
    std::vector<char> buffer(64 * 1024);
    return walkTree(directoryFd, [&](int folderFd, const char *name) {
        const int fd = ::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        char value[4096];
        if (::fgetxattr(fd, whereFrom.c_str(), value, sizeof(value)) < 0)
            benchmark::DoNotOptimize(::fgetxattr(fd, origin.c_str(), value, sizeof(value)));
        ::close(fd);
    });
}

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

ScanResult scanFolder(LibraryScanner &scanner, const QString &root)
{
    QFuture<ScanResult> future = scanner.scan(QUrl::fromLocalFile(root));
    future.waitForFinished();
    return future.result();
}

void realisticFigures()
{
    const int rescanCount = glimora::bench::sized(20'000, 200);
    const int largeCount = glimora::bench::sized(50'000, 500);
    const int rounds = glimora::bench::rounds(9);

    // 20,000 captures: the unchanged rescan and the cold scan.
    QTemporaryDir folder;
    const QString root = QDir(folder.path()).filePath(QStringLiteral("Glimora"));
    writeRealisticLibrary(root, rescanCount);
    {
        LibraryScanner scanner;
        if (scanFolder(scanner, root).captures.size() != rescanCount)
            std::abort();
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            const double walk = secondsOf([&] { walkFolder(root); });
            const double rescan = secondsOf([&] { scanFolder(scanner, root); });
            ratios.push_back(rescan / walk);
        }
        std::printf("rescan_vs_walk_ratio: %.2f\n", median(ratios));
    }
    {
        std::vector<double> ratios;
        for (int round = 0; round < 3; ++round) {
            const double floor = secondsOf([&] {
                headerFloor(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY));
            });
            const double cold = secondsOf([&] {
                LibraryScanner scanner;
                scanFolder(scanner, root);
            });
            ratios.push_back(cold / floor);
        }
        std::printf("cold_scan_vs_header_floor_ratio: %.2f\n", median(ratios));
    }
    std::fflush(stdout);

    // 50,000 captures in a library the model opens at launch.
    test::LibraryFixture fixture;
    writeRealisticLibrary(fixture.libraryPath(), largeCount);
    fixture.storeCompletedSetup();
    const auto launchUntilApplied = [&fixture, largeCount] {
        auto model = fixture.makeModel();
        model->launch();
        if (!test::waitUntil([&] { return model->captures().size() == largeCount; }, 600'000))
            std::abort();
        return model;
    };
    {
        // The first run indexes the library and leaves its header cache. Its
        // PDF headers come in beside it; once they are all in and applied,
        // no capture changes any more.
        auto model = launchUntilApplied();
        model->scanner().pdfHeadersRead().waitForFinished();
        model->applyScanResult(scanFolder(model->scanner(), fixture.libraryPath()));
        // What sets the folder watcher off without changing a capture: a
        // file that is no capture written in a project (every other round
        // nothing at all).
        const QString notes = QDir(fixture.libraryPath()).filePath(QStringLiteral("Client project 7/notes.txt"));
        std::vector<double> applies;
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                QFile file(notes);
                if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(round)) <= 0)
                    std::abort();
            }
            const ScanResult result = scanFolder(model->scanner(), fixture.libraryPath());
            applies.push_back(secondsOf([&] { model->applyScanResult(result); }) * 1000);
        }
        std::printf("apply_unchanged_scan_50k_gui_ms: %.2f\n", median(applies));
        std::fflush(stdout);
    }
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
        const double walk = secondsOf([&] { walkFolder(fixture.libraryPath()); });
        std::unique_ptr<LibraryViewModel> model;
        const double relaunch = secondsOf([&] { model = launchUntilApplied(); });
        model.reset();
        ratios.push_back(relaunch / walk);
    }
    std::printf("relaunch_50k_vs_walk_ratio: %.2f\n", median(ratios));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The model's data and cache files land in a temporary home.
    const test::IsolatedEnvironment environment;
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    library(); // generate before timing anything

    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto time = [&](const char *name) {
        const auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? 0.0 : it->second;
    };
    // The walk is measured before and after the scans; the faster of the two
    // is the reference (the page cache is warm for both).
    double walk = time("BM_PlainWalk");
    if (const double again = time("BM_PlainWalk/again"); again > 0 && (walk == 0 || again < walk))
        walk = again;
    const double cold = time("BM_ColdScan");
    const double rescan = time("BM_UnchangedRescan");
    if (cold > 0)
        std::printf("cold_scan_files_per_s: %.0f\n", captureCount / cold);
    if (walk > 0 && rescan > 0)
        std::printf("rescan_vs_walk_fastest_ratio: %.2f\n", rescan / walk);
    std::printf("rescan_header_reads: %d\n", rescanHeaderReads);
    std::fflush(stdout);
    realisticFigures();
    benchmark::Shutdown();
    return 0;
}
