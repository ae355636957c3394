// The welcome story's drawing: one frame of the artwork with the tiles
// half-way between the carousel and the library window, painted offscreen
// at device pixel ratio 2 as each animation frame is; and the cost of
// showing the story screen for the first time, from creating it to its
// first frame, with the sample screenshots decoded and the artwork's still
// layers drawn. Prints the medians.

#include "bench_median.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "ui/kit/motion.h"
#include "ui/onboarding/story_artwork.h"
#include "ui/onboarding/story_screenshots.h"
#include "ui/onboarding/welcome_story_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

std::vector<double> frameMilliseconds;
std::vector<double> firstShowMilliseconds;

class FixedMotion : public DesktopReduceMotion {
public:
    bool reduced = true;
    bool prefersReducedMotion() override { return reduced; }
};

FixedMotion &motion()
{
    static FixedMotion fixed;
    return fixed;
}

// The moment of the step spring at which a flight is half-way.
int halfWayMilliseconds()
{
    int ms = 0;
    while (StoryArtwork::stepSpring.value(ms / 1000.0) < 0.5)
        ++ms;
    return ms;
}

void BM_StoryFrameMidFlight(benchmark::State &state)
{
    Motion::setReduceMotionSource(&motion());
    motion().reduced = true;
    StoryArtwork artwork(0);
    artwork.settle();
    motion().reduced = false;
    artwork.setStep(1);
    artwork.stepAnimation()->stop();
    artwork.stepAnimation()->setCurrentTime(halfWayMilliseconds());

    QImage frame(QSize(1000, 520) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    const QColor background = artwork.palette().color(QPalette::Window);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        frame.fill(background);
        QPainter painter(&frame);
        artwork.paintArtwork(painter, QPointF(500, 260));
        painter.end();
        frameMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(frame.constBits());
    Motion::setReduceMotionSource(nullptr);
}
BENCHMARK(BM_StoryFrameMidFlight)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StoryFirstShow(benchmark::State &state)
{
    Motion::setReduceMotionSource(&motion());
    motion().reduced = true;
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    LibraryViewModel::Dependencies dependencies;
    dependencies.defaults = &defaults;
    LibraryViewModel model(dependencies);
    model.setPhase(LibraryViewModel::Phase::onboarding);
    model.setOnboardingStage(LibraryViewModel::OnboardingStage::story(0));

    QImage frame(QSize(1000, 700) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        // Fresh screenshots each round, so every first frame decodes them.
        auto screenshots = std::make_unique<StoryScreenshots>();
        QElapsedTimer timer;
        timer.start();
        WelcomeStoryView view(model, nullptr, screenshots.get());
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(1000, 700);
        view.show();
        QPainter painter(&frame);
        view.render(&painter);
        painter.end();
        firstShowMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(frame.constBits());
    Motion::setReduceMotionSource(nullptr);
}
BENCHMARK(BM_StoryFirstShow)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!frameMilliseconds.empty())
        std::printf("story_frame_ms: %.2f\n", median(frameMilliseconds));
    if (!firstShowMilliseconds.empty())
        std::printf("story_first_show_ms: %.2f\n", median(firstShowMilliseconds));
    return 0;
}
