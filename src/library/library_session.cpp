// The library session: restoring the remembered folder, opening a folder
// (watcher, first scan, Desktop source), showing it as unavailable and
// closing its access again.

#include "library/library_view_model.h"

#include "services/folder_watcher.h"
#include "statistics/analytics.h"

#include <QPointer>

namespace glimora {

void LibraryViewModel::restoreLibraryFolder()
{
    const FolderAccessService::RestoreResult result = access_->restore();
    switch (result.kind) {
    case FolderAccessService::RestoreResult::Case::restored:
        openLibrary(Capture::standardizedURL(result.url));
        return;
    case FolderAccessService::RestoreResult::Case::unavailable:
        showFolderUnavailable(result.path, result.reason);
        return;
    case FolderAccessService::RestoreResult::Case::none:
        showFolderUnavailable(defaults_->string(access_->pathKey()), FolderAccessService::folderPermissionReason);
        return;
    }
}

void LibraryViewModel::openLibrary(const QUrl &url)
{
    closeLibraryAccess();

    // There is no sandbox here, so access always "starts"; the field still
    // records which folder this model holds open.
    securityScopedURL_ = url;

    if (!rootURL_ || *rootURL_ != url) {
        setCaptures({});
        setProjects({});
        setFolderSizeBytes(std::nullopt);
        setPrimarySelectionID(std::nullopt);
        setSelectedCaptureIDs({});
        setSidebarSelection(SidebarItem::allCaptures());
    }

    setRootURL(url);
    setUnavailablePath(std::nullopt);
    setUnavailableReason(std::nullopt);
    // The watcher's start waits for the file system's clock to move on
    // (a few milliseconds): the library's views are made meanwhile.
    auto watcher = std::make_unique<FolderWatcher>(
        [weakSelf = QPointer<LibraryViewModel>(this)] {
            // Reported on this thread; the watcher holds the model weakly.
            if (weakSelf)
                weakSelf->scheduleDebouncedRescan();
        },
        FolderWatcher::Timings{timings_.folderWatcherLatency});
    watcher->beginStart(url.toLocalFile());
    setPhase(Phase::library);
    watcher->finishStart();
    watcher_ = std::move(watcher);
    startLibrarySession();
}

void LibraryViewModel::startLibrarySession()
{
    if (!rootURL_)
        return;

    // The folder is watched before the scan lists anything: a change the
    // scan misses is reported.
    rescanLibrary(ScanTrigger::manual);

    if (didAttemptDesktopRestore_)
        syncDesktop(/*manual=*/true, /*announce=*/false);
    else
        restoreDesktopIfNeeded();
}

void LibraryViewModel::restoreDesktopIfNeeded()
{
    if (didAttemptDesktopRestore_)
        return;
    didAttemptDesktopRestore_ = true;

    const FolderAccessService::RestoreResult result = desktopAccess_->restore();
    switch (result.kind) {
    case FolderAccessService::RestoreResult::Case::restored:
        connectDesktop(Capture::standardizedURL(result.url));
        return;
    case FolderAccessService::RestoreResult::Case::unavailable:
        setDesktopConnection(DesktopConnection::needsReconnect(result.path, result.reason));
        return;
    case FolderAccessService::RestoreResult::Case::none:
        setDesktopConnection(DesktopConnection::disconnected());
        return;
    }
}

void LibraryViewModel::showFolderUnavailable(const std::optional<QString> &path, const QString &reason)
{
    track(AnalyticsEvent::errorShown(AnalyticsError::library(AnalyticsError::LibraryCode::folderUnavailable)));
    closeLibraryAccess();
    setUnavailablePath(path);
    setUnavailableReason(reason);
    setPhase(Phase::folderUnavailable);
}

void LibraryViewModel::closeLibraryAccess()
{
    if (watcher_) {
        watcher_->stop();
        // Released later: this may run inside the watcher's own report.
        watcher_.release()->deleteLater();
    }
    // The fields keep the cancelled handles. A cancelled scan never applies
    // anything, even when its result is already on its way.
    scanTask_.cancel();
    debouncedRescan_.cancel();
    // Commands waiting for file work name captures of this folder.
    resetFileCommandOrder();
    securityScopedURL_.reset();
}

} // namespace glimora
