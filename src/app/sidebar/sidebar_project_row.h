#pragma once

#include "model/project.h"
#include "ui/kit/capture_drop.h"
#include "ui/kit/sidebar_nav_row.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace glimora {

// A project's row in the sidebar: a navigation row that also takes captures
// dragged from the browser. Only the application's own capture drags are
// accepted; the row shows no drop-hover highlight.
class SidebarProjectRow : public SidebarNavRow {
    Q_OBJECT
public:
    // Given the dropped identifiers in order; true when the drop was taken.
    using DropAction = std::function<bool(const CaptureDrop::Dropped &dropped)>;
    // How many captures the library holds now: a drag carries at most that
    // many (absent: as many as any library may hold).
    using LibrarySize = std::function<qsizetype()>;

    SidebarProjectRow(const Project &project, DropAction drop, LibrarySize librarySize = {},
                      QWidget *parent = nullptr);

    const Project &project() const { return project_; }
    void setProject(const Project &project);
    // The icon drawn from the project's appearance.
    PhosphorIcon icon() const { return *icon_; }
    void setIcon(PhosphorIcon icon);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    SidebarProjectRow(const Project &project, std::shared_ptr<PhosphorIcon> icon, DropAction drop,
                      LibrarySize librarySize, QWidget *parent);
    qsizetype libraryCaptures() const;

    std::shared_ptr<PhosphorIcon> icon_;
    Project project_;
    DropAction drop_;
    LibrarySize librarySize_;
};

} // namespace glimora
