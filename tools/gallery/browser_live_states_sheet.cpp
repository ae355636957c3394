// States of the browser column that follow the library while it runs: the
// Projects section after the first scan failed, and the Sources and
// Collections overviews as lists.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "ui/browser/capture_browser_view.h"
#include "ui/browser/sidebar_visibility.h"

#include <functional>

namespace {

using namespace glimora;
using gallery::GalleryLibrary;

const QSize browserSize(1000, 640);

// Order matters here: the library is filled before anything is selected in it, the view is built
// on the finished model, and the refresh comes last so that it sees the chosen view mode. Leaving
// out the last argument keeps the mode the view starts with.
QWidget *browserShowing(const std::function<void(GalleryLibrary &)> &fill, const SidebarItem &selection,
                        std::optional<LibraryViewMode> containers = std::nullopt)
{
    gallery::settleMotion();
    auto *library = new GalleryLibrary(nullptr);
    fill(*library);
    library->model().setSidebarSelection(selection);
    // The view's constructor takes this by reference, so it must exist first and can only be
    // parented to the view afterwards. As a child it is deleted with the view, after the view's
    // own destructor body has run.
    auto *sidebar = new SidebarVisibility;
    auto *view = new CaptureBrowserView(library->model(), *sidebar);
    sidebar->setParent(view);
    gallery::owning(view, library);
    if (containers)
        view->setContainerViewMode(*containers);
    view->refresh();
    return view;
}

void websites(GalleryLibrary &library)
{
    // Set by this filler and not by browserShowing, so the failed-scan sheet, which uses another
    // filler, keeps a library without a scan date.
    library.model().setLastScanDate(gallery::sheetNow());
    library.addCaptures(24, std::nullopt, 3);
    // A copy of the list: edits to it reach the model only through setCaptures below.
    QList<Capture> captures = library.model().captures();
    const QStringList hosts{QStringLiteral("dribbble.com"), QStringLiteral("github.com"), QStringLiteral("news.ycombinator.com"),
                            QStringLiteral("figma.com"), QStringLiteral("developer.mozilla.org")};
    // Deals the hosts out in turn. With 24 captures and 5 hosts, the first four get 5 captures
    // each and the last gets 4, so the sources differ slightly in size.
    for (int index = 0; index < captures.size(); ++index) {
        // Starts from fresh metadata, so nothing embedded earlier remains beside the host name.
        captures[index].embedded = EmbeddedCaptureMetadata();
        captures[index].embedded.edit().hostname = hosts[index % hosts.size()];
    }
    library.model().setCaptures(captures);
    library.addCollections(4);
}

GLIMORA_GALLERY_SHEET(QStringLiteral("browser-projects-scan-failed"), browserSize, [] {
    return browserShowing(
        [](GalleryLibrary &library) {
            // The captures make this a library with content but no projects when the scan is
            // marked as failed.
            library.addCaptures(5);
            library.model().setDidFailInitialScan(true);
        },
        SidebarItem::projects());
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-sources-list"), browserSize,
                      [] { return browserShowing(websites, SidebarItem::smart(SmartSection::sources), LibraryViewMode::list); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-collections-list"), browserSize,
                      [] { return browserShowing(websites, SidebarItem::collections(), LibraryViewMode::list); });

} // namespace
