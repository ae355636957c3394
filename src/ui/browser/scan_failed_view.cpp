/*
 * Fills the shared unavailable-content view with a warning symbol, an explanation and a default
 * button that starts a manual rescan.
 */
#include "ui/browser/scan_failed_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"

namespace glimora {

ScanFailedView::ScanFailedView(LibraryViewModel &library, QWidget *parent)
    : ContentUnavailableView(QStringLiteral("exclamationmark.triangle"),
                             localize(QStringLiteral("Your library could not be read")), parent)
{
    addDescriptionLine(localize(QStringLiteral(
        "Glimora Pro could not finish scanning your library folder. Your files are untouched.")));
    // The library is held by reference, so it must outlive this view and its button.
    addAction(localize(QStringLiteral("Rescan Library")), [&library] { library.rescanLibrary(ScanTrigger::manual); },
              /*isDefault=*/true);
}

} // namespace glimora
