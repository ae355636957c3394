#pragma once

// A LibraryViewModel filled with generated captures, projects, collections
// and Desktop screenshots, for sheets of the window's parts. Nothing is read
// from or written to the developer's own library: the model's files and user
// defaults live in a temporary folder for the gallery's run.

#include "foundation/date.h"
#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/container_appearance.h"
#include "platform/desktop_integration.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"

#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

namespace glimora::gallery {

// "Now" for the sheets' sample data: the moment the gallery started, in whole
// seconds, so that every build of a sheet in one run shows the same dates and
// times (a minute that turns between two builds would change a time shown).
inline Date sheetNow()
{
    static const Date startedAt = Date::fromUnixSeconds(double(QDateTime::currentSecsSinceEpoch()));
    return startedAt;
}

// A desktop that opens and reveals nothing.
class InertDesktop final : public DesktopIntegration {
public:
    bool openFile(const QUrl &) override { return false; }
    void revealFile(const QUrl &) override {}
};

// The generated library of one view: hand it to the view with owning(), so
// that it goes after the view's own parts.
class GalleryLibrary : public QObject {
public:
    explicit GalleryLibrary(QObject *owner) : QObject(owner)
    {
        const QString root = scratchFolder();
        // Each library keeps its stores in a folder of its own, so that what
        // one sheet makes (a collection's name, say) never clashes with the next.
        static int libraries = 0;
        const QString own = QDir(root).filePath(QStringLiteral("library-%1").arg(++libraries));
        for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            qputenv(variable, QDir(own).filePath(QString::fromLatin1(variable)).toUtf8());
        // Numbered like the stores: a library made where a freed one lay must
        // not read the settings (a view mode, say) that one left behind.
        defaults_ = std::make_unique<UserDefaults>(
            QDir(root).filePath(QStringLiteral("defaults-%1.json").arg(libraries)));
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = defaults_.get();
        dependencies.desktop = &desktop_;
        model_ = std::make_unique<LibraryViewModel>(dependencies);
        model_->setPhase(LibraryViewModel::Phase::library);
        model_->setRootURL(QUrl::fromLocalFile(libraryPath()));
    }

    LibraryViewModel &model() const { return *model_; }
    UserDefaults &defaults() const { return *defaults_; }

    static QString libraryPath() { return QStringLiteral("/home/user/Downloads/Glimora"); }

    // `count` captures at the top of the library (or in `project`), the
    // first `recent` of them made today.
    void addCaptures(int count, const std::optional<QString> &project = std::nullopt, int recent = 0)
    {
        QList<Capture> captures = model_->captures();
        const Date now = sheetNow();
        for (int index = 0; index < count; ++index) {
            Capture capture;
            capture.filename = QStringLiteral("Capture %1.png").arg(captures.size() + 1);
            const QString folder = project ? libraryPath() + QLatin1Char('/') + *project : libraryPath();
            capture.id = folder + QLatin1Char('/') + capture.filename;
            capture.projectName = project;
            capture.fileSize = 240'000 + 1'000 * index;
            capture.createdAt = index < recent ? now : Date::fromUnixSeconds(1'600'000'000);
            capture.modifiedAt = capture.createdAt;
            captures.append(capture);
        }
        model_->setCaptures(captures);
    }

    void addProject(const QString &name, int captures, std::optional<ContainerAppearance> appearance = std::nullopt)
    {
        addCaptures(captures, name);
        QList<Project> projects = model_->projects();
        Project project{name, QUrl::fromLocalFile(libraryPath() + QLatin1Char('/') + name), captures};
        projects.append(project);
        // In name order, as the scanner lists them (a language switch sorts
        // them again).
        sortByName(projects, Localization::shared().locale());
        model_->setProjects(projects);
        if (appearance)
            model_->metadata().setAppearanceForProject(*appearance, project.url);
    }

    void addCollections(int count)
    {
        for (int index = 0; index < count; ++index)
            model_->collectionStore().createCollection(QStringLiteral("Collection %1").arg(index + 1), ContainerAppearance());
    }

    void favourite(int count)
    {
        const QList<Capture> captures = model_->captures();
        for (int index = 0; index < count && index < captures.size(); ++index)
            model_->metadata().setFavorite(true, captures.at(index).id);
    }

    void connectDesktop(int screenshots)
    {
        QList<Capture> captures;
        for (int index = 0; index < screenshots; ++index) {
            Capture capture;
            capture.filename = QStringLiteral("Screenshot 2026-12-0%1 at 10.22.33.png").arg(index + 1);
            capture.id = QStringLiteral("/home/user/Desktop/") + capture.filename;
            capture.source = CaptureSource::desktop;
            captures.append(capture);
        }
        model_->setDesktopConnection(
            LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(QStringLiteral("/home/user/Desktop"))));
        model_->setDesktopCaptures(captures);
    }

private:
    // The model keeps its data files under the XDG folders: the gallery
    // points them at a temporary folder before each model exists.
    static QString scratchFolder()
    {
        static QTemporaryDir folder;
        return folder.path();
    }

    // Declared first, destroyed last: the model reads them until it is gone.
    std::unique_ptr<UserDefaults> defaults_;
    InertDesktop desktop_;
    std::unique_ptr<LibraryViewModel> model_;
};

// Makes `library` a child of `view`, created after the view's parts and so
// destroyed after them; returns the view.
template <typename View>
View *owning(View *view, GalleryLibrary *library)
{
    library->setParent(view);
    return view;
}

} // namespace glimora::gallery
