/*
 * Fills a caller's menu with the actions of one project, each of which only forwards to the view
 * model or the desktop integration when it is triggered.
 */
#include "ui/organise/projects/project_actions_menu.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "platform/desktop_integration.h"
#include "ui/browser/menu_title.h"
#include "ui/kit/interface_style.h"

#include <QMenu>

namespace glimora {

void buildProjectActionsMenu(QMenu &menu, LibraryViewModel &library, DesktopIntegration &desktop,
                             const Project &project)
{
    // The actions run after this function has returned, so each lambda holds a plain pointer and
    // its own copy of the project instead of the caller's references. The library and the desktop
    // integration must therefore outlive the menu's actions.
    LibraryViewModel *model = &library;
    DesktopIntegration *files = &desktop;
    menu.addAction(plainMenuTitle(localize(QStringLiteral("Open"))),
                   [model, project] { model->setSidebarSelection(SidebarItem::project(project.name)); });
    menu.addAction(plainMenuTitle(localize(QStringLiteral("Edit Icon & Color…"))),
                   [model, project] { model->setActiveModal(LibraryViewModel::Modal::editProject(project)); });
    // A folder that is gone is the file manager's to report.
    menu.addAction(plainMenuTitle(localize(QStringLiteral("Reveal in Finder"))), [files, project] { files->revealFile(project.url); });
    menu.addSeparator();
    // The captures are counted when the item is chosen.
    QAction *remove = menu.addAction(plainMenuTitle(localize(QStringLiteral("Delete Project…"))),
                                     [model, project] { model->requestProjectDeletion(project); });
    InterfaceStyle::markDestructive(*remove);
}

} // namespace glimora
