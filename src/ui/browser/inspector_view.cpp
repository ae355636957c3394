/*
 * Constructs a bare widget that keeps a reference to the library.
 */
#include "ui/browser/inspector_view.h"

namespace glimora {

InspectorView::InspectorView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
