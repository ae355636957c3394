#pragma once

#include "foundation/clock.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "support/fake_desktop_integration.h"
#include "support/fake_folder_picker.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

namespace glimora::test {

// Runs the event loop until `condition` holds or `timeoutMs` passed; returns
// whether it holds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// A temporary library folder and everything a headless LibraryViewModel
// needs around it: user defaults in a temporary file, a folder chooser and a
// desktop that only record, a clock that stands still and short timings.
// The model's own data files land in the process's isolated XDG folders.
class LibraryFixture {
public:
    LibraryFixture();

    // The library folder ("<temp>/Glimora"), created at once.
    QString libraryPath() const { return libraryPath_; }
    QUrl libraryURL() const { return QUrl::fromLocalFile(libraryPath_); }
    // Another empty folder beside it, for tests that switch folders.
    QString makeFolder(const QString &name) const;

    // Writes a small PNG capture at the top of the library (or inside the
    // project folder `project`, created when missing) and returns its id.
    QString addCapture(const QString &filename, const QString &project = {}, QSize size = QSize(4, 3)) const;
    QString addCaptureIn(const QString &folder, const QString &filename, QSize size = QSize(4, 3)) const;
    QString addProject(const QString &name) const;
    bool removeLibraryFolder() const;

    // Remembers the library folder the way an older installation did: its
    // path and bookmark, but none of the onboarding flags.
    void rememberFolderWithoutFlags() const;
    // The flags and bookmark of a completed setup of the library folder.
    void storeCompletedSetup() const;

    UserDefaults &defaults() { return *defaults_; }
    FakeFolderPicker &picker() { return picker_; }
    FakeDesktopIntegration &desktop() { return desktop_; }
    ManualClock &clock() { return clock_; }
    Timings &timings() { return timings_; }

    // What every model made from here calls before a project deletion moves
    // each capture (see HeldProjectDeletion).
    void setBeforeDeletionMove(std::function<void(const Capture &)> hook) { beforeDeletionMove_ = std::move(hook); }
    // The same before a move of captures moves each one.
    void setBeforeCaptureMove(std::function<void(const Capture &)> hook) { beforeCaptureMove_ = std::move(hook); }

    LibraryViewModel::Dependencies dependencies();
    // A model over this fixture; each call makes a new one.
    std::unique_ptr<LibraryViewModel> makeModel();

private:
    QTemporaryDir dir_;
    QString libraryPath_;
    std::unique_ptr<UserDefaults> defaults_;
    FakeFolderPicker picker_;
    FakeDesktopIntegration desktop_;
    ManualClock clock_;
    Timings timings_ = Timings::forTests();
    std::function<void(const Capture &)> beforeDeletionMove_;
    std::function<void(const Capture &)> beforeCaptureMove_;
};

} // namespace glimora::test
