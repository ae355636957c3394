// Painting 16-point icons the way a sidebar with 40 rows does on every
// repaint: each row opens a painter on the window's backing image (device
// pixel ratio 2) and paints its icon. Prints the median cost of one icon,
// with the cached renderings and, for reference, filling the paths afresh.

#include "bench_median.h"
#include "foundation/palette.h"
#include "model/phosphor_icon.h"
#include "ui/vector/phosphor_image.h"
#include "ui/vector/svg_document_cache.h"
#include "ui/vector/vector_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

constexpr int rows = 40;
constexpr qreal rowHeight = 28;
constexpr qreal iconSize = 16;

// Gets one entry per timed pass over the rows. No iteration count is fixed, so the shorter runs
// Google Benchmark makes to choose one add entries too.
std::vector<double> cachedMicroseconds;
std::vector<double> uncachedMicroseconds;

QImage backingImage()
{
    // Sized in device pixels, 480 × 2240. The ratio set next lets painters work in points, 240 ×
    // 1120.
    QImage image(QSize(240, int(rows * rowHeight)) * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    return image;
}

PhosphorIcon rowIcon(int row)
{
    // The modulo starts the icons over when there are fewer of them than rows.
    const auto &icons = TextEnum<PhosphorIcon>::allCases;
    return icons[std::size_t(row) % icons.size()];
}

QRectF iconFrame(int row)
{
    // Centres the icon in its row: (28 - 16) / 2 leaves 6 points above it, so row 0 starts at y =
    // 6 and row 1 at y = 34.
    return QRectF(12, row * rowHeight + (rowHeight - iconSize) / 2, iconSize, iconSize);
}

template <typename PaintIcon>
void repaintRows(benchmark::State &state, std::vector<double> &samples, PaintIcon paintIcon)
{
    QImage image = backingImage();
    const QColor colour = Palette::accent().light();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int row = 0; row < rows; ++row) {
            // Scoped to one row, so opening and ending the painter count in the sample, and it has
            // ended before the next one opens on the same image.
            QPainter painter(&image);
            paintIcon(painter, row, colour);
        }
        // Nanoseconds for the whole pass become microseconds per icon: 200,000 ns is 200 µs, or 5
        // µs for each of 40 rows. The library's own table shows the whole pass.
        samples.push_back(timer.nsecsElapsed() / 1000.0 / rows);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_SidebarIconsCached(benchmark::State &state)
{
    repaintRows(state, cachedMicroseconds, [](QPainter &painter, int row, const QColor &colour) {
        PhosphorImage::paint(painter, iconFrame(row), rowIcon(row), colour);
    });
}
BENCHMARK(BM_SidebarIconsCached)->Unit(benchmark::kMicrosecond);

void BM_SidebarIconsFilledEachTime(benchmark::State &state)
{
    repaintRows(state, uncachedMicroseconds, [](QPainter &painter, int row, const QColor &colour) {
        // The document lookup runs inside the timed pass, so it counts along with the fill.
        VectorImage::drawDocument(painter, *loadSVGDocument(resourceName(rowIcon(row))), iconFrame(row), true, colour);
    });
}
BENCHMARK(BM_SidebarIconsFilledEachTime)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin; a value already
    // set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Stays empty when a benchmark filter leaves this one out; its line is then not printed.
    if (!cachedMicroseconds.empty())
        std::printf("icon_paint_us: %.2f\n", median(cachedMicroseconds));
    if (!uncachedMicroseconds.empty())
        std::printf("icon_fill_uncached_us: %.2f\n", median(uncachedMicroseconds));
    return 0;
}
