// A first scan of a library holding PDFs that hang QtPdf: 100 PNG captures
// and 8 PDFs whose page tree lists itself, scanned by a new scanner each
// round (no header cache), timed until its result lists the PNGs.
//
// Besides Google Benchmark's table it prints
//   hostile_pdf_first_scan_ms: X  (median of the rounds)

#include "bench_median.h"
#include "bench_smoke.h"
#include "services/library_scanner.h"
#include "support/pdf_fixture.h"
#include "support/png_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace glimora;

namespace {

const int pngCount = glimora::bench::sized(100, 10);
constexpr int hostilePdfCount = 8;

std::vector<double> firstScanMs;

const QString &library()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        for (int i = 0; i < pngCount; ++i)
            test::PngFixture(1440, 900 + i).write(QDir(dir.path()).filePath(QStringLiteral("shot %1.png").arg(i)));
        for (int i = 0; i < hostilePdfCount; ++i)
            test::writeFile(QDir(dir.path()).filePath(QStringLiteral("damaged %1.pdf").arg(i)),
                            test::PdfFixture::selfListingPageTree());
        return dir.path();
    }();
    return root;
}

void BM_HostilePdfFirstScan(benchmark::State &state)
{
    const QUrl root = QUrl::fromLocalFile(library());
    for (auto _ : state) {
        LibraryScanner scanner;
        QElapsedTimer timer;
        timer.start();
        QFuture<ScanResult> scan = scanner.scan(root);
        scan.waitForFinished();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        int listedPngs = 0;
        for (const Capture &capture : scan.result().captures)
            listedPngs += capture.format == CaptureFormat::png && capture.pixelWidth == 1440 ? 1 : 0;
        if (listedPngs != pngCount)
            state.SkipWithError("the PNGs were not all listed with their sizes");
        state.SetIterationTime(ms / 1000);
        firstScanMs.push_back(ms);
        // The scanner stops its hanging PDF reads as it goes, untimed.
    }
}
BENCHMARK(BM_HostilePdfFirstScan)->Iterations(glimora::bench::rounds(7))->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const test::IsolatedEnvironment environment;
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    library();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("hostile_pdf_first_scan_ms: %.0f\n", bench::median(firstScanMs));
    benchmark::Shutdown();
    return 0;
}
