// Relaunch of the real window over a library of 50,000 captures: the model
// and the main window are made offscreen, as the application makes them,
// over a library indexed in an earlier launch (its header cache warm and a
// metadata file with a record for every fourth capture), and timed until the
// sidebar shows the library's final counts. Each round measures a plain
// readdir + stat walk of the same tree first; the ratio is the median of the
// rounds' ratios.
//
// The library takes minutes to write, so it is written once into a folder
// below the system's temporary folder and reused by later runs.
//
// Prints
//   app_relaunch_50k_vs_walk_ratio: X
//   app_relaunch_50k_longest_gui_event_ms: X  (the longest single stretch
//       of GUI-thread work during a relaunch: an event delivered by the
//       event loop, or the making and showing of the window before the loop
//       runs; median over the rounds)
//   app_relaunch_50k_window_made_ms: X  (making and showing the window)

#include "app/main_window.h"
#include "app/sidebar/sidebar_view.h"
#include "bench_median.h"
#include "bench_smoke.h"
#include "foundation/app_paths.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/sidebar_item.h"
#include "realistic_library.h"
#include "services/folder_access_service.h"
#include "services/library_scanner.h"
#include "services/first_run_state.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"
#include "ui/kit/sidebar_nav_row.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace glimora;

namespace {

using glimora::bench::median;

const int captureCount = glimora::bench::sized(50'000, 500);
const int rounds = glimora::bench::rounds(5);

// Times every event the GUI thread delivers at the top level (not the ones
// sent from inside another event's handling, which count in that one).
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Events of objects living in worker threads pass here too, untimed.
        if (!timing_ || depth_ > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++depth_;
        QElapsedTimer timer;
        timer.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 elapsed = timer.nsecsElapsed();
        longestNs_ = std::max(longestNs_, elapsed);
        // GLIMORA_BENCH_SHOW_EVENTS_OVER_MS=<ms> names the events that took longer.
        if (showOverNs_ >= 0 && elapsed > showOverNs_)
            std::printf("  event %d to %s: %.1f ms\n", int(event->type()), receiver->metaObject()->className(),
                        double(elapsed) / 1e6);
        --depth_;
        return result;
    }

    void startTiming()
    {
        longestNs_ = 0;
        timing_ = true;
    }
    // The longest event since startTiming, in milliseconds.
    double stopTiming()
    {
        timing_ = false;
        return double(longestNs_) / 1e6;
    }

private:
    bool timing_ = false;
    int depth_ = 0;
    qint64 longestNs_ = 0;
    const qint64 showOverNs_ = qEnvironmentVariableIsSet("GLIMORA_BENCH_SHOW_EVENTS_OVER_MS")
                                   ? qEnvironmentVariableIntValue("GLIMORA_BENCH_SHOW_EVENTS_OVER_MS") * 1'000'000LL
                                   : -1;
};

struct Session {
    std::unique_ptr<LibraryViewModel> model;
    std::unique_ptr<MainWindow> window;
};

Session makeSession(UserDefaults &defaults)
{
    Session session;
    LibraryViewModel::Dependencies dependencies;
    dependencies.defaults = &defaults;
    session.model = std::make_unique<LibraryViewModel>(dependencies);
    session.window = std::make_unique<MainWindow>(*session.model, defaults);
    session.window->show();
    return session;
}

struct Counts {
    qint64 captures = 0;
    qint64 favorites = 0;
    qint64 projects = 0;
    friend bool operator==(const Counts &, const Counts &) = default;
};

// What the sidebar shows; -1 for a count not shown.
Counts shownCounts(const MainWindow &window)
{
    const auto *sidebar = window.findChild<SidebarView *>();
    const auto count = [&](const SidebarItem &item) -> qint64 {
        const SidebarNavRow *row = sidebar ? sidebar->row(item) : nullptr;
        return row && row->count() ? *row->count() : -1;
    };
    return {count(SidebarItem::allCaptures()), count(SidebarItem::favorites()), count(SidebarItem::projects())};
}

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = bench::cachedRealisticLibrary(bench::isSmokeRun() ? QStringLiteral("relaunch-small") : QStringLiteral("relaunch-50k"), captureCount);
    // The model's data and cache files land in a temporary home.
    const test::IsolatedEnvironment environment;
    TimingApplication app(argc, argv);

    UserDefaults defaults(AppPaths::userDefaultsFile());
    bench::rememberSetUpLibrary(defaults, root);

    // The first launch indexes the library, leaves its header cache (PDF
    // headers included) and the metadata of a used library.
    Counts final;
    {
        Session session = makeSession(defaults);
        LibraryViewModel &model = *session.model;
        if (!test::waitUntil([&] { return model.captures().size() == captureCount && !model.isScanning(); }, 1'800'000))
            std::abort();
        model.scanner().pdfHeadersRead().waitForFinished();
        model.rescanLibrary(ScanTrigger::change);
        if (!test::waitUntil([&] { return !model.isScanning(); }, 600'000))
            std::abort();
        MetadataStore &metadata = model.metadata();
        metadata.performBatch([&] {
            for (qsizetype i = 0; i < model.captures().size(); i += 4) {
                const QString &id = model.captures().at(i).id;
                metadata.markViewed(id);
                if (i % 20 == 0)
                    metadata.setFavorite(true, id);
                if (i % 12 == 0)
                    metadata.addTag(QStringLiteral("client %1").arg(i % 37), id);
            }
        });
        model.prepareForTermination();
        final = {captureCount, model.favouriteCaptures(), model.projects().size()};
    }

    std::vector<double> ratios;
    std::vector<double> longest;
    std::vector<double> made;
    for (int round = 0; round < rounds; ++round) {
        const double walk = secondsOf([&] {
            if (bench::walkFolder(root) != captureCount)
                std::abort();
        });
        Session session;
        double madeSeconds = 0;
        double longestEventMs = 0;
        const double relaunch = secondsOf([&] {
            madeSeconds = secondsOf([&] { session = makeSession(defaults); });
            app.startTiming();
            if (!test::waitUntil([&] { return shownCounts(*session.window) == final; }, 600'000))
                std::abort();
            longestEventMs = app.stopTiming();
        });
        ratios.push_back(relaunch / walk);
        made.push_back(madeSeconds * 1000);
        longest.push_back(std::max(longestEventMs, madeSeconds * 1000));
        std::printf("round %d: walk %.1f ms, relaunch %.1f ms, window made %.1f ms, longest event %.1f ms\n", round,
                    walk * 1000, relaunch * 1000, madeSeconds * 1000, longestEventMs);
        std::fflush(stdout);
        session.window.reset();
        session.model.reset();
    }
    std::printf("app_relaunch_50k_vs_walk_ratio: %.2f\n", median(ratios));
    std::printf("app_relaunch_50k_longest_gui_event_ms: %.1f\n", median(longest));
    std::printf("app_relaunch_50k_window_made_ms: %.1f\n", median(made));
    std::fflush(stdout);
    return 0;
}
