#pragma once

#include "model/capture.h"
#include "model/collection.h"
#include "model/container_appearance.h"
#include "ui/kit/container_editor_panel.h"

#include <QStringList>
#include <optional>

namespace glimora {

class ContainerColorPicker;
class ContainerEditorFooter;
class ContainerEditorHeader;
class ContainerEditorPreview;
class ContainerIconPicker;
class ContainerNameField;
class LibraryViewModel;

// The sheet that creates a collection (optionally with captures as its first
// members) or changes a collection's name, icon and colour. It only gathers
// the input: the model checks and stores it, closes the sheet on success and
// returns the refusal as text, which shows under the name until the name is
// edited. Nothing is stored before Save, except that a refused rename keeps
// the new look (the model stores the appearance before the name).
class CollectionEditorView : public ContainerEditorPanel {
    Q_OBJECT
public:
    // `create` a collection whose first members are `captureIDs` (held as
    // their files `captures`, when the caller has them), or `rename` an
    // existing one.
    struct Mode {
        enum class Case { create, rename };
        static Mode create(QStringList captureIDs, QList<Capture> captures = {})
        {
            return Mode{Case::create, std::move(captureIDs), std::move(captures), std::nullopt};
        }
        static Mode rename(CaptureCollection collection) { return Mode{Case::rename, {}, {}, std::move(collection)}; }

        Case kind;
        QStringList captureIDs;
        QList<Capture> captures;
        std::optional<CaptureCollection> collection;
    };

    static constexpr int confirmWidth = 150;

    CollectionEditorView(LibraryViewModel &library, Mode mode, QWidget *parent = nullptr);

    const Mode &mode() const { return mode_; }

    // The header's texts for a mode (plain English, as the sheet shows them).
    static QString title(const Mode &mode);
    static QString explanation(const Mode &mode);

    QString name() const { return name_; }
    ContainerIcon icon() const { return icon_; }
    ContainerColor color() const { return color_; }
    const std::optional<QString> &errorMessage() const { return errorMessage_; }

    // Confirm and Return in the name field.
    void save();

    ContainerEditorHeader *header() const { return header_; }
    ContainerEditorPreview *preview() const { return preview_; }
    ContainerNameField *nameField() const { return nameField_; }
    ContainerIconPicker *iconPicker() const { return iconPicker_; }
    ContainerColorPicker *colorPicker() const { return colorPicker_; }
    ContainerEditorFooter *footer() const { return footer_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setName(const QString &name);
    void setErrorMessage(std::optional<QString> message);
    void updateDerived();
    ContainerAppearance appearance() const { return {icon_, color_}; }

    LibraryViewModel &library_;
    Mode mode_;
    QString name_;
    ContainerIcon icon_ = ContainerIcon::bookmark;
    ContainerColor color_ = ContainerColor::teal;
    std::optional<QString> errorMessage_;
    bool focusedOnce_ = false;

    ContainerEditorHeader *header_;
    ContainerEditorPreview *preview_;
    ContainerNameField *nameField_;
    ContainerIconPicker *iconPicker_;
    ContainerColorPicker *colorPicker_;
    ContainerEditorFooter *footer_;
};

} // namespace glimora
