// The modal host presenting a plain panel over some content, and the
// container editor panel with its pieces in their states.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "ui/kit/container_color_picker.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_editor_header.h"
#include "ui/kit/container_editor_panel.h"
#include "ui/kit/container_editor_preview.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/icon_option_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/modal_panel.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// Stands in for the app's content behind a presented panel, in both the modal sheet and the editor
// sheets. The widget is returned without a parent, and each caller hands it straight to a new
// ModalHost.
QWidget *makeBackgroundContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("All Captures"));
    title->setFont(kitFont(22, QFont::Bold));
    column->addWidget(title);
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        // Numbers run on across the rows, from 1 to 9: the last button of the middle row has i = 1
        // and j = 2, so it reads "Capture 6".
        for (int j = 0; j < 3; ++j)
            row->addWidget(new GlimoraButton(QStringLiteral("Capture %1").arg(i * 3 + j + 1),
                                             { GlimoraButtonStyle::Kind::secondary, 40 }));
        column->addLayout(row);
    }
    // Takes up the spare height, so the title and the rows stay together at the top.
    column->addStretch();
    return content;
}

// Puts a body made of ordinary widgets into a ModalPanel, so the panel's own frame can be looked
// at apart from the container editor.
QWidget *makeModalSheet()
{
    gallery::settleMotion();
    auto *host = new ModalHost(makeBackgroundContent());
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    auto *text = new QLabel(QStringLiteral("A modal panel: 14 pt continuous corners,\na border inside the edge and a soft shadow."));
    // Left to itself, QLabel guesses the format from the text. Plain text keeps the "\n" as a line
    // break, where rich text would treat it as a space.
    text->setTextFormat(Qt::PlainText);
    column->addWidget(text);
    column->addWidget(new GlimoraButton(QStringLiteral("Done"), { GlimoraButtonStyle::Kind::primary, 32 }));
    host->setModal(new ModalPanel(body));
    host->setPresented(true);
    return host;
}

// The editor as a collection editor would fill it.
ContainerEditorPanel *makeEditor(const QString &name, ContainerAppearance appearance,
                                 std::optional<QString> error, bool focused)
{
    // Nothing in this function connects the pieces to each other: the name and the appearance are
    // passed separately to each one that shows them. A changed value has to reach all of them, or
    // the preview and the pickers disagree.
    auto *panel = new ContainerEditorPanel;
    panel->addSection(new ContainerEditorHeader(
        QStringLiteral("New Collection"),
        QStringLiteral("Collections group captures without moving their files. A capture can be in several collections.")));
    panel->addSection(new ContainerEditorPreview(appearance, name, QStringLiteral("Collection name"),
                                                 QStringLiteral("/home/someone/Downloads/Glimora/Projects/Research and reference material")));
    // The last use of `error`, so it can be moved. With std::nullopt the field is built without an
    // error text.
    auto *field = new ContainerNameField(name, QStringLiteral("Collection name"), std::move(error));
    if (focused)
        gallery::showKeyboardFocus(field->textField());
    panel->addSection(field);
    panel->addSection(new ContainerIconPicker(appearance.icon, appearance.color, ContainerIconPicker::editorColumns()));
    panel->addSection(new ContainerColorPicker(appearance.color));
    // The third argument disables the confirm button. "<b>x</b> & y" gives false and leaves it
    // enabled, while an empty name, or one of spaces alone, gives true. The error text plays no
    // part in this.
    panel->addSection(new ContainerEditorFooter(QStringLiteral("Create Collection"), 150, name.trimmed().isEmpty(), {}, {}));
    return panel;
}

// The arguments pick the state to show. `error` is moved on through makeEditor into the name
// field, so it can't be read here after that call.
QWidget *makeEditorSheet(const QString &name, ContainerAppearance appearance, std::optional<QString> error, bool focused)
{
    gallery::settleMotion();
    auto *host = new ModalHost(makeBackgroundContent());
    host->setModal(makeEditor(name, appearance, std::move(error), focused));
    host->setPresented(true);
    return host;
}

QWidget *makePickersSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(gallery::caption(QStringLiteral("icon picker, heart chosen in orange; grid 406 wide, rows 9/9/1")));
    auto *icons = new ContainerIconPicker(ContainerIcon::heart, ContainerColor::orange, ContainerIconPicker::editorColumns());
    // Positions count from 0 along the grid. With nine icons in a row, 1 is the second icon of the
    // first row and 11 (9 + 2) the third of the second row, the chosen heart. If the order of the
    // icons changes, these indexes and the captions must change too.
    icons->buttons().at(1)->setHovering(true);
    icons->buttons().at(11)->setHovering(true); // selected and hovered: unchanged
    column->addWidget(icons);
    column->addWidget(gallery::caption(QStringLiteral("folder and heart hovered: only the unselected one fills stronger")));
    column->addWidget(gallery::caption(QStringLiteral("colour picker: teal, pink and grey chosen; row 294 wide")));
    // A picker is built with one chosen colour, so each colour to be shown as chosen needs a
    // picker of its own.
    for (const ContainerColor color : { ContainerColor::teal, ContainerColor::pink, ContainerColor::grey })
        column->addWidget(new ContainerColorPicker(color));
    column->addStretch();
    return sheet;
}

QWidget *makeFieldsSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    const ContainerAppearance appearance { ContainerIcon::rocket, ContainerColor::purple };
    column->addWidget(gallery::caption(QStringLiteral("preview: placeholder, name, long name and path")));
    // The empty name makes the preview fall back to the placeholder, "Project name".
    column->addWidget(new ContainerEditorPreview(appearance, {}, QStringLiteral("Project name"), QStringLiteral("Downloads/Glimora")));
    // Name and path look like markup on purpose: read as rich text, the tags would vanish and the
    // x turn bold, so the picture shows whether they are drawn literally.
    column->addWidget(new ContainerEditorPreview(appearance, QStringLiteral("<b>x</b> & y"), QStringLiteral("Project name"),
                                                 QStringLiteral("Downloads/Glimora/<b>x</b> & y")));
    column->addWidget(new ContainerEditorPreview(
        appearance, QStringLiteral("A very long project name that cannot fit on one line of the preview at all"),
        QStringLiteral("Project name"), QStringLiteral("/home/someone/Downloads/Glimora/A very long project name that cannot fit")));
    column->addWidget(gallery::caption(QStringLiteral("name field: resting, focused, with a long error")));
    column->addWidget(new ContainerNameField({}, QStringLiteral("Project name"), std::nullopt));
    // Kept in a variable because showKeyboardFocus needs the text field inside it.
    auto *focused = new ContainerNameField(QStringLiteral("Research"), QStringLiteral("Project name"), std::nullopt);
    gallery::showKeyboardFocus(focused->textField());
    column->addWidget(focused);
    // The error is handed in as a finished text. It isn't worked out from the slash in the name,
    // so the two have to be kept matching by hand.
    column->addWidget(new ContainerNameField(
        QStringLiteral("Research/2024"), QStringLiteral("Project name"),
        QStringLiteral("A project name cannot contain “/”. Choose a name without slashes, colons or a leading dot, then try again.")));
    column->addWidget(gallery::caption(QStringLiteral("footer: confirm enabled (width 150), disabled (width 120)")));
    column->addWidget(new ContainerEditorFooter(QStringLiteral("Save Changes"), 150, false, {}, {}));
    // Unlike the footer above, this one also gets an extra button, the destructive one, so the
    // picture shows it beside a disabled confirm button.
    column->addWidget(new ContainerEditorFooter(QStringLiteral("Create"), 120, true, {}, {},
                                                new GlimoraButton(QStringLiteral("Delete Project…"), { GlimoraButtonStyle::Kind::destructive, 32 })));
    column->addStretch();
    return sheet;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("modal"), QSize(720, 460), makeModalSheet);
// The lambda fixes the arguments, since a sheet's builder is called without any. The command's
// name filter matches parts of names, so "container-editor" also renders "container-editor-empty"
// and "container-editor-fields".
GLIMORA_GALLERY_SHEET(QStringLiteral("container-editor"), QSize(640, 860), [] {
    return makeEditorSheet(QStringLiteral("<b>x</b> & y"), { ContainerIcon::heart, ContainerColor::pink },
                           QStringLiteral("A collection named “<b>x</b> & y” already exists."), true);
});
// The untouched editor: an empty name, a default-constructed appearance, no error and no focus.
// The name field and the preview get only their placeholder, and the confirm button is disabled.
GLIMORA_GALLERY_SHEET(QStringLiteral("container-editor-empty"), QSize(640, 800), [] {
    return makeEditorSheet({}, {}, std::nullopt, false);
});
GLIMORA_GALLERY_SHEET(QStringLiteral("container-pickers"), QSize(460, 560), makePickersSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("container-editor-fields"), QSize(470, 720), makeFieldsSheet);
