#include "ui/browser/capture_browser_view.h"

namespace glimora {

CaptureBrowserView::CaptureBrowserView(LibraryViewModel &library, SidebarVisibility &sidebarVisibility, QWidget *parent)
    : QWidget(parent), library_(library), sidebarVisibility_(sidebarVisibility)
{
}

} // namespace glimora
