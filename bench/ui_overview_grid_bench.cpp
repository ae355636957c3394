// Scrolling an overview of 2,000 project cards whose thumbnails are already
// in the memory cache: each frame scrolls the grid by one screen, rebinds the
// cards that left view to the ones that came into view, and paints the
// viewport into a backing image (device pixel ratio 2). Prints the median
// time of one frame.

#include "bench_median.h"
#include "platform/desktop_reduce_motion.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "ui/kit/container_card.h"
#include "ui/kit/motion.h"
#include "ui/kit/overview_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

constexpr int projectCount = 2000;
// Distinct thumbnails in the memory cache: as many grid renditions as its
// byte limit holds; the cards preview them in turn.
constexpr int cachedThumbnails = 360;

std::vector<double> frameMilliseconds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

QList<Capture> projectCaptures(int project)
{
    static QImage thumbnail = [] {
        QImage image(560, 360, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xE8, 0xEC, 0xF2));
        QPainter painter(&image);
        painter.fillRect(QRect(20, 20, 520, 40), QColor(0x4C, 0x7A, 0xE0));
        return image;
    }();
    QList<Capture> captures;
    for (int index = 0; index < 3; ++index) {
        const int shot = (project * 3 + index) % cachedThumbnails;
        Capture capture;
        capture.id = QStringLiteral("/bench/shot%1.png").arg(shot);
        capture.filename = QStringLiteral("shot%1.png").arg(shot);
        capture.modifiedAt = Date::fromReferenceSeconds(780000000);
        const QString key = thumbnailCacheKey(capture, ThumbnailSize::grid);
        if (!ThumbnailService::shared().memoryCache().contains(key))
            ThumbnailService::shared().memoryCache().insert(key, thumbnail.copy());
        captures << capture;
    }
    return captures;
}

void BM_OverviewGridScroll(benchmark::State &state)
{
    std::vector<QList<Capture>> captures;
    for (int project = 0; project < projectCount; ++project)
        captures.push_back(projectCaptures(project));
    const auto title = [](int index) { return QStringLiteral("Project %1").arg(index); };
    const auto key = [](int index) { return QStringLiteral("project:%1").arg(index); };
    const LibraryViewModel::ProjectSummary summary{ 3, 4'200'000, std::nullopt };
    const DynamicColor accent(QColor(0x4C, 0x7A, 0xE0), QColor(0x4C, 0x7A, 0xE0));
    const auto drop = [](const QStringList &) { return false; };
    OverviewGrid grid(projectCount, 206, [&](int index) -> QWidget * {
        return new ContainerCard(title(index), PhosphorIcon::folderSimple, accent, captures[std::size_t(index)],
                                 summary, key(index), std::nullopt, false, drop, nullptr);
    });
    grid.setCardRebinder([&](QWidget *card, int index) {
        auto *containerCard = qobject_cast<ContainerCard *>(card);
        if (!containerCard)
            return false;
        containerCard->rebind(title(index), PhosphorIcon::folderSimple, accent, captures[std::size_t(index)], summary,
                              key(index), std::nullopt, false, drop, nullptr);
        return true;
    });
    grid.resize(1200, 800);
    grid.show();
    grid.layoutCards();
    QImage backing(grid.size() * 2, QImage::Format_ARGB32_Premultiplied);
    backing.setDevicePixelRatio(2);
    QScrollBar *bar = grid.verticalScrollBar();
    for (auto _ : state) {
        // The backing is cleared outside the frame: a window's backing store is
        // not, the grid paints its own background.
        backing.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        const int next = bar->value() + grid.viewport()->height();
        bar->setValue(next > bar->maximum() ? 0 : next);
        grid.layoutCards();
        grid.render(&backing);
        frameMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(backing.constBits());
}
BENCHMARK(BM_OverviewGridScroll)->Unit(benchmark::kMillisecond)->Iterations(60);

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
    if (!frameMilliseconds.empty())
        std::printf("overview_grid_scroll_frame_ms: %.2f\n", median(frameMilliseconds));
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
