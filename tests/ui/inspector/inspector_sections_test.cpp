/*
 * Builds captures through a fixture, hands them to the inspector's widgets and reads back rows,
 * menus, fields, chips and recorded analytics events. An edit travels from a widget into the
 * fixture's metadata store; where a test needs the widget to follow, it passes the stored record
 * back through showRecord or showTags, by signal or by hand. The language, the reduce-motion
 * source and the clipboard are shared by the whole process. Tests that change the first two
 * restore them with scope guards, and tests that read the clipboard fill it themselves first. The
 * remaining tests call layout, scheme and edit-tracking helpers directly and check their numbers.
 */
#include "ui/inspector/inspector_test_support.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "model/capture_text_limits.h"
#include "services/metadata_store.h"
#include "support/fake_reduce_motion.h"
#include "support/opened_web_pages.h"
#include "ui/inspector/inspector_action_button.h"
#include "ui/inspector/inspector_action_pair.h"
#include "ui/inspector/inspector_copyable_value.h"
#include "ui/inspector/inspector_details_section.h"
#include "ui/inspector/inspector_edit_tracking.h"
#include "ui/inspector/inspector_multi_selection.h"
#include "ui/inspector/inspector_source_section.h"
#include "ui/inspector/inspector_symbol_button.h"
#include "ui/inspector/inspector_tag_editor.h"
#include "ui/kit/elided_label.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/motion.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::InspectorFixture;
using test::waitUntil;

// Lists the entries as a user sees them, with "-" for a separator. Separators keep their place in
// the list, so a position in the result is also the index to pass to the combo's activated signal.
QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index) {
        // QComboBox marks an inserted separator through this role; its item text alone would not
        // tell it from an entry with no text.
        const bool separator = combo.itemData(index, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
        texts << (separator ? QStringLiteral("-") : combo.itemText(index));
    }
    return texts;
}

// ---- Details ------------------------------------------------------------------

TEST(InspectorDetails, RowsFollowWhatTheFileRecorded)
{
    InspectorFixture browser;
    struct Case {
        const char *name;
        Capture capture;
        QStringList rows;
    };
    // A PDF's pixel values are shown as points, so 595 by 842 reads "595 × 842 pt" below, while an
    // image's read "px".
    Capture pdf = browser.make("doc.pdf").format(CaptureFormat::pdf).pixels(595, 842);
    pdf.pageCount = 12;
    Capture part = browser.make("long.png").pixels(1440, 3000);
    part.embedded = EmbeddedCaptureMetadata();
    part.embedded.edit().capture = EmbeddedCaptureMetadata::CaptureDetails{ std::nullopt, 2, 3, std::nullopt };
    // Only this capture gets an embedded capture time, which is why only its expected list holds a
    // "Captured" row.
    part.embedded.edit().capturedAt = Date::fromReferenceSeconds(700'000'000);
    Capture area = browser.make("area.png").pixels(640, 480);
    area.embedded = EmbeddedCaptureMetadata();
    // The selection is given as position then size, 10, 20, 640, 480, but is read out size first:
    // "640 × 480 at 10, 20".
    area.embedded.edit().capture = EmbeddedCaptureMetadata::CaptureDetails{ QStringLiteral("selected-area"), std::nullopt,
                                                                       std::nullopt, EmbeddedCaptureMetadata::Selection{ 10, 20, 640, 480 } };
    const QStringList plain{ "Filename", "Location", "Project", "Dimensions", "Type", "Format", "Size", "Created", "Modified" };
    // The lists are compared whole, so an extra row, a missing row or a changed order fails. Each
    // special row has a fixed place: "Pages", "Part" and "Selection" directly after "Dimensions",
    // and "Captured" before "Created".
    const std::vector<Case> cases{
        { "plain PNG", browser.make("plain.png").pixels(1440, 900), plain },
        { "PDF", pdf, { "Filename", "Location", "Project", "Dimensions", "Pages", "Type", "Format", "Size", "Created", "Modified" } },
        { "part of a page", part, { "Filename", "Location", "Project", "Dimensions", "Part", "Type", "Format", "Size", "Captured", "Created", "Modified" } },
        { "selected area", area, { "Filename", "Location", "Project", "Dimensions", "Selection", "Type", "Format", "Size", "Created", "Modified" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InspectorDetailsSection details(*browser.model, c.capture);
        EXPECT_EQ(details.rowLabels(), c.rows);
    }

    // With no project the menu button still needs a title, so it reads "None" and not an empty
    // text.
    InspectorDetailsSection png(*browser.model, cases[0].capture);
    EXPECT_EQ(png.projectMenuButton()->text(), "None");
    EXPECT_EQ(png.rowValue("Format"), "PNG");
    EXPECT_EQ(png.rowValue("Dimensions"), "1440 × 900 px");
    InspectorDetailsSection document(*browser.model, pdf);
    EXPECT_EQ(document.rowValue("Dimensions"), "595 × 842 pt");
    EXPECT_EQ(document.rowValue("Pages"), QLocale::system().toString(12));
    EXPECT_EQ(document.rowValue("Format"), "PDF");
    InspectorDetailsSection pieces(*browser.model, part);
    EXPECT_EQ(pieces.rowValue("Part"), "Part 2 of 3");
    InspectorDetailsSection selection(*browser.model, area);
    EXPECT_EQ(selection.rowValue("Selection"), "640 × 480 at 10, 20");
}

// Qt takes a single "&" in a button's text as the mark of a keyboard shortcut and does not draw
// it. Doubling it shows one literal ampersand, so the project "R&D" has to be set as "R&&D".
TEST(InspectorDetails, ProjectNamesStayLiteralInTheMenuTitle)
{
    InspectorFixture browser;
    InspectorDetailsSection details(*browser.model, browser.make("x.png").inProject("R&D"));
    EXPECT_EQ(details.projectMenuButton()->text(), "R&&D");
}

// The first entry stands for no override and names the inferred kind in brackets. The separator
// takes index 1, which puts Desktop at 2, Mobile at 3 and Selected Area at 4.
TEST(InspectorDetails, TheKindPickerOffersAutoAndStoresTheOverride)
{
    InspectorFixture browser;
    const Capture inferred = browser.make("wide.png").inferredKind(CaptureKind::desktop);
    InspectorDetailsSection details(*browser.model, inferred);
    EXPECT_EQ(comboTexts(*details.kindPicker()), (QStringList{ "Auto (Desktop)", "-", "Desktop", "Mobile", "Selected Area" }));
    // Emitting the signal does not itself move the combo's current index, so the handler must work
    // from the index it is given. One that read the current index would still find entry 0 here.
    details.kindPicker()->activated(3);
    EXPECT_EQ(browser.model->metadata().metadataFor(inferred.id).kind, CaptureKind::mobile);
    // Going back to Auto empties the stored kind. Storing the inferred kind instead would turn a
    // guess into a choice by the user.
    details.kindPicker()->activated(0);
    EXPECT_FALSE(browser.model->metadata().metadataFor(inferred.id).kind.has_value());

    // Without an inferred kind there is nothing to put in brackets.
    InspectorDetailsSection plain(*browser.model, browser.make("plain.png"));
    EXPECT_EQ(plain.kindPicker()->itemText(0), "Auto");
}

// Switching captures must keep the row widgets and refill them. The pointers taken before the
// switch are compared afterwards, so a section that rebuilt its rows would fail even if its texts
// were right.
TEST(InspectorDetails, AnotherCaptureWithTheSameRowsIsShownInPlace)
{
    InspectorFixture browser;
    const Capture first = browser.make("first.png").pixels(1440, 900);
    InspectorDetailsSection details(*browser.model, first);
    auto *filename = qobject_cast<CopyableValue *>(details.rowValueWidget("Filename"));
    // Starts the copied feedback on the first capture, so the check after the switch can show that
    // it does not carry over to a value nobody has copied.
    filename->copy();
    QWidget *sizeRow = details.rowValueWidget("Size");

    Capture second = browser.make("second.png").pixels(800, 600).inferredKind(CaptureKind::mobile).inProject("R&D");
    second.fileSize = 3'000'000;
    // Stored before the switch, so setCapture has to read the override itself. The second capture
    // then has both an inferred and a stored kind: the first entry reads "Auto (Mobile)" while the
    // current one is "Desktop".
    browser.model->metadata().setKind(CaptureKind::desktop, second.id);
    details.setCapture(second);
    EXPECT_EQ(details.rowValueWidget("Size"), sizeRow);
    EXPECT_EQ(filename->text(), "second.png");
    EXPECT_FALSE(filename->didCopy());
    auto *location = qobject_cast<CopyableValue *>(details.rowValueWidget("Location"));
    // The value to copy has to move along with the shown text, or the button would still copy the
    // first capture's path.
    EXPECT_EQ(location->copiedText(), second.id);
    EXPECT_EQ(details.rowValue("Dimensions"), "800 × 600 px");
    EXPECT_EQ(details.rowValue("Size"), formatByteCount(3'000'000));
    EXPECT_EQ(details.projectMenuButton()->text(), "R&&D");
    EXPECT_EQ(details.kindPicker()->itemText(0), "Auto (Mobile)");
    EXPECT_EQ(details.kindPicker()->currentText(), "Desktop");
    // The reused picker must write to the capture now shown, so it is the second capture's
    // override that has to disappear.
    details.kindPicker()->activated(0);
    EXPECT_FALSE(browser.model->metadata().metadataFor(second.id).kind.has_value());

    // Other rows: the text rows come and go around the same controls.
    Capture pdf = browser.make("doc.pdf").format(CaptureFormat::pdf).pixels(595, 842);
    pdf.pageCount = 2;
    // Kept to show that the picker survives a change of the row list too, not just a change of
    // values.
    QComboBox *picker = details.kindPicker();
    details.setCapture(pdf);
    EXPECT_EQ(details.rowLabels(), QStringList({"Filename", "Location", "Project", "Dimensions", "Pages", "Type", "Format",
                                                "Size", "Created", "Modified"}));
    EXPECT_EQ(details.rowValueWidget("Filename"), filename);
    EXPECT_EQ(details.kindPicker(), picker);
    EXPECT_EQ(filename->text(), "doc.pdf");
    EXPECT_EQ(details.rowValue("Pages"), "2");
    EXPECT_EQ(details.rowValueWidget("Size"), sizeRow);
    // Going back takes the "Pages" row out again: asking for the value of an absent row gives an
    // empty text, and the count is the nine rows of a plain image.
    details.setCapture(second);
    EXPECT_EQ(details.rowValue("Pages"), "");
    EXPECT_EQ(details.rowLabels().size(), 9);
}

// ---- Copyable value -----------------------------------------------------------

TEST(CopyableValue, LocationShowsTheFolderAndCopiesTheFilePath)
{
    InspectorFixture browser;
    const Capture capture = browser.make("shot.png").inProject("Client");
    InspectorDetailsSection details(*browser.model, capture);
    auto *location = qobject_cast<CopyableValue *>(details.rowValueWidget("Location"));
    ASSERT_NE(location, nullptr);
    // The shown text is the folder in its display form, while copying gives the full path of the
    // file. The two must stay separate values.
    EXPECT_EQ(location->text(), displayPath(browser.fixture.libraryPath() + "/Client"));
    // Puts an image on the clipboard first. If copying only added text beside the old contents,
    // the image would still be there and hasImage below would stay true.
    QApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    location->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), capture.id);
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());

    auto *filename = qobject_cast<CopyableValue *>(details.rowValueWidget("Filename"));
    filename->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "shot.png");
}

// Copying twice starts two feedback periods, and the earlier one to run out ends the feedback for
// both. A second copy does not extend the first.
TEST(CopyableValue, EachClickTimesItsOwnFeedback)
{
    CopyableValue value(QStringLiteral("value"));
    QElapsedTimer clock;
    clock.start();
    value.copy();
    EXPECT_TRUE(value.didCopy());
    EXPECT_EQ(value.copyButton()->symbolName(), "checkmark");
    // Long enough to tell the two timers apart, yet shorter than the feedback, so the second copy
    // falls while the first is still showing.
    QTest::qWait(700);
    value.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "value");
    // The first click's timer ends the feedback, not 1.2 s after the second.
    ASSERT_TRUE(waitUntil([&] { return !value.didCopy(); }, 3000));
    // With feedback of 1.2 s the bound is 700 + 1200 - 100 = 1800 ms. The first copy's timer fires
    // at about 1200 ms, well below it; a timer restarted by the second copy could not fire before
    // 1900 ms.
    EXPECT_LT(clock.elapsed(), 700 + CopyableValue::feedbackMs - 100);
    EXPECT_EQ(value.copyButton()->symbolName(), "doc.on.doc");
}

// The run of 200 letters has no separator to break at and cannot fit two lines of 150 pixels, so
// the text must lose its middle while both ends of the path stay readable.
TEST(CopyableValue, LongTextIsCutInTheMiddleOnTwoLines)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QString path = QStringLiteral("/home/user/") + QString(200, QLatin1Char('a')) + QStringLiteral("/end.png");
    const QStringList lines = CopyableValue::middleElidedLines(path, font, 150, 2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("/home/user/"));
    EXPECT_TRUE(lines[1].endsWith("/end.png"));
    // The lines are joined first because the ellipsis may stand on either of them.
    EXPECT_TRUE(lines.join(QString()).contains(QChar(0x2026)));
    for (const QString &line : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), 150);
    // Text that fits comes back as a single unchanged line; two lines are the most allowed, not a
    // fixed number.
    EXPECT_EQ(CopyableValue::middleElidedLines(QStringLiteral("short"), font, 150, 2), QStringList{ "short" });
}

// A path breaks after a separator, between its folders, wherever one fits
// on the line: never inside a folder's name a line could hold.
TEST(CopyableValue, APathBreaksAfterASeparator)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QFontMetricsF metrics(font);
    const QString folder = QStringLiteral("/home/user/Documents/Glimora/");
    const QString path = folder + QStringLiteral("Client work");
    // Wide enough for the folders and the first letter of the last one.
    const qreal width = metrics.horizontalAdvance(folder + QStringLiteral("Cl")) + 1;
    // Filling the first line to its width would give "…/Glimora/Cl" and "ient work". The break
    // goes back to the last separator instead, and that separator stays at the end of the first
    // line.
    EXPECT_EQ(CopyableValue::middleElidedLines(path, font, width, 2), (QStringList{ folder, "Client work" }));
    // A last name too long for the line after the folders is cut in its
    // middle there, not broken into the line the folders end.
    const QString longLast = folder + QStringLiteral("Client work for the whole year 2024 and after");
    // Two lines of this width hold 24 pixels more than the whole path, so it would fit if it could
    // break anywhere. Breaking after the folders leaves part of the first line unused, and the
    // last name then no longer fits on the second.
    const qreal narrow = metrics.horizontalAdvance(longLast) / 2 + 12;
    const QStringList lines = CopyableValue::middleElidedLines(longLast, font, narrow, 2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], folder);
    EXPECT_TRUE(lines[1].startsWith("Client") && lines[1].endsWith("after") && lines[1].contains(QChar(0x2026)))
        << lines[1].toStdString();
    // A name without separators breaks anywhere.
    EXPECT_EQ(CopyableValue::middleElidedLines(QStringLiteral("ClientWork"), font,
                                               metrics.horizontalAdvance(QStringLiteral("Client")) + 1, 2),
              (QStringList{ "Client", "Work" }));
}

// ---- Source -----------------------------------------------------------------

TEST(InspectorSource, TheOpenButtonNeedsAnHttpSchemeAsWrittenAndAHost)
{
    // "stored" is the address kept in the metadata and "recorded" the one that came with the
    // capture. The recorded one counts only when the stored one is empty.
    struct Case {
        const char *stored;
        const char *recorded;
        bool opens;
    };
    const std::vector<Case> cases{
        { "https://a.example/p", nullptr, true },
        { "http://a.example", nullptr, true },
        { "HTTPS://a.example", nullptr, false },
        { "ftp://a.example", "https://b.example", false },
        { "", "https://b.example", true },
        { "javascript:alert(1)", nullptr, false },
        { "https:javascript:alert(1)", nullptr, false },
        { "https:///etc/passwd", nullptr, false },
        { "", "http:///b.example", false },
        { "", nullptr, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // A null pointer becomes an absent value, not an empty string, so the cases cover a
        // capture for which nothing was recorded.
        const std::optional<QString> recorded = c.recorded ? std::optional<QString>(c.recorded) : std::nullopt;
        EXPECT_EQ(InspectorSourceSection::sourceURLToOpen(QString::fromUtf8(c.stored), recorded).has_value(), c.opens);
    }
}

// Each key press goes into the store, and the store's signal brings the record back to the
// section, which then decides whether the open button shows. The recorded page serves as
// placeholder and as the address to open while the field is empty.
TEST(InspectorSource, TypingStoresTheURLAndTogglesTheOpenButton)
{
    InspectorFixture browser;
    test::OpenedWebPages pages;
    const Capture capture = browser.make("page.png").embeddedPage("https://recorded.example/page");
    InspectorSourceSection source(*browser.model, capture);
    // isVisible is true only for a widget whose window is shown, so the button checks below depend
    // on this call.
    source.show();
    // Passing the section as context ends the connection when the section is destroyed, so the
    // lambda cannot run with a reference to a dead widget.
    QObject::connect(&browser.model->metadata(), &MetadataStore::entriesChanged, &source,
            [&] { source.showRecord(browser.model->metadata().metadataFor(capture.id)); });
    EXPECT_EQ(source.urlField()->placeholderText(), "https://recorded.example/page");
    EXPECT_TRUE(source.openButton()->isVisible());

    // An address that cannot be opened is still stored as typed; only the button reacts to it.
    QTest::keyClicks(source.urlField(), QStringLiteral("ftp://x"));
    EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).sourceURL, "ftp://x");
    EXPECT_FALSE(source.openButton()->isVisible());
    source.urlField()->selectAll();
    // Emptying the field makes the recorded page count again, so the button returns without
    // anything new being typed.
    QTest::keyClick(source.urlField(), Qt::Key_Delete);
    EXPECT_TRUE(source.openButton()->isVisible());

    source.openButton()->click();
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(pages.pages[0], QUrl("https://recorded.example/page"));
    // The click has to be counted as well as carried out, and exactly once.
    EXPECT_EQ(browser.recorded(AnalyticsEvent::captureOpened(CaptureOpenAction::sourceOpened)), 1);
}

// A hash-routed page's address holds a second "#" in its fragment: it is
// shown and opened as recorded, not with that "#" written as "%23".
TEST(InspectorSource, AnAddressWithASecondHashIsShownAndOpenedAsRecorded)
{
    InspectorFixture browser;
    test::OpenedWebPages pages;
    const QString recorded = QStringLiteral("https://mail.example/#/inbox#msg-2");
    // The same address arrives once as the page of a capture and once as a download source, since
    // both can fill the placeholder and be opened.
    for (const Capture &capture : { browser.make("page.png").embeddedPage(recorded),
                                    browser.make("download.png").downloadedFrom(recorded) }) {
        InspectorSourceSection source(*browser.model, capture);
        source.show();
        EXPECT_EQ(source.urlField()->placeholderText(), recorded);
        source.openButton()->click();
        ASSERT_FALSE(pages.pages.isEmpty());
        // The list of opened pages keeps growing over both rounds, so only its last entry belongs
        // to this click.
        EXPECT_EQ(pages.pages.last(), QUrl(recorded));
        // Comparing the text too pins down the written form, where a "%23" in place of the second
        // "#" would show.
        EXPECT_EQ(pages.pages.last().toString(), recorded);
    }
}

// A desktop screenshot keeps its fixed source line even with an address stored for it. Other
// captures show the host, or "Unknown source" when there is no address at all.
TEST(InspectorSource, TheSourceLineNamesDesktopScreenshotsOrTheHost)
{
    InspectorFixture browser;
    Capture desktop = browser.make("Screenshot.png").onDesktop();
    browser.model->metadata().setText(MetadataStore::TextField::sourceURL, "https://a.example", desktop.id);
    EXPECT_EQ(InspectorSourceSection(*browser.model, desktop).sourceText(), "Desktop Screenshots");
    EXPECT_EQ(InspectorSourceSection(*browser.model, browser.make("x.png")).sourceText(), "Unknown source");
    // The expected host comes from the model, so the test ties the line to the model's rule for
    // hosts and does not repeat that rule here.
    EXPECT_EQ(InspectorSourceSection(*browser.model, browser.make("y.png").downloadedFrom("https://www.dl.example/f")).sourceText(),
              browser.model->sourceHost(browser.make("y.png").downloadedFrom("https://www.dl.example/f")).value());
}

// The first capture fills every part of the section: a stored address, an embedded viewport and a
// custom one. The other two leave these empty, so anything left over from the first shows up as a
// wrong value.
TEST(InspectorSource, SwitchingCapturesBackAndForthShowsEachOnesValues)
{
    InspectorFixture browser;
    Capture recorded = browser.make("r.png").downloadedFrom("https://www.dl.example/f");
    recorded.embedded = EmbeddedCaptureMetadata();
    recorded.embedded.edit().viewport = EmbeddedCaptureMetadata::Viewport{ QStringLiteral("desktop1440"), std::nullopt, 1440, 900 };
    browser.model->metadata().setText(MetadataStore::TextField::sourceURL, "https://stored.example", recorded.id);
    browser.model->metadata().setViewport("Custom · 1000 × 700", recorded.id);
    const Capture desktop = browser.make("Screenshot.png").onDesktop();
    const Capture plain = browser.make("p.png");
    InspectorSourceSection source(*browser.model, plain);
    // The second round shows the full capture again after the empty ones, which checks that what
    // was hidden or removed also comes back.
    for (int round = 0; round < 2; ++round) {
        source.setCapture(recorded);
        EXPECT_EQ(source.sourceText(), browser.model->sourceHost(recorded).value());
        EXPECT_EQ(source.urlField()->text(), "https://stored.example");
        EXPECT_FALSE(source.openButton()->isHidden());
        EXPECT_EQ(source.viewportPicker()->itemText(0), "Desktop · 1440 × 900");
        // The first six entries are present whatever the viewport. A custom one adds a separator
        // and its own text behind them, making eight.
        EXPECT_EQ(comboTexts(*source.viewportPicker()).mid(6), (QStringList{ "-", "Custom · 1000 × 700" }));
        EXPECT_EQ(source.viewportPicker()->currentText(), "Custom · 1000 × 700");

        source.setCapture(desktop);
        EXPECT_EQ(source.sourceText(), "Desktop Screenshots");
        EXPECT_TRUE(source.urlField()->text().isEmpty());
        // isHidden asks only whether the button itself was hidden, so it works although the
        // section is never shown in this test.
        EXPECT_TRUE(source.openButton()->isHidden());
        // Back to six: the separator has to go along with the custom entry.
        EXPECT_EQ(comboTexts(*source.viewportPicker()).size(), 6);
        EXPECT_EQ(source.viewportPicker()->itemText(0), "Not recorded");
        EXPECT_EQ(source.viewportPicker()->currentIndex(), 0);

        source.setCapture(plain);
        EXPECT_EQ(source.sourceText(), "Unknown source");
        EXPECT_EQ(source.viewportPicker()->currentIndex(), 0);
        EXPECT_EQ(source.caption(), "The browser viewport this was taken at, which is not the size of the file.");
    }
}

// Leaves the shared localisation in English for the tests that follow.
struct EnglishAfterwards {
    // A destructor also runs when a failed ASSERT leaves the test early, so one failure cannot
    // leave a foreign language behind for the next test.
    ~EnglishAfterwards() { Localization::shared().applyLanguage(AppLanguage::english); }
};

// The page count groups its digits as the chosen language does, and a switch
// while it is shown writes it anew.
TEST(InspectorDetails, ThePageCountFollowsTheChosenLanguage)
{
    InspectorFixture browser;
    EnglishAfterwards restore;
    Localization::shared().applyLanguage(AppLanguage::english);
    Capture pdf = browser.make("book.pdf").format(CaptureFormat::pdf).pixels(595, 842);
    // Needs at least four digits, since a smaller count would have no group separator and read the
    // same in both languages.
    pdf.pageCount = 1604;
    InspectorDetailsSection details(*browser.model, pdf);
    details.show();
    EXPECT_EQ(details.rowValue("Pages"), "1,604");
    Localization::shared().applyLanguage(AppLanguage::german);
    // Lets events queued by the language switch run before the row is read again.
    QApplication::processEvents();
    EXPECT_EQ(details.rowValue("Pages"), "1.604");
}

// The menu shows preset names in the interface language, but the store receives the English text,
// so a record means the same whichever language it was chosen in.
TEST(InspectorSource, PresetsReadInTheInterfaceLanguageAndStoreEnglish)
{
    InspectorFixture browser;
    Capture capture = browser.make("v.png");
    for (AppLanguage language : { AppLanguage::english, AppLanguage::german }) {
        EnglishAfterwards restore;
        Localization::shared().applyLanguage(language);
        InspectorSourceSection source(*browser.model, capture);
        const QStringList texts = comboTexts(*source.viewportPicker());
        // The capture is shared by both rounds, so the German one starts with "Phone · 390 × 844"
        // already stored. Still six entries means this English text is recognised as a preset and
        // not added as a custom viewport.
        ASSERT_EQ(texts.size(), 6);
        EXPECT_EQ(texts[0], "Not recorded");
        EXPECT_EQ(texts[2], localize("Phone") + " · 390 × 844");
        source.viewportPicker()->activated(2);
        EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).viewport, "Phone · 390 × 844");
    }
}

// Entry 0 stands for the viewport recorded in the file, the next ones for presets, and a stored
// text that is a custom viewport gets an entry of its own only for as long as it is stored.
TEST(InspectorSource, ACustomViewportAddsItsEntryUntilAPresetIsChosen)
{
    InspectorFixture browser;
    Capture capture = browser.make("v.png");
    capture.embedded = EmbeddedCaptureMetadata();
    capture.embedded.edit().viewport = EmbeddedCaptureMetadata::Viewport{ QStringLiteral("desktop1440"), std::nullopt, 1440, 900 };
    capture.embedded.edit().extensionVersion = QStringLiteral("1.4.0");
    browser.model->metadata().setViewport("Custom · 1000 × 700", capture.id);
    InspectorSourceSection source(*browser.model, capture);
    // This section is not connected to the store here, so each change must be passed back by hand
    // before its menu is checked.
    auto follow = [&] { source.showRecord(browser.model->metadata().metadataFor(capture.id)); };
    EXPECT_EQ(comboTexts(*source.viewportPicker()).mid(6), (QStringList{ "-", "Custom · 1000 × 700" }));
    EXPECT_EQ(source.viewportPicker()->currentText(), "Custom · 1000 × 700");
    EXPECT_EQ(source.caption(), "The browser viewport this was taken at, which is not the size of the file.");

    source.viewportPicker()->activated(3);
    follow();
    // Replacing the stored text takes away both the separator and the custom entry.
    EXPECT_EQ(source.viewportPicker()->count(), 6);
    EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).viewport, "Tablet · 820 × 1180");

    source.viewportPicker()->activated(0);
    follow();
    // Choosing the recorded viewport stores an empty text and no copy of its value; empty means
    // that what the file recorded applies.
    EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).viewport, "");
    EXPECT_EQ(source.viewportPicker()->itemText(0), "Desktop · 1440 × 900");
    // The version is added only now that the recorded viewport is the one in use. With the custom
    // one stored, the caption above left it out, although the file held the same version.
    EXPECT_EQ(source.caption(), "The browser viewport this was taken at, which is not the size of the file. "
                                "Recorded by Glimora 1.4.0.");

    // Unknown stored text selects the recorded entry and stays stored.
    browser.model->metadata().setViewport("wide", capture.id);
    follow();
    EXPECT_EQ(source.viewportPicker()->currentIndex(), 0);
    EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).viewport, "wide");
}

// ---- Tags ---------------------------------------------------------------------

TEST(TagEditor, AddsTrimmedTagsOnceIgnoringCaseAndRecordsThem)
{
    InspectorFixture browser;
    const Capture capture = browser.make("t.png");
    TagEditor editor(*browser.model, capture);
    // Chips follow the store and not the field: addTag writes to the store, its signal fires, and
    // showTags brings the chips in line.
    QObject::connect(&browser.model->metadata(), &MetadataStore::entriesChanged, &editor,
            [&] { editor.showTags(browser.model->metadata().metadataFor(capture.id).tags); });
    EXPECT_TRUE(editor.chipArea()->isHidden());
    EXPECT_EQ(editor.field()->placeholderText(), "Add tag");

    // The first input is stored without its spaces, the second is the same tag in another case,
    // and the third is blank once trimmed. The field is emptied after each, including the two that
    // add nothing.
    for (const char *typed : { "  Design  ", "design", "   " }) {
        editor.field()->setText(QString::fromUtf8(typed));
        editor.addTag();
        EXPECT_TRUE(editor.field()->text().isEmpty());
    }
    EXPECT_EQ(editor.shownTags(), QStringList{ "Design" });
    EXPECT_FALSE(editor.chipArea()->isHidden());
    // Three calls but one event, as only a tag that was really added is counted.
    EXPECT_EQ(browser.recorded(AnalyticsEvent::tagChanged(TagAction::added, TagVia::inspector)), 1);

    ASSERT_EQ(editor.chipViews().size(), 1);
    EXPECT_EQ(editor.chipViews()[0]->removeButton()->accessibleName(), "Remove tag Design");
    editor.chipViews()[0]->removeButton()->click();
    EXPECT_TRUE(editor.shownTags().isEmpty());
    // Recorded even when the exact text is no longer stored.
    editor.removeTag("Gone");
    // One removal comes from the chip's button and one from the direct call for a tag that is not
    // stored.
    EXPECT_EQ(browser.recorded(AnalyticsEvent::tagChanged(TagAction::removed, TagVia::inspector)), 2);
}

// The field takes no more than a tag may hold and says so when a paste was
// cut; a longer tag kept from before the limit is laid out only by its start.
TEST(TagEditor, TagsStopAtTheirLimitAndSaySo)
{
    InspectorFixture browser;
    const Capture capture = browser.make("t.png");
    CaptureMetadata record;
    // This is 1,048,576 characters, far more than the field accepts, so it goes straight into the
    // store as an old record would.
    record.tags = QStringList{ QString(1 << 20, QLatin1Char('k')) };
    browser.model->metadata().setEntries({ { capture.id, record } });
    TagEditor editor(*browser.model, capture);
    editor.show();
    ASSERT_EQ(editor.chipViews().size(), 1);
    // Only the layout is bounded: the chip still holds the whole tag, so the text it stands for is
    // unchanged.
    EXPECT_LT(editor.chipViews()[0]->sizeHint().width(), 2000);
    EXPECT_EQ(editor.chipViews()[0]->tag().size(), 1 << 20);

    QTest::mouseClick(editor.field(), Qt::LeftButton);
    EXPECT_TRUE(editor.limitNote()->isHidden());
    QGuiApplication::clipboard()->setText(QString(150, QLatin1Char('t')));
    QTest::keyClick(editor.field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.field()->text().size(), CaptureTextLimits::maximumTagLength);
    EXPECT_FALSE(editor.limitNote()->isHidden());
    EXPECT_EQ(editor.limitNote()->text(), "Tags can hold up to 100 characters. The rest was left out.");
    QTest::keyClick(editor.field(), Qt::Key_Return);
    // Index 1, because the long tag from the start still holds index 0.
    EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).tags.value(1), QString(100, QLatin1Char('t')));
    EXPECT_TRUE(editor.limitNote()->isHidden());

    // An emoji across the limit is left out whole, never half a pair.
    const QString letters(99, QLatin1Char('e'));
    QGuiApplication::clipboard()->setText(letters + QStringLiteral("\U0001F600"));
    QTest::keyClick(editor.field(), Qt::Key_V, Qt::ControlModifier);
    // The emoji takes two UTF-16 units, so the paste is 99 + 2 = 101 long. Cutting at 100 would
    // keep the first half of the pair, so the result stops at 99.
    EXPECT_EQ(editor.field()->text(), letters);
    EXPECT_FALSE(editor.limitNote()->isHidden());
    QTest::keyClick(editor.field(), Qt::Key_Return);
    EXPECT_EQ(browser.model->metadata().metadataFor(capture.id).tags.value(2), letters);

    // Typing at the limit leaves the typed letter out and says so; the
    // cursor stays where the tag ends.
    QGuiApplication::clipboard()->setText(QString(100, QLatin1Char('k')));
    QTest::keyClick(editor.field(), Qt::Key_V, Qt::ControlModifier);
    // Exactly 100 characters fit, so nothing was cut and no note is due. The note seen after the
    // next key therefore comes from that key.
    EXPECT_TRUE(editor.limitNote()->isHidden());
    QTest::keyClick(editor.field(), Qt::Key_Z);
    EXPECT_EQ(editor.field()->text(), QString(100, QLatin1Char('k')));
    EXPECT_EQ(editor.field()->cursorPosition(), 100);
    EXPECT_FALSE(editor.limitNote()->isHidden());
}

// A character typed into a full field that joins the one before it (an
// accent, a skin tone, a joiner, the second half of a flag) is left out
// alone: the tag keeps all it held, and the cursor stays at its end.
TEST(TagEditor, AJoiningCharacterTypedIntoAFullFieldLeavesWhatWasThere)
{
    InspectorFixture browser;
    const Capture capture = browser.make("t.png");
    TagEditor editor(*browser.model, capture);
    editor.show();
    // Builds the text from code points, since characters above U+FFFF take a surrogate pair in a
    // QString and cannot be written as a single QChar.
    const auto points = [](std::initializer_list<char32_t> list) {
        return QString::fromUcs4(std::data(list), qsizetype(list.size()));
    };
    // Each full text is exactly 100 UTF-16 units: 99 + 1 for the accent, 98 + 2 for the thumb and
    // the flag half, and 100 plain letters for the joiner. Whatever is typed next is therefore
    // over the limit.
    const struct {
        const char *what;
        QString full;
        QString typed;
    } cases[] = {
        {"a combining accent after e", QString(99, QLatin1Char('k')) + QStringLiteral("e"), QStringLiteral("\u0301")},
        {"a skin tone after a thumbs-up", QString(98, QLatin1Char('k')) + points({0x1F44D}), points({0x1F3FD})},
        {"a zero-width joiner", QString(100, QLatin1Char('k')), QStringLiteral("\u200D")},
        {"the second half of a flag", QString(98, QLatin1Char('k')) + points({0x1F1E9}), points({0x1F1EA})},
    };
    QTest::mouseClick(editor.field(), Qt::LeftButton);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        editor.field()->selectAll();
        QGuiApplication::clipboard()->setText(c.full);
        QTest::keyClick(editor.field(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(editor.field()->text(), c.full);
        // These characters have no key code of their own, so the event carries the text itself
        // with an unknown key.
        QTest::sendKeyEvent(QTest::Click, editor.field(), Qt::Key_unknown, c.typed, Qt::NoModifier);
        EXPECT_EQ(editor.field()->text(), c.full);
        EXPECT_EQ(editor.field()->cursorPosition(), c.full.size());
        EXPECT_FALSE(editor.limitNote()->isHidden());
        QTest::keyClick(editor.field(), Qt::Key_Return);
        // Tags pile up over the cases, so the text is looked for anywhere in the list and not at a
        // fixed index.
        EXPECT_TRUE(browser.model->metadata().metadataFor(capture.id).tags.contains(c.full));
    }
}

// Chips may be reused for another capture's tags, so label, accessible name and remove action must
// all change together, and the order must stay that of the stored tags.
TEST(TagEditor, AnotherCapturesTagsReuseTheChipsInTheirOrder)
{
    InspectorFixture browser;
    const Capture many = browser.make("many.png");
    const Capture one = browser.make("one.png");
    const Capture none = browser.make("none.png");
    for (const char *tag : { "Alpha", "Beta", "Gamma" })
        browser.model->metadata().addTag(QString::fromUtf8(tag), many.id);
    browser.model->metadata().addTag("Delta", one.id);
    QString shown = many.id;
    TagEditor editor(*browser.model, many);
    // The lambda reads "shown" by reference when the signal fires, so it fetches the tags of
    // whichever capture is on display at that moment.
    QObject::connect(&browser.model->metadata(), &MetadataStore::entriesChanged, &editor,
                     [&] { editor.showTags(browser.model->metadata().metadataFor(shown).tags); });
    // Collects the tags while checking that each chip agrees with itself. A reused chip that
    // updated only its label would still announce the old tag on its remove button.
    const auto chipTags = [&] {
        QStringList tags;
        for (InspectorTagChip *chip : editor.chipViews()) {
            EXPECT_EQ(chip->removeButton()->accessibleName(), "Remove tag " + chip->tag());
            EXPECT_EQ(chip->findChild<ElidedLabel *>()->text(), chip->tag());
            tags << chip->tag();
        }
        return tags;
    };
    const auto show = [&](const Capture &capture) {
        // Set before the editor switches, so a store change arriving from then on is looked up for
        // the new capture.
        shown = capture.id;
        editor.setCapture(capture);
    };
    EXPECT_EQ(chipTags(), (QStringList{ "Alpha", "Beta", "Gamma" }));
    show(one);
    EXPECT_EQ(chipTags(), QStringList{ "Delta" });
    show(none);
    EXPECT_TRUE(chipTags().isEmpty());
    EXPECT_TRUE(editor.chipArea()->isHidden());
    show(many);
    EXPECT_EQ(chipTags(), (QStringList{ "Alpha", "Beta", "Gamma" }));
    EXPECT_FALSE(editor.chipArea()->isHidden());

    // A chip showing another tag than it was made for removes its own.
    show(none);
    show(one);
    show(many);
    editor.chipViews()[0]->removeButton()->click();
    // The first position last showed "Delta" and now shows "Alpha". The click has to remove
    // "Alpha" from this capture, and the other capture must keep its "Delta".
    EXPECT_EQ(browser.model->metadata().metadataFor(many.id).tags, (QStringList{ "Beta", "Gamma" }));
    EXPECT_EQ(chipTags(), (QStringList{ "Beta", "Gamma" }));
    EXPECT_EQ(browser.model->metadata().metadataFor(one.id).tags, QStringList{ "Delta" });
}

// ---- Multi-selection ----------------------------------------------------------

TEST(MultiSelectionInspector, FansTheFirstThreeAndTotalsAllSizesIn64Bits)
{
    InspectorFixture browser;
    QList<Capture> captures = browser.addCaptures(10);
    // 3,000,000,000 is already above the signed 32-bit limit of 2,147,483,647, and ten of them
    // exceed the unsigned one as well, so both the single sizes and the sum need 64 bits.
    for (Capture &capture : captures)
        capture.fileSize = 3'000'000'000;
    MultiSelectionInspector summary(*browser.model, captures);
    EXPECT_EQ(MultiSelectionInspector::totalSize(captures), 30'000'000'000LL);
    EXPECT_EQ(summary.sizeText(), formatByteCount(30'000'000'000LL));
    EXPECT_EQ(summary.countText(), "10 captures selected");
    EXPECT_EQ(summary.fan()->shownCount(), 3);

    // With fewer than three captures the fan shows just as many cards, and cards from the earlier
    // selection must go.
    summary.setCaptures(captures.mid(0, 2));
    EXPECT_EQ(summary.fan()->shownCount(), 2);

    const QRectF bounds(0, 0, 300, 200);
    const QRectF card = InspectorThumbnailFan::cardRect(bounds);
    EXPECT_EQ(card.size(), QSizeF(190, 132));
    EXPECT_EQ(card.center(), bounds.center());
    // The top card is not turned or moved at all, so it sits exactly on the centred 190 by 132
    // rectangle.
    EXPECT_TRUE(InspectorThumbnailFan::cardTransform(0, bounds).isIdentity());
    // The second card: turned 5° counter-clockwise about its centre, then
    // moved 12 left and 6 down.
    const QTransform second = InspectorThumbnailFan::cardTransform(1, bounds);
    // Turning a card about its own centre leaves the centre in place, so the whole distance
    // between the two centres comes from the move.
    const QPointF centre = second.map(card.center());
    EXPECT_NEAR(centre.x(), card.center().x() - 12, 1e-9);
    EXPECT_NEAR(centre.y(), card.center().y() + 6, 1e-9);
    // Subtracting the mapped centre leaves only the rotation. The y axis points down on screen, so
    // a counter-clockwise turn gives a negative angle, here -5.
    const QPointF right = second.map(card.center() + QPointF(100, 0)) - centre;
    EXPECT_NEAR(std::atan2(right.y(), right.x()) * 180 / M_PI, -5, 1e-9);
}

// The fan's thumbnails fade in over the placeholder: every frame of the
// fade shows a blend of the two at the top card's centre, never anything
// outside them (a layer drawn twice, a shadow over the image), and the last
// frame the thumbnail itself.
TEST(MultiSelectionInspector, TheFansThumbnailsFadeInFromThePlaceholder)
{
    InspectorFixture browser;
    test::FakeReduceMotion motion(false);
    // The fake reports reduced motion as off, so the fade runs whatever the desktop running the
    // test is set to.
    Motion::setReduceMotionSource(&motion);
    // Declared after the fake and so destroyed before it: the shared pointer is cleared while the
    // object it points to still exists.
    const auto restore = qScopeGuard([] { Motion::setReduceMotionSource(nullptr); });
    QList<Capture> captures;
    for (int index = 0; index < 3; ++index) {
        Capture capture = browser.make(QStringLiteral("fan%1.png").arg(index)).build();
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        // A capture's id is its file path, so this writes a real image there for the thumbnail to
        // be made from.
        ASSERT_TRUE(image.save(capture.id));
        captures.append(capture);
    }
    QWidget window;
    window.resize(320, 260);
    auto *fan = new InspectorThumbnailFan(&window);
    fan->setGeometry(0, 0, 320, 200);
    fan->setCaptures(captures);
    window.show();
    // Painted once before the thumbnails come: they fade in from there.
    fan->grab();
    // The placeholder colour depends on light or dark appearance, so it is resolved for the fan's
    // own palette.
    const QColor placeholder = Palette::imagePlaceholder().resolved(Palette::appearanceOf(fan->palette()));
    const QColor thumbnail(200, 40, 40);
    // Allows 3 steps either way for rounding in the blend, and takes its two ends in either order,
    // as a channel may rise or fall during the fade.
    const auto between = [](int value, int a, int b) {
        return value >= std::min(a, b) - 3 && value <= std::max(a, b) + 3;
    };
    // A frame every few milliseconds, from before the thumbnails come until
    // well after their fade (0.16 s) ended.
    QList<QColor> frames;
    QElapsedTimer waited;
    waited.start();
    // Empty until the centre first differs from the first frame. Sampling then goes on for 500 ms,
    // well past the fade, or gives up after 5 s if nothing changes.
    std::optional<qint64> changedAt;
    while (waited.elapsed() < 5000 && (!changedAt || waited.elapsed() - *changedAt < 500)) {
        // Waiting this way keeps the event loop running, without which neither the loading nor the
        // fade would move on between two frames.
        QTest::qWait(4);
        const QImage shown = fan->grab().toImage();
        frames.append(shown.pixelColor(shown.rect().center()));
        if (!changedAt && frames.constLast() != frames.constFirst())
            changedAt = waited.elapsed();
    }
    const QColor last = frames.constLast();
    // Checked before the frames are judged: if the thumbnail never came, every frame would be the
    // placeholder and the checks below would pass without a fade.
    ASSERT_TRUE(std::abs(last.red() - thumbnail.red()) <= 3 && std::abs(last.green() - thumbnail.green()) <= 3 &&
                std::abs(last.blue() - thumbnail.blue()) <= 3)
        << "the thumbnail never showed: " << qPrintable(last.name());
    // The fade goes one way: each frame as near the thumbnail as the last.
    const auto distance = [&](const QColor &colour) {
        // Adds up the differences of the three channels, giving one number that falls to about
        // zero as the thumbnail takes over.
        return std::abs(colour.red() - thumbnail.red()) + std::abs(colour.green() - thumbnail.green()) +
               std::abs(colour.blue() - thumbnail.blue());
    };
    for (qsizetype index = 0; index < frames.size(); ++index) {
        const QColor &frame = frames.at(index);
        EXPECT_TRUE(between(frame.red(), placeholder.red(), thumbnail.red()) &&
                    between(frame.green(), placeholder.green(), thumbnail.green()) &&
                    between(frame.blue(), placeholder.blue(), thumbnail.blue()))
            << qPrintable(frame.name());
        // The first frame has none before it to compare with. The slack of 6 covers rounding over
        // the three channels, while a real step back towards the placeholder still fails.
        if (index > 0)
            EXPECT_LE(distance(frame), distance(frames.at(index - 1)) + 6) << "frame " << index;
    }
}

// ---- Edit tracking ------------------------------------------------------------

TEST(InspectorEditTracking, NamesTheNoteActionAndStartsANewPeriod)
{
    InspectorEditTracking tracking;
    CaptureMetadata record;
    // Sets the values that the first takeEdits compares with; here they are all empty.
    tracking.rememberStartValues(record);
    record.notes = "a";
    record.kind = CaptureKind::desktop;
    // The note action follows from the old and new text: empty to "a" is added, "a" to "b" edited,
    // and "b" to empty removed.
    EXPECT_EQ(tracking.takeEdits(record), (QList<AnalyticsEvent>{ AnalyticsEvent::noteChanged(NoteAction::added),
                                                                   AnalyticsEvent::metadataChanged(MetadataField::kind) }));
    // Taking the edits also makes the current record the new starting point, so asking again
    // without a change gives nothing and no edit is reported twice.
    EXPECT_TRUE(tracking.takeEdits(record).isEmpty());
    record.notes = "b";
    record.kind = CaptureKind::mobile;
    EXPECT_EQ(tracking.takeEdits(record), (QList<AnalyticsEvent>{ AnalyticsEvent::noteChanged(NoteAction::edited),
                                                                   AnalyticsEvent::metadataChanged(MetadataField::kind) }));
    // The kind is left as it was since the last call, so only the note and the viewport may be
    // reported.
    record.notes.clear();
    record.viewport = "Phone · 390 × 844";
    EXPECT_EQ(tracking.takeEdits(record), (QList<AnalyticsEvent>{ AnalyticsEvent::noteChanged(NoteAction::removed),
                                                                   AnalyticsEvent::metadataChanged(MetadataField::viewport) }));
    // Exact comparison: a trailing space is a change.
    record.sourceURL = "x";
    // The result is dropped on purpose: the call only moves the starting point to "x", so that the
    // next one compares "x " with it.
    tracking.takeEdits(record);
    record.sourceURL = "x ";
    EXPECT_EQ(tracking.takeEdits(record), QList<AnalyticsEvent>{ AnalyticsEvent::metadataChanged(MetadataField::sourceURL) });
}

// The longer German labels make the row run out of width soon, which is when the buttons have to
// stand one above the other instead of cutting their text.
TEST(InspectorActionPair, StacksTheButtonsWhenTheirLabelsDoNotFitSideBySide)
{
    const GlimoraButtonStyle style{ GlimoraButtonStyle::Kind::secondary, 28 };
    auto *rename = new InspectorActionButton(QStringLiteral("Umbenennen…"), QStringLiteral("pencil"), style);
    auto *move = new InspectorActionButton(QStringLiteral("Verschieben nach …"), QStringLiteral("folder.badge.plus"), style);
    InspectorActionPair pair(rename, move, 8);
    pair.show();
    // Both buttons get the width of the wider one, so side by side they need twice that plus the
    // gap of 8.
    const int sideBySide = 2 * std::max(rename->sizeHint().width(), move->sizeHint().width()) + 8;
    // One width with room to spare, one a single pixel short of fitting side by side, and the
    // narrowest at which the longer label still fits when stacked.
    for (const int width : { sideBySide + 40, sideBySide - 1, move->sizeHint().width() }) {
        SCOPED_TRACE(width);
        // The height has to be asked for again at each width, as two stacked buttons need more of
        // it than one row.
        pair.resize(width, pair.heightForWidth(width));
        const bool stacked = width < sideBySide;
        EXPECT_EQ(pair.fitsSideBySide(width), !stacked);
        EXPECT_EQ(move->y() > rename->y(), stacked);
        // Each button shows its whole label, inside the row.
        for (const QWidget *button : { static_cast<QWidget *>(rename), static_cast<QWidget *>(move) }) {
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_TRUE(pair.rect().contains(button->geometry()));
        }
    }
    // The smallest width must be that of stacked buttons. If it were the side-by-side width, a
    // layout would never make the row narrow enough to stack.
    EXPECT_LE(pair.minimumSizeHint().width(), move->sizeHint().width());
}

} // namespace
} // namespace glimora
