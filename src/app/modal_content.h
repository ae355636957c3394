#pragma once

#include "library/library_view_model.h"

class QWidget;

namespace glimora {

// The view the window's modal shows for one case of the model's active
// modal: the project and collection editors, the delete-project sheet, the
// rule editor, the rule-scope question or the settings panel. Each sizes
// itself; the root view bounds only the settings panel.
QWidget *makeModalContent(LibraryViewModel &library, const LibraryViewModel::Modal &modal);

} // namespace glimora
