// The capture inspector over a library of 50,000 captures, 356 × 900
// points, painted into a backing image at a device pixel ratio of 2:
//
// - inspector_switch_ms: the primary selection moves to the next capture,
//   whose inspector thumbnail is in the memory cache, until the pane shows
//   it, laid out and painted.
// - notes_keystroke_gui_ms: one character typed into the notes until it is
//   stored and the notes editor, the one view it changes, is repainted.
// - notes_keystroke_100k_decomposed_gui_ms: the same in the middle of notes
//   holding 100,000 units of Latin text in decomposed form (accents as
//   separate marks), in lines as pasted notes come; comparing and storing
//   them must not cost more than for short notes.
// - inspector_long_notes_select_gui_ms: as inspector_switch_ms, to a capture
//   whose notes are 1 MB in one line (kept from before notes had a limit).
//
// Each prints the median of the GUI thread's own time over its rounds.

#include "bench_median.h"
#include "bench_thread_timer.h"
#include "library/library_view_model.h"
#include "platform/desktop_reduce_motion.h"
#include "services/metadata_store.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "support/library_fixture.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_notes_editor.h"
#include "ui/inspector/inspector_view.h"
#include "ui/kit/interface_font.h"
#include "ui/kit/interface_style.h"
#include "ui/kit/motion.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace glimora;

namespace {

using glimora::bench::median;
using glimora::bench::ThreadTimer;

constexpr int captureCount = 50'000;

std::vector<double> switchRounds;
std::vector<double> keystrokeRounds;
std::vector<double> decomposedKeystrokeRounds;
std::vector<double> longNotesRounds;

class NoMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

QImage pagePicture(int index)
{
    QImage image(960, 660, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(index * 7 % 360, 40, 240));
    QPainter painter(&image);
    painter.fillRect(QRect(30, 30, 900, 70), QColor(0x4C, 0x7A, 0xE0));
    return image;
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
            capture.pixelWidth = 2880;
            capture.pixelHeight = 1800;
            capture.createdAt = Date::fromReferenceSeconds(700'000'000 + index * 60.0);
            capture.modifiedAt = capture.createdAt;
            list.append(capture);
        }
        model->setCaptures(list);
        // Most captures carry a record, as in a library used for a while.
        model->metadata().performBatch([&] {
            for (int index = 0; index < captureCount; index += 2) {
                model->metadata().markViewed(list[index].id);
                model->metadata().addTag(QStringLiteral("Tag %1").arg(index % 7), list[index].id);
            }
        });
        window.resize(356, 900);
        view = new InspectorView(*model, &window);
        view->resize(window.size());
        // Shown, so the views behave as on screen, but painted only here.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        backing = QImage(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
        backing.setDevicePixelRatio(2);
        settle();
    }

    // Paints `widget` (all of it, or `region`) into the backing image.
    void paint(QWidget *widget, const QRegion &region = {})
    {
        QPainter painter(&backing);
        widget->render(&painter, widget->mapTo(&window, QPoint()), region);
    }

    // Everything the event loop has queued: layouts, deferred deletes,
    // the repaint of what changed.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void inspect(int index)
    {
        const QString id = model->captures()[index].id;
        model->setSelectedCaptureIDs({ id });
        model->setPrimarySelectionID(id);
    }

    test::LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    QWidget window;
    InspectorView *view = nullptr;
    QImage backing;
};

std::unique_ptr<Scene> sharedScene;

Scene &scene()
{
    if (!sharedScene)
        sharedScene = std::make_unique<Scene>();
    return *sharedScene;
}

void BM_InspectorSwitch(benchmark::State &state)
{
    Scene &s = scene();
    int index = 1000;
    s.inspect(index);
    s.settle();
    ThumbnailMemoryCache &cache = ThumbnailService::shared().memoryCache();
    for (auto _ : state) {
        ++index;
        cache.insert(thumbnailCacheKey(s.model->captures()[index], ThumbnailSize::inspector), pagePicture(index));
        ThreadTimer timer;
        s.inspect(index);
        s.settle();
        s.paint(s.view);
        switchRounds.push_back(timer.milliseconds());
        if (s.view->contentKey() != s.model->captures()[index].id)
            state.SkipWithError("the pane did not follow the selection");
    }
}
BENCHMARK(BM_InspectorSwitch)->Unit(benchmark::kMillisecond)->Iterations(80);

void BM_NotesKeystroke(benchmark::State &state)
{
    Scene &s = scene();
    s.inspect(20'000);
    s.settle();
    QPlainTextEdit *editor = s.view->captureInspector()->notes()->editor();
    s.window.activateWindow();
    editor->setFocus();
    s.settle();
    const QString id = s.model->captures()[20'000].id;
    int typed = 0;
    for (auto _ : state) {
        ThreadTimer timer;
        QTest::keyClick(editor, Qt::Key_A);
        s.settle();
        s.paint(s.view->captureInspector()->notes());
        keystrokeRounds.push_back(timer.milliseconds());
        ++typed;
        if (s.model->metadata().metadataFor(id).notes.size() != typed)
            state.SkipWithError("the note was not stored");
    }
}
BENCHMARK(BM_NotesKeystroke)->Unit(benchmark::kMillisecond)->Iterations(200);

constexpr int decomposedRounds = 200;

void BM_NotesKeystroke100kDecomposed(benchmark::State &state)
{
    Scene &s = scene();
    constexpr int index = 25'000;
    const QString id = s.model->captures()[index].id;
    // Decomposed Latin in lines of about 80 units; the typed characters bring
    // the notes to 100,000 units by the last round.
    const QString line = QStringLiteral("Cafe\u0301 re\u0301sume\u0301, nai\u0308ve fac\u0327ade; "
                                        "e\u0301le\u0300ve a\u0300 l\u2019e\u0301cole.\n");
    const QString notes = line.repeated(100'000 / line.size() + 1).left(100'000 - decomposedRounds);
    s.model->metadata().setText(MetadataStore::TextField::notes, notes, id);
    s.inspect(index);
    s.settle();
    QPlainTextEdit *editor = s.view->captureInspector()->notes()->editor();
    s.window.activateWindow();
    editor->setFocus();
    s.settle();
    QTextCursor middle = editor->textCursor();
    middle.setPosition(notes.size() / 2);
    editor->setTextCursor(middle);
    s.settle();
    int typed = 0;
    for (auto _ : state) {
        ThreadTimer timer;
        QTest::keyClick(editor, Qt::Key_A);
        s.settle();
        s.paint(s.view->captureInspector()->notes());
        decomposedKeystrokeRounds.push_back(timer.milliseconds());
        ++typed;
        if (s.model->metadata().metadataFor(id).notes.size() != notes.size() + typed)
            state.SkipWithError("the note was not stored");
    }
}
BENCHMARK(BM_NotesKeystroke100kDecomposed)->Unit(benchmark::kMillisecond)->Iterations(decomposedRounds);

void BM_LongNotesSelect(benchmark::State &state)
{
    Scene &s = scene();
    // Records as an older store kept them: the notes field no longer takes
    // this much, but what was stored stays.
    constexpr int first = 30'000;
    constexpr int withLongNotes = 10;
    const QString notes(1 << 20, QLatin1Char('n'));
    MetadataStore::Entries entries = s.model->metadata().entries();
    for (int index = first; index < first + withLongNotes; ++index) {
        const QString &id = s.model->captures()[index].id;
        CaptureMetadata record = entries.value(id);
        record.notes = notes;
        entries.insert(id, record);
    }
    s.model->metadata().setEntries(entries);
    ThumbnailMemoryCache &cache = ThumbnailService::shared().memoryCache();
    int round = 0;
    for (auto _ : state) {
        const int index = first + round++ % withLongNotes;
        cache.insert(thumbnailCacheKey(s.model->captures()[index], ThumbnailSize::inspector), pagePicture(index));
        ThreadTimer timer;
        s.inspect(index);
        s.settle();
        s.paint(s.view);
        longNotesRounds.push_back(timer.milliseconds());
        if (s.view->captureInspector()->notes()->text() != notes)
            state.SkipWithError("the pane did not show the notes");
    }
}
BENCHMARK(BM_LongNotesSelect)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's own style and font, as the app sets them.
    QApplication::setStyle(new InterfaceStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    applyInterfaceFont();
    NoMotion noMotion;
    Motion::setReduceMotionSource(&noMotion);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedScene.reset();
    if (!switchRounds.empty())
        std::printf("inspector_switch_ms: %.2f\n", median(switchRounds));
    if (!keystrokeRounds.empty())
        std::printf("notes_keystroke_gui_ms: %.2f\n", median(keystrokeRounds));
    if (!decomposedKeystrokeRounds.empty())
        std::printf("notes_keystroke_100k_decomposed_gui_ms: %.2f\n", median(decomposedKeystrokeRounds));
    if (!longNotesRounds.empty())
        std::printf("inspector_long_notes_select_gui_ms: %.2f\n", median(longNotesRounds));
    return 0;
}
