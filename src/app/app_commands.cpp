#include "app/app_commands.h"

#include <QMainWindow>

namespace glimora {

AppCommands::AppCommands(LibraryViewModel &library, QMainWindow *window)
    : QObject(window), library_(library), window_(window)
{
}

} // namespace glimora
