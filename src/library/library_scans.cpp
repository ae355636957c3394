// Library scans: starting a scan so that only the latest one applies,
// debouncing folder changes into rescans, installing a result with its
// follow-ups, and handling a failed scan.

#include "library/library_view_model.h"

#include "foundation/log.h"
#include "library/background_rule_run.h"
#include "library/capture_columns.h"
#include "library/failure_description.h"
#include "library/future_outcome.h"
#include "library/new_captures.h"
#include "library/rule_run_plan.h"
#include "platform/freed_memory.h"
#include "services/collection_store.h"
#include "services/library_scanner.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "statistics/analytics_buckets.h"

#include <QFileInfo>
#include <QFuture>

namespace glimora {

void LibraryViewModel::rescanLibrary(ScanTrigger trigger)
{
    if (!rootURL_)
        return;
    // While a project deletion or a move of captures moves files, a listing
    // would catch them half moved, under paths their records have not
    // followed yet, and the rules would take them for new captures. The
    // rescan waits: the work rescans once its outcome is applied.
    if (areFilesMoving()) {
        setIsScanning(true);
        return;
    }
    // The rescan that lists what files moved is never superseded: a folder
    // watcher reporting each change would hold the outcome back for as
    // long as files change. Requests meanwhile get one rescan after it.
    if (settlingScan_) {
        rescanAfterSettling_ = true;
        return;
    }

    scanTask_.cancel();
    scanGeneration_ += 1;
    setIsScanning(true);
    // This scan answers every request made before it.
    rescanAfterSettling_ = false;
    if (std::exchange(settlesFileWork_, false))
        settlingScan_ = scanGeneration_;
    // The very first scan of this model counts as the initial one, whoever
    // started it; a later folder keeps its trigger because the date survives.
    if (!lastScanDate_)
        trigger = ScanTrigger::initial;

    ScanRun run;
    run.rootURL = *rootURL_;
    run.generation = scanGeneration_;
    run.trigger = trigger;
    run.startedAt = clock_->now();
    run.task = TaskHandle::make();

    QFuture<ScanResult> future = scanFolder_ ? scanFolder_(run.rootURL) : scanner_->scan(run.rootURL);
    run.task.cancelsFuture(future);
    scanTask_ = run.task;

    // A future cancelled before it ended calls nothing; one that ended just
    // before the cancellation still arrives and is dropped by the check. The
    // ending always runs as a later event, never inside this call, even when
    // the scan was over before the continuation was attached.
    // The library's capture columns, the metadata ones included, are built
    // on a worker thread from the result and the records as they stand now
    // (or once read), so installing it spares the GUI thread those passes;
    // the records changed in between are patched when the columns adopt them.
    // The captures new to the list installed now are counted there too.
    // They are handed over beside the future, not as its result, so that
    // the GUI thread takes them without a copy while the future stays
    // intact for a later cancellation.
    // The active rules are worked out there as well, over the list found:
    // after an unchanged rescan they go over every capture to find nothing
    // to do, which at tens of thousands of captures is more than a frame.
    // The selection is looked up in the list found there as well: after a
    // move of thousands of selected captures, looking each up again on the
    // GUI thread holds the window for a frame or more.
    auto handoff = std::make_shared<std::optional<PreparedLibraryColumns>>();
    auto ruleHandoff = std::make_shared<std::optional<PreparedRuleRun>>();
    auto selectionHandoff = std::make_shared<std::optional<QSet<QString>>>();
    std::shared_ptr<RuleRunSnapshot> rules;
    if (RuleRunSnapshot taken = takeRuleRunSnapshot(*this, [this](const QString &name) { return isKnownProjectName(name); });
        !taken.rules.empty()) {
        // The worker reads the list found and the records as they stand.
        taken.library = {};
        taken.entries = {};
        rules = std::make_shared<RuleRunSnapshot>(std::move(taken));
    }
    QFuture<void> prepared = future.then(
        QtFuture::Launch::Async,
        [handoff, ruleHandoff, selectionHandoff, rules, entries = metadata_->entriesSnapshot(), installed = captures_,
         selection = selectedCaptureIDs_](QFuture<ScanResult> finished) {
            try {
                const QList<Capture> captures = finished.result().captures;
                *handoff = PreparedLibraryColumns::build(captures, entries.result(), installed);
                const QHash<QString, qsizetype> &listed = (*handoff)->index.indexOfID;
                if (std::all_of(selection.cbegin(), selection.cend(),
                                [&listed](const QString &id) { return listed.contains(id); }))
                    *selectionHandoff = selection;
                if (rules) {
                    rules->library = captures;
                    rules->entries = entries.result();
                    RuleRunPlan plan = planRuleRun(*rules);
                    prepareRuleRunColumns(plan, *rules);
                    *ruleHandoff = PreparedRuleRun{rules, std::move(plan)};
                }
            } catch (...) {
                // the failure arrives with the scan's own future below
            }
        });
    // Once the scan is over, the model going away must stop this stage too.
    run.task.cancelsFuture(prepared);
    // Through a watcher that goes with the model, not `then(this, …)`: Qt
    // 6.4 runs that continuation into a model being destroyed.
    whenEnded(prepared, this, [this, run, finished = future, handoff, ruleHandoff, selectionHandoff] {
        if (run.task.isCancelled())
            return;
        std::optional<ScanResult> result;
        std::exception_ptr error;
        try {
            result = finished.result();
        } catch (...) {
            error = std::current_exception();
        }
        if (result) {
            if (!columns_)
                columns_ = std::make_unique<CaptureColumns>(*metadata_);
            columns_->prepare(std::exchange(*handoff, std::nullopt));
            finishScan(run, *result, std::exchange(*ruleHandoff, std::nullopt),
                       std::exchange(*selectionHandoff, std::nullopt));
        } else {
            failScan(run, error);
        }
    });
}

void LibraryViewModel::finishScan(const ScanRun &run, const ScanResult &result, std::optional<PreparedRuleRun> rules,
                                  std::optional<QSet<QString>> listedSelection)
{
    if (run.generation != scanGeneration_)
        return;
    if (metadata_->isLoading()) {
        // The captures come in with their records: the result waits for the
        // metadata file still being read (a newer scan drops it as usual).
        connect(metadata_.get(), &MetadataStore::loaded, this,
                [this, run, result, rules = std::move(rules), listedSelection = std::move(listedSelection)] {
                    finishScan(run, result, rules, listedSelection);
                },
                Qt::SingleShotConnection);
        return;
    }

    // Once the outcome of file work is listed, a rescan (the rules') may
    // supersede this one again.
    if (settlingScan_ == run.generation)
        settlingScan_.reset();

    const double seconds = clock_->now().secondsSince(run.startedAt);
    track(AnalyticsEvent::libraryScan(run.trigger, durationBucket(seconds), sizeBucket(result.captures.size())));

    applyScanResult(result, std::move(rules), listedSelection);

    // Applying may have started a newer scan (a rule moved files); that one
    // clears the flag and runs the follow-ups when it ends.
    if (run.generation == scanGeneration_) {
        setIsScanning(false);
        continuePendingRule();
        deliverPendingRuleReport();
        scanEnded();
    }
}

void LibraryViewModel::failScan(const ScanRun &run, const std::exception_ptr &error)
{
    const FailureDescription failure = describeFailure(error);
    if (run.task.isCancelled())
        return;
    if (run.generation != scanGeneration_)
        return;
    if (settlingScan_ == run.generation)
        settlingScan_.reset();

    track(AnalyticsEvent::errorShown(AnalyticsError::library(AnalyticsError::LibraryCode::scanFailed)));
    qCCritical(Log::library).noquote() << QStringLiteral("Scan failed: %1").arg(failure.text);

    if (!lastScanDate_)
        setDidFailInitialScan(true);

    const QString rootPath = run.rootURL.toLocalFile();
    const QFileInfo root(rootPath);
    if (root.exists() && root.isDir() && !failure.isScanError)
        setErrorMessage(failure.text);
    else
        showFolderUnavailable(rootPath, failure.text);

    if (run.generation == scanGeneration_) {
        setIsScanning(false);
        continuePendingRule();
        deliverPendingRuleReport();
        scanEnded();
        abandonRuleRunWaitingForFiles();
    }
}

void LibraryViewModel::abandonRuleRunWaitingForFiles()
{
    // It waited for the rescan after file work, which failed and will not
    // ask again: nothing changed, its rows stop saying that the rule is
    // being applied, and the rules act on these captures at the next scan.
    BackgroundRuleRun *run = activeRuleRun();
    if (!run || !run->isWaitingForFiles() || mustFileCommandWait())
        return;
    for (const BackgroundRuleRun::Report &report : run->reports())
        removeRuleActivity(report.first);
    run->abandon();
}

void LibraryViewModel::applyScanResult(const ScanResult &result, std::optional<PreparedRuleRun> rules,
                                       const std::optional<QSet<QString>> &listedSelection)
{
    // A scanner that found no capture changed hands back the very capture
    // list it gave last time, even when a project folder's dates or the
    // folder's size moved (a file that is no capture came or went). When that
    // list is the one installed here, there is nothing new to count,
    // reconcile or prune, and the setter stores it without comparing it
    // element by element.
    const bool capturesUnchanged = lastScanDate_ && !result.captures.isEmpty()
                                   && result.sharesCapturesWith(captures_);
    if (!capturesUnchanged) {
        // Counted on the scan's worker unless the list changed since the
        // scan started (a move or a rename installed another).
        const std::optional<int> counted =
            columns_ ? columns_->preparedNewCaptureCount(result.captures, captures_) : std::nullopt;
        const int newCaptures = counted ? *counted : countNewCaptures(captures_, result.captures);
        if (newCaptures > 0 && lastScanDate_)
            track(AnalyticsEvent::capturesIndexed(CaptureSourceKind::library), newCaptures);
    }

    const bool isFirstScan = !lastScanDate_;

    // Compared with the list installed on the scan's worker when it could be:
    // an equal list is not stored, as the setter would not store it.
    const std::optional<bool> equal =
        columns_ ? columns_->preparedEqualsInstalled(result.captures, captures_) : std::nullopt;
    if (!equal) {
        setCaptures(result.captures);
    } else if (!*equal) {
        captures_ = result.captures;
        Q_EMIT capturesChanged();
    } else if (rules) {
        // The list kept is the one found, capture by capture: the rules'
        // plan holds for it row by row.
        auto kept = std::make_shared<RuleRunSnapshot>(*rules->snapshot);
        kept->library = captures_;
        rules->snapshot = std::move(kept);
    }
    if (columns_)
        columns_->discardPreparedIfBuiltFor(captures_);
    // Before the rules and the collections see the captures as listed.
    replayMoveJournal();
    setProjects(result.projects);
    setFolderSizeBytes(result.folderSizeBytes);

    const DiskSpace space = DiskSpace::current(result.rootURL.toLocalFile());
    if (space.availableBytes && space.totalBytes)
        setDiskSpace(space);
    else
        setDiskSpace(std::nullopt);

    setLastScanDate(result.scannedAt);
    setDidFailInitialScan(false);

    if (!capturesUnchanged) {
        reconcileCollectionMembers();
        // A list equal to the one installed (the rescan after a move the
        // lists already follow) lost no capture and lists no file at a new
        // path: the selection and the moves' paths stand as they are.
        if (!(equal && *equal)) {
            // The worker's finding holds while the list installed is the one
            // found and the selection the one it looked up.
            pruneSelection(listedSelection && captures_.isSharedWith(result.captures)
                           && *listedSelection == selectedCaptureIDs_);
            noteListedPaths();
        }
    }
    applyRules(std::move(rules));
    refreshDuplicatesIfNeeded();
    // The walk's transient tree and lists are freed by now.
    FreedMemory::releaseSoon();

    if (isFirstScan && folderSetupCompleted())
        analytics_->reachMilestone(Milestone::firstIndexCompleted);
    if (!hasAppliedScan_) {
        hasAppliedScan_ = true;
        analytics_->sendSnapshotIfNeeded();
    }

    // A destination that the scan took away falls back to its overview.
    if (!sidebarSelection_)
        return;
    const SidebarItem selection = *sidebarSelection_;
    switch (selection.kind()) {
    case SidebarItem::Case::project: {
        const QString name = selection.projectName().value_or(QString());
        const bool exists = std::any_of(projects_.cbegin(), projects_.cend(),
                                        [&](const Project &project) { return project.name == name; });
        if (!exists)
            setSidebarSelection(SidebarItem::allCaptures());
        break;
    }
    case SidebarItem::Case::collection:
        if (!collectionStore_->collectionWithID(selection.collectionID().value_or(QUuid())))
            setSidebarSelection(SidebarItem::collections());
        break;
    case SidebarItem::Case::source: {
        const SourceKey key = selection.sourceKey().value_or(SourceKey::unknown());
        const QList<SourceGroup> groups = sourceGroups();
        const bool exists = std::any_of(groups.cbegin(), groups.cend(),
                                        [&](const SourceGroup &group) { return group.key == key; });
        if (!exists)
            setSidebarSelection(SidebarItem::smart(SmartSection::sources));
        break;
    }
    default:
        break;
    }
}

void LibraryViewModel::pruneSelection(bool allListed)
{
    // Nothing selected: nothing to look up, which spares a set of every id.
    if (allListed || (selectedCaptureIDs_.isEmpty() && !primarySelectionID_))
        return;
    // Looked up in the columns' index of both lists, which the views keep
    // anyway: a set of every id would cost a large library's rescan 10 ms.
    const CaptureColumns &listed = columns();
    const auto present = [&listed](const QString &id) { return listed.indexOfID(id) >= 0; };

    const bool allPresent = std::all_of(selectedCaptureIDs_.cbegin(), selectedCaptureIDs_.cend(), present);
    if (allPresent)
        return;

    modifySelectedCaptureIDs([&](QSet<QString> &selection) {
        for (auto it = selection.begin(); it != selection.end();) {
            if (present(*it))
                ++it;
            else
                it = selection.erase(it);
        }
    });

    if (primarySelectionID_ && !present(*primarySelectionID_)) {
        // Any survivor will do; the first in list order keeps it predictable.
        std::optional<QString> successor;
        for (const QList<Capture> *list : {&captures_, &desktopCaptures_}) {
            for (const Capture &capture : *list) {
                if (selectedCaptureIDs_.contains(capture.id)) {
                    successor = capture.id;
                    break;
                }
            }
            if (successor)
                break;
        }
        setPrimarySelectionID(successor);
    }
}

void LibraryViewModel::scheduleDebouncedRescan()
{
    debouncedRescan_.cancel();
    debouncedRescan_ = TaskHandle::delayed(this, timings_.rescanDebounce, [this] {
        // Changes while no library is shown start nothing.
        if (phase_ == Phase::library)
            rescanLibrary(ScanTrigger::change);
    });
}

} // namespace glimora
