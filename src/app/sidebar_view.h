#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The sidebar of the main window: library rows, projects and the storage summary.
class SidebarView : public QWidget {
    Q_OBJECT
public:
    explicit SidebarView(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
