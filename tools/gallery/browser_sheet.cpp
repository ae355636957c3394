// The capture browser column over generated libraries: All Captures, a
// project with its shell, a collection, the smart tabs, Sources, the Desktop
// (connected, reconnect, intro, empty) and every empty state.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/sidebar_visibility.h"

#include <functional>

namespace {

using namespace glimora;
using gallery::GalleryLibrary;

// The usual size for these sheets. The narrow ones and the list pass their own, since their width
// is the point of the sample.
const QSize browserSize(1000, 640);

// A browser over a library that `fill` prepares, showing `selection`.
QWidget *browserOver(const std::function<void(GalleryLibrary &)> &fill, const std::optional<SidebarItem> &selection,
                     const std::function<void(CaptureBrowserView &)> &adjust = {})
{
    gallery::settleMotion();
    auto *library = new GalleryLibrary(nullptr);
    // Set before the filler runs, so every library here starts out as already scanned and a filler
    // can still change that.
    library->model().setLastScanDate(gallery::sheetNow());
    fill(*library);
    // Comes after the filler because a selection can name a project that the filler adds. Sheets
    // that learn their selection only while filling pass nullopt and select later, in the adjust
    // step.
    library->model().setSidebarSelection(selection);
    // Built ahead of the view, which needs a reference to it, then given to the view as a child so
    // that both are deleted together.
    auto *sidebar = new SidebarVisibility;
    auto *view = new CaptureBrowserView(library->model(), *sidebar);
    sidebar->setParent(view);
    gallery::owning(view, library);
    // The hook for state that the view holds rather than the library, such as view mode and
    // filter. It runs before the refresh, so the first picture already includes the change. An
    // empty function skips it.
    if (adjust)
        adjust(*view);
    view->refresh();
    return view;
}

// The common content for most sheets. Other sheets rely on its project names: "Website redesign"
// is selected as a filled project and "Archive" as an empty one, so renaming either means changing
// those selections too.
void everyday(GalleryLibrary &library)
{
    library.addCaptures(18, std::nullopt, 4);
    library.addProject(QStringLiteral("Website redesign"), 9, ContainerAppearance{ContainerIcon::palette, ContainerColor::purple});
    library.addProject(QStringLiteral("Travel"), 5);
    library.addProject(QStringLiteral("Archive"), 0);
    library.addCollections(3);
    library.favourite(3);
}

// Adds a connected Desktop to the everyday content. Sheets about other Desktop states start from
// the plain version and set their own connection.
void withDesktop(GalleryLibrary &library)
{
    everyday(library);
    library.connectDesktop(6);
}

// value(0) gives a default-constructed entry when there are no collections, where first() would
// require one. The id is only useful after addCollections has run.
QUuid firstCollection(GalleryLibrary &library)
{
    return library.model().collectionStore().collections().value(0).id;
}

GLIMORA_GALLERY_SHEET(QStringLiteral("browser-all-captures"), browserSize,
                      [] { return browserOver(withDesktop, SidebarItem::allCaptures()); });
// Same content and selection as the sheet above, so any difference between the two comes from the
// width alone.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-all-captures-narrow"), QSize(560, 640),
                      [] { return browserOver(withDesktop, SidebarItem::allCaptures()); });
// The column at its narrowest: the window at its minimum width with both
// side columns at their usual widths leaves it 350 wide. Every chip, tab
// and picker stays in reach.
const QSize narrowestColumn(350, 640);
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-all-captures-narrowest"), narrowestColumn,
                      [] { return browserOver(withDesktop, SidebarItem::allCaptures()); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-smart-unorganised-narrowest"), narrowestColumn,
                      [] { return browserOver(withDesktop, SidebarItem::smart(SmartSection::unorganised)); });
// The list at the width the column has in a window of the default size
// (1400, less the sidebar's 290 and the inspector's 356): every column shows.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-list"), QSize(754, 640), [] {
    // The view mode is set on the view through the adjust step, because the filler only reaches
    // the library.
    return browserOver(withDesktop, SidebarItem::allCaptures(),
                       [](CaptureBrowserView &view) { view.setViewMode(LibraryViewMode::list); });
});
// A project whose name is longer than the header: its title ends in "…".
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-project-long-name"), narrowestColumn.expandedTo(QSize(560, 640)), [] {
    // The sheet's size works out to 560 x 640, as expandedTo takes the larger value of each
    // dimension from 350 x 640 and 560 x 640. One variable serves both the added project and the
    // selection, so the two names cannot drift apart.
    const QString name = QStringLiteral("Competitor research on onboarding flows and pricing pages");
    return browserOver(
        [&](GalleryLibrary &library) {
            everyday(library);
            library.addProject(name, 4);
        },
        SidebarItem::project(name));
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-project"), browserSize,
                      [] { return browserOver(everyday, SidebarItem::project(QStringLiteral("Website redesign"))); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-projects-overview"), browserSize,
                      [] { return browserOver(everyday, SidebarItem::projects()); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-collection"), browserSize, [] {
    // Filled in while browserOver runs. A selection passed as an argument would be evaluated
    // before the filler and would carry a null id, so the sheet passes nullopt and selects in the
    // adjust step, once the id is known. Capturing by reference works because both functions are
    // called before browserOver returns.
    QUuid id;
    return browserOver(
        [&](GalleryLibrary &library) {
            everyday(library);
            id = firstCollection(library);
        },
        std::nullopt, [&](CaptureBrowserView &view) { view.library().setSidebarSelection(SidebarItem::collection(id)); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-collections-overview"), browserSize,
                      [] { return browserOver(everyday, SidebarItem::collections()); });
// The smart tabs share one library, so each of them shows a different cut of the same captures.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-smart-unorganised"), browserSize,
                      [] { return browserOver(withDesktop, SidebarItem::smart(SmartSection::unorganised)); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-smart-cleanup"), browserSize,
                      [] { return browserOver(withDesktop, SidebarItem::smart(SmartSection::cleanup)); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-smart-duplicates"), browserSize,
                      [] { return browserOver(withDesktop, SidebarItem::smart(SmartSection::duplicates)); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-sources"), browserSize,
                      [] { return browserOver(withDesktop, SidebarItem::smart(SmartSection::sources)); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-source-desktop"), browserSize,
                      [] { return browserOver(withDesktop, SidebarItem::source(SourceKey::desktop())); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-desktop-connected"), browserSize, [] {
    return browserOver(
        [](GalleryLibrary &library) {
            // The connection comes first, then the outcome of a sync is put on top of it.
            withDesktop(library);
            library.model().setDesktopSyncResult(2);
        },
        SidebarItem::desktopScreenshots());
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-desktop-reconnect"), browserSize, [] {
    return browserOver(
        [](GalleryLibrary &library) {
            // Starts without a Desktop and sets the broken connection directly, with the path and
            // the message the view has to present.
            everyday(library);
            library.model().setDesktopConnection(LibraryViewModel::DesktopConnection::needsReconnect(
                QStringLiteral("/home/user/Desktop"), QStringLiteral("The folder “Desktop” could not be read.")));
        },
        SidebarItem::desktopScreenshots());
});
// No filler step touches the Desktop here, so this is the state before it was ever connected.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-desktop-intro"), browserSize,
                      [] { return browserOver(everyday, SidebarItem::desktopScreenshots()); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-desktop-empty"), browserSize, [] {
    return browserOver(
        [](GalleryLibrary &library) {
            everyday(library);
            // Connected but with zero captures, which is a different case from the intro above,
            // where there is no connection.
            library.connectDesktop(0);
        },
        SidebarItem::desktopScreenshots());
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-desktop-syncing"), browserSize, [] {
    return browserOver(
        [](GalleryLibrary &library) {
            everyday(library);
            // The same empty, connected Desktop as in the sheet before; only the syncing flag
            // differs, so the two show how the view tells "nothing there" from "still looking".
            library.connectDesktop(0);
            library.model().setIsSyncingDesktop(true);
        },
        SidebarItem::desktopScreenshots());
});

// ---- Empty states ----

GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-indexing"), browserSize, [] {
    // Nothing is added, so the library is as empty as in the next sheet. The scanning flag alone
    // separates the two.
    return browserOver([](GalleryLibrary &library) { library.model().setIsScanning(true); }, SidebarItem::allCaptures());
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-library"), browserSize,
                      [] { return browserOver([](GalleryLibrary &) {}, SidebarItem::allCaptures()); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-search"), browserSize, [] {
    return browserOver(
        [](GalleryLibrary &library) {
            // The library has captures, so what leaves the column empty is the search text and not
            // a lack of content.
            everyday(library);
            library.model().setSearchText(QStringLiteral("quarterly report"));
        },
        SidebarItem::allCaptures());
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-filter"), browserSize, [] {
    // Again a filled library. The filter belongs to the view, so it is set in the adjust step and
    // not by the filler.
    return browserOver(everyday, SidebarItem::allCaptures(),
                       [](CaptureBrowserView &view) { view.setFilter(CaptureFilter::selectedArea); });
});
// "Archive" is the project that the everyday content adds with a count of 0, while the rest of the
// library is filled.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-project"), browserSize,
                      [] { return browserOver(everyday, SidebarItem::project(QStringLiteral("Archive"))); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-unorganised"), browserSize, [] {
    // Every capture here comes in through the project, so none is left over for the unorganised
    // tab.
    return browserOver([](GalleryLibrary &library) { library.addProject(QStringLiteral("Travel"), 4); },
                       SidebarItem::smart(SmartSection::unorganised));
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-cleanup"), browserSize, [] {
    // The last argument equals the number of captures, 4 of 4, while the everyday content passes 4
    // for 18.
    return browserOver([](GalleryLibrary &library) { library.addCaptures(4, std::nullopt, 4); },
                       SidebarItem::smart(SmartSection::cleanup));
});
// Captures exist but favourite() is never called, so the section has nothing to list.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-favorites"), browserSize,
                      [] { return browserOver([](GalleryLibrary &library) { library.addCaptures(5); }, SidebarItem::favorites()); });
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-recents"), browserSize,
                      [] { return browserOver([](GalleryLibrary &library) { library.addCaptures(5); }, SidebarItem::recents()); });
// No capture is given this host here, so the selected source matches none of the five.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-source"), browserSize, [] {
    return browserOver([](GalleryLibrary &library) { library.addCaptures(5); },
                       SidebarItem::source(SourceKey::host(QStringLiteral("dribbble.com"))));
});
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-empty-collection"), browserSize, [] {
    // Same late selection as in the filled collection sheet: the id exists only after
    // addCollections has run inside the filler.
    QUuid id;
    return browserOver(
        [&](GalleryLibrary &library) {
            library.addCaptures(5);
            library.addCollections(1);
            id = firstCollection(library);
        },
        std::nullopt, [&](CaptureBrowserView &view) { view.library().setSidebarSelection(SidebarItem::collection(id)); });
});
// Captures without a single project, which leads to the introduction instead of the overview shown
// for the everyday content.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-projects-intro"), browserSize,
                      [] { return browserOver([](GalleryLibrary &library) { library.addCaptures(5); }, SidebarItem::projects()); });
// The counterpart for collections: the filler never calls addCollections, so the store has none to
// list.
GLIMORA_GALLERY_SHEET(QStringLiteral("browser-collections-intro"), browserSize,
                      [] { return browserOver([](GalleryLibrary &library) { library.addCaptures(5); }, SidebarItem::collections()); });

} // namespace
