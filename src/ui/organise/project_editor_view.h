#pragma once

#include "model/capture.h"
#include "model/project.h"

#include <QWidget>
#include <optional>

namespace glimora {

class LibraryViewModel;

// The project editor shown in the window's modal. Still empty: the editor
// arrives separately; Escape closes it through the modal host.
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

    ProjectEditorView(LibraryViewModel &library, Mode mode, QWidget *parent = nullptr);

    const Mode &mode() const { return mode_; }

private:
    LibraryViewModel &library_;
    Mode mode_;
};

} // namespace glimora
