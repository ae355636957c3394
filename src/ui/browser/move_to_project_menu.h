#pragma once

#include "model/capture.h"

#include <QMenu>

namespace glimora {

class LibraryViewModel;

// The items that move a capture's targets (the capture, or the selection it
// belongs to) into a project or back to the top of the library folder: one
// per project, a divider when there are projects, "Glimora Folder (No
// Project)" and "New Project…". The inspector's move menus use the same
// items. Labels, enabled states and targets are taken when the items are
// added, the targets held as their files (LibraryViewModel::actionTargets);
// `targets` are the capture's targets when the caller has them already.
void addMoveToProjectItems(QMenu &menu, LibraryViewModel &library, const Capture &capture);
void addMoveToProjectItems(QMenu &menu, LibraryViewModel &library, const Capture &capture,
                           const QList<Capture> &targets);

// The submenu "Move to Project" ("Move %lld Captures to Project" for two or
// more targets) holding those items.
class MoveToProjectMenu final : public QMenu {
    Q_OBJECT
public:
    MoveToProjectMenu(LibraryViewModel &library, const Capture &capture, QWidget *parent = nullptr);
    // With the capture's targets, when the caller has them already.
    MoveToProjectMenu(LibraryViewModel &library, const Capture &capture, const QList<Capture> &targets,
                      QWidget *parent = nullptr);
};

} // namespace glimora
