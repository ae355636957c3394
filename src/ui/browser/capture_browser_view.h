#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;
class SidebarVisibility;

// The capture browser column of the main window. Still an empty column:
// the browser itself arrives separately.
class CaptureBrowserView : public QWidget {
    Q_OBJECT
public:
    // `sidebarVisibility` belongs to the library view; the browser's top bar
    // shows and hides the sidebar through it.
    CaptureBrowserView(LibraryViewModel &library, SidebarVisibility &sidebarVisibility, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
    SidebarVisibility &sidebarVisibility_;
};

} // namespace glimora
