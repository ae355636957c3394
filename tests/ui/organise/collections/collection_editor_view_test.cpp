/*
 * Drives the collection editor over a model and its store, creating and renaming collections, and
 * checks what reaches the store, the sidebar and the open modal. A test types through the name
 * field, picks a look by clicking in the pickers, and saves by the confirm button, by Return or by
 * calling save(). A refused name shows as the editor's error and leaves the modal open, while a
 * successful save clears the modal. Tests that check the modal first set one on the model
 * themselves, since they build the editor directly.
 */
#include "ui/organise/organise_test_support.h"

#include "model/container_appearance.h"
#include "ui/kit/color_swatch_button.h"
#include "ui/kit/container_color_picker.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_editor_header.h"
#include "ui/kit/container_editor_preview.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/icon_option_button.h"
#include "ui/organise/collections/collection_editor_view.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::OrganiseFixture;
using Mode = CollectionEditorView::Mode;

// Replaces the field's whole text, blanks included, rather than adding to it.
void type(CollectionEditorView &editor, const QString &text)
{
    editor.nameField()->textField()->setText(text);
}

bool confirmEnabled(const CollectionEditorView &editor)
{
    return editor.footer()->confirmButton()->isEnabled();
}

TEST(CollectionEditorView, HeaderTextsForEveryMode)
{
    CaptureCollection collection;
    collection.name = QStringLiteral("Moodboard");
    // The explanation depends on how many captures the mode brings: none, one, or a number that is
    // then named in the text. Both texts come from static functions, so no editor or model is
    // needed.
    const struct {
        Mode mode;
        const char *title;
        const char *explanation;
    } cases[] = {
        {Mode::create({}), "New Collection", "Group captures around anything you like. Files stay where they are."},
        {Mode::create({QStringLiteral("/a")}), "New Collection",
         "The selected capture will be added to it. Files stay where they are."},
        {Mode::create({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}), "New Collection",
         "The 3 selected captures will be added to it. Files stay where they are."},
        {Mode::rename(collection), "Edit Collection",
         "Choose how this Collection appears in Glimora Pro. Captures and files are not changed."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CollectionEditorView::title(c.mode), QString::fromUtf8(c.title));
        EXPECT_EQ(CollectionEditorView::explanation(c.mode), QString::fromUtf8(c.explanation));
    }
}

TEST(CollectionEditorView, CreatingFromThreeCapturesOfWhichOneIsGone)
{
    OrganiseFixture f;
    QStringList ids = f.addCaptures(2);
    // A path no capture was added for: the request names three captures, the library knows two of
    // them.
    ids.append(f.fixture.libraryPath() + QStringLiteral("/deleted meanwhile.png"));
    f.model->setSidebarSelection(SidebarItem::allCaptures());
    f.model->setActiveModal(LibraryViewModel::Modal::newCollection(ids));

    CollectionEditorView editor(*f.model, Mode::create(ids));
    editor.show();
    // Keyboard focus needs an active window, so the focus check below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_EQ(editor.header()->explanationLabel()->text(),
              QStringLiteral("The 3 selected captures will be added to it. Files stay where they are."));
    // With nothing typed the preview shows a text of its own while name() stays empty.
    EXPECT_EQ(editor.preview()->shownName(), QStringLiteral("Collection Name"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.nameField()->isFocused(); }));
    EXPECT_EQ(editor.name(), QString());
    EXPECT_FALSE(confirmEnabled(editor));
    EXPECT_EQ(editor.footer()->confirmButton()->text(), QStringLiteral("Create Collection"));

    type(editor, QStringLiteral("  Launch  "));
    // Blanks around the name are cut, in the preview as well as in the stored name.
    EXPECT_EQ(editor.preview()->shownName(), QStringLiteral("Launch"));
    EXPECT_TRUE(confirmEnabled(editor));
    editor.footer()->confirmButton()->click();

    ASSERT_EQ(f.model->collectionStore().collections().size(), 1);
    const CaptureCollection created = f.model->collectionStore().collections().first();
    EXPECT_EQ(created.name, QStringLiteral("Launch"));
    EXPECT_EQ(created.appearance, (ContainerAppearance{ContainerIcon::bookmark, ContainerColor::teal}));
    EXPECT_EQ(created.members.size(), 2);
    // The events count the three captures asked for, though two became members.
    EXPECT_EQ(f.membershipEvents(MembershipAction::added, MembershipVia::menu), 3);
    EXPECT_FALSE(f.model->activeModal());
    // Made from captures: the sidebar stays where it was.
    EXPECT_EQ(f.model->sidebarSelection(), SidebarItem::allCaptures());
}

TEST(CollectionEditorView, CreatingEmptySelectsTheNewCollectionWithTheChosenLook)
{
    OrganiseFixture f;
    CollectionEditorView editor(*f.model, Mode::create({}));
    type(editor, QStringLiteral("Ideas"));
    // The enum values serve as indexes, so buttons and swatches must stand in the order of their
    // enums.
    editor.iconPicker()->buttons()[size_t(ContainerIcon::rocket)]->click();
    editor.colorPicker()->swatches()[size_t(ContainerColor::purple)]->click();
    EXPECT_EQ(editor.preview()->appearance(), (ContainerAppearance{ContainerIcon::rocket, ContainerColor::purple}));
    EXPECT_EQ(editor.iconPicker()->color(), ContainerColor::purple);
    editor.save();
    ASSERT_EQ(f.model->collectionStore().collections().size(), 1);
    const CaptureCollection created = f.model->collectionStore().collections().first();
    EXPECT_EQ(created.appearance, (ContainerAppearance{ContainerIcon::rocket, ContainerColor::purple}));
    // With no captures to add, the sidebar moves to the new collection, unlike after creating one
    // from captures.
    EXPECT_EQ(f.model->sidebarSelection(), SidebarItem::collection(created.id));
}

TEST(CollectionEditorView, ReturnOnABlankNameShowsTheStoreErrorUntilTheNameChanges)
{
    OrganiseFixture f;
    f.model->setActiveModal(LibraryViewModel::Modal::newCollection());
    CollectionEditorView editor(*f.model, Mode::create({}));
    type(editor, QStringLiteral("   "));
    EXPECT_FALSE(confirmEnabled(editor));
    // Return in the field still tries to save while the confirm button is disabled; that is how
    // the message about a blank name can appear.
    QTest::keyClick(editor.nameField()->textField(), Qt::Key_Return);
    EXPECT_EQ(editor.errorMessage(), QStringLiteral("Please enter a name for the Collection."));
    EXPECT_EQ(editor.nameField()->errorMessage(), editor.errorMessage());
    EXPECT_TRUE(f.model->activeModal());
    EXPECT_TRUE(f.model->collectionStore().collections().isEmpty());

    // A change of the text clears the error in the editor and at the field, without another
    // attempt to save.
    type(editor, QStringLiteral("   A"));
    EXPECT_FALSE(editor.errorMessage());
    EXPECT_FALSE(editor.nameField()->errorMessage());
}

TEST(CollectionEditorView, ADuplicateNameInAnotherCaseIsRefusedAndTypingClearsTheError)
{
    OrganiseFixture f;
    f.addCollection(QStringLiteral("Inspiration"));
    f.model->setActiveModal(LibraryViewModel::Modal::newCollection());
    CollectionEditorView editor(*f.model, Mode::create({}));
    type(editor, QStringLiteral(" INSPIRATION "));
    editor.footer()->confirmButton()->click();
    // The name is trimmed and compared without regard to case, so it clashes with “Inspiration”.
    // The message quotes the name as typed, less its blanks.
    EXPECT_EQ(editor.errorMessage(), QStringLiteral("A Collection named “INSPIRATION” already exists."));
    EXPECT_EQ(f.model->collectionStore().collections().size(), 1);
    EXPECT_TRUE(f.model->activeModal());
    type(editor, QStringLiteral(" INSPIRATION 2"));
    EXPECT_FALSE(editor.errorMessage());
}

TEST(CollectionEditorView, RenameOpensWithTheCollectionAndMayChangeItsCase)
{
    OrganiseFixture f;
    const QStringList ids = f.addCaptures(2);
    // One of the two members is a path without a capture; the editor opens on the collection all
    // the same.
    const CaptureCollection stored =
        f.addCollection(QStringLiteral("moodboard"), {ids[0], QStringLiteral("/gone.png")},
                        {ContainerIcon::heart, ContainerColor::pink});
    f.model->setActiveModal(LibraryViewModel::Modal::renameCollection(stored));
    CollectionEditorView editor(*f.model, Mode::rename(stored));
    EXPECT_EQ(editor.name(), QStringLiteral("moodboard"));
    EXPECT_EQ(editor.nameField()->name(), QStringLiteral("moodboard"));
    EXPECT_EQ(editor.preview()->appearance(), (ContainerAppearance{ContainerIcon::heart, ContainerColor::pink}));
    EXPECT_EQ(editor.footer()->confirmButton()->text(), QStringLiteral("Save"));
    EXPECT_TRUE(confirmEnabled(editor));
    EXPECT_FALSE(editor.errorMessage());

    // Nothing but the case of the name changes here. The check for duplicates has to leave out the
    // collection being renamed, or it would clash with itself.
    type(editor, QStringLiteral("Moodboard"));
    editor.save();
    EXPECT_FALSE(editor.errorMessage());
    EXPECT_FALSE(f.model->activeModal());
    // Looked up by id, which stays the same while the name changes.
    EXPECT_EQ(f.model->collectionStore().collectionWithID(stored.id)->name, QStringLiteral("Moodboard"));
}

TEST(CollectionEditorView, ARefusedRenameStillStoresTheNewColour)
{
    OrganiseFixture f;
    f.addCollection(QStringLiteral("Taken"));
    const CaptureCollection stored = f.addCollection(QStringLiteral("Mine"));
    f.model->setActiveModal(LibraryViewModel::Modal::renameCollection(stored));
    CollectionEditorView editor(*f.model, Mode::rename(stored));
    editor.colorPicker()->swatches()[size_t(ContainerColor::orange)]->click();
    type(editor, QStringLiteral("taken"));
    editor.save();
    EXPECT_EQ(editor.errorMessage(), QStringLiteral("A Collection named “taken” already exists."));
    // Cancel takes nothing back: after the refused save the collection keeps its old name but has
    // the new colour.
    editor.footer()->cancelButton()->click();
    EXPECT_FALSE(f.model->activeModal());
    const CaptureCollection after = *f.model->collectionStore().collectionWithID(stored.id);
    EXPECT_EQ(after.name, QStringLiteral("Mine"));
    EXPECT_EQ(after.appearance.color, ContainerColor::orange);
}

} // namespace
} // namespace glimora
