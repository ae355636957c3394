/*
 * Gathers a name, an icon and a colour for a collection and hands them to the model when the user
 * confirms. The constructor seeds the three values from the mode, builds the sections and connects
 * the field and the pickers to them. An edit updates the stored value first and then runs
 * updateDerived(), which brings the preview and the confirm button in line. save() picks the model
 * call from the mode, and a refusal comes back through setErrorMessage().
 */
#include "ui/organise/collections/collection_editor_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/kit/container_color_picker.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_editor_header.h"
#include "ui/kit/container_editor_preview.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"

#include <QPointer>
#include <QShowEvent>
#include <QTimer>

namespace glimora {

namespace {

// The number of identifiers the sheet was opened with, whether or not each
// still names a capture; the preview of a rename counts present members.
int previewCount(LibraryViewModel &library, const CollectionEditorView::Mode &mode)
{
    // A rename mode without a collection falls through to the identifiers, which Mode::rename
    // leaves empty, so it counts 0.
    if (mode.kind == CollectionEditorView::Mode::Case::rename && mode.collection)
        return library.presentMembers(*mode.collection);
    return int(mode.captureIDs.size());
}

} // namespace

QString CollectionEditorView::title(const Mode &mode)
{
    return mode.kind == Mode::Case::rename ? QStringLiteral("Edit Collection") : QStringLiteral("New Collection");
}

// Words the create text by the number of identifiers: none, one or several, so three ids give "The
// 3 selected captures will be added to it."
QString CollectionEditorView::explanation(const Mode &mode)
{
    if (mode.kind == Mode::Case::rename)
        return QStringLiteral("Choose how this Collection appears in Glimora Pro. Captures and files are not changed.");
    const qsizetype count = mode.captureIDs.size();
    if (count == 0)
        return QStringLiteral("Group captures around anything you like. Files stay where they are.");
    if (count == 1)
        return QStringLiteral("The selected capture will be added to it. Files stay where they are.");
    return QStringLiteral("The ") + QString::number(count)
           + QStringLiteral(" selected captures will be added to it. Files stay where they are.");
}

CollectionEditorView::CollectionEditorView(LibraryViewModel &library, Mode mode, QWidget *parent)
    : ContainerEditorPanel(parent), library_(library), mode_(std::move(mode))
{
    // Read from mode_, as the parameter has been moved from. When creating, the name stays empty
    // and the look stays at the member defaults, bookmark and teal.
    if (mode_.kind == Mode::Case::rename && mode_.collection) {
        name_ = mode_.collection->name;
        icon_ = mode_.collection->appearance.icon;
        color_ = mode_.collection->appearance.color;
    }
    const bool renaming = mode_.kind == Mode::Case::rename;

    header_ = new ContainerEditorHeader(title(mode_), explanation(mode_));
    preview_ = new ContainerEditorPreview(appearance(), name_.trimmed(), localize(QStringLiteral("Collection Name")),
                                          localize(QStringLiteral("%lld captures"), {qlonglong(previewCount(library_, mode_))}));
    nameField_ = new ContainerNameField(name_, localize(QStringLiteral("e.g. Website Inspiration")), std::nullopt);
    iconPicker_ = new ContainerIconPicker(icon_, color_, ContainerIconPicker::editorColumns());
    colorPicker_ = new ContainerColorPicker(color_);
    footer_ = new ContainerEditorFooter(
        renaming ? QStringLiteral("Save") : QStringLiteral("Create Collection"), confirmWidth, true,
        [this] { library_.closeModal(); }, [this] { save(); });
    addSection(header_);
    addSection(preview_);
    addSection(nameField_);
    addSection(iconPicker_);
    addSection(colorPicker_);
    addSection(footer_);

    connect(nameField_, &ContainerNameField::nameChanged, this, [this](const QString &name) { setName(name); });
    connect(nameField_, &ContainerNameField::submitted, this, [this] { save(); });
    connect(iconPicker_, &ContainerIconPicker::iconChanged, this, [this](ContainerIcon icon) {
        icon_ = icon;
        updateDerived();
    });
    connect(colorPicker_, &ContainerColorPicker::colorChanged, this, [this](ContainerColor color) {
        color_ = color;
        // The icon picker got its colour at construction and hears of a new one only here.
        iconPicker_->setColor(color);
        updateDerived();
    });
    // Puts the confirm button in its first state: off for a new collection, whose name is still
    // empty.
    updateDerived();
}

void CollectionEditorView::changeEvent(QEvent *event)
{
    ContainerEditorPanel::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // These texts were translated when they were handed over, so a language change has to fetch
    // them again; the count is taken anew as well.
    preview_->setPlaceholder(localize(QStringLiteral("Collection Name")));
    preview_->setDetail(localize(QStringLiteral("%lld captures"), {qlonglong(previewCount(library_, mode_))}));
    nameField_->setPlaceholder(localize(QStringLiteral("e.g. Website Inspiration")));
}

void CollectionEditorView::setName(const QString &name)
{
    // An unchanged text returns before the refusal is cleared, so the message stays until the name
    // really differs.
    if (name == name_)
        return;
    name_ = name;
    // Editing the name takes back the last refusal.
    setErrorMessage(std::nullopt);
    updateDerived();
}

void CollectionEditorView::setErrorMessage(std::optional<QString> message)
{
    errorMessage_ = std::move(message);
    nameField_->setErrorMessage(errorMessage_);
}

// A name of spaces only trims to nothing and turns the confirm button off; name_ itself keeps the
// text as typed.
void CollectionEditorView::updateDerived()
{
    preview_->setAppearance(appearance());
    preview_->setName(name_.trimmed());
    footer_->setConfirmDisabled(name_.trimmed().isEmpty());
}

void CollectionEditorView::save()
{
    // The name goes as typed: the store trims and checks it, also when
    // Return arrives while the confirm button is disabled.
    QPointer<CollectionEditorView> self(this);
    // Captures held as files win over bare identifiers; with neither, createCollection() gets an
    // empty list.
    std::optional<QString> error;
    if (mode_.kind == Mode::Case::rename && mode_.collection)
        error = library_.updateCollection(mode_.collection->id, name_, appearance());
    else if (!mode_.captures.isEmpty())
        error = library_.createCollectionOf(name_, appearance(), mode_.captures);
    else
        error = library_.createCollection(name_, appearance(), mode_.captureIDs);
    // On success the model has closed the sheet, which may already be going.
    if (self)
        setErrorMessage(error);
}

void CollectionEditorView::showEvent(QShowEvent *event)
{
    ContainerEditorPanel::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // neither that nor a later show may pull the focus back to the name field.
    if (focusedOnce_ || event->spontaneous())
        return;
    focusedOnce_ = true;
    // After the host has handed the modal its own focus.
    QTimer::singleShot(0, this, [this] { nameField_->setFocused(true); });
}

} // namespace glimora
