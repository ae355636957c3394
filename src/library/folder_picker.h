#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace glimora {

// What a folder chooser shows: texts already localised, and where it starts.
// A chooser offers folders only, never files, and returns one folder.
struct FolderPickerRequest {
    QString title;
    QString message;
    QString confirmButtonText;
    QUrl startDirectory;
    // Whether the user may create a new folder from the chooser.
    bool allowsCreatingFolders = true;
};

// Asks the user for one folder. The application supplies a dialog; tests
// supply an answer. Returns nothing when the user cancels.
class FolderPicker {
public:
    virtual ~FolderPicker() = default;
    virtual std::optional<QUrl> chooseFolder(const FolderPickerRequest &request) = 0;
};

// The chooser of a model without a window: the user never picks anything.
class NoFolderPicker final : public FolderPicker {
public:
    std::optional<QUrl> chooseFolder(const FolderPickerRequest &) override { return std::nullopt; }
};

} // namespace glimora
