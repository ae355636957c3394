// The projects overview (sorted, filtered, searched, as rows, the intro),
// the project editor (create, with a refusal, edit) and the delete-project
// sheet in each of its states.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "foundation/app_paths.h"
#include "model/container_appearance.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/browser/sidebar_visibility.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/option_card.h"
#include "ui/organise/projects/delete_project_view.h"
#include "ui/organise/projects/project_editor_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>

namespace {

using namespace glimora;
using gallery::GalleryLibrary;

// Builds pictures of the projects screens from made-up libraries, along two paths. overview()
// fills a library, opens the browser on its projects and then lets the caller adjust the view;
// sheet() prepares a library with one project and presents whatever the caller builds over a plain
// background. Each picture gets a new GalleryLibrary, handed to owning() together with the widget
// that uses it. Only the temporary project folder is shared between pictures.
const QSize browserSize(1000, 640);

// The shared set of projects, mixed so that each overview has something to show. The four projects
// with captures have different counts (14, 9, 5 and 2) for the sort, two are empty for the filter,
// two have "client" in their name for the search, and two have no appearance of their own.
// Changing a name or a count here changes several pictures.
void projects(GalleryLibrary &library)
{
    library.addCaptures(6);
    library.addProject(QStringLiteral("Website redesign"), 9, ContainerAppearance{ContainerIcon::palette, ContainerColor::purple});
    library.addProject(QStringLiteral("Client Work"), 14, ContainerAppearance{ContainerIcon::briefcase, ContainerColor::blue});
    library.addProject(QStringLiteral("Travel"), 5);
    library.addProject(QStringLiteral("Old client"), 0);
    library.addProject(QStringLiteral("Archive"), 0, ContainerAppearance{ContainerIcon::book, ContainerColor::grey});
    library.addProject(QStringLiteral("Recipes"), 2, ContainerAppearance{ContainerIcon::heart, ContainerColor::orange});
}

// fill runs before the view exists and prepares the library; adjust runs on the finished view and
// may be left out.
QWidget *overview(const std::function<void(GalleryLibrary &)> &fill, const std::function<void(CaptureBrowserView &)> &adjust = {})
{
    gallery::settleMotion();
    auto *library = new GalleryLibrary(nullptr);
    library->model().setLastScanDate(gallery::sheetNow());
    fill(*library);
    // Selected before the view is built, so the browser starts on the projects.
    library->model().setSidebarSelection(SidebarItem::projects());
    // The view's constructor needs the sidebar state, so this object has to exist first and can
    // only get its parent on the line after. From then on Qt deletes it with the view.
    auto *sidebar = new SidebarVisibility;
    auto *view = new CaptureBrowserView(library->model(), *sidebar);
    sidebar->setParent(view);
    gallery::owning(view, library);
    // Calling an empty std::function throws, so the default has to be skipped here.
    if (adjust)
        adjust(*view);
    // Comes after adjust, so that the picture includes the sort, filter or view mode it set.
    view->refresh();
    return view;
}

// A folder with a project that also holds a file the application leaves alone.
QString projectFolderWithNotes()
{
    // Static, so the folder is created on the first call, shared by later ones and removed when
    // the program ends. Calling again is harmless: mkpath() accepts an existing folder, and
    // opening with WriteOnly empties the file before the same text is written.
    static QTemporaryDir folder;
    const QString project = QDir(folder.path()).filePath(QStringLiteral("Client Work"));
    QDir().mkpath(project);
    QFile notes(QDir(project).filePath(QStringLiteral("notes.txt")));
    if (notes.open(QIODevice::WriteOnly))
        notes.write("brief");
    return project;
}

// A sheet over a quiet stand-in for the window.
QWidget *sheet(const std::function<QWidget *(GalleryLibrary &)> &make)
{
    gallery::settleMotion();
    auto *background = new QWidget;
    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(new QLabel(QStringLiteral("Projects")));
    column->addStretch();
    auto *host = new ModalHost(background);
    auto *library = new GalleryLibrary(nullptr);
    // Root and project are in place before make() runs, so the content is built on a filled
    // library. A sheet that needs a real folder on disk replaces the root inside its own function,
    // as project-editor-create does.
    library->model().setRootURL(QUrl::fromLocalFile(AppPaths::homeFolder() + QStringLiteral("/Downloads/Glimora")));
    library->addProject(QStringLiteral("Client Work"), 3, ContainerAppearance{ContainerIcon::briefcase, ContainerColor::blue});
    host->setModal(make(*library));
    host->setPresented(true);
    return gallery::owning(host, library);
}

// Needs a library from sheet(), which adds this project first; first() must not be called on an
// empty list. It also relies on the project staying at the front when a sheet adds another one.
Project clientWork(GalleryLibrary &library)
{
    return library.model().projects().first();
}

// Builds the delete question for the project from sheet(). No choice leaves both options open, and
// deleting marks this same project as being worked on, at 1 of its 3 captures.
DeleteProjectView *deleteSheet(GalleryLibrary &library, bool withNotes,
                               std::optional<LibraryViewModel::ProjectDeletionChoice> choice, bool deleting = false)
{
    Project project = clientWork(library);
    // Only this local copy gets the real folder; the project in the library keeps its own address.
    // It has to change before the view is built from it.
    if (withNotes)
        project.url = QUrl::fromLocalFile(projectFolderWithNotes());
    auto *view = new DeleteProjectView(library.model(), project);
    if (choice)
        view->choose(*choice);
    if (deleting)
        library.model().setProjectDeletionProgress(LibraryViewModel::ProjectDeletionProgress{project, 1, 3});
    return view;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("projects-overview-sorted"), browserSize, [] {
    return overview(projects, [](CaptureBrowserView &view) { view.setProjectSort(ProjectSort::mostCaptures); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("projects-overview-large"), browserSize, [] {
    return overview(projects, [](CaptureBrowserView &view) { view.setContainerViewMode(LibraryViewMode::largeGrid); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("projects-overview-filtered-empty"), browserSize, [] {
    return overview(projects, [](CaptureBrowserView &view) { view.setProjectFilter(ProjectFilter::empty); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("projects-overview-list-search"), browserSize, [] {
    return overview(
        [](GalleryLibrary &library) {
            projects(library);
            // Spaces around the word and capitals are deliberate: the picture shows how the search
            // treats both. Client Work and Old client contain the word.
            library.model().setSearchText(QStringLiteral("  CLIENT "));
        },
        [](CaptureBrowserView &view) { view.setContainerViewMode(LibraryViewMode::list); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("projects-overview-no-results"), browserSize, [] {
    return overview([](GalleryLibrary &library) {
        projects(library);
        // None of the names in projects() contains this word.
        library.model().setSearchText(QStringLiteral("quarterly"));
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("projects-overview-nothing-to-show"), browserSize, [] {
    return overview(
        [](GalleryLibrary &library) {
            // The only project has captures, so the filter for empty projects leaves nothing,
            // although the library does have a project. This differs from projects-intro, which
            // adds none.
            library.addProject(QStringLiteral("Travel"), 5);
        },
        [](CaptureBrowserView &view) { view.setProjectFilter(ProjectFilter::empty); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("projects-intro"), browserSize, [] { return overview([](GalleryLibrary &) {}); });

GLIMORA_GALLERY_SHEET(QStringLiteral("project-editor-create"), QSize(640, 760), [] {
    return sheet([](GalleryLibrary &library) {
        // A real folder that already holds "Client Work".
        library.model().setRootURL(QUrl::fromLocalFile(QFileInfo(projectFolderWithNotes()).path()));
        // The root above is the parent of the project folder, because QFileInfo::path() drops the
        // last part. The name set next is therefore one that is already taken there.
        auto *editor = new ProjectEditorView(library.model(), ProjectEditorView::Mode::create(std::nullopt));
        editor->nameField()->setName(QStringLiteral("Client Work"));
        editor->confirm(); // the folder exists already: the refusal shows
        return editor;
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("project-editor-create-empty"), QSize(640, 720), [] {
    return sheet([](GalleryLibrary &library) {
        return new ProjectEditorView(library.model(), ProjectEditorView::Mode::create(std::nullopt));
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("project-editor-edit"), QSize(640, 680), [] {
    return sheet([](GalleryLibrary &library) {
        return new ProjectEditorView(library.model(), ProjectEditorView::Mode::edit(clientWork(library)));
    });
});

GLIMORA_GALLERY_SHEET(QStringLiteral("delete-project-unchosen"), QSize(680, 560),
                      [] { return sheet([](GalleryLibrary &library) { return deleteSheet(library, false, std::nullopt); }); });
GLIMORA_GALLERY_SHEET(QStringLiteral("delete-project-keep-with-note"), QSize(680, 640), [] {
    return sheet([](GalleryLibrary &library) {
        return deleteSheet(library, true, LibraryViewModel::ProjectDeletionChoice::keepCaptures);
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("delete-project-trash"), QSize(680, 560), [] {
    return sheet([](GalleryLibrary &library) {
        return deleteSheet(library, false, LibraryViewModel::ProjectDeletionChoice::deleteCaptures);
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("delete-project-deleting"), QSize(680, 600), [] {
    return sheet([](GalleryLibrary &library) {
        return deleteSheet(library, false, LibraryViewModel::ProjectDeletionChoice::keepCaptures, true);
    });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("delete-project-waiting-for-another"), QSize(680, 600), [] {
    return sheet([](GalleryLibrary &library) {
        // Another project's files are moving: Delete Project waits, and says why.
        library.addProject(QStringLiteral("Old Screenshots"), 2);
        Project other;
        // Found by name, so this does not depend on where the new project lands in the list. The
        // name must match the one added above, or other stays a default Project.
        for (const Project &project : library.model().projects())
            if (project.name == QStringLiteral("Old Screenshots"))
                other = project;
        // Set before the view is built, unlike the deleting sheet, where progress arrives after
        // it.
        library.model().setProjectDeletionProgress(LibraryViewModel::ProjectDeletionProgress{other, 1, 2});
        return deleteSheet(library, false, LibraryViewModel::ProjectDeletionChoice::deleteCaptures);
    });
});
