#pragma once

#include <QObject>

class QMainWindow;

namespace glimora {

class LibraryViewModel;

// The menu bar of the main window and its shortcuts, acting on the one model.
class AppCommands : public QObject {
    Q_OBJECT
public:
    AppCommands(LibraryViewModel &library, QMainWindow *window);

private:
    LibraryViewModel &library_;
    QMainWindow *window_;
};

} // namespace glimora
