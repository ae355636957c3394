// Thumbnails of 200 generated 2880 × 1800 screenshots (half PNG, half JPEG):
// the service's full render queue against one render at a time, with the
// queue width and the process's peak memory; and 20 of the JPEGs requested
// one at a time through the service against QImageReader's scaled decode
// of the same files. Each ratio takes its two sides in turn, round after
// round, and prints the median of the rounds' ratios.

#include "bench_median.h"
#include "bench_smoke.h"
#include "model/capture.h"
#include "services/thumbnail_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <limits>
#include <sys/resource.h>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

const int screenshotCount = glimora::bench::sized(200, 4);

struct Fixture {
    QTemporaryDir dir;
    QList<Capture> captures;
};

Fixture *fixture = nullptr;
int widthUsed = 0;

long peakResidentKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Something like a window: a title bar, a sidebar, rows of text-like bars and
// a photo-like gradient, so that the encoders have realistic work to do.
QImage screenshot(int index)
{
    QImage image(2880, 1800, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 248));
    QPainter painter(&image);
    painter.fillRect(0, 0, 2880, 104, QColor(228, 228, 232));
    painter.fillRect(0, 104, 520, 1696, QColor(236, 238, 242));
    for (int row = 0; row < 40; ++row) {
        const int y = 160 + row * 40;
        painter.fillRect(600, y, 400 + ((row * 97 + index * 31) % 1600), 18, QColor(60 + row * 3 % 80, 60, 70));
        painter.fillRect(40, y, 300 + (row * 53 % 160), 16, QColor(120, 120, 130));
    }
    QLinearGradient gradient(1900, 1000, 2800, 1700);
    gradient.setColorAt(0, QColor::fromHsv((index * 37) % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv((index * 37 + 120) % 360, 200, 120));
    painter.fillRect(1900, 1000, 900, 700, gradient);
    painter.end();
    // A little sensor-like noise in the photo area.
    quint32 state = 2463534242u + quint32(index);
    for (int y = 1000; y < 1700; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 1900; x < 2800; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int n = int(state & 7) - 3;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

QString screenshotPath(const QString &folder, int index)
{
    const bool png = index % 2 == 0;
    return folder + QStringLiteral("/Screenshot %1.%2").arg(index, 3, 10, QLatin1Char('0')).arg(png ? "png" : "jpg");
}

// Runs in a child process (see main), so that encoding the screenshots does
// not count towards the peak memory measured for the thumbnails.
int generateScreenshots(const QString &folder)
{
    QList<int> indices;
    for (int i = 0; i < screenshotCount; ++i)
        indices.append(i);
    std::atomic<bool> failed = false;
    QtConcurrent::blockingMap(indices, [&](int i) {
        const bool png = i % 2 == 0;
        QImageWriter writer(screenshotPath(folder, i), png ? "png" : "jpeg");
        writer.setQuality(png ? -1 : 90);
        if (!writer.write(screenshot(i)))
            failed = true;
    });
    return failed ? 1 : 0;
}

void createFixture(const QString &program)
{
    fixture = new Fixture;
    if (QProcess::execute(program, {QStringLiteral("--generate-screenshots"), fixture->dir.path()}) != 0)
        qFatal("Could not generate the screenshots");
    for (int i = 0; i < screenshotCount; ++i) {
        const QString path = screenshotPath(fixture->dir.path(), i);
        const QFileInfo info(path);
        Capture capture;
        capture.id = path;
        capture.filename = info.fileName();
        capture.format = info.suffix() == QLatin1String("png") ? CaptureFormat::png : CaptureFormat::jpeg;
        capture.fileSize = info.size();
        capture.modifiedAt = Date::fromReferenceSeconds(7e8);
        capture.createdAt = capture.modifiedAt;
        fixture->captures.append(capture);
    }
}

// A fresh service with an empty disk folder, so every request renders and
// writes its disk copy.
std::unique_ptr<ThumbnailService> freshService(QTemporaryDir &cache)
{
    ThumbnailService::Options options = ThumbnailService::Options::defaults();
    options.diskCacheFolder = cache.filePath(QStringLiteral("Thumbnails"));
    return std::make_unique<ThumbnailService>(std::move(options));
}

void BM_ThumbnailsFullQueue(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir cache;
        auto service = freshService(cache);
        widthUsed = service->queueWidth();
        QElapsedTimer timer;
        timer.start();
        QList<QFuture<QImage>> requests;
        for (const Capture &capture : fixture->captures)
            requests.append(service->image(capture, ThumbnailSize::grid));
        for (auto &request : requests) {
            if (request.result().isNull())
                state.SkipWithError("a thumbnail failed");
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
    }
    state.counters["width"] = widthUsed;
    state.counters["thumbs_per_s"] = benchmark::Counter(double(screenshotCount) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThumbnailsFullQueue)->Iterations(glimora::bench::rounds(3))->UseManualTime()->Unit(benchmark::kMillisecond);

// One render at a time: each request waits for the previous one.
void BM_ThumbnailsOneWorker(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir cache;
        auto service = freshService(cache);
        QElapsedTimer timer;
        timer.start();
        for (const Capture &capture : fixture->captures) {
            if (service->image(capture, ThumbnailSize::grid).result().isNull())
                state.SkipWithError("a thumbnail failed");
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
    }
    state.counters["thumbs_per_s"] = benchmark::Counter(double(screenshotCount) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThumbnailsOneWorker)->Iterations(glimora::bench::rounds(2))->UseManualTime()->Unit(benchmark::kMillisecond);

// Seconds for every screenshot's grid thumbnail through a fresh service,
// either all requests at once (the full queue) or each after the previous.
// The disk copies are written afterwards, outside the measured span.
double serviceSeconds(const QList<Capture> &captures, bool allAtOnce)
{
    QTemporaryDir cache;
    auto service = freshService(cache);
    widthUsed = service->queueWidth();
    QElapsedTimer timer;
    timer.start();
    if (allAtOnce) {
        QList<QFuture<QImage>> requests;
        for (const Capture &capture : captures)
            requests.append(service->image(capture, ThumbnailSize::grid));
        for (auto &request : requests) {
            if (request.result().isNull())
                qFatal("a thumbnail failed");
        }
    } else {
        for (const Capture &capture : captures) {
            if (service->image(capture, ThumbnailSize::grid).result().isNull())
                qFatal("a thumbnail failed");
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    service->waitForIdle();
    return seconds;
}

// The same files decoded by QImageReader at the grid width, one at a time.
double plainDecodeSeconds(const QList<Capture> &captures)
{
    QElapsedTimer timer;
    timer.start();
    for (const Capture &capture : captures) {
        QImageReader reader(capture.id);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        reader.setScaledSize(QSize(560, int(std::ceil(size.height() * (560.0 / size.width())))));
        if (reader.read().isNull())
            qFatal("a plain decode failed");
    }
    return timer.nsecsElapsed() / 1e9;
}

QList<Capture> jpegCaptures(int count)
{
    QList<Capture> jpegs;
    for (const Capture &capture : fixture->captures) {
        if (capture.format == CaptureFormat::jpeg && jpegs.size() < count)
            jpegs.append(capture);
    }
    return jpegs;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--generate-screenshots") == 0)
        return generateScreenshots(QString::fromLocal8Bit(argv[2]));

    benchmark::Initialize(&argc, argv);
    createFixture(QCoreApplication::applicationFilePath());
    const long baselineKiB = peakResidentKiB();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Both sides through the service, in turn within each round.
    std::vector<double> parallel;
    std::vector<double> single;
    std::vector<double> speedups;
    for (int round = 0; round < glimora::bench::rounds(3); ++round) {
        parallel.push_back(serviceSeconds(fixture->captures, true));
        single.push_back(serviceSeconds(fixture->captures, false));
        speedups.push_back(single.back() / parallel.back());
    }
    // 20 JPEGs one at a time: the service's overhead over the decode itself.
    const QList<Capture> jpegs = jpegCaptures(20);
    std::vector<double> overheads;
    for (int round = 0; round < glimora::bench::rounds(9); ++round) {
        const double viaService = serviceSeconds(jpegs, false);
        overheads.push_back(viaService / plainDecodeSeconds(jpegs));
    }

    std::printf("queue_width: %d (of %d cores)\n", widthUsed, QThread::idealThreadCount());
    std::printf("thumbs_per_s_parallel: %.1f\n", screenshotCount / median(parallel));
    std::printf("thumbs_per_s_single: %.1f\n", screenshotCount / median(single));
    std::printf("thumbs_parallel_vs_single_ratio: %.2f\n", median(speedups));
    std::printf("thumb_service_vs_plain_decode_ratio: %.3f\n", median(overheads));
    std::printf("peak_rss_MiB: %.1f (%.1f before the thumbnails)\n", peakResidentKiB() / 1024.0, baselineKiB / 1024.0);
    delete fixture; // removes the generated screenshots
    return 0;
}
