/*
 * Builds a project's navigation row and lets captures be dropped on it. Drag checks and delivery
 * are left to the shared drop helper, which gets the library's current size each time, and the
 * row's own action decides what a drop does. The row keeps a copy of its project, renewed through
 * setProject.
 */
#include "app/sidebar/sidebar_project_row.h"

#include "model/capture_drag_item.h"
#include "ui/kit/capture_drop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace glimora {

namespace {

constexpr qreal iconSize = 18;

} // namespace

// Creates the icon cell before delegating, because the base class needs a painter that already
// shares it while this class's own members do not exist yet.
SidebarProjectRow::SidebarProjectRow(const Project &project, DropAction drop, LibrarySize librarySize,
                                     QWidget *parent)
    : SidebarProjectRow(project, std::make_shared<PhosphorIcon>(PhosphorIcon::folder), std::move(drop),
                        std::move(librarySize), parent)
{
}

// The painter reads the icon through the shared cell, so the row can change
// its icon when the project's appearance changes.
SidebarProjectRow::SidebarProjectRow(const Project &project, std::shared_ptr<PhosphorIcon> icon, DropAction drop,
                                     LibrarySize librarySize, QWidget *parent)
    : SidebarNavRow(
          [icon](QPainter &painter, const QRectF &column, const QColor &color) {
              // The cell is read on each paint, so a changed icon shows at the next one.
              SidebarNavRow::phosphorIcon(*icon, iconSize)(painter, column, color);
          },
          project.name, project.captureCount, std::nullopt, parent)
    , icon_(std::move(icon))
    , project_(project)
    , drop_(std::move(drop))
    , librarySize_(std::move(librarySize))
{
    setAcceptDrops(true);
}

qsizetype SidebarProjectRow::libraryCaptures() const
{
    return CaptureDrop::libraryCapturesOf(librarySize_);
}

void SidebarProjectRow::setIcon(PhosphorIcon icon)
{
    if (*icon_ == icon)
        return;
    *icon_ = icon;
    // The base class cannot see the cell change, so the repaint is requested here.
    update();
}

void SidebarProjectRow::setProject(const Project &project)
{
    project_ = project;
    // The title is touched only on a real change, while the count is always passed on.
    if (title() != project.name)
        setTitle(project.name);
    setCount(project.captureCount);
}

void SidebarProjectRow::dragEnterEvent(QDragEnterEvent *event)
{
    if (CaptureDrop::carriesCaptures(event, libraryCaptures()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SidebarProjectRow::dragMoveEvent(QDragMoveEvent *event)
{
    // The location inside the row does not matter; the answer was given on entry.
    event->acceptProposedAction();
}

void SidebarProjectRow::dropEvent(QDropEvent *event)
{
    CaptureDrop::deliver(event, drop_, libraryCaptures());
}

} // namespace glimora
