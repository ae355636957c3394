// The Desktop screenshot source: choosing and connecting the Desktop folder,
// disconnecting it, synchronising the list of its screenshots so that only
// the latest synchronisation applies, the announced result, the automatic
// synchronisation while the section is shown, and revealing the folder.

#include "library/library_view_model.h"

#include "foundation/localization.h"
#include "foundation/log.h"
#include "foundation/user_defaults.h"
#include "library/failure_description.h"
#include "library/future_outcome.h"
#include "services/collection_store.h"
#include "services/desktop_screenshot_scanner.h"
#include "statistics/analytics.h"

#include <algorithm>

namespace glimora {

namespace {

qsizetype countNew(const QList<Capture> &screenshots, const QSet<QString> &previousIDs)
{
    return std::count_if(screenshots.cbegin(), screenshots.cend(),
                         [&](const Capture &capture) { return !previousIDs.contains(capture.id); });
}

} // namespace

// ---- Connecting and disconnecting ------------------------------------------

void LibraryViewModel::chooseDesktopFolder()
{
    FolderPickerRequest request;
    request.title = localize(QStringLiteral("Choose your Desktop folder"));
    request.message = localize(QStringLiteral(
        "Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed."));
    request.confirmButtonText = localize(QStringLiteral("Connect Desktop"));
    request.startDirectory = desktopConnection_.isConnected()
                                 ? desktopConnection_.url()
                                 : QUrl::fromLocalFile(FolderAccessService::defaultDesktopURL());
    request.allowsCreatingFolders = false;

    const std::optional<QUrl> chosen = folderPicker_->chooseFolder(request);
    // Only a local folder can be scanned; anything else counts as no answer.
    if (!chosen || !chosen->isLocalFile() || chosen->toLocalFile().isEmpty())
        return;
    const QUrl url = Capture::standardizedURL(chosen->toLocalFile());

    desktopAccess_->saveBookmark(url.toLocalFile());
    track(AnalyticsEvent::screenshotsSourceChanged(ScreenshotsSourceAction::connected));
    connectDesktop(url);
}

void LibraryViewModel::connectDesktop(const QUrl &url)
{
    stopDesktopAccess();
    // No sandbox: access always starts, and the field notes which folder.
    desktopScopedURL_ = url;
    setDesktopConnection(DesktopConnection::connected(url));
    setDesktopCaptures({});
    setDesktopLastScanDate(std::nullopt);
    didAttemptDesktopRestore_ = true;
    syncDesktop(/*manual=*/true, /*announce=*/false);
}

void LibraryViewModel::stopDesktopAccess()
{
    // The synchronisation's field keeps its cancelled handle; the loop's is cleared.
    desktopScanTask_.cancel();
    desktopAutoSyncTask_.cancel();
    desktopAutoSyncTask_ = TaskHandle();
    desktopScopedURL_.reset();
}

void LibraryViewModel::disconnectDesktop()
{
    track(AnalyticsEvent::screenshotsSourceChanged(ScreenshotsSourceAction::disconnected));

    // A synchronisation still running no longer counts.
    desktopScanTask_.cancel();
    desktopScanGeneration_ += 1;
    stopDesktopAccess();

    defaults_->remove(desktopAccess_->bookmarkKey());
    defaults_->remove(desktopAccess_->pathKey());

    const QSet<QString> removedIDs = captureIDs(desktopCaptures_);
    setDesktopCaptures({});
    setDesktopLastScanDate(std::nullopt);
    setIsSyncingDesktop(false);
    // The clearing task may still run; it only clears an already empty text.
    setDesktopSyncResult(std::nullopt);
    setDesktopConnection(DesktopConnection::disconnected());

    modifySelectedCaptureIDs([&](QSet<QString> &selection) { selection.subtract(removedIDs); });
    if (primarySelectionID_ && removedIDs.contains(*primarySelectionID_)) {
        // Any survivor will do; the first in list order keeps it predictable.
        std::optional<QString> successor;
        for (const Capture &capture : std::as_const(captures_)) {
            if (selectedCaptureIDs_.contains(capture.id)) {
                successor = capture.id;
                break;
            }
        }
        if (!successor && !selectedCaptureIDs_.isEmpty())
            successor = *std::min_element(selectedCaptureIDs_.cbegin(), selectedCaptureIDs_.cend());
        setPrimarySelectionID(successor);
    }

    // Files that were read for this folder are not kept once it is forgotten.
    desktopScanner_->clearCache();
}

void LibraryViewModel::revealDesktopFolder()
{
    if (desktopConnection_.isConnected())
        desktop_->revealFile(desktopConnection_.url());
}

// ---- Synchronising ----------------------------------------------------------

void LibraryViewModel::syncDesktop(bool manual, bool announce)
{
    if (!desktopConnection_.isConnected())
        return;
    if (manual) {
        track(AnalyticsEvent::screenshotsSourceChanged(ScreenshotsSourceAction::syncedManually));
    } else if (isSyncingDesktop_) {
        // A running synchronisation is never interrupted by an automatic one.
        return;
    }

    desktopScanTask_.cancel();
    desktopScanGeneration_ += 1;

    DesktopSyncRun run;
    run.folder = desktopConnection_.url();
    run.generation = desktopScanGeneration_;
    run.announce = announce;

    setIsSyncingDesktop(true);
    if (announce) {
        desktopSyncResultTask_.cancel();
        setDesktopSyncResult(std::nullopt);
    }
    run.previousIDs = captureIDs(desktopCaptures_);
    run.task = TaskHandle::make();

    QFuture<DesktopScanResult> future = scanDesktop_ ? scanDesktop_(run.folder) : desktopScanner_->scanDesktop(run.folder);
    run.task.cancelsFuture(future);
    desktopScanTask_ = run.task;

    whenEnded(future, this, [this, run](FutureOutcome<DesktopScanResult> outcome) {
        // A cancelled run ends silently, even when its result is on its way.
        if (run.task.isCancelled() || outcome.isCancelled())
            return;
        if (outcome.result)
            finishDesktopSync(run, *outcome.result);
        else
            failDesktopSync(run, outcome.error);
    });
}

void LibraryViewModel::finishDesktopSync(const DesktopSyncRun &run, const DesktopScanResult &result)
{
    // A superseded run changes nothing, not even the busy flag.
    if (run.generation != desktopScanGeneration_)
        return;

    if (run.announce)
        showDesktopSyncResult(result.screenshots, run.previousIDs);

    // The first synchronisation of a connection finds everything "new"; it
    // is not counted.
    const qsizetype newScreenshots = countNew(result.screenshots, run.previousIDs);
    if (newScreenshots > 0 && desktopLastScanDate_)
        track(AnalyticsEvent::capturesIndexed(CaptureSourceKind::screenshots), int(newScreenshots));

    setDesktopCaptures(result.screenshots);
    setDesktopLastScanDate(result.scannedAt);

    reconcileCollectionMembers();
    pruneSelection();
    noteListedPaths();
    applyRules();
    refreshDuplicatesIfNeeded();

    // The rules may have moved files and started a newer synchronisation;
    // that one clears the flag and runs the follow-ups when it ends.
    if (run.generation == desktopScanGeneration_) {
        setIsSyncingDesktop(false);
        continuePendingRule();
        deliverPendingRuleReport();
    }
}

void LibraryViewModel::failDesktopSync(const DesktopSyncRun &run, const std::exception_ptr &error)
{
    if (run.generation != desktopScanGeneration_)
        return;

    const FailureDescription failure = describeFailure(error);
    qCCritical(Log::library).noquote() << QStringLiteral("Desktop scan failed: %1").arg(failure.text);

    // The date and the folder access stay: a reconnect starts afresh anyway.
    setDesktopCaptures({});
    const QString reason = failure.isScanError ? failure.text : FolderAccessService::folderPermissionReason;
    setDesktopConnection(DesktopConnection::needsReconnect(run.folder.toLocalFile(), reason));

    setIsSyncingDesktop(false);
    continuePendingRule();
    deliverPendingRuleReport();
}

std::optional<QString> LibraryViewModel::desktopSyncResult() const
{
    if (!desktopSyncResult_)
        return std::nullopt;
    // " found" stays English: only the counted part has translations.
    return *desktopSyncResult_ > 0
               ? localize(QStringLiteral("%lld new screenshots"), {qlonglong(*desktopSyncResult_)}) + QStringLiteral(" found")
               : localize(QStringLiteral("Everything is up to date"));
}

void LibraryViewModel::showDesktopSyncResult(const QList<Capture> &screenshots, const QSet<QString> &previousIDs)
{
    setDesktopSyncResult(countNew(screenshots, previousIDs));

    desktopSyncResultTask_.cancel();
    // The timer belongs to the model: a model that is gone clears nothing.
    desktopSyncResultTask_ = TaskHandle::delayed(this, timings_.desktopSyncResultDuration,
                                                 [this] { setDesktopSyncResult(std::nullopt); });
}

// ---- Keeping the list fresh -------------------------------------------------

bool LibraryViewModel::isDesktopSyncStale() const
{
    return !desktopLastScanDate_
           || clock_->now().secondsSince(*desktopLastScanDate_) >= timings_.desktopStaleAfterSeconds;
}

void LibraryViewModel::syncDesktopIfStale()
{
    if (!desktopConnection_.isConnected() || isSyncingDesktop_)
        return;
    if (isDesktopSyncStale())
        syncDesktop(/*manual=*/false, /*announce=*/false);
}

void LibraryViewModel::startDesktopAutoSync()
{
    desktopAutoSyncTask_.cancel();
    if (!desktopConnection_.isConnected())
        return;
    // The timer belongs to the model, so the loop holds it only weakly.
    desktopAutoSyncTask_ = TaskHandle::repeating(this, timings_.desktopAutoSyncInterval, [this] {
        // A Desktop that needs reconnecting, or none, ends the loop.
        if (!desktopConnection_.isConnected())
            return false;
        syncDesktopIfStale();
        return true;
    });
}

void LibraryViewModel::stopDesktopAutoSync()
{
    desktopAutoSyncTask_.cancel();
}

} // namespace glimora
