#pragma once

#include "library/folder_picker.h"

#include <QPointer>
#include <QWidget>

namespace glimora {

// The application's folder chooser: a file dialog that offers folders only,
// with the request's title, message and confirm button, over the main window.
class DialogFolderPicker final : public FolderPicker {
public:
    // The window the dialog is modal to; set once the window exists.
    void setParentWindow(QWidget *window) { parent_ = window; }

    std::optional<QUrl> chooseFolder(const FolderPickerRequest &request) override;

    // Where the dialog opens for a suggested folder: the folder itself, or
    // its nearest parent that exists (a suggested Downloads/Glimora not yet
    // made opens Downloads), else the home folder. Never the working folder.
    static QString startFolder(const QUrl &suggested);

private:
    QPointer<QWidget> parent_;
};

} // namespace glimora
