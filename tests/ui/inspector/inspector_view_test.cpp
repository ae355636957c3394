#include "ui/inspector/inspector_view.h"

#include "ui/inspector/inspector_test_support.h"
#include "model/capture_text_limits.h"
#include "services/metadata_store.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/inspector/inspector_action_button.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_cross_fade.h"
#include "ui/inspector/inspector_details_section.h"
#include "ui/inspector/inspector_multi_selection.h"
#include "ui/inspector/inspector_notes_editor.h"
#include "ui/inspector/inspector_source_section.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "services/collection_store.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/latest_job.h"
#include "ui/organise/collections/add_to_collection_popover.h"
#include "ui/organise/collections/collection_chip.h"
#include "ui/organise/collections/collections_inspector_section.h"
#include "ui/kit/glimora_text_field.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "ui/kit_test_support.h"
#include "support/log_capture.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Where a click in a field puts the keyboard focus.
void clickInto(QWidget *field)
{
    QWidget *target = field;
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(field))
        target = scroll->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
}

// What the window shows over `widget`: its pixels as the last paint left them.
QImage shownPixels(QWidget *widget)
{
    const auto *pixels = static_cast<const QImage *>(widget->backingStore()->paintDevice());
    const qreal ratio = pixels->devicePixelRatio();
    const QRect area(widget->mapTo(widget->window(), QPoint()) * ratio, widget->size() * ratio);
    return pixels->copy(area).convertToFormat(QImage::Format_RGB32);
}

// `widget` painted anew, as it is now.
QImage freshPicture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using test::InspectorFixture;
using test::recordedCount;

class InspectorViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        captures = browser.addCaptures(4);
        view.resize(360, 900);
        view.show();
        // The notes editor's focus changes need an active window.
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    // The content for the selection as it is now.
    void settle() { view.refresh(); }

    CaptureInspector *pane() const { return view.captureInspector(); }

    InspectorFixture browser;
    QList<Capture> captures;
    InspectorView view{ *browser.model };
};

TEST_F(InspectorViewTest, RoutesBySelectionAndKeysItsContent)
{
    EXPECT_EQ(view.contentKey(), "none");
    ASSERT_NE(view.emptyState(), nullptr);
    EXPECT_EQ(view.emptyState()->title(), "No Capture Selected");
    EXPECT_EQ(view.emptyState()->descriptionLines(),
              QStringList{ "Select a capture to see a larger preview and its details." });

    browser.inspect(captures[1]);
    settle();
    EXPECT_EQ(view.contentKey(), captures[1].id);
    ASSERT_NE(pane(), nullptr);
    EXPECT_EQ(pane()->titleText(), "c1");
    EXPECT_EQ(pane()->summaryText(), "PNG · 1\u00A0kB");

    browser.select({ captures[1].id, captures[2].id }, captures[2].id);
    settle();
    EXPECT_EQ(view.contentKey(), "many:2");
    MultiSelectionInspector *summary = view.multiSelectionInspector();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->countText(), "2 captures selected");

    // A third capture updates the same summary.
    browser.select({ captures[1].id, captures[2].id, captures[3].id }, captures[2].id);
    settle();
    EXPECT_EQ(view.contentKey(), "many:3");
    EXPECT_EQ(view.multiSelectionInspector(), summary);
    EXPECT_EQ(summary->countText(), "3 captures selected");

    // One identifier without a primary selection, or one that names nothing.
    browser.select({ captures[0].id }, std::nullopt);
    settle();
    EXPECT_EQ(view.contentKey(), "none");
    browser.select({ QStringLiteral("/nowhere.png") }, QStringLiteral("/nowhere.png"));
    settle();
    EXPECT_EQ(view.contentKey(), "none");
}

TEST_F(InspectorViewTest, ALargeSelectionShowsTheSizeAndCollectionsOfTheLatestSelection)
{
    // Enough captures for the summary to be worked out on a worker, each of
    // its own size, so that two selections differ in their total.
    browser.addCaptures(int(MultiSelectionInspector::summaryOnWorkerFrom) + 500);
    QList<Capture> all = browser.model->captures();
    for (qsizetype index = 0; index < all.size(); ++index)
        all[index].fileSize = 1000 * (index + 1);
    browser.setCaptures(all);
    CollectionStore &store = browser.model->collectionStore();
    const QUuid early = store.createCollection(QStringLiteral("Early"), {}).id;
    store.addCaptures(all.mid(0, 10), early);
    const QUuid late = store.createCollection(QStringLiteral("Late"), {}).id;
    store.addCaptures(all.mid(all.size() - 10), late);
    const auto idsOf = [](const QList<Capture> &captures) {
        QStringList ids;
        for (const Capture &capture : captures)
            ids.append(capture.id);
        return ids;
    };
    const QList<Capture> first = all.mid(0, 1200);
    const QList<Capture> second = all.mid(all.size() - 1200);

    browser.select(idsOf(first), first[0].id);
    settle();
    MultiSelectionInspector *summary = view.multiSelectionInspector();
    ASSERT_NE(summary, nullptr);
    // Another selection before the first one's summary is in: only the
    // latest selection's summary shows.
    browser.select(idsOf(second), second[0].id);
    settle();
    ASSERT_EQ(view.multiSelectionInspector(), summary);
    ASSERT_TRUE(test::waitUntil([&] { return !summary->isSummarising(); }));
    EXPECT_EQ(summary->sizeText(), formatByteCount(MultiSelectionInspector::totalSize(second)));
    auto *section = qobject_cast<CollectionsInspectorSection *>(summary->collectionsSection());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->captureIds(), idsOf(second));
    ASSERT_EQ(section->chips().size(), 1);
    EXPECT_EQ(section->chips()[0]->name(), QStringLiteral("Late"));
    EXPECT_EQ(section->chips()[0]->detail(), std::optional<QString>(QStringLiteral("some")));
}

TEST_F(InspectorViewTest, ALargeSelectionIsCountedAndFannedFromThePresentCapturesItFinds)
{
    // A selection large enough to be looked up on a worker, holding an id
    // that names no listed capture: the fan and the count follow the
    // captures found, in list order.
    browser.addCaptures(int(MultiSelectionInspector::summaryOnWorkerFrom) + 500);
    const QList<Capture> all = browser.model->captures();
    QStringList ids;
    for (qsizetype index = all.size() - 1; index >= 10; --index)
        ids.append(all[index].id);
    ids.append(QStringLiteral("/nowhere.png"));
    browser.select(ids, all[10].id);
    settle();
    MultiSelectionInspector *summary = view.multiSelectionInspector();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !summary->isSummarising(); }));
    const QList<Capture> selected = all.mid(10);
    EXPECT_EQ(summary->captures(), selected);
    EXPECT_EQ(summary->fan()->shownCount(), 3);
    const QString count = Localization::shared().locale().toString(qlonglong(selected.size()));
    EXPECT_EQ(summary->countText(), count + " captures selected");
    EXPECT_EQ(summary->sizeText(), formatByteCount(MultiSelectionInspector::totalSize(selected)));
}

// The fan of a large selection shows with its count, before the summary's
// worker is done (here held up by a job ahead of it), and what the summary
// brings leaves it as it is.
TEST_F(InspectorViewTest, ALargeSelectionFansItsFirstCapturesWithTheCount)
{
    browser.addCaptures(int(MultiSelectionInspector::summaryOnWorkerFrom) + 500);
    const QList<Capture> all = browser.model->captures();
    QStringList ids;
    for (qsizetype index = 5; index < all.size(); ++index)
        ids.append(all[index].id);
    QSemaphore workerFree;
    const QFuture<void> holding = QtConcurrent::run(&summaryWorkers(), [&workerFree] { workerFree.acquire(); });
    browser.select(ids, all[5].id);
    settle();
    MultiSelectionInspector *summary = view.multiSelectionInspector();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isSummarising());
    EXPECT_EQ(summary->fan()->shownCount(), 3);
    const QString count = Localization::shared().locale().toString(qlonglong(ids.size()));
    EXPECT_EQ(summary->countText(), count + " captures selected");
    EXPECT_EQ(summary->sizeText(), QString());

    workerFree.release();
    ASSERT_TRUE(test::waitUntil([&] { return !summary->isSummarising(); }));
    EXPECT_TRUE(holding.isFinished());
    const QList<Capture> selected = all.mid(5);
    EXPECT_EQ(summary->captures(), selected);
    EXPECT_EQ(summary->fan()->shownCount(), 3);
    EXPECT_EQ(summary->countText(), count + " captures selected");
    EXPECT_EQ(summary->sizeText(), formatByteCount(MultiSelectionInspector::totalSize(selected)));
}

TEST_F(InspectorViewTest, FollowsTheSelectionOnceItsSignalsSettle)
{
    browser.inspect(captures[0]);
    ASSERT_TRUE(test::waitUntil([&] { return view.contentKey() == captures[0].id; }));
    browser.inspect(captures[2]);
    ASSERT_TRUE(test::waitUntil([&] { return view.contentKey() == captures[2].id; }));
    EXPECT_EQ(pane()->titleText(), "c2");
}

TEST_F(InspectorViewTest, ClearSelectionLeavesNothingSelected)
{
    browser.select({ captures[0].id, captures[1].id }, captures[0].id);
    settle();
    view.multiSelectionInspector()->clearButton()->click();
    EXPECT_TRUE(browser.model->selectedCaptureIDs().isEmpty());
    EXPECT_FALSE(browser.model->primarySelectionID().has_value());
    settle();
    EXPECT_EQ(view.contentKey(), "none");
}

TEST_F(InspectorViewTest, TheWheelOverThePickersScrollsThePaneAndStoresNothing)
{
    view.resize(360, 400);
    browser.inspect(captures[0]);
    settle();
    ASSERT_NE(pane(), nullptr);
    QScrollBar *scroll = pane()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    for (QComboBox *picker : { pane()->details()->kindPicker(), pane()->source()->viewportPicker() }) {
        ASSERT_FALSE(picker->hasFocus());
        const int before = scroll->value();
        test::turnWheelOver(picker);
        EXPECT_GT(scroll->value(), before) << picker->currentText().toStdString();
    }
    const CaptureMetadata record = browser.model->metadata().metadataFor(captures[0].id);
    EXPECT_FALSE(record.kind.has_value());
    EXPECT_TRUE(record.viewport.isEmpty());
    EXPECT_FALSE(browser.model->metadata().entries().contains(captures[0].id));
}

TEST_F(InspectorViewTest, TheSourceLineAndRelativeTimeFollowTheStoreAndTheClock)
{
    // The clock a tenth of a second before a whole minute; the capture two
    // minutes older.
    const Date minute = Date::fromUnixSeconds(1'800'000'000);
    browser.fixture.clock().set(minute.addingSeconds(-0.1));
    const Capture capture = browser.make("page.png").created(minute.addingSeconds(-120));
    browser.setCaptures({ capture });
    browser.inspect(capture);
    settle();
    ASSERT_NE(pane(), nullptr);

    EXPECT_EQ(pane()->source()->sourceText(), "Unknown source");
    QTest::keyClicks(pane()->source()->urlField(), QStringLiteral("https://docs.example/page"));
    EXPECT_EQ(pane()->source()->sourceText(), "docs.example");

    const QString before = pane()->capturedText();
    browser.fixture.clock().set(minute.addingSeconds(60));
    const QString after = localize(QStringLiteral("Captured %@"), { relativeTimeText(minute.addingSeconds(-120), minute.addingSeconds(60)) });
    ASSERT_NE(before, after);
    EXPECT_TRUE(test::waitUntil([&] { return pane()->capturedText() == after; }, 2000)) << pane()->capturedText().toStdString();
}

// ---- Edit tracking ------------------------------------------------------------

TEST_F(InspectorViewTest, NotesEditedWithoutLeavingTheEditorAreRecordedWhenThePaneGoes)
{
    browser.model->metadata().setText(MetadataStore::TextField::notes, QStringLiteral("B's notes"), captures[1].id);
    browser.inspect(captures[0]);
    settle();
    QPlainTextEdit *editor = pane()->notes()->editor();
    clickInto(editor);
    QTest::keyClicks(editor, QStringLiteral("hello"));
    EXPECT_EQ(browser.model->metadata().metadataFor(captures[0].id).notes, "hello");

    browser.inspect(captures[1]);
    settle();
    EXPECT_EQ(browser.recorded(AnalyticsEvent::noteChanged(NoteAction::added)), 1);
    EXPECT_EQ(pane()->notes()->text(), "B's notes");
    // B's period starts at B's notes: leaving B unchanged records nothing more.
    browser.select({}, std::nullopt);
    settle();
    EXPECT_EQ(recordedCount(*browser.model, AnalyticsEvent::noteChanged(NoteAction::added).name()), 1);
}

TEST_F(InspectorViewTest, EachEditedFieldYieldsOneEventPerPeriod)
{
    browser.inspect(captures[0]);
    settle();
    InspectorNotesEditor *notes = pane()->notes();
    QLineEdit *url = pane()->source()->urlField();

    // Several keystrokes in two fields, counted when the notes lose the focus.
    clickInto(url);
    QTest::keyClicks(url, QStringLiteral("https://a.example"));
    clickInto(notes->editor());
    QTest::keyClicks(notes->editor(), QStringLiteral("first"));
    clickInto(url);
    EXPECT_EQ(browser.recorded(AnalyticsEvent::metadataChanged(MetadataField::sourceURL)), 1);
    EXPECT_EQ(browser.recorded(AnalyticsEvent::noteChanged(NoteAction::added)), 1);

    // A later period edits, then removes.
    clickInto(notes->editor());
    QTest::keyClicks(notes->editor(), QStringLiteral(" more"));
    clickInto(url);
    EXPECT_EQ(browser.recorded(AnalyticsEvent::noteChanged(NoteAction::edited)), 1);
    clickInto(notes->editor());
    notes->editor()->selectAll();
    QTest::keyClick(notes->editor(), Qt::Key_Delete);
    clickInto(url);
    EXPECT_EQ(browser.recorded(AnalyticsEvent::noteChanged(NoteAction::removed)), 1);

    // The kind changed and changed back records nothing; changed, once.
    QComboBox *kind = pane()->details()->kindPicker();
    kind->activated(kind->findText("Mobile"));
    kind->activated(0);
    browser.inspect(captures[1]);
    settle();
    EXPECT_EQ(browser.recorded(AnalyticsEvent::metadataChanged(MetadataField::kind)), 0);
    kind = pane()->details()->kindPicker();
    kind->activated(kind->findText("Mobile"));
    kind->activated(kind->findText("Selected Area"));
    browser.select({ captures[1].id, captures[2].id }, captures[1].id);
    settle();
    EXPECT_EQ(browser.recorded(AnalyticsEvent::metadataChanged(MetadataField::kind)), 1);
    EXPECT_EQ(browser.recorded(AnalyticsEvent::metadataChanged(MetadataField::sourceURL)), 1);
}

TEST_F(InspectorViewTest, ACaptureRenamedWhileInspectedRecordsNoRemovals)
{
    MetadataStore &store = browser.model->metadata();
    store.setText(MetadataStore::TextField::notes, QStringLiteral("kept"), captures[0].id);
    store.setText(MetadataStore::TextField::sourceURL, QStringLiteral("https://a.example"), captures[0].id);
    store.setKind(CaptureKind::mobile, captures[0].id);
    browser.inspect(captures[0]);
    settle();

    // The rename carries the record and the selection to the new name.
    Capture renamed = captures[0];
    renamed.filename = QStringLiteral("renamed.png");
    renamed.id = browser.fixture.libraryPath() + QStringLiteral("/renamed.png");
    browser.model->rekeyCapture(captures[0], renamed.url());
    QList<Capture> list = browser.model->captures();
    list[0] = renamed;
    browser.setCaptures(list);
    browser.inspect(renamed);
    settle();

    ASSERT_EQ(view.contentKey(), renamed.id);
    EXPECT_EQ(pane()->notes()->text(), "kept");
    EXPECT_EQ(recordedCount(*browser.model, AnalyticsEvent::noteChanged(NoteAction::removed).name()), 0);
    EXPECT_EQ(recordedCount(*browser.model, AnalyticsEvent::metadataChanged(MetadataField::kind).name()), 0);
}

TEST_F(InspectorViewTest, HidingTheColumnEndsThePeriodOnce)
{
    browser.inspect(captures[0]);
    settle();
    browser.model->metadata().setViewport(QStringLiteral("Phone · 390 × 844"), captures[0].id);
    view.hide();
    view.show();
    view.hide();
    EXPECT_EQ(browser.recorded(AnalyticsEvent::metadataChanged(MetadataField::viewport)), 1);
}

// ---- Notes ----------------------------------------------------------------------

TEST_F(InspectorViewTest, TheNotesPlaceholderFollowsTheStoredNotesEvenWithFocus)
{
    browser.inspect(captures[0]);
    settle();
    InspectorNotesEditor *notes = pane()->notes();
    clickInto(notes->editor());
    EXPECT_TRUE(notes->isPlaceholderShown());
    EXPECT_EQ(notes->placeholder()->text(), "Add notes…");
    QTest::keyClicks(notes->editor(), QStringLiteral("x"));
    EXPECT_FALSE(notes->isPlaceholderShown());
    QTest::keyClick(notes->editor(), Qt::Key_Backspace);
    EXPECT_TRUE(notes->isPlaceholderShown());
    EXPECT_EQ(browser.model->metadata().metadataFor(captures[0].id).notes, "");
}

// Notes are laid out by their start until the user clicks into them, so a
// capture with notes of any length is selected at once; the whole text moves
// in for editing, and what a paste brings past the limit is left out with a
// line that says so.
TEST_F(InspectorViewTest, LongNotesShowTheirStartUntilClickedAndPastesStopAtTheLimit)
{
    // Kept from before notes had a limit: one line with nowhere to break.
    const QString kept(300'000, QLatin1Char('n'));
    CaptureMetadata record;
    record.notes = kept;
    browser.model->metadata().setEntries({ { captures[1].id, record } });
    browser.inspect(captures[1]);
    settle();
    InspectorNotesEditor *notes = pane()->notes();
    EXPECT_TRUE(notes->isShowingStart());
    EXPECT_LE(notes->editor()->toPlainText().size(), InspectorNotesEditor::shownAtOnce + 1);
    EXPECT_EQ(notes->text(), kept);
    EXPECT_FALSE(notes->isPlaceholderShown());

    QTest::mouseClick(notes->editor()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(notes->isShowingStart());
    EXPECT_EQ(notes->editor()->toPlainText(), kept);
    EXPECT_EQ(browser.model->metadata().metadataFor(captures[1].id).notes, kept);

    browser.inspect(captures[2]);
    settle();
    notes = pane()->notes();
    QTest::mouseClick(notes->editor()->viewport(), Qt::LeftButton);
    QTest::keyClicks(notes->editor(), QStringLiteral("ab"));
    QTest::keyClick(notes->editor(), Qt::Key_Left);
    EXPECT_TRUE(notes->limitNote()->isHidden());
    QGuiApplication::clipboard()->setText(QStringLiteral("p ").repeated(75'000));
    QTest::keyClick(notes->editor(), Qt::Key_V, Qt::ControlModifier);
    const QString stored = browser.model->metadata().metadataFor(captures[2].id).notes;
    EXPECT_EQ(stored.size(), CaptureTextLimits::maximumNotesLength);
    // Cut from the pasted text, not from what the notes held around it.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("ap ")));
    EXPECT_TRUE(stored.endsWith(QStringLiteral(" b")));
    EXPECT_FALSE(notes->limitNote()->isHidden());
    EXPECT_EQ(notes->limitNote()->text(), "Notes can hold up to 100,000 characters. The rest was left out.");
    QTest::keyClicks(notes->editor(), QStringLiteral("x"));
    EXPECT_EQ(browser.model->metadata().metadataFor(captures[2].id).notes, stored);
}

// A paste past the notes' limit into empty notes, lines of text with an
// emoji across the limit: the cut happens at the paste in whole characters,
// the line saying so shows at once under the box (the text keeps its room),
// the editor keeps the focus with the cursor where the kept text ends, and
// no cursor position is out of range.
TEST_F(InspectorViewTest, ANotePastedPastTheLimitIsCutAtThePasteAndSaysSoUnderTheBox)
{
    browser.inspect(captures[0]);
    settle();
    InspectorNotesEditor *notes = pane()->notes();
    QPlainTextEdit *editor = notes->editor();
    clickInto(editor);
    const int boxHeight = notes->height();
    const QString lines = QStringLiteral("Pasted line of notes\n").repeated(6000);
    const QString kept = lines.left(CaptureTextLimits::maximumNotesLength - 1);
    QGuiApplication::clipboard()->setText(kept + QStringLiteral("\U0001F600") + lines);
    const test::LogCapture warnings(QStringLiteral("default"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(notes->limitNote()->isHidden());
    settle();
    EXPECT_EQ(browser.model->metadata().metadataFor(captures[0].id).notes, kept);
    EXPECT_EQ(editor->toPlainText(), kept);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->textCursor().position(), kept.size());
    EXPECT_TRUE(warnings.messages().filter(QStringLiteral("out of range")).isEmpty()) << warnings.messages().join('\n').toStdString();
    EXPECT_EQ(notes->limitNote()->text(), "Notes can hold up to 100,000 characters. The rest was left out.");
    // Under the box, which keeps its height.
    const QRect note(notes->limitNote()->mapTo(notes, QPoint()), notes->limitNote()->size());
    EXPECT_GT(note.top(), notes->box()->geometry().bottom());
    EXPECT_GE(notes->box()->height(), boxHeight);
    EXPECT_LE(note.bottom(), notes->height());
}

// The notes box shows the keyboard focus as the text fields do: its border
// turns to the accent colour while the editor has the focus, reached by Tab
// or by a click, and back when the focus goes elsewhere.
TEST_F(InspectorViewTest, TheNotesBoxShowsTheFocusAsATextFieldDoes)
{
    // Tall enough to show the whole pane, so the window shows the box.
    view.resize(view.width(), 1600);
    browser.inspect(captures[0]);
    settle();
    InspectorNotesEditor *notes = pane()->notes();
    QPlainTextEdit *editor = notes->editor();
    GlimoraTextField *url = pane()->source()->urlField();
    const EffectiveAppearance appearance = Palette::appearanceOf(notes->palette());
    const QColor accent = Palette::accent().resolved(appearance);
    // The box's leading edge half way down, as the window shows it.
    const auto edge = [&] {
        const QRect box = notes->box()->geometry();
        return shownPixels(notes).pixelColor(box.left(), box.center().y());
    };
    const auto towardsAccent = [&](const QColor &colour) {
        return std::abs(colour.red() - accent.red()) + std::abs(colour.green() - accent.green())
               + std::abs(colour.blue() - accent.blue());
    };

    clickInto(url);
    ASSERT_EQ(QApplication::focusWidget(), url);
    ASSERT_TRUE(test::waitUntil([&] { return shownPixels(notes) == freshPicture(notes); }));
    const QColor unfocused = edge();
    EXPECT_EQ(notes->borderColor(), GlimoraTextField::borderColor(appearance, false));

    for (int presses = 0; presses < 20 && QApplication::focusWidget() != editor; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(notes->borderColor(), GlimoraTextField::borderColor(appearance, true));
    ASSERT_TRUE(test::waitUntil([&] { return edge() != unfocused; }));
    EXPECT_LT(towardsAccent(edge()), towardsAccent(unfocused));

    clickInto(url);
    EXPECT_EQ(notes->borderColor(), GlimoraTextField::borderColor(appearance, false));
    ASSERT_TRUE(test::waitUntil([&] { return edge() == unfocused; }));

    clickInto(editor);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(notes->borderColor(), GlimoraTextField::borderColor(appearance, true));
    EXPECT_TRUE(test::waitUntil([&] { return edge() != unfocused; }));
}

TEST_F(InspectorViewTest, AnotherCaptureCrossFadesToTheLivePaneAndKeepsTheFocus)
{
    const test::ScopedReduceMotion motion(false);
    browser.inspect(captures[0]);
    settle();
    QPlainTextEdit *editor = pane()->notes()->editor();
    clickInto(editor);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    ASSERT_TRUE(test::waitUntil([&] { return shownPixels(pane()) == freshPicture(pane()); }));
    const QImage before = shownPixels(pane());

    browser.inspect(captures[1]);
    settle();
    auto *fade = view.findChild<InspectorCrossFade *>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->isRunning());
    // The fade's frames show neither pane alone.
    ASSERT_TRUE(test::waitUntil([&] { return shownPixels(pane()) != before; }));
    EXPECT_NE(shownPixels(pane()), freshPicture(pane()));
    // A fact that arrives while the panes fade shows once the fade is over.
    browser.model->metadata().setText(MetadataStore::TextField::notes, QStringLiteral("Arrived late"), captures[1].id);
    browser.model->toggleFavourite(captures[1]);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    ASSERT_TRUE(test::waitUntil([&] { return !fade->isRunning(); }));

    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(pane()->titleText(), "c1");
    EXPECT_EQ(pane()->notes()->text(), "Arrived late");
    EXPECT_EQ(pane()->favouriteButton()->accessibleName(), "Remove from Favorites");
    // The window shows the live pane as it is now, not a picture of it.
    EXPECT_TRUE(test::waitUntil([&] { return shownPixels(pane()) == freshPicture(pane()); }));

    // Under reduce motion the content changes at once.
    const test::ScopedReduceMotion reduced(true);
    browser.inspect(captures[2]);
    settle();
    EXPECT_FALSE(fade->isRunning());
    EXPECT_EQ(pane()->titleText(), "c2");
}

TEST_F(InspectorViewTest, TheFavouriteStarFlipsAndShowsTheNewState)
{
    browser.inspect(captures[0]);
    settle();
    pane()->favouriteButton()->click();
    EXPECT_TRUE(browser.model->metadata().metadataFor(captures[0].id).isFavorite);
    EXPECT_EQ(pane()->favouriteButton()->accessibleName(), "Remove from Favorites");
    pane()->favouriteButton()->click();
    EXPECT_FALSE(browser.model->metadata().metadataFor(captures[0].id).isFavorite);
    EXPECT_EQ(pane()->favouriteButton()->accessibleName(), "Add to Favorites");
}

TEST_F(InspectorViewTest, RenameAndTrashOnlyAsk)
{
    browser.inspect(captures[2]);
    settle();
    const QList<InspectorActionButton *> buttons = pane()->actionButtons();
    ASSERT_EQ(buttons.size(), 5);
    buttons[2]->click();
    EXPECT_EQ(browser.model->renameText(), "c2");
    EXPECT_EQ(browser.model->captureToRename()->id, captures[2].id);
    buttons[4]->click();
    ASSERT_EQ(browser.model->trashTargets().size(), 1);
    EXPECT_EQ(browser.model->trashTargets()[0].id, captures[2].id);
    EXPECT_EQ(browser.model->captures().size(), captures.size());
}

} // namespace
} // namespace glimora
