/*
 * Keeps the given mode and a reference to the library, which must outlive the view.
 */
#include "ui/organise/collection_editor_view.h"

namespace glimora {

CollectionEditorView::CollectionEditorView(LibraryViewModel &library, Mode mode, QWidget *parent)
    : QWidget(parent), library_(library), mode_(std::move(mode))
{
}

} // namespace glimora
