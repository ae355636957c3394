// The capture grid over 50,000 captures at 1600 × 1000 points and a device
// pixel ratio of 2, with thumbnails already in the memory cache:
//
// - capture_grid_scroll_frame_ms: each frame scrolls the grid by one screen
//   and lays out and paints the viewport into a backing image.
// - capture_grid_select_all_50k_ms: Ctrl+A in the grid until the selection,
//   the primary and the inputs of the multi-selection summary (the selected
//   captures in list order and their total size) are up to date.
// - capture_favorite_toggle_50k_gui_ms: a click on a card's star until the
//   metadata changed, the favourite and recent counts and the Favorites list
//   are recomputed and the card is repainted.
//
// Each prints the median of its rounds. The captures cycle through a few
// hundred distinct thumbnails (as many scaled renditions as the shared
// scaled cache keeps), so a frame measures the grid rather than image
// filtering.

#include "bench_median.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/metadata_store.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "support/library_fixture.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/kit/motion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

constexpr int captureCount = 50'000;
constexpr int distinctThumbnails = 120;

std::vector<double> scrollFrames;
std::vector<double> selectAllRounds;
std::vector<double> favouriteRounds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

const QImage &thumbnail(int index)
{
    static const std::vector<QImage> images = [] {
        std::vector<QImage> result;
        for (int at = 0; at < distinctThumbnails; ++at) {
            QImage image(560, 385, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor::fromHsv(at * 3 % 360, 40, 240));
            QPainter painter(&image);
            painter.fillRect(QRect(20, 20, 520, 40), QColor(0x4C, 0x7A, 0xE0));
            result.push_back(image);
        }
        return result;
    }();
    return images[size_t(index % distinctThumbnails)];
}

struct Scene {
    Scene()
    {
        model = fixture.makeModel();
        model->setPhase(LibraryViewModel::Phase::library);
        QList<Capture> list;
        list.reserve(captureCount);
        for (int index = 0; index < captureCount; ++index) {
            Capture capture;
            capture.filename = QStringLiteral("Screenshot %1.png").arg(index);
            capture.id = fixture.libraryPath() + QLatin1Char('/') + capture.filename;
            capture.fileSize = 200'000 + index;
            capture.createdAt = Date::fromReferenceSeconds(700'000'000 + index * 60.0);
            capture.modifiedAt = capture.createdAt;
            list.append(capture);
        }
        model->setCaptures(list);
        // Most captures carry a record, as in a library used for a while.
        model->metadata().performBatch([&] {
            for (int index = 0; index < captureCount; index += 2)
                model->metadata().markViewed(list[index].id);
        });
        grid = std::make_unique<CaptureGridView>(*model);
        grid->resize(1600, 1000);
        grid->setCaptures(list);
        grid->show();
        backing = QImage(grid->viewport()->size() * 2, QImage::Format_ARGB32_Premultiplied);
        backing.setDevicePixelRatio(2);
    }

    // Puts the thumbnails of the rows about to be shown into the memory cache.
    void cacheThumbnails(int scrollValue)
    {
        const int columns = grid->columnCount();
        const QRectF first = grid->cellRect(0);
        const qreal pitch = grid->cellRect(columns).top() - first.top();
        const int firstRow = std::max(0, int((scrollValue - first.top()) / pitch) - 1) * columns;
        const int lastRow = std::min(captureCount, firstRow + (int(1000 / pitch) + 4) * columns);
        ThumbnailMemoryCache &cache = ThumbnailService::shared().memoryCache();
        for (int row = firstRow; row < lastRow; ++row) {
            const QString key = thumbnailCacheKey(model->captures()[row], ThumbnailSize::grid);
            if (!cache.contains(key))
                cache.insert(key, thumbnail(row));
        }
    }

    // A window's backing store is not cleared before a frame (the viewport
    // paints its own background), so the bench clears it outside the frame.
    void clearBacking() { backing.fill(Qt::white); }

    void paint() { grid->viewport()->render(&backing); }

    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    std::unique_ptr<CaptureGridView> grid;
    QImage backing;
};

std::unique_ptr<Scene> sharedScene;

Scene &scene()
{
    if (!sharedScene)
        sharedScene = std::make_unique<Scene>();
    return *sharedScene;
}

void BM_CaptureGridScroll(benchmark::State &state)
{
    Scene &s = scene();
    QScrollBar *bar = s.grid->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + s.grid->viewport()->height();
        const int value = next > bar->maximum() ? 0 : next;
        s.cacheThumbnails(value);
        s.clearBacking();
        QElapsedTimer timer;
        timer.start();
        bar->setValue(value);
        s.paint();
        scrollFrames.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(s.backing.constBits());
}
BENCHMARK(BM_CaptureGridScroll)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_CaptureGridSelectAll(benchmark::State &state)
{
    Scene &s = scene();
    const QString primary = s.model->captures()[10].id;
    for (auto _ : state) {
        s.model->setSelectedCaptureIDs({ primary });
        s.model->setPrimarySelectionID(primary);
        QElapsedTimer timer;
        timer.start();
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(s.grid.get(), &selectAll);
        // The multi-selection summary's inputs.
        const QList<Capture> selected = s.model->selectedCaptures();
        qint64 total = 0;
        for (const Capture &capture : selected)
            total += capture.fileSize;
        benchmark::DoNotOptimize(total);
        selectAllRounds.push_back(timer.nsecsElapsed() / 1e6);
        if (selected.size() != captureCount)
            state.SkipWithError("not everything was selected");
    }
}
BENCHMARK(BM_CaptureGridSelectAll)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CaptureFavouriteToggle(benchmark::State &state)
{
    Scene &s = scene();
    s.model->setSelectedCaptureIDs({});
    s.grid->verticalScrollBar()->setValue(s.grid->verticalScrollBar()->maximum() / 2);
    s.cacheThumbnails(s.grid->verticalScrollBar()->value());
    s.paint();
    const int columns = s.grid->columnCount();
    const int row = int((s.grid->verticalScrollBar()->value() / (s.grid->cellRect(columns).top() - s.grid->cellRect(0).top())) + 1) * columns;
    const QRectF cell = s.grid->cellRect(row).translated(0, -s.grid->verticalScrollBar()->value());
    const QPointF star = CaptureCard::starRect(cell).center();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QMouseEvent press(QEvent::MouseButtonPress, star, s.grid->viewport()->mapToGlobal(star), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, star, s.grid->viewport()->mapToGlobal(star), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s.grid->viewport(), &press);
        QApplication::sendEvent(s.grid->viewport(), &release);
        // What depends on the flag: the sidebar's counts and the Favorites list.
        benchmark::DoNotOptimize(s.model->favouriteCaptures());
        benchmark::DoNotOptimize(s.model->recentCaptures());
        benchmark::DoNotOptimize(s.model->capturesForSidebarItem(SidebarItem::favorites()).size());
        // The card's repaint.
        QPainter painter(&s.backing);
        s.grid->viewport()->render(&painter, cell.topLeft().toPoint(), QRegion(cell.toAlignedRect().adjusted(-4, -4, 4, 4)));
        painter.end();
        favouriteRounds.push_back(timer.nsecsElapsed() / 1e6);
    }
}
BENCHMARK(BM_CaptureFavouriteToggle)->Unit(benchmark::kMillisecond)->Iterations(60);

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
    sharedScene.reset();
    if (!scrollFrames.empty())
        std::printf("capture_grid_scroll_frame_ms: %.2f\n", median(scrollFrames));
    if (!selectAllRounds.empty())
        std::printf("capture_grid_select_all_50k_ms: %.2f\n", median(selectAllRounds));
    if (!favouriteRounds.empty())
        std::printf("capture_favorite_toggle_50k_gui_ms: %.2f\n", median(favouriteRounds));
    return 0;
}
