/*
 * Sets up a library on disk and wires fakes into view models that run over it. The constructor
 * makes the library folder and the defaults file inside one temporary directory; the add functions
 * then put real folders and PNG files there. Tests store a setup state and any move hooks first,
 * then call makeModel, which hands the shared fakes to the new model. waitUntil lets the model's
 * background work arrive through the event loop.
 */
#include "support/library_fixture.h"

#include "model/capture.h"
#include "services/folder_access_service.h"
#include "services/first_run_state.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QTest>

namespace glimora::test {

// The condition is tested before the deadline, so it runs at least once even with a timeout of 0,
// and one that already holds returns without processing events.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Waits while processing events, so queued signals and finished futures can reach this
        // thread; a plain sleep would block them.
        QTest::qWait(5);
    }
    return true;
}

LibraryFixture::LibraryFixture()
    : clock_(Date::fromUnixSeconds(1'750'000'000))
{
    libraryPath_ = QDir(dir_.path()).filePath(QStringLiteral("Glimora"));
    QDir().mkpath(libraryPath_);
    defaults_ = std::make_unique<UserDefaults>(QDir(dir_.path()).filePath(QStringLiteral("defaults.json")));
}

QString LibraryFixture::makeFolder(const QString &name) const
{
    const QString path = QDir(dir_.path()).filePath(name);
    QDir().mkpath(path);
    return path;
}

QString LibraryFixture::addCaptureIn(const QString &folder, const QString &filename, QSize size) const
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(filename);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "PNG");
    // Ids are standardized paths, so the result can be compared with Capture::id.
    return Capture::standardizedPath(path);
}

QString LibraryFixture::addCapture(const QString &filename, const QString &project, QSize size) const
{
    const QString folder = project.isEmpty() ? libraryPath_ : QDir(libraryPath_).filePath(project);
    return addCaptureIn(folder, filename, size);
}

QString LibraryFixture::addProject(const QString &name) const
{
    const QString path = QDir(libraryPath_).filePath(name);
    QDir().mkpath(path);
    return path;
}

bool LibraryFixture::removeLibraryFolder() const
{
    return QDir(libraryPath_).removeRecursively();
}

void LibraryFixture::rememberFolderWithoutFlags() const
{
    FolderAccessService::library(*defaults_).saveBookmark(libraryPath_);
}

void LibraryFixture::storeCompletedSetup() const
{
    FolderAccessService::library(*defaults_).saveBookmark(libraryPath_);
    defaults_->setBool(QString::fromLatin1(FirstRunState::productOnboardingSeenKey), true);
    defaults_->setBool(QString::fromLatin1(FirstRunState::folderSetupCompletedKey), true);
}

// The defaults, clock, picker and desktop are passed as pointers to this fixture's own members, so
// the fixture must outlive its models, and models made from one fixture share them. Hooks are
// taken as they are at this moment: set them before making the model.
LibraryViewModel::Dependencies LibraryFixture::dependencies()
{
    LibraryViewModel::Dependencies dependencies;
    dependencies.defaults = defaults_.get();
    dependencies.clock = &clock_;
    dependencies.folderPicker = &picker_;
    dependencies.desktop = &desktop_;
    dependencies.timings = timings_;
    dependencies.beforeDeletionMove = beforeDeletionMove_;
    dependencies.beforeCaptureMove = beforeCaptureMove_;
    return dependencies;
}

std::unique_ptr<LibraryViewModel> LibraryFixture::makeModel()
{
    return std::make_unique<LibraryViewModel>(dependencies());
}

} // namespace glimora::test
