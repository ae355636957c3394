// The settings panel at its full height with a library open and the Desktop
// connected (a library path too long for two lines), and at the smallest
// bound a window allows (576) with nothing set up yet; a second sheet shows
// the form scrolled to its end.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "app/settings/settings_view.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace glimora;

QList<Capture> someCaptures(int count, const QString &folder)
{
    QList<Capture> captures;
    for (int i = 0; i < count; ++i) {
        Capture capture;
        capture.id = QStringLiteral("%1/Screenshot %2.png").arg(folder).arg(i);
        captures.append(capture);
    }
    return captures;
}

// A model with its own in-memory defaults and nothing on disk changed.
LibraryViewModel *makeModel(QObject *owner)
{
    LibraryViewModel::Dependencies dependencies;
    dependencies.defaults = new UserDefaults(QString(), owner);
    return new LibraryViewModel(dependencies);
}

void fillLibrary(LibraryViewModel &model)
{
    const QString root = QStringLiteral(
        "/home/someone/Documents/Work/Clients/Northwind Traders/Brand refresh 2026/Research/Competitors/Screenshots and references/Glimora");
    model.setRootURL(QUrl::fromLocalFile(root));
    model.setCaptures(someCaptures(1284, root));
    QList<Project> projects;
    for (const QString &name : { QStringLiteral("Research"), QStringLiteral("Client work"), QStringLiteral("Travel") }) {
        Project project;
        project.name = name;
        projects.append(project);
    }
    model.setProjects(projects);
    model.setFolderSizeBytes(2'734'000'000);
    model.setDiskSpace(DiskSpace { 182'400'000'000, 494'000'000'000 });
    model.setLastScanDate(Date::fromUnixSeconds(1'765'700'000));
    const QString desktop = QStringLiteral("/home/someone/Desktop");
    model.setDesktopConnection(LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(desktop)));
    model.setDesktopCaptures(someCaptures(37, desktop));
}

// Panels side by side on a dimmed backdrop, as the modal host shows them.
QWidget *makePanels(const std::function<void(QWidget *sheet, QHBoxLayout *row)> &add)
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    sheet->setAutoFillBackground(true);
    QPalette backdrop = sheet->palette();
    backdrop.setColor(QPalette::Window, QColor(70, 70, 70));
    sheet->setPalette(backdrop);
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    add(sheet, row);
    return sheet;
}

SettingsView *addPanel(QWidget *sheet, QHBoxLayout *row, int maxHeight, bool filled)
{
    LibraryViewModel *model = makeModel(sheet);
    if (filled)
        fillLibrary(*model);
    auto *view = new SettingsView(*model, sheet);
    view->setMaxHeight(maxHeight);
    row->addWidget(view, 0, Qt::AlignTop);
    // Deleted after the panel that shows it.
    model->setParent(sheet);
    return view;
}

QWidget *makeSettingsSheet()
{
    return makePanels([](QWidget *sheet, QHBoxLayout *row) {
        addPanel(sheet, row, 900 - 64, true);
        addPanel(sheet, row, 640 - 64, false);
    });
}

QWidget *makeScrolledSheet()
{
    return makePanels([](QWidget *sheet, QHBoxLayout *row) {
        for (const bool filled : { true, false }) {
            SettingsView *view = addPanel(sheet, row, 640 - 64, filled);
            view->scrollArea()->widget()->adjustSize();
            QScrollBar *bar = view->scrollArea()->verticalScrollBar();
            QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int maximum) { bar->setValue(maximum); });
        }
    });
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("settings"), QSize(1408, 824), makeSettingsSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("settings-end"), QSize(1408, 660), makeScrolledSheet);
