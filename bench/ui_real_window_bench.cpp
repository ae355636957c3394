// The real main window over 50,000 captures in 250 projects, 30,000 of them
// with records (tags, notes, favourites) as in a library in use, driven as
// a user drives it: the model and the MainWindow are made offscreen as the
// application makes them (over a library indexed in an earlier launch, its
// header cache warm, where the records were made), and every input is a
// real key or mouse event delivered through the application. Every event
// the GUI thread delivers at the top level is timed.
//
// "busy" is the time from the input until the GUI thread is idle again: the
// end of the last event of 0.5 ms or more before a quiet spell of 250 ms.
// A repaint of the window that takes less than 4 ms (a quarter of a 60 Hz
// frame) is a frame of an animation that leaves the thread free between
// frames, not work that keeps it busy: such frames are counted and the
// longest reported beside the figure, and a longer repaint counts as work.
// "longest" is the longest single event from the input until then, frames
// included. The "input wait" is what a user's next key or click would have
// waited from the input until then: a thread posts a stamped event to the
// GUI thread every 2 ms, and the longest any waited from its posting to its
// delivery is the figure (a run of many short events holds it as one long
// one does; the bench's own checks between events are left out).
//
// Prints
//   real_search_keystroke_50k_longest_event_ms: X  (typing "shop7" into the
//       search of All Captures, the longest event over the five keys)
//   real_search_result_shown_50k_ms: X  (the longest time over those keys
//       from the key until the window's first repaint after the browser
//       took the list the search finds)
//   real_section_switch_50k_busy_ms: X  (median of the switches All Captures
//       -> a project -> Favorites -> Smart -> Sources -> Cleanup ->
//       Duplicates -> Rules)
//   real_section_click_50k_longest_event_ms: X  (the longest single event
//       over those switches, the clicks and frames included)
//   real_cleanup_first_view_longest_event_ms: X  (the longest single event
//       of the first Cleanup view, until its list of captures older than 90
//       days shows)
//   real_sources_first_view_rss_delta_mib: X  (the resident memory's peak
//       during the first Sources view, sampled every 10 ms on a thread of its
//       own, minus what was resident before the click)
//   real_select_all_50k_busy_ms: X  (Ctrl+A in the grid of All Captures)
//   real_select_all_50k_longest_event_ms: X  (its longest single GUI event)
//   real_move_300_of_50k_longest_event_ms: X  (300 captures moved to another
//       project from the card menu, until the library shows them there)
//   real_inspector_switch_50k_busy_ms: X  (median of 20 Right arrows)
//   real_rule_all_50k_longest_event_ms: X  (a tag rule for every PNG saved
//       from the Rules section and applied to the existing captures, until
//       they show the tag and the rule's row its report)
//   real_quit_50k_window_hidden_ms: X  (Ctrl+Q until the window is hidden)
//   real_quit_50k_saved_ms: X  (Ctrl+Q until the stores are written)
//   real_relaunch_50k_longest_event_after_populated_ms: X
//   real_trash_25k_of_50k_longest_event_ms: X  (Select All of the search
//       "png", about half the library, then Move to Trash from the card
//       menu, confirmed; until the lists show the rest. The files are put
//       back from the Trash afterwards, or the cached library is written
//       anew by the next run)
//   real_move_rule_10k_existing_longest_event_ms: X  (a rule moving every
//       capture from a website whose name holds a 9, about 9,000 of them,
//       into one project, saved from the Rules section and applied to the
//       existing captures; until the library lists them there and the
//       rule's row shows its report. The files are put back afterwards)
//   real_run_50k_peak_rss_mib: X  (peak resident memory of the whole run,
//       which scrolls the grid of All Captures from top to bottom, page
//       by page)
//   real_delete_project_2k_with_captures_longest_event_ms: X  (a project of
//       2,000 captures gathered from the others, deleted with "Delete
//       captures too" from its sidebar menu and the sheet; until the lists
//       show the rest. Run after the peak above, from a launch of its own)
//   real_move_project_15k_longest_event_ms: X  (a project of 15,000
//       captures opened, Select All, moved to another project from the
//       card menu; until the library shows them there. From a launch of
//       its own)
//   real_<scenario>_input_wait_ms: X  (the input wait of each scenario
//       above, the scenario named as its figure is)
//   real_delete_project_2k_at_launch_input_wait_ms: X  (Delete Project ›
//       "Delete captures too" on a project of 2,000 captures that was on
//       disk when the application launched, from its sidebar menu and the
//       sheet; until the lists show the rest)
//   real_delete_project_9k_keep_captures_at_launch_input_wait_ms: X  (the
//       same with "Keep captures" on a project of 9,000; until the library
//       lists them at the top of the library folder)
//
// GLIMORA_BENCH_ONLY_WHOLE_PROJECTS=1 runs the last four scenarios alone.
// GLIMORA_BENCH_ONLY=move_rule runs the set-up and that one scenario,
// GLIMORA_BENCH_ONLY=delete_at_launch the project deletions at launch.
// GLIMORA_BENCH_SHOW_EVENTS_OVER_MS=<ms> names the events that took longer,
// and the widgets whose paints took a quarter of that. The search's expected
// lists are worked out capture by capture, outside the model, and the
// relaunch starts as a new process would, with no thumbnails in memory: the
// run's memory is the window's own. GLIMORA_BENCH_SHOW_MAPPINGS=1 adds what
// is resident by mapping at each stage.

#include "app/app_delegate.h"
#include "app/appearance_applier.h"
#include "app/main_window.h"
#include "app/sidebar/sidebar_view.h"
#include "bench_median.h"
#include "bench_smoke.h"
#include "foundation/app_language.h"
#include "foundation/app_paths.h"
#include "foundation/appearance_preference.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/sidebar_item.h"
#include "realistic_library.h"
#include "rss_sampler.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"
#include "services/library_scanner.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"
#include "ui/browser/browser_section.h"
#include "ui/browser/browser_top_bar.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_area.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_content_view.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/kit/confirmation_dialog.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/interface_font.h"
#include "ui/kit/library_search_field.h"
#include "ui/memory_budget.h"
#include "ui/kit/scaled_thumbnail_cache.h"
#include "platform/page_backed_image.h"
#include "services/thumbnail_service.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit/scrolling_menu_column.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/organise/sources/sources_overview_view.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/option_card.h"
#include "ui/organise/projects/delete_project_view.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_scope_view.h"
#include "ui/organise/rules/rules_view.h"
#include "ui/browser/content_unavailable_view.h"
#include "services/rule_store.h"

#include <QThreadPool>
#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <ctime>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

// The bench check of `make test` walks the same session over a small library.
const int captureCount = bench::sized(50'000, 1'000);
// The websites the captures came from, each a group of Sources.
const int downloadHosts = bench::sized(2'000, 100);
// As many in the bench check: the project menu scrolls past a screenful.
constexpr int projectCount = 250;
constexpr qint64 busyEventNs = 500'000;     // an event this long is work
constexpr qint64 cheapFrameNs = 4'000'000;  // a repaint shorter than this is a frame
constexpr qint64 quietSpellNs = 250'000'000; // this long without work is idle
constexpr qint64 settleLimitNs = 10'000'000'000;

// Times every event the GUI thread delivers at the top level (the ones sent
// from inside another event's handling count in that one). Events delivered
// in worker threads pass untimed.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Objects that live in worker threads get their events there, through
        // here too: those are not the GUI thread's, and the counts below are
        // the GUI thread's alone.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (depth_ > 0) {
            if (showOverNs_ < 0)
                return QApplication::notify(receiver, event);
            if (event->type() != QEvent::Paint) {
                // What a long event spent in the events sent from inside it.
                const int type = int(event->type());
                const qint64 innerStart = clock_.nsecsElapsed();
                ++depth_;
                const bool result = QApplication::notify(receiver, event);
                --depth_;
                if (depth_ == 1) {
                    Inner &inner = inner_[type];
                    ++inner.count;
                    inner.ns += clock_.nsecsElapsed() - innerStart;
                }
                return result;
            }
            // Which widgets a long repaint painted, when events are shown
            // (named after the paint, which leaves its widget in place).
            const qint64 paintStart = clock_.nsecsElapsed();
            const bool result = QApplication::notify(receiver, event);
            const qint64 paintNs = clock_.nsecsElapsed() - paintStart;
            if (depth_ == 1) {
                ++inner_[QEvent::Paint].count;
                inner_[QEvent::Paint].ns += paintNs;
            }
            if (paintNs > showOverNs_ / 4) {
                QByteArray painted = receiver->metaObject()->className();
                int level = 0;
                for (QObject *up = receiver->parent(); up && level < 4; up = up->parent(), ++level) {
                    painted += QByteArray(" in ") + up->metaObject()->className();
                    if (!up->objectName().isEmpty())
                        painted += " (" + up->objectName().toUtf8() + ")";
                }
                shown_ += "    paint of " + painted + ": " + QByteArray::number(double(paintNs) / 1e6, 'f', 1) + " ms\n";
            }
            return result;
        }
        ++depth_;
        // Named before delivery: the event (a deferred delete) may end the
        // receiver, and the event's type is read only now.
        const int type = int(event->type());
        const bool repaint = event->type() == QEvent::UpdateRequest && receiver->isWidgetType()
                             && static_cast<QWidget *>(receiver)->isWindow();
        const QByteArray name = showOverNs_ >= 0 ? QByteArray(receiver->metaObject()->className()) + " ("
                + receiver->objectName().toUtf8() + ")"
                                                 : QByteArray();
        const qint64 start = clock_.nsecsElapsed();
        // The system's monotonic clock too, for `perf record -k CLOCK_MONOTONIC`.
        timespec monotonic{};
        if (showOverNs_ >= 0)
            clock_gettime(CLOCK_MONOTONIC, &monotonic);
        const bool result = QApplication::notify(receiver, event);
        const qint64 end = clock_.nsecsElapsed();
        --depth_;
        const qint64 elapsed = end - start;
        longestNs_ = std::max(longestNs_, elapsed);
        const bool frame = repaint && elapsed < cheapFrameNs;
        if (repaint) {
            ++repaints_;
            longestRepaintNs_ = std::max(longestRepaintNs_, elapsed);
        }
        if (elapsed >= busyEventNs && !frame)
            lastBusyEndNs_ = end;
        noteWatched(end, repaint);
        if (showOverNs_ >= 0 && elapsed > showOverNs_) {
            shown_ += "  at " + QByteArray::number(double(start) / 1e6, 'f', 1) + " ms: event " + QByteArray::number(type)
                      + " to " + name + ": " + QByteArray::number(double(elapsed) / 1e6, 'f', 1) + " ms (monotonic "
                      + QByteArray::number(double(monotonic.tv_sec) + double(monotonic.tv_nsec) / 1e9, 'f', 6)
                      + " s)\n";
            for (auto it = inner_.cbegin(); it != inner_.cend(); ++it) {
                if (it->ns > showOverNs_ / 8)
                    shown_ += "    inside: " + QByteArray::number(it->count) + " events of type "
                              + QByteArray::number(it.key()) + ", " + QByteArray::number(double(it->ns) / 1e6, 'f', 1)
                              + " ms\n";
            }
        }
        inner_.clear();
        return result;
    }

    // Notes a change of the watched value after the event that ended at
    // `end`, and the first window repaint after it.
    void noteWatched(qint64 end, bool repaint)
    {
        if (!watched_)
            return;
        if (repaint && changedAtNs_ >= 0 && paintedAtNs_ < 0)
            paintedAtNs_ = end;
        const void *value = watched_();
        if (value != watchedValue_) {
            watchedValue_ = value;
            changedAtNs_ = end;
            paintedAtNs_ = -1;
        }
    }

    // Adds to what is shown of long events (only while they are shown).
    void noteShown(const QByteArray &text)
    {
        if (showOverNs_ >= 0)
            shown_ += text;
    }
    qint64 showOverNs() const { return showOverNs_; }

    // What was noted of long events, written out between measurements so
    // that writing costs no event its time.
    void printShown()
    {
        std::fwrite(shown_.constData(), 1, size_t(shown_.size()), stdout);
        shown_.clear();
    }
    qint64 now() const { return clock_.nsecsElapsed(); }
    bool showingEvents() const { return showOverNs_ >= 0; }
    void resetLongest()
    {
        longestNs_ = 0;
        repaints_ = 0;
        longestRepaintNs_ = 0;
    }
    qint64 longestNs() const { return longestNs_; }
    int repaints() const { return repaints_; }
    qint64 longestRepaintNs() const { return longestRepaintNs_; }
    qint64 lastBusyEndNs() const { return lastBusyEndNs_; }
    void markBusyUntil(qint64 ns) { lastBusyEndNs_ = std::max(lastBusyEndNs_, ns); }

    // Watches a value after every top-level event (it must be cheap to
    // read): when it changed last, and when the first window repaint after
    // that change ended, so that what the change brought was on screen.
    void watch(std::function<const void *()> value)
    {
        watched_ = std::move(value);
        watchedValue_ = watched_ ? watched_() : nullptr;
        changedAtNs_ = -1;
        paintedAtNs_ = -1;
    }
    // When the last change was on screen; -1 if the value never changed.
    qint64 watchedShownNs() const { return changedAtNs_ < 0 ? -1 : paintedAtNs_ < 0 ? changedAtNs_ : paintedAtNs_; }

private:
    QElapsedTimer clock_ = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    int depth_ = 0;
    struct Inner {
        int count = 0;
        qint64 ns = 0;
    };
    QMap<int, Inner> inner_;
    QByteArray shown_;
    qint64 longestNs_ = 0;
    int repaints_ = 0;
    qint64 longestRepaintNs_ = 0;
    qint64 lastBusyEndNs_ = 0;
    std::function<const void *()> watched_;
    const void *watchedValue_ = nullptr;
    qint64 changedAtNs_ = -1;
    qint64 paintedAtNs_ = -1;
    const qint64 showOverNs_ = qEnvironmentVariableIsSet("GLIMORA_BENCH_SHOW_EVENTS_OVER_MS")
                                   ? qint64(qgetenv("GLIMORA_BENCH_SHOW_EVENTS_OVER_MS").toDouble() * 1e6)
                                   : -1;
};

TimingApplication *timing() { return static_cast<TimingApplication *>(QCoreApplication::instance()); }

// The time the bench spends on its own checks on the GUI thread (whether a
// scenario's outcome shows yet), which is not the window's: an input that
// waited through one did not wait for the window.
class BenchOwnTime {
public:
    static qint64 nowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // All spent so far, the check in hand included; from any thread.
    static qint64 spentNs()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return spentNs_ + (since_ >= 0 ? nowNs() - since_ : 0);
    }
    // Counts as the bench's own time while it lives.
    class Scope {
    public:
        Scope()
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            since_ = nowNs();
        }
        ~Scope()
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            spentNs_ += nowNs() - since_;
            since_ = -1;
        }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

private:
    static inline std::mutex mutex_;
    static inline qint64 spentNs_ = 0;
    static inline qint64 since_ = -1;
};

// What a user's next key or click would have waited: while it lives, a
// thread of its own posts a stamped event to the GUI thread every 2 ms, and
// the longest time any of them waited from its posting to its delivery is
// the input wait. One long event holds it as a run of many short ones does,
// and so does the input's own handling; the bench's own checks do not.
class InputWaitProbe : public QObject {
public:
    static constexpr auto interval = std::chrono::milliseconds(2);

    InputWaitProbe()
    {
        poster_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(stopMutex_);
            while (!stopping_) {
                QCoreApplication::postEvent(this, new Stamp(BenchOwnTime::nowNs(), BenchOwnTime::spentNs()));
                stopped_.wait_for(lock, interval, [this] { return stopping_; });
            }
        });
    }
    ~InputWaitProbe() override { stop(); }
    InputWaitProbe(const InputWaitProbe &) = delete;
    InputWaitProbe &operator=(const InputWaitProbe &) = delete;

    // Stops posting and delivers what waits still: the longest wait, in ms.
    double longestMs()
    {
        stop();
        QCoreApplication::sendPostedEvents(this, Stamp::kind());
        return double(longestNs_) / 1e6;
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != Stamp::kind())
            return QObject::event(event);
        const auto *stamp = static_cast<const Stamp *>(event);
        const qint64 waitedNs =
            BenchOwnTime::nowNs() - stamp->postedNs - (BenchOwnTime::spentNs() - stamp->benchSpentNs);
        longestNs_ = std::max(longestNs_, waitedNs);
        if (timing()->showOverNs() >= 0 && waitedNs > timing()->showOverNs())
            timing()->noteShown("  at " + QByteArray::number(double(timing()->now()) / 1e6, 'f', 1)
                                + " ms: an input would have waited " + QByteArray::number(double(waitedNs) / 1e6, 'f', 1)
                                + " ms\n");
        return true;
    }

private:
    struct Stamp : QEvent {
        Stamp(qint64 posted, qint64 benchSpent) : QEvent(kind()), postedNs(posted), benchSpentNs(benchSpent) {}
        static QEvent::Type kind()
        {
            static const auto type = QEvent::Type(QEvent::registerEventType());
            return type;
        }
        qint64 postedNs;
        qint64 benchSpentNs;
    };

    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(stopMutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        if (poster_.joinable())
            poster_.join();
    }

    std::thread poster_;
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    qint64 longestNs_ = 0;
};

struct Measured {
    double busyMs = 0;
    double longestMs = 0;
    int repaints = 0;           // window repaints until idle, frames included
    double longestRepaintMs = 0;
    double inputWaitMs = 0;     // the longest an input would have waited
};

// Runs `input`, then the event loop until `shown` holds and the GUI thread
// has been idle for a quiet spell.
Measured measure(const std::function<void()> &input, const std::function<bool()> &shown = [] { return true; })
{
    TimingApplication &app = *timing();
    app.resetLongest();
    const qint64 start = app.now();
    app.markBusyUntil(start);
    if (app.showingEvents())
        std::printf("  input at %.1f ms\n", double(start) / 1e6);
    InputWaitProbe inputWait;
    input();
    app.markBusyUntil(app.now());
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const BenchOwnTime::Scope checking;
        const qint64 now = app.now();
        if (now - start > settleLimitNs) {
            std::printf("  (gave up waiting after %.0f s)\n", double(now - start) / 1e9);
            break;
        }
        if (shown() && now - app.lastBusyEndNs() >= quietSpellNs)
            break;
    }
    const double inputWaitMs = inputWait.longestMs();
    app.printShown();
    return {double(app.lastBusyEndNs() - start) / 1e6, double(app.longestNs()) / 1e6, app.repaints(),
            double(app.longestRepaintNs()) / 1e6, inputWaitMs};
}

// The line of a scenario's input wait.
void printInputWait(const char *scenario, double ms)
{
    std::printf("real_%s_input_wait_ms: %.1f\n", scenario, ms);
    std::fflush(stdout);
}

void settle()
{
    measure([] {});
}

double statusMib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The peak resident memory since the start or the last resetPeakRss.
double peakRssMib()
{
    return statusMib("VmHWM:");
}

double rssMib()
{
    return statusMib("VmRSS:");
}

// Starts the peak afresh from what is resident now.
void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        std::printf("  (the peak could not be reset: it includes the first launch)\n");
}

void printMappings()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QMap<QByteArray, double> byKind;
    QByteArray kind;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 5 && parts[0].contains('-')) {
            kind = parts.size() >= 6 ? parts[5] : QByteArray("anon");
            if (kind.contains(".so"))
                kind = "libs";
            else if (kind.contains("fonts") || kind.endsWith(".ttf") || kind.endsWith(".otf"))
                kind = "fonts";
        } else if (line.startsWith("Rss:")) {
            byKind[kind] += parts[1].toDouble() / 1024;
        }
    }
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        if (it.value() >= 2)
            std::printf("    %s: %.0f MiB\n", it.key().constData(), it.value());
}

void printMemory(const char *stage)
{
    if (qEnvironmentVariableIsSet("GLIMORA_BENCH_SHOW_MAPPINGS"))
        printMappings();
    const ThumbnailMemoryCache &thumbnails = ThumbnailService::shared().memoryCache();
    const ScaledThumbnailCache &scalings = ScaledThumbnailCache::shared();
    // What the allocator hands out and what it keeps of freed memory, over
    // all its arenas; the rest of the resident memory is mapped code, fonts
    // and images the allocator gives straight to the system.
    const struct mallinfo2 heap = mallinfo2();
    std::printf("  memory %s: %.0f MiB, peak %.0f MiB (thumbnails %lld kept, %.0f MiB; %lld scalings kept, %.0f MiB, "
                "%lld waiting; heap in use %.0f MiB, freed and kept %.0f MiB)\n",
                stage, rssMib(), peakRssMib(), qlonglong(thumbnails.count()), double(thumbnails.totalCost()) / 1048576,
                qlonglong(scalings.count()), double(scalings.totalCost()) / 1048576, qlonglong(scalings.pendingCount()),
                double(heap.uordblks + heap.hblkhd) / 1048576, double(heap.fordblks) / 1048576);
    std::fflush(stdout);
}

// One run of the program as main() puts it together.
struct Session {
    std::unique_ptr<LibraryViewModel> model;
    AppDelegate delegate;
    std::unique_ptr<MainWindow> window;

    explicit Session(UserDefaults &defaults)
    {
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = &defaults;
        model = std::make_unique<LibraryViewModel>(dependencies);
        window = std::make_unique<MainWindow>(*model, defaults);
        QObject::connect(window.get(), &MainWindow::contentDidAppear, &delegate,
                         [this] { delegate.windowDidAppear(*model); });
        window->resize(1400, 900);
        window->show();
        window->activateWindow();
        QTest::qWaitForWindowActive(window.get());
    }
    ~Session()
    {
        window.reset();
        model.reset();
    }

    SidebarNavRow *row(const SidebarItem &item) const
    {
        auto *sidebar = window->findChild<SidebarView *>();
        return sidebar ? sidebar->row(item) : nullptr;
    }
    CaptureBrowserView *browser() const { return window->findChild<CaptureBrowserView *>(); }
    CaptureGridView *grid() const
    {
        CaptureBrowserView *view = browser();
        if (!view || !view->section() || !view->section()->captureArea())
            return nullptr;
        auto *content = qobject_cast<CaptureContentView *>(view->section()->captureArea()->captureView());
        return content && content->isVisible() ? content->grid() : nullptr;
    }
    bool populated() const
    {
        SidebarNavRow *all = row(SidebarItem::allCaptures());
        return all && all->count() == captureCount && !model->isScanning();
    }
    // The centre of a card, scrolled into view first as the user would.
    QPoint cardCentre(int row, bool menuButton = false) const
    {
        CaptureGridView *view = grid();
        const QRectF cell = view->cellRect(row);
        QScrollBar *bar = view->verticalScrollBar();
        if (cell.top() < bar->value() || cell.bottom() > bar->value() + view->viewport()->height()) {
            bar->setValue(int(cell.top()) - int(CaptureGridView::defaultPadding));
            settle();
        }
        const QRectF shown = cell.translated(0, -bar->value());
        return (menuButton ? CaptureCard::menuRect(shown) : shown).center().toPoint();
    }
    void click(QWidget *widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, modifiers, at.isNull() ? widget->rect().center() : at);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 600'000)
{
    return test::waitUntil(condition, timeoutMs);
}

void require(bool condition, const char *what)
{
    if (!condition) {
        std::printf("failed: %s\n", what);
        std::fflush(stdout);
        std::abort();
    }
}

// The card menu of the grid's card at `row` opened from its menu button,
// and its "Move N Captures to Project" (its title starting `title`) opened
// from the keyboard: the column its projects scroll in (250 projects are
// taller than the screen).
ScrollingMenuColumn *openMoveToProjectMenu(const Session &session, int row, const QString &title)
{
    session.click(session.grid()->viewport(), session.cardCentre(row, /*menuButton=*/true));
    QMenu *menu = nullptr;
    require(waitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }),
            "the card menu");
    QAction *opener = nullptr;
    for (QAction *action : menu->actions())
        if (action->menu() && action->menu()->title().startsWith(title))
            opener = action;
    require(opener != nullptr, "Move N Captures to Project");
    menu->setActiveAction(opener);
    QTest::keyClick(menu, Qt::Key_Right);
    QMenu *projects = opener->menu();
    require(waitFor([&] { return projects->isVisible(); }), "the project menu");
    auto *column = projects->findChild<ScrollingMenuColumn *>();
    require(column != nullptr, "the scrolling column of projects");
    return column;
}

// ---- Whole projects: deleted with their captures, moved to another ----
//
// Each from a launch of its own over the library in use: a project is made
// of captures gathered from the others (set-up, through the model), then
// worked on from the window's menus as a user would. Their files go back
// where they were afterwards, so that the next run finds the library it was
// written as (or the cached library is written anew).

// Where the files of the captures a scenario gathered were, by file name
// (the names are unique in the library written for the bench).
using OriginalPaths = QHash<QString, QString>;

bool hasProject(const LibraryViewModel &model, const QString &name)
{
    return std::any_of(model.projects().cbegin(), model.projects().cend(),
                       [&](const Project &project) { return project.name == name; });
}

// A launch over the library, its captures listed.
std::unique_ptr<Session> launched(UserDefaults &defaults)
{
    auto session = std::make_unique<Session>(defaults);
    require(waitFor([&] { return session->populated(); }), "the launch");
    settle();
    return session;
}

// A new project of `count` captures, every so many taken from the other
// projects so that it draws on all of them, made through the model.
OriginalPaths gatherIntoNewProject(Session &session, const QString &name, int count)
{
    LibraryViewModel &model = *session.model;
    require(!model.createProject(name, ContainerAppearance{ContainerIcon::folder, ContainerColor::teal}, std::nullopt),
            "the new project");
    require(waitFor([&] { return !model.isScanning() && hasProject(model, name); }), "the new project listed");
    QStringList ids;
    OriginalPaths original;
    const QList<Capture> captures = model.captures();
    // Only files whose name no other capture has: none is renamed where it
    // goes, so each is found by its name afterwards and put back.
    QHash<QString, int> named;
    for (const Capture &capture : captures)
        named[capture.filename] += 1;
    const auto eligible = [&](const Capture &capture) {
        return capture.projectName && named.value(capture.filename) == 1;
    };
    const qsizetype inProjects = std::count_if(captures.cbegin(), captures.cend(), eligible);
    const qsizetype step = std::max<qsizetype>(1, inProjects / count);
    qsizetype seen = 0;
    for (const Capture &capture : captures) {
        if (!eligible(capture) || seen++ % step != 0 || ids.size() == count)
            continue;
        ids.append(capture.id);
        original.insert(capture.filename, capture.id);
    }
    require(ids.size() == count, "captures to gather");
    model.moveCaptures(ids, name);
    require(waitFor([&] {
                return !model.captureMoveProgress() && !model.isScanning()
                       && model.projectCaptureCount(Project{name}) == count;
            }),
            "the captures gathered");
    settle();
    return original;
}

// The sidebar's menu of a project, opened as a right click opens it.
QMenu *openProjectMenu(Session &session, const QString &name)
{
    SidebarNavRow *row = session.row(SidebarItem::project(name));
    require(row != nullptr, "the project's sidebar row");
    QContextMenuEvent click(QContextMenuEvent::Mouse, row->rect().center(), row->mapToGlobal(row->rect().center()));
    QApplication::sendEvent(row, &click);
    QMenu *menu = nullptr;
    require(waitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }),
            "the project menu");
    return menu;
}

// Puts what the run moved to the Trash back where `destination` says (from
// where it was trashed), removing what it names no place for; how many
// came back.
int putBackFromTrash(const std::function<QString(const QString &trashedFrom)> &destination)
{
    const QDir trashFolder(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Trash")));
    int restored = 0;
    QDirIterator records(trashFolder.filePath(QStringLiteral("info")), {QStringLiteral("*.trashinfo")}, QDir::Files);
    while (records.hasNext()) {
        const QString record = records.next();
        QFile info(record);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        QString trashedFrom;
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("Path="))
                trashedFrom = QUrl::fromPercentEncoding(line.mid(5));
        const QString trashed = trashFolder.filePath(QStringLiteral("files/") + QFileInfo(record).completeBaseName());
        const QString back = trashedFrom.isEmpty() ? QString() : destination(trashedFrom);
        if (!back.isEmpty() && QFile::rename(trashed, back)) {
            ++restored;
        } else if (back.isEmpty()) {
            if (QFileInfo(trashed).isDir())
                QDir(trashed).removeRecursively();
            else
                QFile::remove(trashed);
        }
        QFile::remove(record);
    }
    return restored;
}

// Delete Project for the project `name` from its sidebar menu and the
// sheet, its captures kept or trashed, measured from the click on the
// sheet's Delete Project until the lists show the outcome and the rescan
// after it is in.
Measured deleteProjectFromSidebar(Session &session, const QString &name, bool keepCaptures)
{
    LibraryViewModel &model = *session.model;
    const int count = model.projectCaptureCount(Project{name});
    QMenu *menu = openProjectMenu(session, name);
    QAction *remove = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith(QStringLiteral("Delete Project")))
            remove = action;
    require(remove != nullptr, "Delete Project…");
    menu->setActiveAction(remove);
    QTest::keyClick(menu, Qt::Key_Return);
    DeleteProjectView *sheet = nullptr;
    require(waitFor([&] { return (sheet = session.window->findChild<DeleteProjectView *>()) && sheet->isVisible(); }),
            "the delete-project sheet");
    settle();
    session.click(keepCaptures ? sheet->keepCard() : sheet->trashCard());
    settle();
    require(sheet->deleteButton()->isEnabled(), "Delete Project enabled");
    const Measured deleted = measure([&] { session.click(sheet->deleteButton()); }, [&] {
        if (model.projectDeletionProgress() || model.isScanning() || hasProject(model, name))
            return false;
        if (!keepCaptures)
            return model.captures().size() == captureCount - count;
        return model.captures().size() == captureCount
               && std::none_of(model.captures().cbegin(), model.captures().cend(),
                               [&](const Capture &capture) { return capture.projectName == name; });
    });
    std::printf("  delete a project of %d, its captures %s: busy %.1f ms, longest %.1f ms, input wait %.1f ms\n",
                count, keepCaptures ? "kept" : "trashed", deleted.busyMs, deleted.longestMs, deleted.inputWaitMs);
    std::fflush(stdout);
    return deleted;
}

// Whether all `count` files a scenario moved (`what`) went back: if not,
// the cached library is written anew by the next run.
void noteRestored(int restored, int count, const char *what, const QString &root)
{
    if (restored == count)
        return;
    std::printf("  (%d of the %d %s put back: the library is written anew next time)\n", restored, count, what);
    QFile::remove(QDir(QFileInfo(root).path()).filePath(QStringLiteral("complete")));
}

// After a deletion that trashed the project's captures: they go back to the
// projects they came from, and the project's folder leaves the Trash.
void putBackTrashedProject(const OriginalPaths &original, int count, const QString &root)
{
    const int restored = putBackFromTrash(
        [&](const QString &trashedFrom) { return original.value(QFileInfo(trashedFrom).fileName()); });
    noteRestored(restored, count, "trashed captures", root);
}

// Delete Project › "Delete captures too" for a project of 2,000 captures
// gathered in the same launch; until the lists show the rest.
Measured deleteProjectWithCaptures(UserDefaults &defaults, const QString &root)
{
    const int count = bench::sized(2'000, 40);
    const QString name = QStringLiteral("Bench deletion");
    std::unique_ptr<Session> session = launched(defaults);
    const OriginalPaths original = gatherIntoNewProject(*session, name, count);
    const Measured deleted = deleteProjectFromSidebar(*session, name, /*keepCaptures=*/false);
    session->delegate.applicationWillTerminate();
    session.reset();
    putBackTrashedProject(original, count, root);
    return deleted;
}

// Delete Project on a project that was on disk when the application
// launched, as a user meets one: `count` captures gathered into it in a
// launch before (their records go with them), then a launch over the
// library and the deletion, its captures kept or trashed. Their files go
// back where they were afterwards.
Measured deleteProjectAtLaunch(UserDefaults &defaults, const QString &root, int count, bool keepCaptures)
{
    const QString name = QStringLiteral("Bench deletion at launch");
    OriginalPaths original;
    {
        std::unique_ptr<Session> before = launched(defaults);
        original = gatherIntoNewProject(*before, name, count);
        before->delegate.applicationWillTerminate();
    }
    std::unique_ptr<Session> session = launched(defaults);
    require(session->model->projectCaptureCount(Project{name}) == count, "the project listed at launch");
    const Measured deleted = deleteProjectFromSidebar(*session, name, keepCaptures);
    // Kept captures lie at the top of the library folder now.
    QList<std::pair<QString, QString>> keptFiles; // where they are, where they were
    if (keepCaptures) {
        for (const Capture &capture : session->model->captures())
            if (!capture.projectName && original.contains(capture.filename))
                keptFiles.append({capture.id, original.value(capture.filename)});
    }
    session->delegate.applicationWillTerminate();
    session.reset();

    if (!keepCaptures) {
        putBackTrashedProject(original, count, root);
        return deleted;
    }
    int restored = 0;
    for (const auto &[now, before] : keptFiles)
        if (QDir().mkpath(QFileInfo(before).path()) && QFile::rename(now, before))
            ++restored;
    // The emptied project folder went to the Trash.
    putBackFromTrash([](const QString &) { return QString(); });
    noteRestored(restored, count, "kept captures", root);
    return deleted;
}

// A project of 15,000 captures moved whole to another one: the project
// opened from the sidebar, a click on a card, Select All, then Move to
// Project from the card menu; until the library shows them all there and
// the rescan after it is in.
Measured moveWholeProject(UserDefaults &defaults, const QString &root)
{
    const int count = bench::sized(15'000, 300);
    const QString name = QStringLiteral("Bench whole project");
    std::unique_ptr<Session> session = launched(defaults);
    const OriginalPaths original = gatherIntoNewProject(*session, name, count);
    LibraryViewModel &model = *session->model;

    session->click(session->row(SidebarItem::project(name)));
    require(waitFor([&] { return model.sidebarSelection() == SidebarItem::project(name) && session->grid(); }),
            "the project's grid");
    settle();
    session->click(session->grid()->viewport(), session->cardCentre(0));
    settle();
    session->key(Qt::Key_A, Qt::ControlModifier);
    require(waitFor([&] { return model.selectedCaptureIDs().size() == count; }), "the project selected");
    settle();
    ScrollingMenuColumn *column = openMoveToProjectMenu(*session, 0, QStringLiteral("Move "));
    QAction *target = nullptr;
    for (QAction *action : column->items()) {
        if (action->isEnabled() && action->text() != name && column->viewport()->rect().contains(column->itemRect(action)))
            target = action;
    }
    require(target != nullptr, "the target project");
    const QString targetName = target->text();
    const Measured moved = measure(
        [&] { QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->itemRect(target).center()); },
        [&] {
            if (model.isScanning() || model.captureMoveProgress())
                return false;
            int there = 0;
            for (const Capture &capture : model.captures())
                if (capture.projectName == targetName && original.contains(capture.filename))
                    ++there;
            return there == count;
        });
    std::printf("  move a project of %d to %s: busy %.1f ms, longest %.1f ms\n", count, qPrintable(targetName),
                moved.busyMs, moved.longestMs);
    std::fflush(stdout);
    QList<std::pair<QString, QString>> movedFiles; // where they are, where they were
    for (const Capture &capture : model.captures())
        if (capture.projectName == targetName && original.contains(capture.filename))
            movedFiles.append({capture.id, original.value(capture.filename)});
    session->delegate.applicationWillTerminate();
    session.reset();

    int restored = 0;
    int failed = 0;
    // A folder the gathering emptied may be gone: made again for its files.
    for (const auto &[now, before] : movedFiles) {
        // Those gathered from the target project are back where they were.
        const bool back = now == before || (QDir().mkpath(QFileInfo(before).path()) && QFile::rename(now, before));
        restored += back ? 1 : 0;
        if (!back && failed++ < 3)
            std::printf("  (not put back: %s -> %s)\n", qPrintable(now), qPrintable(before));
    }
    if (movedFiles.size() != count)
        std::printf("  (%lld of the %d moved captures found in %s)\n", qlonglong(movedFiles.size()), count,
                    qPrintable(targetName));
    QDir(root).rmdir(name);
    noteRestored(restored, count, "moved captures", root);
    return moved;
}

// The project deletions at launch, each from launches of their own, and
// their lines.
void measureDeletionsAtLaunch(UserDefaults &defaults, const QString &root)
{
    const Measured trashed = deleteProjectAtLaunch(defaults, root, bench::sized(2'000, 40), /*keepCaptures=*/false);
    const Measured kept = deleteProjectAtLaunch(defaults, root, bench::sized(9'000, 180), /*keepCaptures=*/true);
    printInputWait("delete_project_2k_at_launch", trashed.inputWaitMs);
    printInputWait("delete_project_9k_keep_captures_at_launch", kept.inputWaitMs);
}

// The whole-project scenarios, each from its own launch, and their lines.
void measureWholeProjectWork(UserDefaults &defaults, const QString &root)
{
    const Measured deleted = deleteProjectWithCaptures(defaults, root);
    const Measured moved = moveWholeProject(defaults, root);
    std::printf("real_delete_project_2k_with_captures_longest_event_ms: %.1f\n", deleted.longestMs);
    std::printf("real_move_project_15k_longest_event_ms: %.1f\n", moved.longestMs);
    printInputWait("delete_project_2k_with_captures", deleted.inputWaitMs);
    printInputWait("move_project_15k", moved.inputWaitMs);
    measureDeletionsAtLaunch(defaults, root);
}

// The Rules tab of the Smart section, reached by clicks.
RulesView *openRulesSection(Session &session)
{
    session.click(session.row(SidebarItem::smart(SmartSection::unorganised)));
    settle();
    auto *smart = qobject_cast<SmartSectionView *>(session.browser()->section());
    require(smart != nullptr, "the Smart section");
    session.click(smart->tabBar(), smart->tabBar()->segmentRect(SmartSection::rules).center().toPoint());
    require(waitFor([&] { return session.window->findChild<RulesView *>() != nullptr; }), "the Rules section");
    settle();
    return session.window->findChild<RulesView *>();
}

// Chooses the item of a picker with `value` as a user's choice would.
void pickItem(QComboBox *picker, const QVariant &value)
{
    const int row = picker->findData(value);
    require(row >= 0, "a picker's item");
    picker->setCurrentIndex(row);
    Q_EMIT picker->activated(row);
}

// A move rule over the captures already there, in a launch of its own: from
// the Rules section's New Rule, every capture from a website whose name
// holds a 9 (about 9,000 of 50,000) into one project, "Existing and future
// captures" and the scope dialog's Save, measured until the library lists
// them there and the rule's row its report. The files go back where they
// were once the window is closed; the library is written anew by the next
// run if one cannot.
void measureMoveRuleOverExistingCaptures(UserDefaults &defaults, const QString &root)
{
    auto session = std::make_unique<Session>(defaults);
    require(waitFor([&] { return session->populated(); }), "the launch before the move rule");
    settle();
    LibraryViewModel &model = *session->model;
    const QString project = model.projects().at(3).name;
    CaptureRule probe;
    probe.condition = CaptureRuleCondition::sourceDomainContains(QStringLiteral("9"));
    QHash<QString, QString> originalPaths; // by file name
    // The scan of this launch and the headers it reads may still be coming in.
    const bool found = waitFor([&] {
        originalPaths.clear();
        if (model.isScanning())
            return false;
        for (const Capture &capture : model.allRuleMatches(probe))
            if (capture.projectName != project)
                originalPaths.insert(capture.filename, capture.id);
        return !originalPaths.isEmpty();
    }, 60'000);
    if (!found)
        std::printf("  (%lld captures listed, %lld match, the project is %s)\n", qlonglong(model.captures().size()),
                    qlonglong(model.allRuleMatches(probe).size()), qPrintable(project));
    require(found, "captures to move");

    openRulesSection(*session);
    QAbstractButton *create = nullptr;
    for (QAbstractButton *button : session->window->findChildren<QAbstractButton *>())
        if (button->isVisible()
            && (button->text() == QStringLiteral("New Rule") || button->text() == QStringLiteral("Create a Rule")))
            create = button;
    require(create != nullptr, "New Rule");
    session->click(create);
    RuleEditorView *editor = nullptr;
    require(waitFor([&] { return (editor = session->window->findChild<RuleEditorView *>()) != nullptr; }),
            "the rule editor");
    settle();
    QTest::keyClicks(editor->nameField(), QStringLiteral("Sites with a nine"));
    pickItem(editor->conditionPicker(), QVariant::fromValue(int(CaptureRuleCondition::Kind::sourceDomainContains)));
    settle();
    QTest::keyClicks(editor->domainField(), QStringLiteral("9"));
    pickItem(editor->actionPicker(), QVariant::fromValue(int(CaptureRuleAction::Kind::moveToProject)));
    settle();
    pickItem(editor->projectPicker(), QVariant(project));
    settle();
    require(editor->confirmButton()->isEnabled(), "a complete rule");
    RuleScopeView *scope = nullptr;
    session->click(editor->confirmButton());
    require(waitFor([&] { return (scope = session->window->findChild<RuleScopeView *>()) != nullptr; }),
            "the scope dialog");
    session->click(scope->existingAndFutureCard());
    settle();
    const Measured moved = measure([&] { session->click(scope->saveButton()); }, [&] {
        if (model.isScanning() || model.captureMoveProgress())
            return false;
        int there = 0;
        for (const Capture &capture : model.captures())
            if (capture.projectName == project && originalPaths.contains(capture.filename))
                ++there;
        if (there != originalPaths.size())
            return false;
        for (const auto &activity : model.ruleActivity())
            if (activity.kind() != LibraryViewModel::RuleActivity::Case::finished)
                return false;
        return true;
    });
    std::printf("  move rule over %lld existing captures: busy %.1f ms, longest %.1f ms\n",
                qlonglong(originalPaths.size()), moved.busyMs, moved.longestMs);
    std::printf("real_move_rule_10k_existing_longest_event_ms: %.1f\n", moved.longestMs);
    printInputWait("move_rule_10k_existing", moved.inputWaitMs);
    std::fflush(stdout);

    QList<std::pair<QString, QString>> movedFiles; // where they are, where they were
    for (const Capture &capture : model.captures())
        if (capture.projectName == project && originalPaths.contains(capture.filename))
            movedFiles.append({capture.id, originalPaths.value(capture.filename)});
    // The rule goes with the scenario: the launches after it would move the
    // files put back into the project again.
    const QList<CaptureRule> saved = model.ruleStore().rules();
    for (const CaptureRule &rule : saved)
        model.deleteRule(rule.id);
    session->delegate.applicationWillTerminate();
    session.reset();
    int restored = 0;
    for (const auto &[now, before] : movedFiles)
        if (QFile::rename(now, before))
            ++restored;
    if (restored != originalPaths.size())
        QFile::remove(QDir(QFileInfo(root).path()).filePath(QStringLiteral("complete")));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root =
        bench::cachedRealisticLibrary(QStringLiteral("real-window-%1-%2-hosts-%3-projects")
                                          .arg(captureCount)
                                          .arg(downloadHosts)
                                          .arg(projectCount),
                                      captureCount, downloadHosts, projectCount);
    const test::IsolatedEnvironment environment;
    TimingApplication app(argc, argv);

    UserDefaults defaults(AppPaths::userDefaultsFile());
    bench::rememberSetUpLibrary(defaults, root);
    defaults.setBool(QStringLiteral("statsNoticeSeen"), true);
    // The style, palette, language tables and font, as the application
    // sets them up before its window.
    AppearanceApplier::shared().apply(storedAppearancePreference(defaults));
    Localization::shared();
    applyInterfaceFont(locale(storedAppLanguage(defaults)).language());

    // The first launch indexes the library and leaves its header cache, PDF
    // headers included, and the user's records are made; its quit writes the
    // stores.
    {
        Session session(defaults);
        LibraryViewModel &model = *session.model;
        require(waitFor([&] { return model.captures().size() == captureCount && !model.isScanning(); }, 1'800'000),
                "the first scan");
        model.scanner().pdfHeadersRead().waitForFinished();
        bench::recordUserMetadata(model.metadata(), model.captures());
        model.rescanLibrary(ScanTrigger::change);
        require(waitFor([&] { return !model.isScanning(); }), "the rescan");
        printMemory("after the first launch's scan");
        session.key(Qt::Key_Q, Qt::ControlModifier);
        session.delegate.applicationWillTerminate();
    }
    // The run measured is the launch over the indexed library and what
    // follows; the first launch's indexing is set-up. Like the relaunch
    // below, it starts with what a new process has: none of the memory the
    // first launch freed (its workers' last deliveries let go first).
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ThumbnailService::shared().memoryCache().removeAll();
    releaseSparePages();
    malloc_trim(0);
    resetPeakRss();

    // GLIMORA_BENCH_ONLY_WHOLE_PROJECTS=1: the whole-project scenarios alone.
    if (qEnvironmentVariableIsSet("GLIMORA_BENCH_ONLY_WHOLE_PROJECTS")) {
        measureWholeProjectWork(defaults, root);
        return 0;
    }
    if (qgetenv("GLIMORA_BENCH_ONLY") == "move_rule") {
        measureMoveRuleOverExistingCaptures(defaults, root);
        return 0;
    }
    if (qgetenv("GLIMORA_BENCH_ONLY") == "delete_at_launch") {
        measureDeletionsAtLaunch(defaults, root);
        return 0;
    }

    // The launch that is measured.
    auto session = std::make_unique<Session>(defaults);
    require(waitFor([&] { return session->populated(); }), "the launch");
    settle();
    printMemory("after the launch");

    // Typing into the search of All Captures, one key at a time.
    double searchLongest = 0;
    double searchShown = 0;
    double searchWait = 0;
    {
        session->click(session->row(SidebarItem::allCaptures()));
        settle();
        session->key(Qt::Key_F, Qt::ControlModifier);
        settle();
        LibrarySearchField *field = session->browser()->topBar()->searchField();
        QString typedText;
        for (const QChar letter : QStringLiteral("shop7")) {
            // Shown: the browser lists what the search finds, in the grid
            // or as "No results" (worked out here first, outside the
            // measurement, capture by capture: the model's own search would
            // keep texts and lists the window never asked for).
            typedText += letter;
            QStringList expected;
            for (const Capture &capture : session->model->capturesForSidebarItem(SidebarItem::allCaptures()))
                if (session->model->captureMatchesSearch(capture, typedText))
                    expected.append(capture.id);
            std::sort(expected.begin(), expected.end());
            // Each list the browser takes is compared once.
            std::optional<QList<Capture>> checked;
            bool checkedShowsExpected = false;
            const auto showsExpected = [&] {
                if (session->model->searchText() != typedText)
                    return false;
                const QList<Capture> &shown = session->browser()->lists().shown;
                if (checked && shown.isSharedWith(*checked) && shown.size() == checked->size())
                    return checkedShowsExpected;
                checked = shown;
                checkedShowsExpected = false;
                if (shown.size() != expected.size())
                    return false;
                QStringList ids;
                ids.reserve(shown.size());
                for (const Capture &capture : shown)
                    ids.append(capture.id);
                std::sort(ids.begin(), ids.end());
                checkedShowsExpected = ids == expected;
                return checkedShowsExpected;
            };
            // When the list the browser shows last changed, and so came
            // on screen with the next repaint (the list is checked only
            // after the measurement: its check is not the window's time).
            CaptureBrowserView *browser = session->browser();
            timing()->watch([browser] { return static_cast<const void *>(browser->lists().shown.constData()); });
            qint64 keyAt = 0;
            const Measured typed = measure(
                [&] {
                    keyAt = timing()->now();
                    QTest::keyClicks(field->textField(), QString(letter));
                },
                showsExpected);
            const qint64 shownAt = timing()->watchedShownNs();
            timing()->watch({});
            const double shownMs = shownAt < 0 ? 0 : double(shownAt - keyAt) / 1e6;
            std::printf("  key '%c': busy %.1f ms, longest %.1f ms, %lld found, shown after %.1f ms\n", letter.toLatin1(),
                        typed.busyMs, typed.longestMs, qlonglong(expected.size()), shownMs);
            searchLongest = std::max(searchLongest, typed.longestMs);
            searchShown = std::max(searchShown, shownMs);
            searchWait = std::max(searchWait, typed.inputWaitMs);
        }
        session->click(field->clearButton());
        settle();
    }
    std::printf("real_search_keystroke_50k_longest_event_ms: %.1f\n", searchLongest);
    std::printf("real_search_result_shown_50k_ms: %.1f\n", searchShown);
    printInputWait("search_keystroke_50k", searchWait);
    printMemory("after the search");

    // Switching sections from the sidebar and the Smart tabs.
    std::vector<double> switches;
    double longestClick = 0;
    double sourcesRssDelta = 0;
    double cleanupLongest = 0;
    double switchWait = 0;
    double sourcesWait = 0;
    double cleanupWait = 0;
    {
        const LibraryViewModel &model = *session->model;
        const QString project = model.projects().at(7).name;
        const auto switchTo = [&](const char *name, const std::function<void()> &input, const SidebarItem &item,
                                  const std::function<bool()> &shown = [] { return true; }) {
            const Measured switched = measure(input, [&] { return model.sidebarSelection() == item && shown(); });
            std::printf("  %s: busy %.1f ms, longest %.1f ms (%d repaints, the longest %.1f ms; heap in use %.0f MiB)\n", name,
                        switched.busyMs, switched.longestMs, switched.repaints, switched.longestRepaintMs, double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1048576);
            switches.push_back(switched.busyMs);
            longestClick = std::max(longestClick, switched.longestMs);
            switchWait = std::max(switchWait, switched.inputWaitMs);
            return switched;
        };
        const auto rowClick = [&](const SidebarItem &item) {
            return [&session, item] {
                SidebarNavRow *row = session->row(item);
                require(row != nullptr, "a sidebar row");
                session->click(row);
            };
        };
        const auto tabClick = [&](SmartSection tab) {
            return [&session, tab] {
                auto *smart = qobject_cast<SmartSectionView *>(session->browser()->section());
                require(smart != nullptr, "the Smart section");
                session->click(smart->tabBar(), smart->tabBar()->segmentRect(tab).center().toPoint());
            };
        };
        switchTo("All Captures", rowClick(SidebarItem::allCaptures()), SidebarItem::allCaptures());
        switchTo("a project", rowClick(SidebarItem::project(project)), SidebarItem::project(project));
        switchTo("Favorites", rowClick(SidebarItem::favorites()), SidebarItem::favorites());
        switchTo("Smart", rowClick(SidebarItem::smart(SmartSection::unorganised)),
                 SidebarItem::smart(SmartSection::unorganised));
        {
            // The first view of Sources in this process, until its groups
            // (one per website, the Desktop's and the unknown origin's) show.
            bench::RssSampler sampler;
            sourcesWait = switchTo("Sources", tabClick(SmartSection::sources), SidebarItem::smart(SmartSection::sources), [&] {
                auto *smart = qobject_cast<SmartSectionView *>(session->browser()->section());
                SourcesOverviewView *sources = smart ? smart->sourcesOverview() : nullptr;
                return sources && !sources->isUpdating() && sources->groups().size() > downloadHosts;
            }).inputWaitMs;
            sampler.stop();
            sourcesRssDelta = sampler.peakMib() - sampler.beforeMib();
            std::printf("  sources first view: resident %.0f MiB before, peak %.0f MiB\n", sampler.beforeMib(),
                        sampler.peakMib());
        }
        {
            // The first view of Cleanup, until its default bucket (older
            // than 90 days) lists its captures, worked out here first.
            const Date now = model.clock().now();
            const qsizetype older =
                model.cleanupCaptures(CleanupBucket::olderThan90, model.captures() + model.desktopCaptures(), now).size();
            require(older > 0, "captures older than 90 days");
            const qint64 before = timing()->now();
            cleanupWait = switchTo("Cleanup", tabClick(SmartSection::cleanup), SidebarItem::smart(SmartSection::cleanup), [&] {
                auto *smart = qobject_cast<SmartSectionView *>(session->browser()->section());
                return smart && smart->captureArea() && session->browser()->lists().shown.size() == older;
            }).inputWaitMs;
            cleanupLongest = timing()->longestNs() / 1e6;
            std::printf("  cleanup first view: %lld captures, %.0f ms in all\n", qlonglong(older),
                        double(timing()->now() - before) / 1e6);
        }
        switchTo("Duplicates", tabClick(SmartSection::duplicates), SidebarItem::smart(SmartSection::duplicates));
        switchTo("Rules", tabClick(SmartSection::rules), SidebarItem::smart(SmartSection::rules));
    }
    std::printf("real_section_switch_50k_busy_ms: %.1f\n", median(switches));
    std::printf("real_section_click_50k_longest_event_ms: %.1f\n", longestClick);
    std::printf("real_sources_first_view_rss_delta_mib: %.0f\n", sourcesRssDelta);
    std::printf("real_cleanup_first_view_longest_event_ms: %.1f\n", cleanupLongest);
    printInputWait("section_switch_50k", switchWait);
    printInputWait("sources_first_view", sourcesWait);
    printInputWait("cleanup_first_view", cleanupWait);
    printMemory("after the switches");

    // Select All in the grid of All Captures, after a click on a card.
    session->click(session->row(SidebarItem::allCaptures()));
    require(waitFor([&] { return session->grid() != nullptr; }), "the grid");
    settle();
    session->click(session->grid()->viewport(), session->cardCentre(0));
    settle();
    const Measured selectAll = measure([&] { session->key(Qt::Key_A, Qt::ControlModifier); },
                                       [&] { return session->model->selectedCaptureIDs().size() == captureCount; });
    std::printf("  select all: busy %.1f ms, longest %.1f ms\n", selectAll.busyMs, selectAll.longestMs);
    std::printf("real_select_all_50k_busy_ms: %.1f\n", selectAll.busyMs);
    std::printf("real_select_all_50k_longest_event_ms: %.1f\n", selectAll.longestMs);
    printInputWait("select_all_50k", selectAll.inputWaitMs);
    std::fflush(stdout);

    // The next capture in the inspector: Right arrow, 20 times.
    std::vector<double> inspections;
    double inspectionWait = 0;
    {
        session->click(session->grid()->viewport(), session->cardCentre(0));
        settle();
        for (int step = 0; step < 20; ++step) {
            const std::optional<QString> before = session->model->primarySelectionID();
            const Measured next = measure([&] { session->key(Qt::Key_Right); },
                                          [&] { return session->model->primarySelectionID() != before; });
            inspections.push_back(next.busyMs);
            inspectionWait = std::max(inspectionWait, next.inputWaitMs);
            std::printf("  inspect %d: busy %.1f ms, longest %.1f ms (%d repaints, the longest %.1f ms)\n", step + 1,
                        next.busyMs, next.longestMs, next.repaints, next.longestRepaintMs);
        }
        std::printf("  inspector: first %.1f ms, max %.1f ms\n", inspections.front(),
                    *std::max_element(inspections.begin(), inspections.end()));
    }
    std::printf("real_inspector_switch_50k_busy_ms: %.1f\n", median(inspections));
    printInputWait("inspector_switch_50k", inspectionWait);
    printMemory("after the inspections");

    // 300 captures moved to another project from the card menu. They go
    // back where they were once the last window is closed, so that the next
    // run moves the same captures out of the same projects.
    QHash<QString, QString> originalPaths; // by file name
    QList<std::pair<QString, QString>> movedFiles; // where they are, where they were
    {
        CaptureGridView *grid = session->grid();
        session->click(grid->viewport(), session->cardCentre(0));
        settle();
        session->click(grid->viewport(), session->cardCentre(299), Qt::ShiftModifier);
        settle();
        require(session->model->selectedCaptureIDs().size() == 300, "300 selected");
        QSet<QString> movedNames;
        for (const Capture &capture : session->model->captures())
            if (session->model->selectedCaptureIDs().contains(capture.id)) {
                movedNames.insert(capture.filename);
                originalPaths.insert(capture.filename, capture.id);
            }
        ScrollingMenuColumn *column = openMoveToProjectMenu(*session, 299, QStringLiteral("Move 300"));
        // The lowest project the menu shows without scrolling (250 projects
        // are taller than the screen: they scroll in a column of their own),
        // other than the first capture's.
        const std::optional<QString> firstProject = session->model->captures().front().projectName;
        QAction *target = nullptr;
        for (QAction *action : column->items()) {
            const QRect geometry = column->itemRect(action);
            if (action->isEnabled() && action->text() != firstProject && column->viewport()->rect().contains(geometry))
                target = action;
        }
        require(target != nullptr, "the target project");
        const QString targetName = target->text();
        const Measured move = measure(
            [&] {
                QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->itemRect(target).center());
            },
            [&] {
                if (session->model->isScanning())
                    return false;
                int there = 0;
                for (const Capture &capture : session->model->captures())
                    if (capture.projectName == targetName && movedNames.contains(capture.filename))
                        ++there;
                return there == movedNames.size();
            });
        std::printf("  move 300 to %s: busy %.1f ms, longest %.1f ms\n", qPrintable(targetName), move.busyMs,
                    move.longestMs);
        std::printf("real_move_300_of_50k_longest_event_ms: %.1f\n", move.longestMs);
        printInputWait("move_300_of_50k", move.inputWaitMs);
        printMemory("after the move and its rescan");
        for (const Capture &capture : session->model->captures())
            if (capture.projectName == targetName && originalPaths.contains(capture.filename))
                movedFiles.append({capture.id, originalPaths.value(capture.filename)});
    }

    // A tag rule for every PNG, applied to the captures already there: from
    // the Rules section's "Create a Rule", the editor filled in and saved,
    // then "Existing and future captures" and the scope dialog's Save,
    // measured until every PNG shows the tag and the rule's row its report.
    {
        RulesView *rules = openRulesSection(*session);
        require(rules->isShowingEmptyState(), "no rules yet");
        QAbstractButton *create = nullptr;
        for (QAbstractButton *button : rules->emptyState()->findChildren<QAbstractButton *>())
            if (button->text() == QStringLiteral("Create a Rule"))
                create = button;
        require(create != nullptr, "Create a Rule");
        session->click(create);
        RuleEditorView *editor = nullptr;
        require(waitFor([&] { return (editor = session->window->findChild<RuleEditorView *>()) != nullptr; }),
                "the rule editor");
        settle();
        const auto pick = [](QComboBox *picker, int value) { pickItem(picker, QVariant::fromValue(value)); };
        QTest::keyClicks(editor->nameField(), QStringLiteral("PNG review"));
        pick(editor->conditionPicker(), int(CaptureRuleCondition::Kind::formatIs));
        pick(editor->formatPicker(), int(CaptureFormat::png));
        pick(editor->actionPicker(), int(CaptureRuleAction::Kind::addTag));
        QTest::keyClicks(editor->tagField(), QStringLiteral("review"));
        settle();
        require(editor->confirmButton()->isEnabled(), "a complete rule");
        RuleScopeView *scope = nullptr;
        const Measured counted = measure([&] { session->click(editor->confirmButton()); },
                                         [&] { return (scope = session->window->findChild<RuleScopeView *>()) != nullptr; });
        std::printf("  rule editor's Save (the count of matches): busy %.1f ms, longest %.1f ms\n", counted.busyMs,
                    counted.longestMs);
        session->click(scope->existingAndFutureCard());
        settle();
        QStringList pngs;
        for (const Capture &capture : session->model->captures())
            if (capture.format == CaptureFormat::png)
                pngs.append(capture.id);
        const Measured applied = measure([&] { session->click(scope->saveButton()); }, [&] {
            const QList<CaptureRule> stored = session->model->ruleStore().rules();
            if (stored.size() != 1)
                return false;
            const auto activity = session->model->ruleActivity().constFind(stored.first().id);
            if (activity == session->model->ruleActivity().cend()
                || activity->kind() != LibraryViewModel::RuleActivity::Case::finished)
                return false;
            const MetadataStore &metadata = session->model->metadata();
            return std::all_of(pngs.cbegin(), pngs.cend(), [&](const QString &id) {
                const auto record = metadata.entries().constFind(id);
                return record != metadata.entries().cend() && record->tags.contains(QStringLiteral("review"));
            });
        });
        std::printf("  rule applied to %lld PNGs: busy %.1f ms, longest %.1f ms\n", qlonglong(pngs.size()),
                    applied.busyMs, applied.longestMs);
        std::printf("real_rule_all_50k_longest_event_ms: %.1f\n", applied.longestMs);
        printInputWait("rule_all_50k", std::max(counted.inputWaitMs, applied.inputWaitMs));
        printMemory("after the rule");
    }

    // Scrolling the grid of All Captures from top to bottom.
    {
        session->click(session->row(SidebarItem::allCaptures()));
        require(waitFor([&] { return session->grid() != nullptr; }), "the grid");
        settle();
        CaptureGridView *grid = session->grid();
        QScrollBar *bar = grid->verticalScrollBar();
        bar->setValue(0);
        settle();
        std::vector<double> frames;
        int pages = 0;
        // Page Down on the scroller, page after page, each painted before
        // the next.
        auto scrollWait = std::make_unique<InputWaitProbe>();
        while (bar->value() < bar->maximum()) {
            const qint64 start = timing()->now();
            QTest::keyClick(bar, Qt::Key_PageDown);
            QCoreApplication::processEvents();
            frames.push_back(double(timing()->now() - start) / 1e6);
            if (++pages > 100'000)
                break;
        }
        std::sort(frames.begin(), frames.end());
        if (!frames.empty())
            std::printf("  scroll: %d pages, frame median %.1f ms, p95 %.1f ms, max %.1f ms, peak %.0f MiB\n", pages,
                        frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back(), peakRssMib());
        printInputWait("scroll_50k", scrollWait->longestMs());
        scrollWait.reset();
        settle();
        printMemory("after the scroll");
    }

    // Quit: Ctrl+Q closes the window, the delegate saves. The window is the
    // active one again first, as after the user's click into it (the menus
    // above took the activation away, which the offscreen platform does not
    // hand back by itself).
    {
        session->window->activateWindow();
        QTest::qWaitForWindowActive(session->window.get());
        const qint64 start = timing()->now();
        qint64 hidden = -1;
        // Until the window is hidden: no input reaches it after that.
        auto quitWait = std::make_unique<InputWaitProbe>();
        session->key(Qt::Key_Q, Qt::ControlModifier);
        if (!session->window->isVisible())
            hidden = timing()->now();
        const double quitWaitMs = quitWait->longestMs();
        quitWait.reset();
        session->delegate.applicationWillTerminate();
        const qint64 saved = timing()->now();
        std::printf("real_quit_50k_window_hidden_ms: %.1f\n", hidden < 0 ? -1.0 : double(hidden - start) / 1e6);
        std::printf("real_quit_50k_saved_ms: %.1f\n", double(saved - start) / 1e6);
        printInputWait("quit_50k_window_hidden", quitWaitMs);
        std::fflush(stdout);
        session.reset();
        // The process ends here for the user: the relaunch below starts with
        // what a new process has, none of the thumbnails this one kept in
        // memory and none of the memory it freed.
        ThumbnailService::shared().memoryCache().removeAll();
        releaseSparePages();
        malloc_trim(0);
    }

    // Relaunch: until populated, then the longest event while it settles.
    {
        session = std::make_unique<Session>(defaults);
        require(waitFor([&] { return session->populated(); }), "the relaunch");
        const Measured after = measure([] {});
        std::printf("real_relaunch_50k_longest_event_after_populated_ms: %.1f\n", after.longestMs);
        printInputWait("relaunch_50k_after_populated", after.inputWaitMs);
        session.reset();
    }
    // Select All of a search for half the library, moved to the Trash.
    {
        session = std::make_unique<Session>(defaults);
        require(waitFor([&] { return session->populated(); }), "the launch before the trash");
        session->click(session->row(SidebarItem::allCaptures()));
        settle();
        session->key(Qt::Key_F, Qt::ControlModifier);
        settle();
        QTest::keyClicks(session->browser()->topBar()->searchField()->textField(), QStringLiteral("png"));
        int found = 0;
        for (const Capture &capture : session->model->capturesForSidebarItem(SidebarItem::allCaptures()))
            if (session->model->captureMatchesSearch(capture, QStringLiteral("png")))
                ++found;
        require(waitFor([&] { return session->browser()->lists().shown.size() == found && session->grid(); }),
                "the search");
        settle();
        session->click(session->grid()->viewport(), session->cardCentre(0));
        settle();
        session->key(Qt::Key_A, Qt::ControlModifier);
        require(waitFor([&] { return session->model->selectedCaptureIDs().size() == found; }), "Select All");
        settle();
        session->click(session->grid()->viewport(), session->cardCentre(0, /*menuButton=*/true));
        QMenu *menu = nullptr;
        require(waitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }),
                "the card menu");
        QAction *trash = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QStringLiteral("Move ")) && action->text().contains(QStringLiteral("to Trash")))
                trash = action;
        require(trash != nullptr, "Move N Captures to Trash");
        menu->setActiveAction(trash);
        QTest::keyClick(menu, Qt::Key_Return);
        ConfirmationDialog *confirmation = nullptr;
        require(waitFor([&] {
                    for (ConfirmationDialog *dialog : session->window->findChildren<ConfirmationDialog *>())
                        if (dialog->isVisible())
                            confirmation = dialog;
                    return confirmation != nullptr;
                }),
                "the confirmation");
        settle();
        const int remaining = captureCount - found;
        const Measured trashed = measure(
            [&] { session->click(confirmation->confirmButton()); },
            [&] {
                return !session->model->isScanning() && !session->model->captureTrashProgress()
                       && session->model->captures().size() == remaining;
            });
        std::printf("  trash %d: busy %.1f ms, longest %.1f ms\n", found, trashed.busyMs, trashed.longestMs);
        std::printf("real_trash_25k_of_50k_longest_event_ms: %.1f\n", trashed.longestMs);
        printInputWait("trash_25k_of_50k", trashed.inputWaitMs);
        std::fflush(stdout);
        session->delegate.applicationWillTerminate();
        session.reset();

        // The files go back where they were, so that the next run finds
        // the library it was written as.
        int restored = putBackFromTrash([](const QString &trashedFrom) { return trashedFrom; });
        for (const auto &[now, before] : movedFiles)
            if (QFile::rename(now, before))
                ++restored;
        if (restored != found + int(originalPaths.size()))
            QFile::remove(QDir(QFileInfo(root).path()).filePath(QStringLiteral("complete")));
    }

    std::printf("real_run_50k_peak_rss_mib: %.0f\n", peakRssMib());
    std::printf("  (the caches' budgets add up to %lld MiB)\n", MemoryBudget::total / MemoryBudget::mebibyte);
    std::fflush(stdout);

    // Each from a launch of its own, after the peak of the run above.
    measureMoveRuleOverExistingCaptures(defaults, root);
    measureWholeProjectWork(defaults, root);
    return 0;
}
