// The main window over a generated library: a few hundred captures at the
// top of the folder and in several projects, with collections; and the
// folder-unavailable screen. The sidebar, browser and inspector draw what
// their own views draw at this point.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "main_window_gallery_support.h"

#include "app/main_window.h"
#include "app/root_view.h"
#include "foundation/app_language.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"
#include "statistics/analytics_consent.h"
#include "ui/browser/capture_browser_view.h"
#include "ui/kit/intro_screenshot_mosaic.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

using namespace glimora;

// A profile of the gallery's own: the model's stores, the defaults and the
// caches never touch the user's real files.
QTemporaryDir &profile()
{
    static QTemporaryDir *const dir = [] {
        auto *created = new QTemporaryDir;
        const QDir root(created->path());
        for (const char *name : {"data", "config", "cache"})
            root.mkpath(QString::fromLatin1(name));
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toUtf8());
        return created;
    }();
    return *dir;
}

struct ProjectPlan {
    const char *name;
    int captures;
};

constexpr ProjectPlan projectPlan[] = {
    {"Client Portal", 74}, {"Design Research", 58}, {"Marketing Site", 46},
    {"Receipts", 32}, {"Travel Plans", 18}, {"Empty Ideas", 0},
};
constexpr int looseCaptures = 64;

// One capture: a sample page tinted a little per index, so neighbours differ.
void writeCapture(const QString &path, int index)
{
    const auto &samples = sharedSampleImages();
    QImage image = samples[std::size_t(index) % samples.size()].value_or(QImage());
    if (image.isNull()) {
        image = QImage(480, 300, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((index * 47) % 360, 90, 220));
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&image);
        QColor tint = QColor::fromHsv((index * 37) % 360, 160, 200);
        tint.setAlphaF(0.12f);
        painter.fillRect(image.rect(), tint);
    }
    image.save(path, "PNG");
}

QString generateLibrary(const QString &parent)
{
    const QString root = QDir(parent).filePath(QStringLiteral("Glimora"));
    QDir().mkpath(root);
    int index = 0;
    for (int i = 0; i < looseCaptures; ++i, ++index)
        writeCapture(QDir(root).filePath(QStringLiteral("Screenshot %1.png").arg(index + 1, 3, 10, QLatin1Char('0'))), index);
    for (const ProjectPlan &project : projectPlan) {
        const QString folder = QDir(root).filePath(QString::fromUtf8(project.name));
        QDir().mkpath(folder);
        for (int i = 0; i < project.captures; ++i, ++index)
            writeCapture(QDir(folder).filePath(QStringLiteral("Capture %1.png").arg(index + 1, 3, 10, QLatin1Char('0'))), index);
    }
    return root;
}

void waitFor(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct GalleryLibrary {
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<LibraryViewModel> model;
};

// The library of the main-window sheet, made once and opened.
GalleryLibrary &openLibrary()
{
    static GalleryLibrary *const library = [] {
        auto *made = new GalleryLibrary;
        const QDir root(profile().path());
        const QString folder = generateLibrary(root.path());
        made->defaults = std::make_unique<UserDefaults>(root.filePath(QStringLiteral("main-window-defaults.json")));
        FolderAccessService::library(*made->defaults).saveBookmark(folder);
        made->defaults->setBool(QString::fromLatin1(FirstRunState::productOnboardingSeenKey), true);
        made->defaults->setBool(QString::fromLatin1(FirstRunState::folderSetupCompletedKey), true);
        made->defaults->setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = made->defaults.get();
        made->model = std::make_unique<LibraryViewModel>(dependencies);
        made->model->launch();
        waitFor([&] { return made->model->lastScanDate().has_value() && !made->model->isScanning(); });

        // Three collections drawn from across the library.
        const QList<Capture> &captures = made->model->captures();
        const struct {
            const char *name;
            ContainerAppearance appearance;
            int stride;
        } collections[] = {
            {"Moodboard", {ContainerIcon::heart, ContainerColor::pink}, 7},
            {"Launch Checklist", {ContainerIcon::rocket, ContainerColor::purple}, 11},
            {"Inspiration", {ContainerIcon::lightbulb, ContainerColor::yellow}, 5},
        };
        for (const auto &collection : collections) {
            QStringList ids;
            for (qsizetype i = 0; i < captures.size(); i += collection.stride)
                ids << captures.at(i).id;
            made->model->createCollection(QString::fromUtf8(collection.name), collection.appearance, ids);
        }
        std::printf("main-window: %lld captures in %lld projects\n", qlonglong(captures.size()),
                    qlonglong(made->model->projects().size()));
        return made;
    }();
    return *library;
}

} // namespace

namespace glimora::gallery {

LibraryViewModel &mainWindowModel()
{
    return *openLibrary().model;
}

// Every sheet sets the section and the mode, since an earlier sheet may have
// left others.
QWidget *makeMainWindow(const SidebarItem &section, LibraryViewMode mode)
{
    settleMotion();
    auto &library = openLibrary();
    library.defaults->setString(QString::fromLatin1(appLanguageKey), rawValue(currentLanguage()));
    library.defaults->setString(QString::fromLatin1(CaptureBrowserView::viewModeKey), rawValue(mode));
    library.model->setSidebarSelection(section);
    auto *window = new MainWindow(*library.model, *library.defaults);
    return window;
}

} // namespace glimora::gallery

namespace {

using gallery::makeMainWindow;

QWidget *makeEverydayWindow()
{
    return makeMainWindow(SidebarItem::allCaptures(), LibraryViewMode::grid);
}

struct UnavailableLibrary {
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<LibraryViewModel> model;
};

QWidget *makeFolderUnavailable()
{
    gallery::settleMotion();
    static UnavailableLibrary *const library = [] {
        auto *made = new UnavailableLibrary;
        made->defaults = std::make_unique<UserDefaults>(QDir(profile().path()).filePath(QStringLiteral("unavailable-defaults.json")));
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = made->defaults.get();
        made->model = std::make_unique<LibraryViewModel>(dependencies);
        made->model->showFolderUnavailable(QStringLiteral("/home/someone/Downloads/Glimora"),
                                           QStringLiteral("The folder can’t be found. It may have been moved, renamed or deleted."));
        return made;
    }();
    library->defaults->setString(QString::fromLatin1(appLanguageKey), rawValue(gallery::currentLanguage()));
    return new RootView(*library->model);
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("main-window"), QSize(1400, 880), makeEverydayWindow);
// The smallest window, the inspector shown (as it is unless hidden): the
// window keeps its content at least this size, below any menu bar.
GLIMORA_GALLERY_SHEET(QStringLiteral("main-window-minimum"), QSize(1000, 640), makeEverydayWindow);
// The same with a smart section: all its tabs, "Rules" the last, and the
// view-mode switch stay in reach.
GLIMORA_GALLERY_SHEET(QStringLiteral("main-window-minimum-smart"), QSize(1000, 640),
                      [] { return makeMainWindow(SidebarItem::smart(SmartSection::unorganised), LibraryViewMode::grid); });
// The list at the default window size: every column shows, "Captured" too.
GLIMORA_GALLERY_SHEET(QStringLiteral("main-window-list"), QSize(1400, 880),
                      [] { return makeMainWindow(SidebarItem::allCaptures(), LibraryViewMode::list); });
GLIMORA_GALLERY_SHEET(QStringLiteral("folder-unavailable"), QSize(1000, 640), makeFolderUnavailable);
