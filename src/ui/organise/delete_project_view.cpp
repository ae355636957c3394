/*
 * Keeps the project and a reference to the library, which must outlive the view.
 */
#include "ui/organise/delete_project_view.h"

namespace glimora {

DeleteProjectView::DeleteProjectView(LibraryViewModel &library, Project project, QWidget *parent)
    : QWidget(parent), library_(library), project_(std::move(project))
{
}

} // namespace glimora
