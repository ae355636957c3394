#pragma once

#include "library/library_view_model.h"
#include "model/library_view_mode.h"
#include "model/sidebar_item.h"

class QWidget;

namespace glimora::gallery {

// The model over the main-window sheets' generated library, made and opened
// once for the gallery's run.
LibraryViewModel &mainWindowModel();

// The main window over that library, showing `section` in `mode`.
QWidget *makeMainWindow(const SidebarItem &section, LibraryViewMode mode);

} // namespace glimora::gallery
