// Scrolling the duplicates review over 10,000 groups of 2 to 5 copies whose
// thumbnails are in the memory cache: each frame scrolls the list by one
// screen, rebinds the cards that left view to the groups that came into view
// and paints the viewport into a backing image (device pixel ratio 2).
// Prints the median time of one frame.

#include "bench_median.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "support/library_fixture.h"
#include "ui/kit/motion.h"
#include "ui/organise/duplicates/duplicate_group_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

constexpr int groupCount = 10'000;
// Distinct thumbnails in the memory cache; the copies show them in turn.
constexpr int cachedThumbnails = 120;

std::vector<double> frameMilliseconds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

QList<DuplicateGroup> makeGroups()
{
    QImage thumbnail(800, 500, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(QColor(0xE8, 0xEC, 0xF2));
    {
        QPainter painter(&thumbnail);
        painter.fillRect(QRect(30, 30, 740, 60), QColor(0x4C, 0x7A, 0xE0));
    }
    QList<DuplicateGroup> groups;
    groups.reserve(groupCount);
    for (int index = 0; index < groupCount; ++index) {
        DuplicateGroup group{QStringLiteral("hash%1").arg(index), {}};
        for (int copy = 0; copy < 2 + index % 4; ++copy) {
            Capture capture;
            // Copies of neighbouring groups share files, so their thumbnails
            // stay within the memory cache's limit.
            const int shot = (index * 5 + copy) % cachedThumbnails;
            capture.filename = QStringLiteral("shot%1.png").arg(shot);
            capture.id = QStringLiteral("/bench/library/") + capture.filename;
            capture.fileSize = 1'200'000;
            capture.pixelWidth = 1440;
            capture.pixelHeight = 900;
            capture.createdAt = Date::fromReferenceSeconds(780000000 - index * 600.0);
            capture.modifiedAt = Date::fromReferenceSeconds(780000000);
            const QString key = thumbnailCacheKey(capture, ThumbnailSize::inspector);
            if (!ThumbnailService::shared().memoryCache().contains(key))
                ThumbnailService::shared().memoryCache().insert(key, thumbnail.copy());
            group.captures.append(capture);
        }
        groups.append(group);
    }
    return groups;
}

void BM_DuplicatesReviewScroll(benchmark::State &state)
{
    test::LibraryFixture fixture;
    auto model = fixture.makeModel();
    const QList<DuplicateGroup> groups = makeGroups();
    DuplicateGroupList list(*model);
    list.resize(1200, 800);
    list.show();
    list.setGroups(groups);
    // Every fourth group has a copy chosen, so dimmed extras are drawn too.
    for (int index = 0; index < groupCount; index += 4)
        list.setKeptID(groups[index].hash, groups[index].captures.first().id);
    QImage backing(list.size() * 2, QImage::Format_ARGB32_Premultiplied);
    backing.setDevicePixelRatio(2);
    QScrollBar *bar = list.verticalScrollBar();
    for (auto _ : state) {
        // The backing is cleared outside the frame: a window's backing store is
        // not, the review paints its own background.
        backing.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        const int next = bar->value() + list.viewport()->height();
        bar->setValue(next > bar->maximum() ? 0 : next);
        list.render(&backing);
        frameMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(backing.constBits());
}
BENCHMARK(BM_DuplicatesReviewScroll)->Unit(benchmark::kMillisecond)->Iterations(60);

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
        std::printf("duplicates_review_frame_ms: %.2f\n", median(frameMilliseconds));
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
