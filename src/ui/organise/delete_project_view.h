#pragma once

#include "model/project.h"

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The sheet that asks what happens to a deleted project's captures. Still
// empty: the sheet arrives separately; Escape closes it through the modal host.
class DeleteProjectView : public QWidget {
    Q_OBJECT
public:
    DeleteProjectView(LibraryViewModel &library, Project project, QWidget *parent = nullptr);

    const Project &project() const { return project_; }

private:
    LibraryViewModel &library_;
    Project project_;
};

} // namespace glimora
