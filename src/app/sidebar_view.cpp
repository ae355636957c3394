/*
 * Builds the widget and keeps the library by reference, without owning it.
 */
#include "app/sidebar_view.h"

namespace glimora {

SidebarView::SidebarView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
