/*
 * Fills a menu with actions that move a capture's targets into a project, out of any project or
 * into a new one. The shorter overloads ask the library for the targets and hand them on, so a
 * single function builds the items for every caller. Each move action keeps its own copy of the
 * targets, so a selection changed after the menu was built does not alter what moves.
 */
#include "ui/browser/move_to_project_menu.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/browser/menu_title.h"
#include "ui/kit/scrolling_menu_column.h"

namespace glimora {

void addMoveToProjectItems(QMenu &menu, LibraryViewModel &library, const Capture &capture)
{
    addMoveToProjectItems(menu, library, capture, library.actionTargets(capture));
}

void addMoveToProjectItems(QMenu &menu, LibraryViewModel &library, const Capture &capture,
                           const QList<Capture> &targets)
{
    const bool multi = targets.size() >= 2;
    LibraryViewModel *model = &library;

    QList<QAction *> projectItems;
    projectItems.reserve(library.projects().size());
    for (const Project &project : library.projects()) {
        auto *action = new QAction(plainMenuTitle(project.name), &menu);
        // A lone capture cannot go to the project it is already in; several targets may come from
        // different projects, so every project stays open to them.
        action->setEnabled(multi || capture.projectName != project.name);
        const QString name = project.name;
        QObject::connect(action, &QAction::triggered, &menu,
                         [model, targets, name] { model->moveHeldCaptures(targets, name); });
        projectItems.append(action);
    }
    // Past a screenful the projects scroll in one column, and the items
    // below them (a divider and two items, at most an item's height each)
    // stay in view.
    const int fixedItems = 3;
    ScrollingMenuColumn::addItems(menu, projectItems, ScrollingMenuColumn::availableMenuHeight(menu),
                                  fixedItems * ScrollingMenuColumn::plainItemHeight(menu));
    if (!library.projects().isEmpty())
        menu.addSeparator();

    QAction *folder = menu.addAction(localize(QStringLiteral("Glimora Folder (No Project)")));
    // A lone capture without a project can still come here if its source is the desktop.
    folder->setEnabled(multi || capture.projectName || capture.source == CaptureSource::desktop);
    QObject::connect(folder, &QAction::triggered, &menu,
                     [model, targets] { model->moveHeldCaptures(targets, std::nullopt); });

    QAction *newProject = menu.addAction(localize(QStringLiteral("New Project…")));
    // The new project request carries just one capture, so it is not offered for several targets.
    newProject->setEnabled(!multi);
    QObject::connect(newProject, &QAction::triggered, &menu, [model, capture] {
        // Checked on the click rather than when the menu is built, as the phase may have changed
        // in between.
        if (model->phase() == LibraryViewModel::Phase::library)
            model->setActiveModal(LibraryViewModel::Modal::newProject(capture));
    });
}

MoveToProjectMenu::MoveToProjectMenu(LibraryViewModel &library, const Capture &capture, QWidget *parent)
    : MoveToProjectMenu(library, capture, library.actionTargets(capture), parent)
{
}

MoveToProjectMenu::MoveToProjectMenu(LibraryViewModel &library, const Capture &capture, const QList<Capture> &targets,
                                     QWidget *parent)
    : QMenu(parent)
{
    // Three targets give "Move 3 Captures to Project"; one or none gives the plain title.
    const qsizetype count = targets.size();
    setTitle(count >= 2 ? localize(QStringLiteral("Move %lld Captures to Project"), { count })
                        : localize(QStringLiteral("Move to Project")));
    addMoveToProjectItems(*this, library, capture, targets);
}

} // namespace glimora
