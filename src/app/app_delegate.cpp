#include "app/app_delegate.h"

#include "app/updater_bridge.h"
#include "library/library_view_model.h"

namespace glimora {

void AppDelegate::windowDidAppear(LibraryViewModel &library)
{
    library_ = &library;
    attachUpdater(library);
}

void AppDelegate::applicationWillTerminate()
{
    if (library_)
        library_->prepareForTermination();
}

} // namespace glimora
