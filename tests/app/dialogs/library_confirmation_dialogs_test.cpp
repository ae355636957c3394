/*
 * Drives the Trash, tag, delete and rename questions over a scanned library, and checks what they
 * show, what changes on disk and what the model keeps. A test opens a question by setting a field
 * of the model, answers it by key or button, then looks at that field, the files and the stores.
 * Clearing the field from outside closes the dialog as well, so the field and the open dialog
 * stand for one state. Two tests build a ConfirmationDialog without a model, to check how
 * paragraphs are laid out and how the buttons are painted.
 */
#include "ui/kit/confirmation_dialog.h"
#include "app/dialogs/library_confirmation_dialogs.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "statistics/analytics_event.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "support/scanned_library.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::openScannedLibrary;
using test::recordedCount;
using test::waitForScan;
using Kind = LibraryConfirmationDialogs::Kind;
using Model = LibraryViewModel;

// A shown host window with the dialogs over a scanned library.
struct DialogsWindow {
    // Members are destroyed in reverse order, so the host goes before the model that the dialogs
    // were built on.
    std::unique_ptr<Model> model;
    QWidget host;
    LibraryConfirmationDialogs *dialogs = nullptr;

    explicit DialogsWindow(LibraryFixture &fixture) : model(openScannedLibrary(fixture))
    {
        dialogs = new LibraryConfirmationDialogs(*model, &host);
        host.resize(800, 600);
        host.show();
        QApplication::setActiveWindow(&host);
        // Keys are sent to the focused widget, so the window must be active first. This is EXPECT
        // because an ASSERT returns from its function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    // Null when no question of this kind is open, which is how the tests see that one was closed.
    ConfirmationDialog *dialog(Kind kind) const { return dialogs->dialog(kind); }

    // A key pressed in the open dialog, as the keyboard would deliver it.
    void key(Kind kind, Qt::Key key)
    {
        ConfirmationDialog *open = dialog(kind);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_NE(open, nullptr);
        // Falls back to the dialog itself when no child has taken the focus.
        QWidget *target = open->focusWidget() ? open->focusWidget() : open;
        QTest::keyClick(target, key);
    }

    // The ids are the paths that addCapture() returns, which the tests also use to look for the
    // files on disk.
    QList<Capture> captures(const QStringList &ids) const { return model->presentCaptures(ids); }
};

// The order of the fields matters: the expected texts are written as brace lists of title, message
// and confirming label.
struct Texts {
    QString title;
    QString message;
    QString confirm;
};

Texts textsOf(const ConfirmationDialog &dialog)
{
    return {dialog.title(), dialog.message(), dialog.confirmButton()->text()};
}

void expectTexts(const ConfirmationDialog *dialog, const Texts &expected)
{
    ASSERT_NE(dialog, nullptr);
    const Texts shown = textsOf(*dialog);
    EXPECT_EQ(shown.title, expected.title);
    EXPECT_EQ(shown.message, expected.message);
    EXPECT_EQ(shown.confirm, expected.confirm);
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // The expected style is derived from the label: "Add Tag" and "Rename" must be primary, and
    // any other label, such as "Move to Trash", must be destructive. A new harmless dialog checked
    // through this helper needs its label added here.
    EXPECT_EQ(dialog->confirmButton()->buttonStyle().kind,
              expected.confirm == QStringLiteral("Add Tag") || expected.confirm == QStringLiteral("Rename")
                  ? GlimoraButtonStyle::Kind::primary
                  : GlimoraButtonStyle::Kind::destructive);
}

TEST(LibraryConfirmationDialogs, EachDialogShowsItsTextsForOneAndSeveralCaptures)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("Checkout page.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    const QString c = fixture.addCapture(QStringLiteral("c.png"));
    fixture.addProject(QStringLiteral("Empty"));
    DialogsWindow window(fixture);
    Model &model = *window.model;

    // Setting the targets opens the dialog at once: it is looked up on the next line with no event
    // loop in between.
    model.setTrashTargets(window.captures({a}));
    expectTexts(window.dialog(Kind::trash),
                {QStringLiteral("Move “Checkout page.png” to the Trash?"),
                 QStringLiteral("The file will be moved to the Trash in the file manager. You can put it back from there."),
                 QStringLiteral("Move to Trash")});
    // The question about one capture is still unanswered here, so the dialog must turn to the
    // plural texts when its targets change.
    model.setTrashTargets(window.captures({a, b, c}));
    expectTexts(window.dialog(Kind::trash),
                {QStringLiteral("Move 3 captures to the Trash?"),
                 QStringLiteral("The files will be moved to the Trash in the file manager. You can put them back from there."),
                 QStringLiteral("Move to Trash")});

    const QString tagMessage = QStringLiteral("Tags are stored by Glimora Pro. The files themselves are not changed.");
    // The Trash question stays open from here on; questions of different kinds do not close each
    // other.
    model.setTagTargets({a});
    expectTexts(window.dialog(Kind::tag), {QStringLiteral("Add a Tag"), tagMessage, QStringLiteral("Add Tag")});
    EXPECT_EQ(window.dialog(Kind::tag)->textField()->placeholderText(), QStringLiteral("Tag"));
    model.setTagTargets({a, b});
    expectTexts(window.dialog(Kind::tag), {QStringLiteral("Add a Tag to 2 captures"), tagMessage, QStringLiteral("Add Tag")});

    ASSERT_EQ(model.projects().size(), 1);
    model.setProjectToDelete(model.projects().first());
    expectTexts(window.dialog(Kind::deleteProject),
                {QStringLiteral("Delete project?"),
                 QStringLiteral("This project is empty. Deleting it will remove the project from Glimora Pro."),
                 QStringLiteral("Delete Project")});

    // The name holds an ampersand and tags on purpose: the title must give them back as typed,
    // neither escaped nor taken out as markup.
    model.setCollectionToDelete(
        model.collectionStore().createCollection(QStringLiteral("R&D <b>notes</b>"), ContainerAppearance()));
    expectTexts(window.dialog(Kind::deleteCollection),
                {QStringLiteral("Delete “R&D <b>notes</b>”?"),
                 QStringLiteral("Only the Collection is deleted. The captures stay in your library and no files are changed."),
                 QStringLiteral("Delete Collection")});

    // The text is set before the capture, because setting the capture opens the dialog and its
    // field must already have the name to offer.
    model.setRenameText(QStringLiteral("Checkout page"));
    model.setCaptureToRename(window.captures({a}).first());
    expectTexts(window.dialog(Kind::rename),
                {QStringLiteral("Rename Capture"),
                 QStringLiteral("This renames the file on disk. The file extension stays the same."),
                 QStringLiteral("Rename")});
    EXPECT_EQ(window.dialog(Kind::rename)->textField()->placeholderText(), QStringLiteral("Name"));
    EXPECT_EQ(window.dialog(Kind::rename)->textField()->text(), QStringLiteral("Checkout page"));
}

// Errors said together (two files that could not be saved) come as
// paragraphs: each starts on a line of its own, and the message reads back
// as it was given.
TEST(ConfirmationDialogMessage, ParagraphsStayApart)
{
    ConfirmationDialog dialog(QStringLiteral("OK"), ConfirmationDialog::ConfirmRole::plain, nullptr);
    const QString message = QStringLiteral("First file failed.\n\nSecond file failed.");
    dialog.setMessage(message);
    dialog.show();
    // The title and the message may both be labels of this type, so the message is found by a word
    // that only it contains.
    const QList<BalancedTitleLabel *> labels = dialog.findChildren<BalancedTitleLabel *>();
    const auto shown = std::find_if(labels.cbegin(), labels.cend(), [](const BalancedTitleLabel *label) {
        return label->text().contains(QStringLiteral("Second"));
    });
    ASSERT_NE(shown, labels.cend());
    // These are the lines as laid out, not the text as given. Separators and blank lines are
    // dropped, so "First…", an empty line and "Second…" come down to two entries. Had the
    // paragraphs run together, one entry would hold text of both.
    QStringList lines = (*shown)->shownLines();
    for (QString &line : lines)
        line = line.remove(QChar::LineSeparator).trimmed();
    lines.removeAll(QString());
    EXPECT_EQ(lines, QStringList({QStringLiteral("First file failed."), QStringLiteral("Second file failed.")}));
    EXPECT_EQ(dialog.message(), message);
}

TEST(LibraryConfirmationDialogs, ReturnConfirmsTheTrashOnce)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    DialogsWindow window(fixture);
    Model &model = *window.model;

    model.setTrashTargets(window.captures({a}));
    // Kept because the window gives null once the question is answered, while the second confirm()
    // below still needs the object.
    ConfirmationDialog *dialog = window.dialog(Kind::trash);
    ASSERT_NE(dialog, nullptr);
    window.key(Kind::trash, Qt::Key_Return);
    dialog->confirm(); // a second answer is never given

    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_TRUE(model.trashTargets().isEmpty());
    EXPECT_EQ(window.dialog(Kind::trash), nullptr);
    // A count of 1 shows that the second confirm() neither moved nor recorded anything again.
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::captureOrganised(OrganiseAction::recycled, OrganiseVia::menu)), 1);
    // Waits for the scan to end before the model and the fixture are torn down.
    ASSERT_TRUE(waitForScan(model));
}

TEST(LibraryConfirmationDialogs, CancelAndEscapeClearOnlyTheTrigger)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    fixture.addProject(QStringLiteral("Empty"));
    DialogsWindow window(fixture);
    Model &model = *window.model;
    const CaptureCollection collection
        = model.collectionStore().createCollection(QStringLiteral("Kept"), ContainerAppearance());

    // Escape on the Trash question.
    model.setTrashTargets(window.captures({a}));
    window.key(Kind::trash, Qt::Key_Escape);
    EXPECT_TRUE(model.trashTargets().isEmpty());
    EXPECT_EQ(window.dialog(Kind::trash), nullptr);
    EXPECT_TRUE(QFile::exists(a));

    // Cancel in the tag alert keeps what was typed.
    model.setTagText({});
    model.setTagTargets({a});
    ASSERT_NE(window.dialog(Kind::tag), nullptr);
    // Typing writes through to the model at once, so the text is there before any answer is given.
    QTest::keyClicks(window.dialog(Kind::tag)->textField(), QStringLiteral("Design"));
    EXPECT_EQ(model.tagText(), QStringLiteral("Design"));
    window.dialog(Kind::tag)->cancelButton()->click();
    EXPECT_TRUE(model.tagTargets().isEmpty());
    // The targets are cleared but the text stays. That is why tests that type a tag first empty
    // the model's tag text.
    EXPECT_EQ(model.tagText(), QStringLiteral("Design"));
    EXPECT_TRUE(model.metadata().metadataFor(a).tags.isEmpty());

    // Cancel on the project and collection questions.
    model.setProjectToDelete(model.projects().first());
    window.dialog(Kind::deleteProject)->cancelButton()->click();
    EXPECT_FALSE(model.projectToDelete().has_value());
    // A project is a folder in the library, so a cancelled deletion must leave the folder on disk.
    EXPECT_TRUE(QDir(fixture.libraryPath() + QStringLiteral("/Empty")).exists());

    model.setCollectionToDelete(collection);
    window.key(Kind::deleteCollection, Qt::Key_Escape);
    EXPECT_FALSE(model.collectionToDelete().has_value());
    EXPECT_TRUE(model.collectionStore().collectionWithID(collection.id).has_value());

    // Escape in the rename field.
    model.setRenameText(QStringLiteral("a"));
    model.setCaptureToRename(window.captures({a}).first());
    // The model's rename text changes while typing, yet the file must keep its name until the
    // question is confirmed.
    QTest::keyClicks(window.dialog(Kind::rename)->textField(), QStringLiteral("bc"));
    window.key(Kind::rename, Qt::Key_Escape);
    EXPECT_FALSE(model.captureToRename().has_value());
    EXPECT_TRUE(QFile::exists(a));
    // Escape must not run the rename and fail quietly: no error may be left behind either.
    EXPECT_EQ(model.errorMessage(), std::nullopt);
}

TEST(LibraryConfirmationDialogs, ReturnInTheFieldsCommitsTheTypedText)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    DialogsWindow window(fixture);
    Model &model = *window.model;

    model.setTagText({});
    model.setTagTargets({a, b});
    // The spaces around the word are trimmed on commit: " Design " is stored as "Design" on both
    // captures.
    QTest::keyClicks(window.dialog(Kind::tag)->textField(), QStringLiteral(" Design "));
    window.key(Kind::tag, Qt::Key_Return);
    EXPECT_EQ(model.metadata().metadataFor(a).tags, QStringList{QStringLiteral("Design")});
    EXPECT_EQ(model.metadata().metadataFor(b).tags, QStringList{QStringLiteral("Design")});
    EXPECT_EQ(window.dialog(Kind::tag), nullptr);

    // A blank tag closes and adds nothing.
    model.setTagTargets({a});
    QTest::keyClicks(window.dialog(Kind::tag)->textField(), QStringLiteral("   "));
    window.key(Kind::tag, Qt::Key_Return);
    // Still the one tag from before: three spaces trim down to nothing, and nothing is added.
    EXPECT_EQ(model.metadata().metadataFor(a).tags, QStringList{QStringLiteral("Design")});
    EXPECT_EQ(window.dialog(Kind::tag), nullptr);

    // The field starts selected, so typing replaces the offered name.
    model.setRenameText(QStringLiteral("a"));
    model.setCaptureToRename(window.captures({a}).first());
    QTest::keyClicks(window.dialog(Kind::rename)->textField(), QStringLiteral("Renamed"));
    EXPECT_EQ(model.renameText(), QStringLiteral("Renamed"));
    // Enter on the keypad is a key of its own in Qt, so it is tried here where the other fields
    // use Return.
    window.key(Kind::rename, Qt::Key_Enter);
    EXPECT_FALSE(QFile::exists(a));
    // Only the base name was typed; the rename puts the old extension back, so "Renamed" becomes
    // "Renamed.png".
    EXPECT_TRUE(QFile::exists(fixture.libraryPath() + QStringLiteral("/Renamed.png")));
    EXPECT_EQ(window.dialog(Kind::rename), nullptr);
    ASSERT_TRUE(waitForScan(model));
}

// A pasted tag past the limit is cut in whole characters (the emoji that
// would be split is left out), and the dialog says so at the paste.
TEST(LibraryConfirmationDialogs, APastedTagIsCutToTheLimitInWholeCharactersAndSaysSo)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    DialogsWindow window(fixture);
    Model &model = *window.model;

    model.setTagText({});
    model.setTagTargets({a});
    ConfirmationDialog *dialog = window.dialog(Kind::tag);
    ASSERT_NE(dialog, nullptr);
    // isHidden() tells whether the note itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(dialog->fieldNote()->isHidden());
    // The limit is 100 and the emoji takes two UTF-16 units, so 99 letters and the emoji make 101.
    // Cutting at 100 would keep half of the emoji; cutting in whole characters leaves the 99
    // letters.
    const QString letters(99, QLatin1Char('t'));
    QApplication::clipboard()->setText(letters + QStringLiteral("\U0001F600 and more"));
    QTest::keyClick(dialog->textField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog->textField()->text(), letters);
    // The model must get the cut text, not the pasted one, as this is what Return commits below.
    EXPECT_EQ(model.tagText(), letters);
    EXPECT_FALSE(dialog->fieldNote()->isHidden());
    EXPECT_EQ(dialog->fieldNote()->text(), QStringLiteral("Tags can hold up to 100 characters. The rest was left out."));
    window.key(Kind::tag, Qt::Key_Return);
    EXPECT_EQ(model.metadata().metadataFor(a).tags, QStringList{letters});
}

TEST(LibraryConfirmationDialogs, ConfirmingRunsEachOperationOnTheQuestionAsked)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("a.png"));
    fixture.addProject(QStringLiteral("Empty"));
    fixture.addProject(QStringLiteral("Other"));
    DialogsWindow window(fixture);
    Model &model = *window.model;
    ASSERT_EQ(model.projects().size(), 2);

    const CaptureCollection collection
        = model.collectionStore().createCollection(QStringLiteral("Gone"), ContainerAppearance());
    model.setCollectionToDelete(collection);
    window.dialog(Kind::deleteCollection)->confirmButton()->click();
    EXPECT_FALSE(model.collectionStore().collectionWithID(collection.id).has_value());
    EXPECT_EQ(window.dialog(Kind::deleteCollection), nullptr);

    // The project dialog deletes the project it was opened with.
    const Project empty = model.projects().first();
    model.setProjectToDelete(empty);
    ConfirmationDialog *dialog = window.dialog(Kind::deleteProject);
    // Moves the model's field to the other project while the question is open. The dialog must
    // stay the same one and delete what it asked about, or the user would lose a project that was
    // never named to them.
    model.setProjectToDelete(model.projects().last());
    EXPECT_EQ(window.dialog(Kind::deleteProject), dialog);
    dialog->confirmButton()->click();
    EXPECT_FALSE(QDir(empty.url.toLocalFile()).exists());
    // Read after the deletion, so the last project is the one that must have survived.
    EXPECT_TRUE(QDir(model.projects().last().url.toLocalFile()).exists());
    EXPECT_FALSE(model.projectToDelete().has_value());
    ASSERT_TRUE(waitForScan(model));
}

TEST(LibraryConfirmationDialogs, ClearingTheFieldElsewhereClosesTheDialog)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    DialogsWindow window(fixture);
    Model &model = *window.model;

    model.setTrashTargets(window.captures({a}));
    // A QPointer turns null when its object is destroyed, which lets the test tell a closed dialog
    // from one that is also deleted.
    QPointer<ConfirmationDialog> trash = window.dialog(Kind::trash);
    model.setTagTargets({a});
    QPointer<ConfirmationDialog> tag = window.dialog(Kind::tag);
    model.setRenameText(QStringLiteral("a"));
    model.setCaptureToRename(window.captures({a}).first());
    QPointer<ConfirmationDialog> rename = window.dialog(Kind::rename);
    ASSERT_TRUE(trash && tag && rename);

    model.setTrashTargets({});
    model.setTagTargets({});
    model.setCaptureToRename(std::nullopt);
    // The lookup gives null at once, but the objects may go only when the event loop runs, hence
    // the wait below.
    for (Kind kind : {Kind::trash, Kind::tag, Kind::rename})
        EXPECT_EQ(window.dialog(kind), nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return !trash && !tag && !rename; }));
    // Closing from outside counts as no answer: the file is not moved.
    EXPECT_TRUE(QFile::exists(a));

    // Asked again, a new dialog opens.
    model.setTrashTargets(window.captures({a}));
    EXPECT_NE(window.dialog(Kind::trash), nullptr);
}

// A volume or desktop without a usable Trash: the capture stays, the failure
// is shown, and nothing is deleted instead.
TEST(LibraryConfirmationDialogs, AFailedMoveToTheTrashShowsAnErrorAndKeepsTheFile)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    DialogsWindow window(fixture);
    Model &model = *window.model;

    // The home Trash lies under XDG_DATA_HOME. Pointing that below a regular file means no folder
    // can be made there, and this holds for any user, root included, unlike a folder with its
    // write permission taken away.
    QTemporaryDir blocked;
    QFile blocker(blocked.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));

    model.setTrashTargets(window.captures({a, b}));
    window.key(Kind::trash, Qt::Key_Return);
    // Put back before the checks, because a failed ASSERT leaves the test and the following tests
    // would inherit the broken path. A failed ASSERT inside key() returns only from key(), so this
    // line is still reached.
    qputenv("XDG_DATA_HOME", savedDataHome);

    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    ASSERT_TRUE(model.errorMessage().has_value());
    // Only the start is compared: the message opens with the first capture that failed, and more
    // may follow about the second.
    EXPECT_TRUE(model.errorMessage()->startsWith(QStringLiteral("“a.png” couldn’t be moved to the Trash.")))
        << model.errorMessage()->toStdString();
    // The action is recorded for a move that worked, not for one that was merely confirmed.
    EXPECT_EQ(recordedCount(model, AnalyticsEvent::captureOrganised(OrganiseAction::recycled, OrganiseVia::menu)), 0);
    ASSERT_TRUE(waitForScan(model));
    // Both captures must still be listed after the scan, not just be present on disk.
    EXPECT_EQ(model.captures().size(), 2);
}

} // namespace
} // namespace glimora

namespace glimora {
namespace {

// Return confirms every dialog, so its confirming button must look like the
// default: filled (red when it destroys), never the neutral pill of Cancel.
TEST(LibraryConfirmationDialogs, TheConfirmingButtonIsVisiblyTheDefault)
{
    for (const EffectiveAppearance appearance : {EffectiveAppearance::light, EffectiveAppearance::dark}) {
        for (const Kind kind : {Kind::trash, Kind::deleteProject, Kind::deleteCollection, Kind::tag, Kind::rename}) {
            // Built directly for one capture with no parent, so the unique_ptr is the only owner
            // and no model or host window is needed.
            std::unique_ptr<ConfirmationDialog> dialog(
                LibraryConfirmationDialogs::makeDialog(kind, 1, QStringLiteral("a.png"), nullptr));
            // Set on the dialog and not on the application, so both appearances are painted
            // without changing what other tests see.
            dialog->setPalette(Palette::interfacePalette(appearance));
            // The dialog is never shown, so it is sized here before its buttons' places are read
            // from the picture.
            dialog->adjustSize();
            const QImage image = dialog->grab().toImage();
            // A point inside each pill, clear of its label and its border.
            const auto fillOf = [&](const GlimoraButton *button) {
                // Four pixels in from the left edge at half height; for a button 32 high that is
                // (4, 16) from its corner. The place is used directly as a pixel of the picture,
                // which holds while the button's geometry is relative to the dialog and one unit
                // is one pixel.
                return image.pixelColor(button->geometry().topLeft() + QPoint(4, button->height() / 2));
            };
            const QColor confirm = fillOf(dialog->confirmButton());
            const QColor cancel = fillOf(dialog->cancelButton());
            // The sum of the distances in red, green and blue, from 0 to 765. Two greys that are
            // 40 apart reach 3 × 40 = 120 and still fail, so a slightly darker pill is not enough.
            const int difference = std::abs(confirm.red() - cancel.red()) + std::abs(confirm.green() - cancel.green()) +
                                   std::abs(confirm.blue() - cancel.blue());
            EXPECT_GT(difference, 120) << int(kind) << " " << confirm.name().toStdString() << " vs " << cancel.name().toStdString();
            const bool destructive = kind == Kind::trash || kind == Kind::deleteProject || kind == Kind::deleteCollection;
            if (destructive) {
                // Red must lead green by more than 80: with red at 200, green has to be below 120.
                // This tells a red fill from a light or grey one, whose channels lie close
                // together.
                EXPECT_GT(confirm.red(), confirm.green() + 80) << int(kind) << " " << confirm.name().toStdString();
                EXPECT_EQ(dialog->confirmButton()->buttonStyle().kind, GlimoraButtonStyle::Kind::destructive);
            }
            // Asked of the tag and rename dialogs too, which have no red to check.
            EXPECT_TRUE(dialog->confirmButton()->buttonStyle().isFilled());
        }
    }
}

} // namespace
} // namespace glimora
