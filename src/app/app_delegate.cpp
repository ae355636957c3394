#include "app/app_delegate.h"

#include "app/updater_bridge.h"
#include "library/library_view_model.h"

#include <QApplication>
#include <QWidget>

namespace glimora {

void AppDelegate::windowDidAppear(LibraryViewModel &library)
{
    library_ = &library;
    attachUpdater(library);
}

void AppDelegate::applicationWillTerminate()
{
    if (!library_)
        return;
    // The windows leave the screen first: with tens of thousands of captures
    // the saves take a moment, and the quit should look done at once. Ctrl+Q
    // has closed the window already; a logout or a signal has not. The
    // process still ends only once everything is written.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    library_->prepareForTermination();
}

} // namespace glimora
