/*
 * Keeps the model and host, with the host as owning QObject parent.
 */
#include "app/library_confirmation_dialogs.h"

#include <QWidget>

namespace glimora {

LibraryConfirmationDialogs::LibraryConfirmationDialogs(LibraryViewModel &library, QWidget *host)
    : QObject(host), library_(library), host_(host)
{
}

} // namespace glimora
