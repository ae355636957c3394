// The capture browser column over a generated library of 50,000 captures in
// 300 projects plus 2,000 Desktop screenshots, shown offscreen at 1200 by
// 800 on the GUI thread.
//
// Prints, each the median of its rounds:
//   "browser_keystroke_50k_ms: N"       one letter typed into the search of
//                                       All Captures: the shown list, the
//                                       seven chip counts and the capture
//                                       view's model updated
//   "browser_section_switch_50k_ms: N"  a new sidebar selection: the new
//                                       column built, laid out and painted
//                                       once

#include "bench_median.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/test_environment.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/sidebar_visibility.h"
#include "ui/kit/motion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;

// Both benchmarks drive one lazily built Browser, whose model, sidebar state and view live for the
// whole process. Captures come from a formula over their index, so each run sees the same names,
// sizes and formats. Each round times its own step with a QElapsedTimer and appends to a global
// list, because the time Google Benchmark reports also covers the untimed preparation in the loop.
// main must create the QApplication and set the motion source before the first benchmark builds
// the view, and prints the medians last.
constexpr int libraryCount = 50'000;
constexpr int desktopCount = 2'000;
constexpr int projectCount = 300;

// The name of a library capture takes subjects[i % 12], so the array length and that 12 must
// change together.
const char *const subjects[] = {"Landing page", "Checkout", "Invoice", "Dashboard", "Pricing", "Login form",
                                "Settings", "Receipt", "Onboarding", "Search results", "Profile", "Error state"};

std::vector<double> keystrokeMilliseconds;
std::vector<double> switchMilliseconds;

// Answers true whatever the machine's desktop setting is, so the timings do not depend on it.
class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

Capture generatedCapture(int i, const Date &now)
{
    // Indices 0 to 49,999 are library captures and 50,000 to 51,999 are Desktop screenshots.
    const bool onDesktop = i >= libraryCount;
    Capture capture;
    capture.filename = onDesktop ? QStringLiteral("Screenshot 2024-%1-%2 at 10.%3.00.png")
                                       .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                       .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                       .arg(i % 60, 2, 10, QLatin1Char('0'))
                                 : QStringLiteral("%1 %2.png").arg(QLatin1String(subjects[i % 12])).arg(i);
    if (onDesktop) {
        capture.source = CaptureSource::desktop;
        // Screenshot names repeat every 420 indices, the least common multiple of 12, 28 and 60,
        // so the index is appended to keep ids distinct: 50,000 and 50,420 share a name but not an
        // id.
        capture.id = QStringLiteral("/home/someone/Desktop/") + capture.filename + QString::number(i);
    } else {
        capture.projectName = QStringLiteral("Client project %1").arg(i % projectCount);
        capture.id = QStringLiteral("/home/someone/Downloads/Glimora/%1/%2").arg(*capture.projectName, capture.filename);
    }
    // The first match wins: 97 is a PDF, but 970 is a JPEG because it is also a multiple of 10.
    capture.format = i % 10 == 0 ? CaptureFormat::jpeg : i % 97 == 0 ? CaptureFormat::pdf : CaptureFormat::png;
    capture.fileSize = 80'000 + (qint64(i) * 7919) % 4'000'000;
    // The product exceeds a 32-bit int from index 20,506 on, hence qint64. The remainder scatters
    // the dates over about 463 days before now, so list order is not date order.
    capture.createdAt = now.addingSeconds(-double((qint64(i) * 104'729) % 40'000'000));
    capture.modifiedAt = capture.createdAt;
    capture.pixelWidth = 1440;
    capture.pixelHeight = 900 + i % 2000;
    capture.inferredKind = i % 3 == 0 ? CaptureKind::mobile : CaptureKind::desktop;
    if (i % 3 == 1)
        capture.downloadedFrom = WebAddress(QUrl(QStringLiteral("https://cdn%1.example.net/assets/%2.png").arg(i % 80).arg(i)));
    return capture;
}

struct Browser {
    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    SidebarVisibility sidebar;
    std::unique_ptr<CaptureBrowserView> view;

    Browser()
    {
        model = fixture.makeModel();
        const Date now = fixture.clock().now();
        QList<Capture> library, desktop;
        QList<Project> projects;
        for (int i = 0; i < libraryCount + desktopCount; ++i)
            (i < libraryCount ? library : desktop).append(generatedCapture(i, now));
        for (int p = 0; p < projectCount; ++p) {
            const QString name = QStringLiteral("Client project %1").arg(p);
            projects.append(Project{name, QUrl::fromLocalFile(QStringLiteral("/home/someone/Downloads/Glimora/") + name)});
        }
        MetadataStore::Entries entries;
        // Every tenth library capture is a favourite, 5,000 in all; by the format rule above these
        // are all JPEGs.
        for (int i = 0; i < libraryCount; i += 10) {
            CaptureMetadata record;
            record.isFavorite = true;
            entries.insert(library[i].id, record);
        }
        // Set before the entries go in, so the long delay already applies when they arrive.
        model->metadata().setSaveDelay(3'600'000);
        model->metadata().setEntries(entries);
        model->setProjects(projects);
        model->setCaptures(library);
        model->setDesktopConnection(LibraryViewModel::DesktopConnection::connected(
            QUrl::fromLocalFile(QStringLiteral("/home/someone/Desktop"))));
        model->setDesktopCaptures(desktop);
        model->setLastScanDate(now);
        model->setPhase(LibraryViewModel::Phase::library);
        view = std::make_unique<CaptureBrowserView>(*model, sidebar);
        view->resize(1200, 800);
        view->show();
        // Handles the events pending from show() here, so they do not fall into the first timed
        // round.
        QApplication::processEvents();
    }

    void paint()
    {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
};

Browser &browser()
{
    // Deliberately never deleted: a static object would be destroyed after main returns, when the
    // QApplication that its widgets need is gone.
    static Browser *made = new Browser;
    return *made;
}

void BM_BrowserKeystroke(benchmark::State &state)
{
    Browser &b = browser();
    b.model->setSidebarSelection(SidebarItem::allCaptures());
    QApplication::processEvents();
    for (auto _ : state) {
        // Going back to "in" is untimed. Six of the twelve subjects contain it, ignoring case, but
        // only Invoice contains "inv", so the timed letter narrows the list.
        b.model->setSearchText(QStringLiteral("in"));
        QElapsedTimer timer;
        timer.start();
        b.model->setSearchText(QStringLiteral("inv"));
        // No events are processed in the loop, so this covers only the work done inside
        // setSearchText, not a later repaint.
        keystrokeMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The view is shared, so the search is cleared for whichever benchmark runs next.
    b.model->setSearchText(QString());
}
BENCHMARK(BM_BrowserKeystroke)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_BrowserSectionSwitch(benchmark::State &state)
{
    Browser &b = browser();
    const SidebarItem sections[] = {SidebarItem::allCaptures(), SidebarItem::project(QStringLiteral("Client project 7")),
                                    SidebarItem::desktopScreenshots(), SidebarItem::favorites(),
                                    SidebarItem::smart(SmartSection::unorganised), SidebarItem::projects(),
                                    SidebarItem::recents()};
    int next = 0;
    for (auto _ : state) {
        // 35 iterations visit each of the seven sections five times, and the median is taken over
        // all of them together.
        const SidebarItem item = sections[next++ % std::size(sections)];
        QElapsedTimer timer;
        timer.start();
        b.model->setSidebarSelection(item);
        b.paint();
        switchMilliseconds.push_back(timer.nsecsElapsed() / 1e6);
        // Runs outside the timer, so events left by this switch are not charged to the next one.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BrowserSectionSwitch)->Unit(benchmark::kMillisecond)->Iterations(35);

} // namespace

int main(int argc, char **argv)
{
    test::IsolatedEnvironment environment;
    // Qt reads this when the QApplication is constructed, so it must be set first; a platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoMotion noMotion;
    Motion::setReduceMotionSource(&noMotion);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark filter can leave a list empty; then its line is omitted and median is not
    // called.
    if (!keystrokeMilliseconds.empty())
        std::printf("browser_keystroke_50k_ms: %.2f\n", median(keystrokeMilliseconds));
    if (!switchMilliseconds.empty())
        std::printf("browser_section_switch_50k_ms: %.2f\n", median(switchMilliseconds));
    // Motion was given the address of a local, so it is cleared before noMotion goes out of scope.
    Motion::setReduceMotionSource(nullptr);
    return 0;
}
