/*
 * Keeps one confirmation dialog per kind in step with the model value that asks for it. A change
 * signal from the model leads to follow(), which opens, refills or dismisses the dialog; the
 * dialog's answer goes back to the model through runConfirmation() or clearTrigger(). The model
 * therefore decides what is open, and dialogs_ only remembers what is on screen. makeDialog()
 * builds the same dialogs from given values, without connecting them to a model.
 */
#include "app/dialogs/library_confirmation_dialogs.h"

#include "ui/kit/confirmation_dialog.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_text_limits.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/text_length_limit.h"

#include <QLabel>

#include <QWidget>

namespace glimora {

namespace {

using Kind = LibraryConfirmationDialogs::Kind;
using Role = ConfirmationDialog::ConfirmRole;

// The enumerator's value is the slot in dialogs_, so a new kind also needs a slot there.
std::size_t indexOf(Kind kind)
{
    return std::size_t(kind);
}

// The localised "%lld captures" phrase that titles quote.
QString capturesPhrase(qsizetype count)
{
    return localize(QStringLiteral("%lld captures"), {qlonglong(count)});
}

// Created with an empty title, because the wording is supplied later through setTexts().
ConfirmationDialog *newDialog(Kind kind, QWidget *parent)
{
    const bool destroys = kind == Kind::trash || kind == Kind::deleteProject || kind == Kind::deleteCollection;
    auto *dialog = new ConfirmationDialog(QString(), destroys ? Role::destructive : Role::plain, parent);
    // labelControls() uses the field of these two kinds without a null check, so both places must
    // agree on which kinds have one.
    if (kind == Kind::tag || kind == Kind::rename)
        dialog->addTextField(QString());
    return dialog;
}

// The confirming button's title and the field's placeholder.
void labelControls(ConfirmationDialog &dialog, Kind kind)
{
    switch (kind) {
    case Kind::trash:
        dialog.setConfirmTitle(localize(QStringLiteral("Move to Trash")));
        break;
    case Kind::tag:
        dialog.setConfirmTitle(localize(QStringLiteral("Add Tag")));
        dialog.textField()->setPlaceholderText(localize(QStringLiteral("Tag")));
        dialog.fieldNote()->setText(CaptureTextLimits::tagCutNote());
        break;
    case Kind::deleteProject:
        dialog.setConfirmTitle(localize(QStringLiteral("Delete Project")));
        break;
    case Kind::deleteCollection:
        dialog.setConfirmTitle(localize(QStringLiteral("Delete Collection")));
        break;
    case Kind::rename:
        dialog.setConfirmTitle(localize(QStringLiteral("Rename")));
        dialog.textField()->setPlaceholderText(localize(QStringLiteral("Name")));
        break;
    }
}

// Puts `text` into the field unless it already holds it, so that typing
// keeps the cursor where it is.
void showText(GlimoraTextField *field, const QString &text)
{
    if (field && field->text() != text)
        field->setText(text);
}

} // namespace

LibraryConfirmationDialogs::LibraryConfirmationDialogs(LibraryViewModel &library, QWidget *host)
    : QObject(host), library_(library), host_(host)
{
    using Model = LibraryViewModel;
    // A text change takes the same path as a target change, but isTriggered() looks at targets
    // only, so text set without a target opens nothing.
    const auto followOn = [this](void (Model::*signal)(), Kind kind) {
        connect(&library_, signal, this, [this, kind] { follow(kind); });
    };
    followOn(&Model::trashTargetsChanged, Kind::trash);
    followOn(&Model::tagTargetsChanged, Kind::tag);
    followOn(&Model::tagTextChanged, Kind::tag);
    followOn(&Model::projectToDeleteChanged, Kind::deleteProject);
    followOn(&Model::collectionToDeleteChanged, Kind::deleteCollection);
    followOn(&Model::captureToRenameChanged, Kind::rename);
    followOn(&Model::renameTextChanged, Kind::rename);
    // A value set before the connections above existed has sent its signal already; this pass
    // opens its dialog.
    for (Kind kind : {Kind::trash, Kind::tag, Kind::deleteProject, Kind::deleteCollection, Kind::rename})
        follow(kind);
}

ConfirmationDialog *LibraryConfirmationDialogs::dialog(Kind kind) const
{
    return dialogs_[indexOf(kind)];
}

bool LibraryConfirmationDialogs::isTriggered(Kind kind) const
{
    switch (kind) {
    case Kind::trash:
        return !library_.trashTargets().isEmpty();
    case Kind::tag:
        return !library_.tagTargets().isEmpty();
    case Kind::deleteProject:
        return library_.projectToDelete().has_value();
    case Kind::deleteCollection:
        return library_.collectionToDelete().has_value();
    case Kind::rename:
        return library_.captureToRename().has_value();
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind is left out.
    return false;
}

// Compares what the model wants with what is on screen. Without a trigger an open dialog is
// dismissed and a missing one is left alone; with a trigger a missing dialog is presented and an
// open one only gets new texts, so repeated signals never stack dialogs.
void LibraryConfirmationDialogs::follow(Kind kind)
{
    ConfirmationDialog *open = dialog(kind);
    if (!isTriggered(kind)) {
        if (open)
            open->dismiss();
        return;
    }
    if (!open)
        present(kind);
    else
        fillTexts(*open, kind);
}

void LibraryConfirmationDialogs::present(Kind kind)
{
    // Kept for as long as the dialog is up: the confirmation deletes the project that was asked
    // about, even if the model's value has changed or been cleared meanwhile.
    if (kind == Kind::deleteProject)
        presentedProject_ = library_.projectToDelete();

    ConfirmationDialog *dialog = newDialog(kind, host_);
    // Stored before the dialog is filled and opened, so a model signal arriving in between finds
    // it in follow() and does not present a second one.
    dialogs_[indexOf(kind)] = dialog;
    // The dialog holds this callback and is a child of the host, not of this object, so it may
    // outlive it; the guarded pointer turns a late call into nothing.
    dialog->setTexts([self = QPointer<const LibraryConfirmationDialogs>(this), kind](ConfirmationDialog &shown) {
        if (self)
            self->fillTexts(shown, kind);
    });

    if (kind == Kind::tag) {
        // A tag holds no more than the store keeps; a cut is told at once.
        auto *limit = new TextLengthLimit(CaptureTextLimits::maximumTagLength, dialog->textField());
        connect(limit, &TextLengthLimit::textCut, dialog->fieldNote(), &QWidget::show);
    }
    // textEdited reports only the user's typing, not setText(), so filling the field from the
    // model is not sent back to it. Typing "sun" sets the model's text; if that signals a change,
    // showText() finds "sun" already there and leaves the cursor alone.
    if (GlimoraTextField *field = dialog->textField()) {
        // The field edits the model's text; the model's text fills the field.
        connect(field, &QLineEdit::textEdited, this, [this, kind](const QString &text) {
            if (kind == Kind::tag)
                library_.setTagText(text);
            else
                library_.setRenameText(text);
        });
        // With the text selected, the first key typed replaces it.
        field->selectAll();
    }
    connect(dialog, &ConfirmationDialog::confirmed, this, [this, kind] { runConfirmation(kind); });
    connect(dialog, &ConfirmationDialog::cancelled, this, [this, kind] { clearTrigger(kind); });
    // The comparison protects a newer dialog of the same kind, whose slot an older one must not
    // empty. Deletion is deferred because the dialog is still emitting this signal.
    connect(dialog, &QDialog::finished, this, [this, kind, dialog] {
        // Forgotten at once, so that a field filled again right away opens
        // a new dialog rather than this closing one.
        if (dialogs_[indexOf(kind)] == dialog)
            dialogs_[indexOf(kind)] = nullptr;
        dialog->deleteLater();
    });
    // open() returns without waiting for an answer, so the connections above must already be in
    // place.
    dialog->open();
    if (dialog->textField())
        dialog->textField()->setFocus(Qt::OtherFocusReason);
}

// Works from its arguments alone, so live dialogs and those of makeDialog() share one wording.
// Only the trash title for a single capture and the collection title use the name.
void LibraryConfirmationDialogs::describe(ConfirmationDialog &dialog, Kind kind, qsizetype count, const QString &name)
{
    labelControls(dialog, kind);
    switch (kind) {
    case Kind::trash:
        // One capture is named; any other count is quoted as a phrase, so 3 gives "Move 3 captures
        // to the Trash?".
        if (count == 1) {
            dialog.setTitle(localize(QStringLiteral("Move “%@” to the Trash?"), {name}));
            dialog.setMessage(
                localize(QStringLiteral("The file will be moved to the Trash in Finder. You can put it back from there.")));
        } else {
            dialog.setTitle(localize(QStringLiteral("Move %@ to the Trash?"), {capturesPhrase(count)}));
            dialog.setMessage(localize(
                QStringLiteral("The files will be moved to the Trash in Finder. You can put them back from there.")));
        }
        break;
    case Kind::tag:
        dialog.setTitle(count == 1 ? localize(QStringLiteral("Add a Tag"))
                                   : localize(QStringLiteral("Add a Tag to %@"), {capturesPhrase(count)}));
        dialog.setMessage(localize(QStringLiteral("Tags are stored by Glimora Pro. The files themselves are not changed.")));
        break;
    case Kind::deleteProject:
        dialog.setTitle(localize(QStringLiteral("Delete project?")));
        dialog.setMessage(
            localize(QStringLiteral("This project is empty. Deleting it will remove the project from Glimora Pro.")));
        break;
    case Kind::deleteCollection:
        dialog.setTitle(localize(QStringLiteral("Delete “%@”?"), {name}));
        dialog.setMessage(localize(
            QStringLiteral("Only the Collection is deleted. The captures stay in your library and no files are changed.")));
        break;
    case Kind::rename:
        dialog.setTitle(localize(QStringLiteral("Rename Capture")));
        dialog.setMessage(localize(QStringLiteral("This renames the file on disk. The file extension stays the same.")));
        break;
    }
}

void LibraryConfirmationDialogs::fillTexts(ConfirmationDialog &dialog, Kind kind) const
{
    switch (kind) {
    case Kind::trash: {
        const QList<Capture> &targets = library_.trashTargets();
        // first() must not be called on an empty list, so that case passes an empty name.
        describe(dialog, kind, targets.size(), targets.isEmpty() ? QString() : targets.first().filename);
        break;
    }
    case Kind::tag:
        describe(dialog, kind, library_.tagTargets().size(), {});
        showText(dialog.textField(), library_.tagText());
        break;
    case Kind::deleteProject:
        // Reads the project remembered by present(), the same one runConfirmation() deletes.
        describe(dialog, kind, 0, presentedProject_ ? presentedProject_->name : QString());
        break;
    case Kind::deleteCollection: {
        const std::optional<CaptureCollection> &collection = library_.collectionToDelete();
        describe(dialog, kind, 0, collection ? collection->name : QString());
        break;
    }
    case Kind::rename:
        describe(dialog, kind, 1, {});
        showText(dialog.textField(), library_.renameText());
        break;
    }
}

// The count and name are copied into the callback, so the texts never change with a model. The
// dialog is returned unopened, and its tag field has no length limit attached.
ConfirmationDialog *LibraryConfirmationDialogs::makeDialog(Kind kind, qsizetype count, const QString &name,
                                                           QWidget *parent)
{
    ConfirmationDialog *dialog = newDialog(kind, parent);
    dialog->setTexts([kind, count, name](ConfirmationDialog &shown) { describe(shown, kind, count, name); });
    return dialog;
}

// The operation runs before the trigger is cleared: apart from the project deletion, these calls
// take no arguments and depend on what the model still holds.
void LibraryConfirmationDialogs::runConfirmation(Kind kind)
{
    switch (kind) {
    case Kind::trash:
        library_.confirmTrash();
        break;
    case Kind::tag:
        library_.commitTags();
        break;
    case Kind::deleteProject:
        if (presentedProject_)
            library_.deleteProjectKeepingCaptures(*presentedProject_);
        break;
    case Kind::deleteCollection:
        library_.deleteCollection();
        break;
    case Kind::rename:
        library_.commitRename();
        break;
    }
    // Whatever the operation left, a closed dialog leaves its field clear.
    clearTrigger(kind);
}

// Resets exactly the value that isTriggered() tests for this kind. Once the model signals the
// change, follow() dismisses a dialog that is still open; if the operation has cleared the value
// already, this sets the same empty state again.
void LibraryConfirmationDialogs::clearTrigger(Kind kind)
{
    switch (kind) {
    case Kind::trash:
        library_.setTrashTargets({});
        break;
    case Kind::tag:
        // The typed text stays; the menus reset it when they ask again.
        library_.setTagTargets({});
        break;
    case Kind::deleteProject:
        library_.setProjectToDelete(std::nullopt);
        break;
    case Kind::deleteCollection:
        library_.setCollectionToDelete(std::nullopt);
        break;
    case Kind::rename:
        library_.setCaptureToRename(std::nullopt);
        break;
    }
}

} // namespace glimora
