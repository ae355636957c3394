// The window's sidebar over generated libraries: many projects with their
// appearances and a project selected; few projects with the hint card, a
// source selected and a scan running; no projects with the Desktop waiting
// to be reconnected and a single collection selected.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "app/sidebar/sidebar_view.h"
#include "services/disk_space.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// The registration at the bottom spells these two numbers out again in its sheet size, so a new
// width or height here has to be made there as well, or the columns no longer fit the sheet.
constexpr int sidebarWidth = 290;
constexpr int sidebarHeight = 820;

// Stacks a caption over the content and returns a column that has no parent until the sheet's
// layout takes it in. The content is pinned to the sidebar's size here, so the three sidebars stay
// comparable whatever their own size hints say.
QWidget *captioned(const QString &caption, QWidget *content)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(gallery::caption(caption));
    content->setFixedSize(sidebarWidth, sidebarHeight);
    layout->addWidget(content);
    return column;
}

QWidget *busySidebar()
{
    // Created without a parent and handed to gallery::owning at the end, together with the view
    // that was built on its model. The other two builders follow the same pattern.
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->addCaptures(214, std::nullopt, 12);
    library->favourite(9);
    library->addProject(QStringLiteral("Client work"), 48, ContainerAppearance{ContainerIcon::briefcase, ContainerColor::blue});
    library->addProject(QStringLiteral("Design inspiration"), 131, ContainerAppearance{ContainerIcon::palette, ContainerColor::pink});
    library->addProject(QStringLiteral("Receipts"), 7);
    // A name too long for 290 px and a four-digit count compete for the same row.
    library->addProject(QStringLiteral("A project with a very long name that does not fit"), 1204,
                        ContainerAppearance{ContainerIcon::rocket, ContainerColor::orange});
    // Qt widgets can read "&" as a mnemonic and "<...>" as markup, so this name shows whether the
    // row prints it literally. It also covers a count of zero.
    library->addProject(QStringLiteral("R&D <notes>"), 0);
    library->addCollections(4);
    library->connectDesktop(23);
    library->model().setFolderSizeBytes(1'873'402'113);
    library->model().setDiskSpace(DiskSpace{182'300'000'000, 500'000'000'000});
    // Projects are selected by name, so this text has to match the one passed to addProject above.
    library->model().setSidebarSelection(SidebarItem::project(QStringLiteral("Design inspiration")));
    return gallery::owning(new SidebarView(library->model()), library);
}

QWidget *firstStepsSidebar()
{
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->addCaptures(3, std::nullopt, 3);
    library->addProject(QStringLiteral("Inbox"), 2);
    library->model().setFolderSizeBytes(811'000);
    library->model().setDiskSpace(DiskSpace{182'300'000'000, 500'000'000'000});
    // This builder never dismisses the projects hint, which is what sets its card apart from the
    // scanning sidebar.
    library->model().setSidebarSelection(SidebarItem::source(SourceKey::host(QStringLiteral("example.com"))));
    return gallery::owning(new SidebarView(library->model()), library);
}

QWidget *scanningSidebar()
{
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->model().setIsScanning(true);
    library->model().setDesktopConnection(LibraryViewModel::DesktopConnection::needsReconnect(
        QStringLiteral("/home/user/Desktop"), QStringLiteral("The folder is gone.")));
    library->addCollections(2);
    // first() needs a non-empty list, so the collections must be added before this line. The id is
    // read back from the store because addCollections is only given a count.
    library->model().setSidebarSelection(SidebarItem::collection(library->model().collectionStore().collections().first().id));
    auto *sidebar = new SidebarView(library->model());
    // Dismissing the hint is a call on the view, not on the model, so it has to wait until the
    // sidebar exists.
    sidebar->dismissProjectsHint();
    return gallery::owning(sidebar, library);
}

QWidget *makeAppSidebarSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *columns = new QHBoxLayout(sheet);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(24);
    columns->addWidget(captioned(QStringLiteral("many projects, one selected, Desktop connected"), busySidebar()));
    columns->addWidget(captioned(QStringLiteral("hint card, a source selected (Smart)"), firstStepsSidebar()));
    columns->addWidget(
        captioned(QStringLiteral("first scan, hint dismissed, Desktop to reconnect"), scanningSidebar()));
    // Takes up spare width, so the columns stay packed to the left.
    columns->addStretch();
    return sheet;
}

} // namespace

// Width: three sidebars, two gaps of 24 and two margins of 16 make 870 + 48 + 32 = 950. Height:
// 820 + 32 + 24 = 876, where the last 24 holds the 6 px spacing and leaves 18 for the caption.
GLIMORA_GALLERY_SHEET(QStringLiteral("app-sidebar"), QSize(3 * 290 + 2 * 24 + 32, 820 + 32 + 24), makeAppSidebarSheet);
