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
    setPhase(Phase::library);
    startLibrarySession();
}

void LibraryViewModel::startLibrarySession()
{
    if (!rootURL_)
        return;

    // The watcher reports on this thread; it holds the model weakly.
    QPointer<LibraryViewModel> weakSelf(this);
    auto watcher = std::make_unique<FolderWatcher>(
        [weakSelf] {
            if (weakSelf)
                weakSelf->scheduleDebouncedRescan();
        },
        FolderWatcher::Timings{timings_.folderWatcherLatency});
    watcher->start(rootURL_->toLocalFile());
    watcher_ = std::move(watcher);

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
    securityScopedURL_.reset();
}

} // namespace glimora
