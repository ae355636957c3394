// The welcome story's drawing: the frames of the artwork as its tiles fly
// from the carousel to the library window, each one a new moment of the
// flight (as at 60 frames a second), painted offscreen at device pixel
// ratio 2; and the cost of showing the story screen for the first time,
// from creating it to its first frame, with the sample screenshots decoded
// and the artwork's still layers drawn. Prints the medians.

#include "bench_median.h"
#include "bench_smoke.h"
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
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <cmath>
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

// The first moment of the step spring at which it has come `fraction` of
// the way.
int millisecondsTo(double fraction)
{
    int ms = 0;
    while (StoryArtwork::stepSpring.value(ms / 1000.0) < fraction)
        ++ms;
    return ms;
}

// Frames of the flight from step 0 to step 1, one 60 Hz frame apart
// through its middle (from a tenth to nine tenths of the way). Each flight
// is a fresh artwork, shown at rest on step 0 first (with the event loop let
// run and background work let finish, as while the first page is read), so
// no frame is seen twice; each
// flight starts a little later along the first frame than the one before,
// so no two measured frames are alike either.
void BM_StoryFrameMidFlight(benchmark::State &state)
{
    Motion::setReduceMotionSource(&motion());
    constexpr double frameMs = 1000.0 / 60;
    const int firstMs = millisecondsTo(0.1);
    const int framesPerFlight = int((millisecondsTo(0.9) - firstMs) / frameMs) + 1;

    QImage frame(QSize(1000, 520) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    std::unique_ptr<StoryArtwork> artwork;
    int flight = -1;
    int frameInFlight = framesPerFlight;
    const auto paint = [&frame](StoryArtwork &artwork) {
        frame.fill(artwork.palette().color(QPalette::Window));
        QPainter painter(&frame);
        artwork.paintArtwork(painter, QPointF(500, 260));
    };
    for (auto _ : state) {
        if (frameInFlight == framesPerFlight) {
            state.PauseTiming();
            motion().reduced = true;
            artwork = std::make_unique<StoryArtwork>(0);
            artwork->settle();
            paint(*artwork);
            // The page is read for a while before the step changes: what
            // the artwork does meanwhile is done.
            QCoreApplication::processEvents();
            QThreadPool::globalInstance()->waitForDone();
            motion().reduced = false;
            artwork->setStep(1);
            artwork->stepAnimation()->stop();
            ++flight;
            frameInFlight = 0;
            state.ResumeTiming();
        }
        const double phase = std::fmod(flight * 0.37, 1.0);
        artwork->stepAnimation()->setCurrentTime(firstMs + int(std::lround((frameInFlight + phase) * frameMs)));
        ++frameInFlight;
        QElapsedTimer timer;
        timer.start();
        paint(*artwork);
        frameMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    benchmark::DoNotOptimize(frame.constBits());
    Motion::setReduceMotionSource(nullptr);
}
BENCHMARK(BM_StoryFrameMidFlight)->Unit(benchmark::kMillisecond)->MinTime(glimora::bench::isSmokeRun() ? 0.001 : 2.0);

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
BENCHMARK(BM_StoryFirstShow)->Unit(benchmark::kMillisecond)->Iterations(glimora::bench::rounds(15));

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
