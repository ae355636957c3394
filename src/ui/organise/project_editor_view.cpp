/*
 * Keeps the library reference and takes over the mode it is given.
 */
#include "ui/organise/project_editor_view.h"

namespace glimora {

ProjectEditorView::ProjectEditorView(LibraryViewModel &library, Mode mode, QWidget *parent)
    : QWidget(parent), library_(library), mode_(std::move(mode))
{
}

} // namespace glimora
