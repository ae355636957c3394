/*
 * Builds the library's model and holds what its other concerns share: the factories of the modals,
 * construction and teardown, and the setters of the observed fields. The constructor settles the
 * injected dependencies first, then makes the scanners, stores and services that take references
 * to them, and connects signals in an order that some handlers rely on. The setters pass a field,
 * its new value and its change signal to assign(), so views follow the state through signals. Two
 * modify methods instead edit a container in place and emit themselves. The destructor ends
 * running work while the members are still alive.
 */
#include "library/library_view_model.h"
#include "model/capture_id_list.h"

#include "foundation/app_paths.h"
#include "foundation/localization.h"
#include "foundation/name_collator.h"
#include "foundation/user_defaults.h"
#include "library/capture_columns.h"
#include "library/source_summaries.h"
#include "platform/desktop_request_failures.h"
#include "statistics/analytics.h"
#include "services/collection_store.h"
#include "services/desktop_screenshot_scanner.h"
#include "services/duplicate_finder.h"
#include "services/file_hash_store.h"
#include "services/folder_watcher.h"
#include "services/library_scanner.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "services/software_update_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace glimora {

// ---- Nested types ----------------------------------------------------------

LibraryViewModel::Modal LibraryViewModel::Modal::newProject(std::optional<Capture> moving)
{
    // Like the other factories, this fills the fields its case uses and leaves the rest at their
    // defaults, so the case has to be checked before a field is read.
    Modal modal(Case::newProject);
    modal.capture_ = std::move(moving);
    return modal;
}

// editProject() and deleteProject() both carry their project in `project_`; the case alone tells
// them apart. The project is a copy, which a later scan does not update.
LibraryViewModel::Modal LibraryViewModel::Modal::editProject(const Project &project)
{
    Modal modal(Case::editProject);
    modal.project_ = project;
    return modal;
}

// This form knows the ids alone and leaves `captures_` at its default; the overload below fills
// both.
LibraryViewModel::Modal LibraryViewModel::Modal::newCollection(const QStringList &adding)
{
    Modal modal(Case::newCollection);
    modal.captureIDs_ = adding;
    return modal;
}

// The ids are derived from the same list that is stored, so the two fields describe the same
// captures.
LibraryViewModel::Modal LibraryViewModel::Modal::newCollection(const QList<Capture> &adding)
{
    Modal modal(Case::newCollection);
    modal.captureIDs_ = captureIDList(adding);
    modal.captures_ = adding;
    return modal;
}

LibraryViewModel::Modal LibraryViewModel::Modal::renameCollection(const CaptureCollection &collection)
{
    Modal modal(Case::renameCollection);
    modal.collection_ = collection;
    return modal;
}

LibraryViewModel::Modal LibraryViewModel::Modal::deleteProject(const Project &project)
{
    Modal modal(Case::deleteProject);
    modal.project_ = project;
    return modal;
}

// Without a rule, `rule_` stays empty under the same case, so a reader has to test it before using
// it.
LibraryViewModel::Modal LibraryViewModel::Modal::editRule(std::optional<CaptureRule> rule)
{
    Modal modal(Case::editRule);
    modal.rule_ = std::move(rule);
    return modal;
}

// `matches` is the count at the time of asking; it is stored with the rule and not worked out
// again while the modal is open.
LibraryViewModel::Modal LibraryViewModel::Modal::ruleScope(const CaptureRule &rule, int matches)
{
    Modal modal(Case::ruleScope);
    modal.rule_ = rule;
    modal.matches_ = matches;
    return modal;
}

LibraryViewModel::Modal LibraryViewModel::Modal::settings()
{
    return Modal(Case::settings);
}

// Depends on the key alone, so a group keeps its id when captures join or leave it.
QString LibraryViewModel::SourceGroup::id() const
{
    return sourceKeyID(key);
}

// ---- Construction ----------------------------------------------------------

LibraryViewModel::LibraryViewModel(QObject *parent)
    : LibraryViewModel(Dependencies{}, parent)
{
}

// `dependencies` is taken by value, so its functions can be moved out of it. Objects passed by
// pointer stay the caller's: the model keeps their address and needs them for its whole life.
LibraryViewModel::LibraryViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
{
    // These two come first because the scanners, the stores, the analytics and the folder access
    // below are all made from them.
    defaults_ = dependencies.defaults ? dependencies.defaults : &UserDefaults::standard();
    clock_ = dependencies.clock ? dependencies.clock : &Clock::system();
    if (dependencies.folderPicker) {
        folderPicker_ = dependencies.folderPicker;
    } else {
        ownedFolderPicker_ = std::make_unique<NoFolderPicker>();
        folderPicker_ = ownedFolderPicker_.get();
    }
    if (dependencies.desktop) {
        desktop_ = dependencies.desktop;
    } else {
        ownedDesktop_ = std::make_unique<SystemDesktopIntegration>();
        desktop_ = ownedDesktop_.get();
    }
    // What the desktop did not take, from here or from any view (a project's
    // "Reveal in Finder"), shows as the error alert. The file manager may
    // answer after this model is gone.
    DesktopRequestFailures::setHandler([model = QPointer<LibraryViewModel>(this)](DesktopRequestFailures::Request request,
                                                                                   const QUrl &fileURL) {
        if (!model)
            return;
        // cleanPath() drops a trailing slash, which would otherwise leave the name empty:
        // "/Pictures/Shots/" gives "Shots".
        const QString name = QFileInfo(QDir::cleanPath(fileURL.toLocalFile())).fileName();
        model->setErrorMessage(request == DesktopRequestFailures::Request::open
                                   ? localize(QStringLiteral("“%@” could not be opened: no application answered."), { name })
                                   : localize(QStringLiteral("“%@” could not be revealed in Finder: no file manager answered."),
                                              { name }));
    });
    timings_ = dependencies.timings;
    // Connected first, so every view reading them after a change finds them
    // worked out anew.
    connect(this, &LibraryViewModel::capturesChanged, this,
            [this] { projectDigests_ = std::exchange(digestsAhead_, std::nullopt).value_or(ProjectDigests{}); });
    // From here on these members of `dependencies` are moved from and must not be read again;
    // `updateBundle`, used further down, is left in place.
    scanFolder_ = std::move(dependencies.scanFolder);
    scanDesktop_ = std::move(dependencies.scanDesktop);
    findDuplicates_ = std::move(dependencies.findDuplicates);
    beforeDeletionMove_ = std::move(dependencies.beforeDeletionMove);
    beforeCaptureMove_ = std::move(dependencies.beforeCaptureMove);

    // The plain fields took their starting values above; the two scanners
    // come first, at their places among them, before any store exists.
    scanner_ = std::make_unique<LibraryScanner>(CaptureFileReader::standard(), *clock_,
                                                AppPaths::scanHeaderCacheFile());
    desktopScanner_ = std::make_unique<DesktopScreenshotScanner>(CaptureFileReader::standard(), *clock_);
    // A PDF's header comes after the scan that listed the PDF; a rescan,
    // cheap for unchanged files, shows it.
    scanner_->setPdfHeaderArrived([this] {
        // Queued with the model as context, so the rescan is scheduled on the model's thread
        // whichever thread reports the header, and a call still waiting is dropped when the model
        // is destroyed.
        QMetaObject::invokeMethod(this, [this] { scheduleDebouncedRescan(); }, Qt::QueuedConnection);
    });

    // Made before the list columns and the journal's retirement, which are both constructed from
    // this store.
    metadata_ = std::make_unique<MetadataStore>(MetadataStore::defaultFileURL(), *clock_);
    // Moves note their files beside the stores whose records follow them.
    moveJournal_ = FileMoveJournal(FileMoveJournal::defaultFolder());
    // Read beside the launch scan; the scan's result waits for it (see
    // finishScan), so no capture is listed without its record.
    metadata_->loadInBackground();
    // The list columns hear of a metadata change before any view that reads
    // them from its own handler of the same signal (Qt calls handlers in
    // the order they were connected), so no view counts stale values.
    columns_ = std::make_unique<CaptureColumns>(*metadata_);

    firstRun_ = std::make_unique<FirstRunState>(*defaults_);

    collectionStore_ = std::make_unique<CollectionStore>(CollectionStore::defaultFileURL(), *clock_);
    collectionStore_->load();

    // Either store's save triggers retireSaved(), so it can run while the other store still has
    // changes waiting to be written.
    journalRetirement_ = std::make_unique<MoveJournalRetirement>(moveJournal_, *metadata_, *collectionStore_);
    connect(metadata_.get(), &MetadataStore::saved, this, [this] { journalRetirement_->retireSaved(); });
    connect(collectionStore_.get(), &CollectionStore::saved, this, [this] { journalRetirement_->retireSaved(); });

    // The rule store reads its file as it is made.
    ruleStore_ = std::make_unique<RuleStore>(RuleStore::defaultFileURL(), *clock_);
    // Connected after the journal's handler for the same signal, so rule counts are settled once
    // retireSaved() has run.
    connect(metadata_.get(), &MetadataStore::saved, this, [this] { settleRuleCounts(); });
    // Dereferences the metadata, collection and rule stores and the defaults, so it has to come
    // after all of them are made.
    watchStoreSaves();

    // No updater attached and not asked to start: the shell attaches one.
    updates_ = dependencies.updateBundle ? std::make_unique<SoftwareUpdateController>(*dependencies.updateBundle)
                                         : std::make_unique<SoftwareUpdateController>();

    // No client given: the facade builds its own.
    Analytics::Options analyticsOptions;
    // The same defaults and clock as the rest of the model, so injected ones govern the analytics
    // too.
    analyticsOptions.defaults = defaults_;
    analyticsOptions.clock = clock_;
    analytics_ = std::make_unique<Analytics>(std::move(analyticsOptions));

    // Filled here because both need the defaults chosen above. restoreLibraryFolder() and
    // restoreDesktopIfNeeded() dereference them without a check, so they have to hold a value once
    // construction ends.
    access_.emplace(FolderAccessService::library(*defaults_));
    desktopAccess_.emplace(FolderAccessService::desktop(*defaults_));

    // The digest cache loads on first use; the finder shares it.
    hashStore_ = std::make_shared<FileHashStore>(FileHashStore::defaultFileURL());
    // The finder and the model share ownership of the hash store, so it lives until the last of
    // them lets go.
    duplicateFinder_ = std::make_unique<DuplicateFinder>(hashStore_);

    // Projects come in the interface language's order (the scanner's); a
    // switch at run time puts them in the new one's, as the collections are.
    connect(&Localization::shared(), &Localization::localeChanged, this, [this](const QLocale &locale) {
        // Sorts a copy, so that `projects_` changes through setProjects() and its views hear of
        // the new order.
        QList<Project> projects = projects_;
        if (sortByName(projects, locale))
            setProjects(projects);
    });
}

// The body runs before any member is destroyed, so what is reset, cancelled or stopped here can
// still reach the others. New long-running work that calls back into the model has to be ended
// here as well.
LibraryViewModel::~LibraryViewModel()
{
    // Running work must not call back into a half-destroyed model.
    captureMove_.reset();
    projectDeletionWork_.reset();
    captureTrash_.reset();
    scanTask_.cancel();
    debouncedRescan_.cancel();
    desktopScanTask_.cancel();
    desktopSyncResultTask_.cancel();
    desktopAutoSyncTask_.cancel();
    duplicateTask_.cancel();
    // By reference, so the stored handle is cancelled and not a copy of it.
    for (auto &task : ruleActivityTasks_)
        task.cancel();
    // Null until a folder is opened, and again after closeLibraryAccess(). Here the watcher is
    // stopped and then destroyed with the members, without the deferred deletion used when a
    // folder is closed.
    if (watcher_)
        watcher_->stop();
}

// ---- Helpers shared by the concerns ---------------------------------------

void LibraryViewModel::track(const AnalyticsEvent &event, int count)
{
    analytics_->track(event, count);
}

// Read from the first-run state at each call; the model keeps no copy that could fall behind.
bool LibraryViewModel::folderSetupCompleted() const
{
    return firstRun_->folderSetupCompleted();
}

bool LibraryViewModel::productOnboardingSeen() const
{
    return firstRun_->productOnboardingSeen();
}

// ---- Observed fields -------------------------------------------------------

void LibraryViewModel::setPhase(Phase value) { assign(phase_, value, &LibraryViewModel::phaseChanged); }
// openLibrary() compares the old value with the new folder before calling this. Set any earlier,
// the two would be equal, and the former folder's captures, projects and selection would stay on
// show.
void LibraryViewModel::setRootURL(const std::optional<QUrl> &value) { assign(rootURL_, value, &LibraryViewModel::rootURLChanged); }
// Path and reason go together: showFolderUnavailable() sets both before it changes the phase, so a
// view that reacts to the phase finds them filled, and openLibrary() clears both.
void LibraryViewModel::setUnavailablePath(const std::optional<QString> &value)
{
    assign(unavailablePath_, value, &LibraryViewModel::unavailablePathChanged);
}
void LibraryViewModel::setUnavailableReason(const std::optional<QString> &value)
{
    assign(unavailableReason_, value, &LibraryViewModel::unavailableReasonChanged);
}
void LibraryViewModel::setOnboardingStage(const OnboardingStage &value)
{
    assign(onboardingStage_, value, &LibraryViewModel::onboardingStageChanged);
}
// The first handler of the signal is the constructor's own: it takes `digestsAhead_` if there is
// one and otherwise empties `projectDigests_`. Digests worked out in advance therefore have to be
// stored before this call, and they serve for one change.
void LibraryViewModel::setCaptures(const QList<Capture> &value) { assign(captures_, value, &LibraryViewModel::capturesChanged); }
void LibraryViewModel::setProjects(const QList<Project> &value) { assign(projects_, value, &LibraryViewModel::projectsChanged); }
void LibraryViewModel::setFolderSizeBytes(const std::optional<qint64> &value)
{
    assign(folderSizeBytes_, value, &LibraryViewModel::folderSizeBytesChanged);
}
void LibraryViewModel::setDiskSpace(const std::optional<DiskSpace> &value) { assign(diskSpace_, value, &LibraryViewModel::diskSpaceChanged); }
void LibraryViewModel::setLastScanDate(const std::optional<Date> &value) { assign(lastScanDate_, value, &LibraryViewModel::lastScanDateChanged); }
void LibraryViewModel::setIsScanning(bool value) { assign(isScanning_, value, &LibraryViewModel::isScanningChanged); }
void LibraryViewModel::setDesktopConnection(const DesktopConnection &value)
{
    assign(desktopConnection_, value, &LibraryViewModel::desktopConnectionChanged);
}
void LibraryViewModel::setDesktopCaptures(const QList<Capture> &value)
{
    assign(desktopCaptures_, value, &LibraryViewModel::desktopCapturesChanged);
}
void LibraryViewModel::setDesktopLastScanDate(const std::optional<Date> &value)
{
    assign(desktopLastScanDate_, value, &LibraryViewModel::desktopLastScanDateChanged);
}
void LibraryViewModel::setIsSyncingDesktop(bool value) { assign(isSyncingDesktop_, value, &LibraryViewModel::isSyncingDesktopChanged); }
void LibraryViewModel::setDesktopSyncResult(std::optional<qsizetype> newScreenshots)
{
    assign(desktopSyncResult_, newScreenshots, &LibraryViewModel::desktopSyncResultChanged);
}
void LibraryViewModel::setRuleActivity(const QHash<QUuid, RuleActivity> &value)
{
    assign(ruleActivity_, value, &LibraryViewModel::ruleActivityChanged);
}
// Edits the hash in place, then emits whether or not anything differs. Views hear of it after
// `change` has returned, so several edits made in one call arrive as a single signal.
void LibraryViewModel::modifyRuleActivity(const std::function<void(QHash<QUuid, RuleActivity> &)> &change)
{
    change(ruleActivity_);
    Q_EMIT ruleActivityChanged();
}
void LibraryViewModel::setPendingRule(const std::optional<CaptureRule> &value) { assign(pendingRule_, value, &LibraryViewModel::pendingRuleChanged); }
void LibraryViewModel::setDidFailInitialScan(bool value)
{
    assign(didFailInitialScan_, value, &LibraryViewModel::didFailInitialScanChanged);
}
void LibraryViewModel::setDuplicateGroups(const QList<DuplicateGroup> &value)
{
    assign(duplicateGroups_, value, &LibraryViewModel::duplicateGroupsChanged);
}
void LibraryViewModel::setIsFindingDuplicates(bool value)
{
    assign(isFindingDuplicates_, value, &LibraryViewModel::isFindingDuplicatesChanged);
}
void LibraryViewModel::setDuplicatesScannedAt(const std::optional<Date> &value)
{
    assign(duplicatesScannedAt_, value, &LibraryViewModel::duplicatesScannedAtChanged);
}

void LibraryViewModel::setSidebarSelection(const std::optional<SidebarItem> &value)
{
    // Copied before assign() overwrites the field, since sidebarSelectionDidChange() needs the old
    // value. Handlers of the signal run before that follow-up, so they may still see the earlier
    // smart tab.
    const std::optional<SidebarItem> previous = sidebarSelection_;
    assign(sidebarSelection_, value, &LibraryViewModel::sidebarSelectionChanged);
    // Runs for an equal value too: the smart tab may still have to follow.
    sidebarSelectionDidChange(previous);
}

void LibraryViewModel::setShouldAskAboutUsageStatistics(bool value)
{
    assign(shouldAskAboutUsageStatistics_, value, &LibraryViewModel::shouldAskAboutUsageStatisticsChanged);
}
void LibraryViewModel::setShowsStatisticsNotice(bool value)
{
    assign(showsStatisticsNotice_, value, &LibraryViewModel::showsStatisticsNoticeChanged);
}
void LibraryViewModel::setSmartTab(SmartSection value) { assign(smartTab_, value, &LibraryViewModel::smartTabChanged); }
// The primary selection is a separate field that this leaves alone; a caller that empties the
// selection clears both, as openLibrary() does.
void LibraryViewModel::setSelectedCaptureIDs(const QSet<QString> &value)
{
    assign(selectedCaptureIDs_, value, &LibraryViewModel::selectedCaptureIDsChanged);
}
// Emits even when `change` leaves the set as it was, so a caller that wants no needless signal has
// to check first.
void LibraryViewModel::modifySelectedCaptureIDs(const std::function<void(QSet<QString> &)> &change)
{
    change(selectedCaptureIDs_);
    Q_EMIT selectedCaptureIDsChanged();
}
void LibraryViewModel::setPrimarySelectionID(const std::optional<QString> &value)
{
    assign(primarySelectionID_, value, &LibraryViewModel::primarySelectionIDChanged);
}
void LibraryViewModel::setSearchText(const QString &value) { assign(searchText_, value, &LibraryViewModel::searchTextChanged); }
void LibraryViewModel::setSearchFocusRequest(int value)
{
    assign(searchFocusRequest_, value, &LibraryViewModel::searchFocusRequestChanged);
}
void LibraryViewModel::requestSearchFocus()
{
    // A counter and not a flag, so that each request is a change of its own: two in a row go from
    // 3 to 4 to 5, where a flag already set would show nothing new.
    searchFocusRequest_ += 1;
    Q_EMIT searchFocusRequestChanged();
}
// Replaces a message that is still showing. A caller that must not lose an unread one joins the
// texts itself, as storeSaveFailed() does.
void LibraryViewModel::setErrorMessage(const std::optional<QString> &value) { assign(errorMessage_, value, &LibraryViewModel::errorMessageChanged); }
void LibraryViewModel::setTrashTargets(const QList<Capture> &value) { assign(trashTargets_, value, &LibraryViewModel::trashTargetsChanged); }
void LibraryViewModel::setCaptureToRename(const std::optional<Capture> &value)
{
    assign(captureToRename_, value, &LibraryViewModel::captureToRenameChanged);
}
void LibraryViewModel::setRenameText(const QString &value) { assign(renameText_, value, &LibraryViewModel::renameTextChanged); }
void LibraryViewModel::setTagTargets(const QStringList &value)
{
    // The sheet holds the files the ids name now, so that it tags them
    // wherever they go, and nothing that comes to their paths meanwhile.
    assignTagTargets(value, value.isEmpty() ? QList<Capture>() : presentCaptures(value));
}
// The files are stored first because they have no signal of their own: a view that answers
// `tagTargetsChanged` then finds the files that belong to the new ids. They are replaced even when
// the ids are equal.
void LibraryViewModel::assignTagTargets(const QStringList &ids, const QList<Capture> &files)
{
    tagTargetFiles_ = files;
    assign(tagTargets_, ids, &LibraryViewModel::tagTargetsChanged);
}
void LibraryViewModel::setTagText(const QString &value) { assign(tagText_, value, &LibraryViewModel::tagTextChanged); }
// There is one field for all modals, so setting a new one takes the place of the one that is open.
void LibraryViewModel::setActiveModal(const std::optional<Modal> &value) { assign(activeModal_, value, &LibraryViewModel::activeModalChanged); }
void LibraryViewModel::setCollectionToDelete(const std::optional<CaptureCollection> &value)
{
    assign(collectionToDelete_, value, &LibraryViewModel::collectionToDeleteChanged);
}
// Keeps the project as it was when its deletion was asked for; a rescan that replaces `projects_`
// does not touch this copy.
void LibraryViewModel::setProjectToDelete(const std::optional<Project> &value)
{
    assign(projectToDelete_, value, &LibraryViewModel::projectToDeleteChanged);
}

} // namespace glimora
