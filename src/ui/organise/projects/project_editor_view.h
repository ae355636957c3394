#pragma once

#include "model/capture.h"
#include "model/container_appearance.h"
#include "model/project.h"

#include <QWidget>
#include <optional>

namespace glimora {

class BorderlessButton;
class ContainerColorPicker;
class ContainerEditorFooter;
class ContainerEditorHeader;
class ContainerEditorPreview;
class ContainerIconPicker;
class ContainerNameField;
class LibraryViewModel;

// The sheet that creates a project (a folder in the library folder, with a
// capture moved in when one is given) or changes an existing project's icon
// and colour. Name, icon, colour and the last refusal are the sheet's own
// until confirmed; a project's name is its folder's and is never changed
// here. Escape closes it through the modal host.
class ProjectEditorView : public QWidget {
    Q_OBJECT
public:
    // `create` a project (moving `capture` into it once it exists) or `edit`
    // an existing one.
    struct Mode {
        enum class Case { create, edit };
        static Mode create(std::optional<Capture> capture) { return Mode{Case::create, std::move(capture), std::nullopt}; }
        static Mode edit(Project project) { return Mode{Case::edit, std::nullopt, std::move(project)}; }

        Case kind;
        std::optional<Capture> capture;
        std::optional<Project> project;
    };

    static constexpr int confirmWidth = 96;

    ProjectEditorView(LibraryViewModel &library, Mode mode, QWidget *parent = nullptr);

    const Mode &mode() const { return mode_; }
    bool isCreating() const { return mode_.kind == Mode::Case::create; }

    QString name() const { return name_; }
    ContainerAppearance appearance() const { return {icon_, color_}; }
    const std::optional<QString> &errorMessage() const { return errorMessage_; }
    // Where the folder is (or will be): the library folder as shown to the
    // user, then the trimmed name or "Project Name".
    QString previewPath() const;

    // Create (with the typed name) or Save (the chosen look).
    void confirm();

    ContainerEditorHeader *header() const { return header_; }
    ContainerEditorPreview *preview() const { return preview_; }
    // Only in create mode.
    ContainerNameField *nameField() const { return nameField_; }
    ContainerIconPicker *iconPicker() const { return iconPicker_; }
    ContainerColorPicker *colorPicker() const { return colorPicker_; }
    ContainerEditorFooter *footer() const { return footer_; }
    // Only in edit mode.
    BorderlessButton *deleteButton() const { return deleteButton_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setName(const QString &name);
    void setErrorMessage(std::optional<QString> message);
    void refresh();
    void create();
    void save();
    void requestDeletion();

    LibraryViewModel &library_;
    Mode mode_;
    QString name_;
    ContainerIcon icon_ = ContainerIcon::folder;
    ContainerColor color_ = ContainerColor::teal;
    std::optional<QString> errorMessage_;

    ContainerEditorHeader *header_ = nullptr;
    ContainerEditorPreview *preview_ = nullptr;
    ContainerNameField *nameField_ = nullptr;
    ContainerIconPicker *iconPicker_ = nullptr;
    ContainerColorPicker *colorPicker_ = nullptr;
    ContainerEditorFooter *footer_ = nullptr;
    BorderlessButton *deleteButton_ = nullptr;
};

} // namespace glimora
