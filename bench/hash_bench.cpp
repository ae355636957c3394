// Digesting 1 GiB of capture files: the duplicate finder's hashing path
// beside `sha256sum` over the same files in the same run, and a recheck over
// an unchanged digest cache, which must read no file.
//
// Prints besides "hash_vs_parallel_openssl_ratio: N": the finder's digest
// throughput over `xargs -P<cores> openssl dgst -sha256` (the files split
// evenly over the processes) on the same files, the two interleaved round by
// round; the median of the rounds' ratios.

#include "bench_median.h"
#include "bench_smoke.h"
#include "model/capture.h"
#include "services/duplicate_finder.h"
#include "services/file_hash_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace glimora;

namespace {

const int fileCount = glimora::bench::sized(256, 4);
constexpr qint64 fileSize = 4 * 1024 * 1024; // all the same size, so every file is digested

struct Fixture {
    QTemporaryDir dir;
    QStringList paths;
    QList<Capture> captures;
};

Fixture *fixture = nullptr;
double bestFinderSeconds = std::numeric_limits<double>::infinity();
double bestSha256sumSeconds = std::numeric_limits<double>::infinity();
int recheckFilesRead = -1;

void createFixture()
{
    fixture = new Fixture;
    // xorshift64: incompressible bytes, cheap to make.
    quint64 state = 0x9E3779B97F4A7C15ULL;
    QByteArray data(fileSize, Qt::Uninitialized);
    for (int i = 0; i < fileCount; ++i) {
        auto *words = reinterpret_cast<quint64 *>(data.data());
        for (qint64 w = 0; w < fileSize / 8; ++w) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            words[w] = state;
        }
        const QString path = fixture->dir.filePath(QStringLiteral("Screenshot %1.png").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != fileSize)
            qFatal("Could not write %s", qPrintable(path));
        file.close();
        Capture capture;
        capture.id = path;
        capture.filename = QFileInfo(path).fileName();
        capture.fileSize = fileSize;
        capture.modifiedAt = Date::fromReferenceSeconds(7e8 + i);
        capture.createdAt = capture.modifiedAt;
        fixture->paths.append(path);
        fixture->captures.append(capture);
    }
}

// A fresh digest cache each time, so every file is read and digested.
void BM_FinderDigest(benchmark::State &state)
{
    for (auto _ : state) {
        auto store = std::make_shared<FileHashStore>(std::nullopt);
        DuplicateFinder finder(store);
        QElapsedTimer timer;
        timer.start();
        const auto groups = finder.findDuplicates(fixture->captures).result();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        bestFinderSeconds = std::min(bestFinderSeconds, seconds);
        if (!groups.isEmpty())
            state.SkipWithError("random files should not be duplicates");
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}
BENCHMARK(BM_FinderDigest)->Iterations(glimora::bench::rounds(3))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Sha256sum(benchmark::State &state)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (program.isEmpty()) {
        state.SkipWithError("sha256sum not found");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        // The paths are passed as arguments, never through a shell.
        process.start(program, fixture->paths);
        process.waitForFinished(-1);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        bestSha256sumSeconds = std::min(bestSha256sumSeconds, seconds);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            state.SkipWithError("sha256sum failed");
    }
    state.SetBytesProcessed(state.iterations() * fileCount * fileSize);
}
BENCHMARK(BM_Sha256sum)->Iterations(glimora::bench::rounds(3))->UseManualTime()->Unit(benchmark::kMillisecond);

// A second check over unchanged files: every digest comes from the cache.
void BM_RecheckUnchangedCache(benchmark::State &state)
{
    std::atomic<int> reads = 0;
    auto store = std::make_shared<FileHashStore>(std::nullopt, [&reads](const QString &path) {
        ++reads;
        return hashFile(path);
    });
    DuplicateFinder finder(store);
    finder.findDuplicates(fixture->captures).waitForFinished();
    reads = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.findDuplicates(fixture->captures).result());
    recheckFilesRead = reads;
    state.counters["files_read"] = double(reads.load());
}
BENCHMARK(BM_RecheckUnchangedCache)->Unit(benchmark::kMicrosecond);

double finderSeconds()
{
    auto store = std::make_shared<FileHashStore>(std::nullopt);
    DuplicateFinder finder(store);
    QElapsedTimer timer;
    timer.start();
    finder.findDuplicates(fixture->captures).waitForFinished();
    return timer.nsecsElapsed() / 1e9;
}

// `xargs -0 -P<cores> -n<files per core> openssl dgst -sha256`, the paths on
// its input; negative when it fails.
double parallelOpensslSeconds()
{
    const int cores = std::max(1, QThread::idealThreadCount());
    const int perProcess = (fixture->paths.size() + cores - 1) / cores;
    QByteArray input;
    for (const QString &path : fixture->paths)
        input += QFile::encodeName(path) + '\0';
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("-P%1").arg(cores),
                                            QStringLiteral("-n%1").arg(perProcess), QStringLiteral("openssl"),
                                            QStringLiteral("dgst"), QStringLiteral("-sha256")});
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    createFixture();
    // Both readers find the files in the page cache: it compares digesting,
    // not the disk.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (std::isfinite(bestFinderSeconds) && std::isfinite(bestSha256sumSeconds)) {
        const double bytes = double(fileCount) * double(fileSize);
        std::printf("finder_MiB_per_s: %.1f\n", bytes / bestFinderSeconds / 1048576.0);
        std::printf("sha256sum_MiB_per_s: %.1f\n", bytes / bestSha256sumSeconds / 1048576.0);
        std::printf("hash_vs_sha256sum_ratio: %.2f\n", bestSha256sumSeconds / bestFinderSeconds);
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) {
        std::vector<double> ratios;
        finderSeconds(); // both find the files in the page cache
        for (int round = 0; round < glimora::bench::rounds(5); ++round) {
            const double finder = finderSeconds();
            const double openssl = parallelOpensslSeconds();
            if (openssl > 0)
                ratios.push_back(openssl / finder);
        }
        if (!ratios.empty())
            std::printf("hash_vs_parallel_openssl_ratio: %.2f\n", bench::median(ratios));
    }
    if (recheckFilesRead >= 0)
        std::printf("recheck_files_read: %d\n", recheckFilesRead);
    delete fixture; // removes the temporary files
    return 0;
}
