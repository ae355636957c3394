#pragma once

#include "model/project.h"

class QMenu;

namespace glimora {

class DesktopIntegration;
class LibraryViewModel;

// The actions of one project, shared by its card's context menu and its
// row's Actions menu: Open, Edit Icon & Color…, Reveal in Finder, then,
// apart, Delete Project…. Deleting counts the project's captures when it is
// chosen: an empty project gets the window's plain confirmation, one with
// captures the delete-project sheet. Reveal shows the folder through
// `desktop`.
void buildProjectActionsMenu(QMenu &menu, LibraryViewModel &library, DesktopIntegration &desktop,
                             const Project &project);

} // namespace glimora
