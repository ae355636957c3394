// The Collections overview and the Add to Collection menu over a large
// library: 50,000 captures listed.
//   - overview frame: 500 collections of up to 1,000 members each as the
//     grid of cards; each frame scrolls the grid by one screen, rebinds the
//     cards that left view to the collections coming into view (summaries
//     and previews from their members) and paints the viewport into a
//     backing image (device pixel ratio 2). The previewed thumbnails are in
//     the memory cache.
//   - menu: building the Add to Collection menu for 5,000 selected
//     captures over 200 collections, check states included.
// Both are timed by the GUI thread's running time, which a busy shared
// machine does not inflate. Besides Google Benchmark's table it prints the
// medians
//   collections_overview_frame_ms: X
//   collection_menu_5k_ms: X

#include "bench_median.h"
#include "bench_thread_timer.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/collection_store.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"
#include "ui/browser/add_to_collection_menu.h"
#include "ui/kit/motion.h"
#include "ui/kit/overview_grid.h"
#include "ui/kit/container_overview.h"
#include "ui/organise/collections/collections_overview_content.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::ThreadTimer;

constexpr int listedCount = 50'000;
constexpr int overviewCollections = 500;
constexpr int menuCollections = 200;
constexpr int maximumMembers = 1'000;
constexpr int selectedCount = 5'000;
// Distinct thumbnails in the memory cache: as many grid renditions as its
// byte limit holds; every collection starts with three of them.
constexpr int cachedThumbnails = 360;

std::vector<double> frameMilliseconds;
std::vector<double> menuMilliseconds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

Capture listedCapture(int i)
{
    Capture capture;
    capture.filename = QStringLiteral("Listed %1.png").arg(i);
    capture.id = QStringLiteral("/home/someone/Downloads/Glimora/") + capture.filename;
    capture.fileSize = 80'000 + (qint64(i) * 7919) % 4'000'000;
    capture.createdAt = Date::fromReferenceSeconds(700'000'000 + double((qint64(i) * 104'729) % 40'000'000));
    capture.modifiedAt = capture.createdAt;
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900;
    return capture;
}

struct Scenario {
    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    QList<Capture> captures;

    explicit Scenario(int collections)
    {
        model = fixture.makeModel();
        model->setPhase(LibraryViewModel::Phase::library);
        model->collectionStore().setSaveDelay(3'600'000);
        for (int i = 0; i < listedCount; ++i)
            captures.append(listedCapture(i));
        model->setCaptures(captures);

        static const QImage thumbnail = [] {
            QImage image(560, 360, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(0xE8, 0xEC, 0xF2));
            QPainter painter(&image);
            painter.fillRect(QRect(20, 20, 520, 40), QColor(0x4C, 0x7A, 0xE0));
            return image;
        }();
        CollectionStore &store = model->collectionStore();
        store.performBatch([&] {
            for (int c = 0; c < collections; ++c) {
                const QUuid id = store.createCollection(QStringLiteral("Collection %1").arg(c, 3, 10, QLatin1Char('0')), {}).id;
                // Up to 1,000 members spread over the library; the first
                // three (the preview) among the cached thumbnails.
                const int count = maximumMembers - (c * 37) % 400;
                QList<Capture> members;
                for (int j = 0; j < 3; ++j)
                    members.append(captures[(c * 3 + j) % cachedThumbnails]);
                for (int j = 3; j < count; ++j)
                    members.append(captures[(qint64(c) * 7919 + qint64(j) * 104'729) % listedCount]);
                // addCaptures puts a batch in front: the preview goes last.
                store.addCaptures(members.mid(3), id);
                store.addCaptures(members.mid(0, 3), id);
            }
        });
        for (int shot = 0; shot < cachedThumbnails; ++shot) {
            const QString key = thumbnailCacheKey(captures[shot], ThumbnailSize::grid);
            if (!ThumbnailService::shared().memoryCache().contains(key))
                ThumbnailService::shared().memoryCache().insert(key, thumbnail.copy());
        }
    }
};

void BM_CollectionsOverviewScroll(benchmark::State &state)
{
    Scenario scenario(overviewCollections);
    CollectionsOverviewContent content(*scenario.model);
    content.resize(1200, 800);
    content.show();
    content.setContent(QString(), LibraryViewMode::grid, std::nullopt);
    OverviewGrid *grid = content.overview()->grid();
    grid->layoutCards();
    QImage backing(grid->size() * 2, QImage::Format_ARGB32_Premultiplied);
    backing.setDevicePixelRatio(2);
    QScrollBar *bar = grid->verticalScrollBar();
    for (auto _ : state) {
        // The backing is cleared outside the frame: a window's backing store is
        // not, the grid paints its own background.
        backing.fill(Qt::white);
        const ThreadTimer timer;
        const int next = bar->value() + grid->viewport()->height();
        bar->setValue(next > bar->maximum() ? 0 : next);
        grid->layoutCards();
        grid->render(&backing);
        frameMilliseconds.push_back(timer.milliseconds());
    }
    benchmark::DoNotOptimize(backing.constBits());
}
BENCHMARK(BM_CollectionsOverviewScroll)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_AddToCollectionMenu(benchmark::State &state)
{
    Scenario scenario(menuCollections);
    QStringList selected;
    for (int i = 0; i < selectedCount; ++i)
        selected.append(scenario.captures[(qint64(i) * 9973) % listedCount].id);
    for (auto _ : state) {
        const ThreadTimer timer;
        AddToCollectionMenu menu(*scenario.model, selected);
        menuMilliseconds.push_back(timer.milliseconds());
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_AddToCollectionMenu)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    NoMotion noMotion;
    Motion::setReduceMotionSource(&noMotion);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!frameMilliseconds.empty())
        std::printf("collections_overview_frame_ms: %.2f\n", median(frameMilliseconds));
    if (!menuMilliseconds.empty())
        std::printf("collection_menu_5k_ms: %.2f\n", median(menuMilliseconds));
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
