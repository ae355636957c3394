// Library scanner throughput: a generated library of 20,000 small PNG
// captures in 200 projects, scanned cold (empty header cache) and again
// unchanged, each beside a plain readdir + stat walk of the same tree
// measured in the same run.
//
// Besides Google Benchmark's table it prints
//   cold_scan_files_per_s: N
//   rescan_vs_walk_ratio: X
//   rescan_header_reads: N   (must be 0: an unchanged rescan opens no capture)

#include "services/library_scanner.h"
#include "support/counting_capture_file_reader.h"
#include "support/png_fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace glimora;

namespace {

constexpr int projectCount = 200;
constexpr int capturesPerProject = 100;
constexpr int captureCount = projectCount * capturesPerProject;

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

// What a plain program does to learn the same tree: readdir and stat every
// entry (relative to the open folder), descending into folders.
qint64 plainWalk(int directoryFd)
{
    qint64 files = 0;
    DIR *directory = ::fdopendir(directoryFd);
    if (!directory)
        return 0;
    while (const dirent *entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            const int child = ::openat(::dirfd(directory), entry->d_name, O_RDONLY | O_DIRECTORY);
            if (child >= 0)
                files += plainWalk(child);
        } else if (S_ISREG(status.st_mode)) {
            ++files;
        }
    }
    ::closedir(directory);
    return files;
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
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true)
        ->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_PlainWalk)->Apply(repeated);
BENCHMARK(BM_ColdScan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
        std::printf("rescan_vs_walk_ratio: %.2f\n", rescan / walk);
    std::printf("rescan_header_reads: %d\n", rescanHeaderReads);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
