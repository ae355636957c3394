#pragma once

#include "foundation/clock.h"
#include "foundation/date.h"
#include "platform/desktop_integration.h"
#include "library/capture_move_work.h"
#include "library/capture_rekeys.h"
#include "library/unshared_list_copy.h"
#include "library/folder_picker.h"
#include "library/leaving_captures.h"
#include "library/project_digests.h"
#include "library/move_journal_retirement.h"
#include "library/moved_captures.h"
#include "library/project_deletion_work.h"
#include "library/rule_counts_awaiting_marks.h"
#include "library/rule_run_plan.h"
#include "library/selected_captures.h"
#include "library/store_save_failures.h"
#include "library/task_handle.h"
#include "library/timings.h"
#include "model/capture.h"
#include "model/capture_filter.h"
#include "model/capture_shape.h"
#include "model/capture_sort.h"
#include "model/cleanup_bucket.h"
#include "model/capture_rule.h"
#include "model/collection.h"
#include "model/project.h"
#include "model/project_filter.h"
#include "model/project_sort.h"
#include "model/sidebar_item.h"
#include "model/smart_section.h"
#include "model/source_key.h"
#include "services/desktop_scan_result.h"
#include "model/time_group.h"
#include "services/disk_space.h"
#include "services/file_move_journal.h"
#include "services/duplicate_group.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"
#include "services/scan_result.h"
#include "services/software_update_controller.h"
#include "statistics/analytics_event.h"
#include "statistics/analytics_values.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <utility>
#include <memory>
#include <optional>
#include <vector>

namespace glimora {

class Analytics;
class BackgroundRuleRun;
class CaptureColumns;
class CollectionStore;
class DesktopScreenshotScanner;
class DuplicateFinder;
class FileHashStore;
class FolderWatcher;
class LibraryScanner;
class MetadataStore;
class RuleStore;
class SoftwareUpdateController;
class UserDefaults;

// The one object through which every screen reads the state of the open
// library and through which every operation on it runs. It lives on the GUI
// thread, owns every store and service it works with, and needs no window:
// the folder chooser, the desktop, the clock and the timings are injected.
//
// Observation: each observed field has one `…Changed` signal. Assigning a
// value equal to the current one stores it silently; a different value
// notifies once. Changing a field in place (the selection, the focus counter,
// one rule's activity) notifies every time. Assigning `sidebarSelection`
// always runs its follow-up step, equal value or not.
//
// The operations are spread over one source file per concern: launch and
// routing, the library session, scans, navigation, rules, the Desktop
// source, lists and selection, sources, duplicates, organising, projects and
// collections.
class LibraryViewModel final : public QObject {
    Q_OBJECT

public:
    // ---- Nested types ------------------------------------------------------

    // Which root screen is shown.
    enum class Phase {
        launching,         // not routed yet: a progress indicator
        onboarding,        // the welcome story or the folder setup
        library,           // a library folder is open
        folderUnavailable, // the remembered folder cannot be opened
    };

    // A page of the welcome story (0…2) or the library-folder setup.
    class OnboardingStage {
    public:
        enum class Case { story, setup };

        static OnboardingStage story(int page) { return OnboardingStage(Case::story, page); }
        static OnboardingStage setup() { return OnboardingStage(Case::setup, 0); }

        Case kind() const { return case_; }
        bool isStory() const { return case_ == Case::story; }
        // The page index of a story stage; absent at setup.
        std::optional<int> page() const { return case_ == Case::story ? std::optional<int>(page_) : std::nullopt; }

        friend bool operator==(const OnboardingStage &, const OnboardingStage &) = default;

    private:
        OnboardingStage(Case kind, int page) : case_(kind), page_(page) {}
        Case case_;
        int page_;
    };

    // The one sheet to present.
    class Modal {
    public:
        enum class Case { newProject, editProject, newCollection, renameCollection, deleteProject, editRule, ruleScope, settings };

        // The project editor creating a project; `moving` is moved into it once it exists.
        static Modal newProject(std::optional<Capture> moving = std::nullopt);
        // The project editor changing a project.
        static Modal editProject(const Project &project);
        // The collection editor creating a collection whose first members are `adding`.
        static Modal newCollection(const QStringList &adding = {});
        // The same with the captures held with their files (see actionTargets).
        static Modal newCollection(const QList<Capture> &adding);
        // The collection editor changing a collection.
        static Modal renameCollection(const CaptureCollection &collection);
        // What happens to a project's captures when it is deleted.
        static Modal deleteProject(const Project &project);
        // The rule editor; no rule means a new one.
        static Modal editRule(std::optional<CaptureRule> rule = std::nullopt);
        // Whether a rule also applies to the `matches` existing captures it matches.
        static Modal ruleScope(const CaptureRule &rule, int matches);
        static Modal settings();

        Case kind() const { return case_; }
        const std::optional<Capture> &moving() const { return capture_; }
        const std::optional<Project> &project() const { return project_; }
        const QStringList &adding() const { return captureIDs_; }
        // The captures of `adding` with their files, when the sheet was
        // opened with them; empty otherwise.
        const QList<Capture> &addingFiles() const { return captures_; }
        const std::optional<CaptureCollection> &collection() const { return collection_; }
        const std::optional<CaptureRule> &rule() const { return rule_; }
        int matches() const { return matches_; }

        friend bool operator==(const Modal &, const Modal &) = default;

    private:
        explicit Modal(Case kind) : case_(kind) {}
        Case case_;
        std::optional<Capture> capture_;
        std::optional<Project> project_;
        QStringList captureIDs_;
        QList<Capture> captures_;
        std::optional<CaptureCollection> collection_;
        std::optional<CaptureRule> rule_;
        int matches_ = 0;
    };

    // The state of the Desktop screenshot source.
    class DesktopConnection {
    public:
        enum class Case { connected, needsReconnect, disconnected };

        static DesktopConnection connected(const QUrl &folder) { return DesktopConnection(Case::connected, folder, {}, {}); }
        // Remembered but unusable: the path (when known) and why, with a way to choose again.
        static DesktopConnection needsReconnect(std::optional<QString> path, const QString &reason)
        {
            return DesktopConnection(Case::needsReconnect, {}, std::move(path), reason);
        }
        static DesktopConnection disconnected() { return DesktopConnection(Case::disconnected, {}, {}, {}); }

        Case kind() const { return case_; }
        bool isConnected() const { return case_ == Case::connected; }
        // The connected folder; empty for the other cases.
        const QUrl &url() const { return url_; }
        const std::optional<QString> &path() const { return path_; }
        const QString &reason() const { return reason_; }

        friend bool operator==(const DesktopConnection &, const DesktopConnection &) = default;

    private:
        DesktopConnection(Case kind, QUrl url, std::optional<QString> path, QString reason)
            : case_(kind), url_(std::move(url)), path_(std::move(path)), reason_(std::move(reason)) {}
        Case case_;
        QUrl url_;
        std::optional<QString> path_;
        QString reason_;
    };

    // The status line of one rule's row.
    class RuleActivity {
    public:
        enum class Case { checking, applying, finished };

        static RuleActivity checking() { return RuleActivity(Case::checking, {}); }
        static RuleActivity applying() { return RuleActivity(Case::applying, {}); }
        static RuleActivity finished(const QString &report) { return RuleActivity(Case::finished, report); }

        Case kind() const { return case_; }
        // The report text of `finished`; empty otherwise.
        const QString &text() const { return text_; }

        friend bool operator==(const RuleActivity &, const RuleActivity &) = default;

    private:
        RuleActivity(Case kind, QString text) : case_(kind), text_(std::move(text)) {}
        Case case_;
        QString text_;
    };

    // What happens to a deleted project's captures.
    enum class ProjectDeletionChoice {
        keepCaptures,   // they move to the library folder
        deleteCaptures, // they move to the Trash
    };

    // One group of the Sources section.
    struct SourceGroup {
        SourceKey key;
        QList<Capture> captures;

        // "host:<host>", "desktop" or "unknown".
        QString id() const;
        friend bool operator==(const SourceGroup &, const SourceGroup &) = default;
    };

    // The capture sources a rule depends on.
    enum class RuleSource { library, desktop };

    // Figures of one project for its card and row.
    using ProjectSummary = glimora::ProjectSummary;

    // A project deletion whose files are moving: how many of its captures
    // have left the folder so far.
    struct ProjectDeletionProgress {
        Project project;
        int done = 0;
        int total = 0;
        friend bool operator==(const ProjectDeletionProgress &, const ProjectDeletionProgress &) = default;
    };

    // How far a move of captures into a folder has come.
    struct CaptureMoveProgress {
        int done = 0;
        int total = 0;
        friend bool operator==(const CaptureMoveProgress &, const CaptureMoveProgress &) = default;
    };

    // A rule report held back while a scan or synchronisation runs.
    struct PendingRuleReport {
        QUuid id;
        CaptureRule::Action action;
        int count = 0;
        friend bool operator==(const PendingRuleReport &, const PendingRuleReport &) = default;
    };

    // Everything the model needs from outside itself. Absent pieces take the
    // real ones: the standard user defaults, the system clock, no folder
    // chooser (nothing is ever chosen) and the real desktop.
    struct Dependencies {
        UserDefaults *defaults = nullptr;
        const Clock *clock = nullptr;
        FolderPicker *folderPicker = nullptr;
        DesktopIntegration *desktop = nullptr;
        Timings timings;
        // Replaces the library scanner's listing (tests that must decide
        // when a scan ends); empty: the model's own scanner.
        std::function<QFuture<ScanResult>(const QUrl &root)> scanFolder;
        // Replaces the Desktop scanner's listing; empty: the model's own scanner.
        std::function<QFuture<DesktopScanResult>(const QUrl &folder)> scanDesktop;
        // Replaces the duplicate finder's check; empty: the model's own finder.
        std::function<QFuture<QList<DuplicateGroup>>(const QList<Capture> &captures)> findDuplicates;
        // Called on a project deletion's own thread before it moves each
        // capture (tests that act while the files move); empty: nothing.
        std::function<void(const Capture &capture)> beforeDeletionMove;
        // Called on a capture move's own thread before it moves each capture
        // (tests that act while the files move); empty: nothing.
        std::function<void(const Capture &capture)> beforeCaptureMove;
        // The update settings of the information file; absent: this build's.
        std::optional<SoftwareUpdateController::BundleValues> updateBundle;
    };

    // ---- Construction ------------------------------------------------------

    explicit LibraryViewModel(QObject *parent = nullptr);
    explicit LibraryViewModel(Dependencies dependencies, QObject *parent = nullptr);
    ~LibraryViewModel() override;

    LibraryViewModel(const LibraryViewModel &) = delete;
    LibraryViewModel &operator=(const LibraryViewModel &) = delete;

    // ---- Observed fields ---------------------------------------------------

    Phase phase() const { return phase_; }
    void setPhase(Phase value);
    const std::optional<QUrl> &rootURL() const { return rootURL_; }
    void setRootURL(const std::optional<QUrl> &value);
    const std::optional<QString> &unavailablePath() const { return unavailablePath_; }
    void setUnavailablePath(const std::optional<QString> &value);
    const std::optional<QString> &unavailableReason() const { return unavailableReason_; }
    void setUnavailableReason(const std::optional<QString> &value);
    const OnboardingStage &onboardingStage() const { return onboardingStage_; }
    void setOnboardingStage(const OnboardingStage &value);
    const QList<Capture> &captures() const { return captures_; }
    void setCaptures(const QList<Capture> &value);
    const QList<Project> &projects() const { return projects_; }
    void setProjects(const QList<Project> &value);
    const std::optional<qint64> &folderSizeBytes() const { return folderSizeBytes_; }
    void setFolderSizeBytes(const std::optional<qint64> &value);
    const std::optional<DiskSpace> &diskSpace() const { return diskSpace_; }
    void setDiskSpace(const std::optional<DiskSpace> &value);
    const std::optional<Date> &lastScanDate() const { return lastScanDate_; }
    void setLastScanDate(const std::optional<Date> &value);
    bool isScanning() const { return isScanning_; }
    void setIsScanning(bool value);
    const DesktopConnection &desktopConnection() const { return desktopConnection_; }
    void setDesktopConnection(const DesktopConnection &value);
    const QList<Capture> &desktopCaptures() const { return desktopCaptures_; }
    void setDesktopCaptures(const QList<Capture> &value);
    const std::optional<Date> &desktopLastScanDate() const { return desktopLastScanDate_; }
    void setDesktopLastScanDate(const std::optional<Date> &value);
    bool isSyncingDesktop() const { return isSyncingDesktop_; }
    void setIsSyncingDesktop(bool value);
    // What the last announced synchronisation found, in the current
    // language: made when read, so a language switch while it shows
    // follows at once.
    std::optional<QString> desktopSyncResult() const;
    // The number of new screenshots it found (0: none); absent once the
    // result has been shown long enough.
    void setDesktopSyncResult(std::optional<qsizetype> newScreenshots);
    const QHash<QUuid, RuleActivity> &ruleActivity() const { return ruleActivity_; }
    void setRuleActivity(const QHash<QUuid, RuleActivity> &value);
    // Changes the dictionary in place (one entry, say); notifies every time.
    void modifyRuleActivity(const std::function<void(QHash<QUuid, RuleActivity> &)> &change);
    const std::optional<CaptureRule> &pendingRule() const { return pendingRule_; }
    void setPendingRule(const std::optional<CaptureRule> &value);
    bool didFailInitialScan() const { return didFailInitialScan_; }
    void setDidFailInitialScan(bool value);
    const QList<DuplicateGroup> &duplicateGroups() const { return duplicateGroups_; }
    void setDuplicateGroups(const QList<DuplicateGroup> &value);
    bool isFindingDuplicates() const { return isFindingDuplicates_; }
    void setIsFindingDuplicates(bool value);
    const std::optional<Date> &duplicatesScannedAt() const { return duplicatesScannedAt_; }
    void setDuplicatesScannedAt(const std::optional<Date> &value);
    const std::optional<SidebarItem> &sidebarSelection() const { return sidebarSelection_; }
    // Always runs sidebarSelectionDidChange with the previous value.
    void setSidebarSelection(const std::optional<SidebarItem> &value);
    bool shouldAskAboutUsageStatistics() const { return shouldAskAboutUsageStatistics_; }
    void setShouldAskAboutUsageStatistics(bool value);
    bool showsStatisticsNotice() const { return showsStatisticsNotice_; }
    void setShowsStatisticsNotice(bool value);
    SmartSection smartTab() const { return smartTab_; }
    void setSmartTab(SmartSection value);
    const QSet<QString> &selectedCaptureIDs() const { return selectedCaptureIDs_; }
    void setSelectedCaptureIDs(const QSet<QString> &value);
    // Changes the selection in place (removing members, say); notifies every time.
    void modifySelectedCaptureIDs(const std::function<void(QSet<QString> &)> &change);
    const std::optional<QString> &primarySelectionID() const { return primarySelectionID_; }
    void setPrimarySelectionID(const std::optional<QString> &value);
    const QString &searchText() const { return searchText_; }
    void setSearchText(const QString &value);
    int searchFocusRequest() const { return searchFocusRequest_; }
    void setSearchFocusRequest(int value);
    // Adds 1 in place, which asks the search field to take focus; notifies every time.
    void requestSearchFocus();
    const std::optional<QString> &errorMessage() const { return errorMessage_; }
    void setErrorMessage(const std::optional<QString> &value);
    const QList<Capture> &trashTargets() const { return trashTargets_; }
    void setTrashTargets(const QList<Capture> &value);
    const std::optional<Capture> &captureToRename() const { return captureToRename_; }
    void setCaptureToRename(const std::optional<Capture> &value);
    const QString &renameText() const { return renameText_; }
    void setRenameText(const QString &value);
    const QStringList &tagTargets() const { return tagTargets_; }
    void setTagTargets(const QStringList &value);
    const QString &tagText() const { return tagText_; }
    void setTagText(const QString &value);
    const std::optional<Modal> &activeModal() const { return activeModal_; }
    void setActiveModal(const std::optional<Modal> &value);
    const std::optional<CaptureCollection> &collectionToDelete() const { return collectionToDelete_; }
    void setCollectionToDelete(const std::optional<CaptureCollection> &value);
    const std::optional<Project> &projectToDelete() const { return projectToDelete_; }
    void setProjectToDelete(const std::optional<Project> &value);

    // ---- Constant fields: the stores and services the model owns ----------

    const FirstRunState &firstRun() const { return *firstRun_; }
    MetadataStore &metadata() const { return *metadata_; }
    CollectionStore &collectionStore() const { return *collectionStore_; }
    RuleStore &ruleStore() const { return *ruleStore_; }
    // Whether a run in this process has brought the rule's appliedCount up
    // to the records carrying its mark: a count a kill left short (its
    // marks written, the count not yet) catches up at the rule's first run
    // after the launch.
    bool ruleCountCaughtUp(const QUuid &ruleID) const { return ruleCountsCaughtUp_.contains(ruleID); }
    SoftwareUpdateController &updates() const { return *updates_; }
    Analytics &analytics() const { return *analytics_; }
    const FolderAccessService &access() const { return *access_; }
    LibraryScanner &scanner() const { return *scanner_; }
    const FolderAccessService &desktopAccess() const { return *desktopAccess_; }
    DesktopScreenshotScanner &desktopScanner() const { return *desktopScanner_; }
    const std::shared_ptr<FileHashStore> &hashStore() const { return hashStore_; }
    DuplicateFinder &duplicateFinder() const { return *duplicateFinder_; }

    // The injected pieces.
    UserDefaults &defaults() const { return *defaults_; }
    const Clock &clock() const { return *clock_; }
    const Timings &timings() const { return timings_; }

    // ---- Plain storage, readable for diagnostics and tests -----------------

    const FolderWatcher *watcher() const { return watcher_.get(); }
    const std::optional<QUrl> &securityScopedURL() const { return securityScopedURL_; }
    const TaskHandle &scanTask() const { return scanTask_; }
    quint64 scanGeneration() const { return scanGeneration_; }
    const TaskHandle &debouncedRescan() const { return debouncedRescan_; }
    const std::optional<QUrl> &desktopScopedURL() const { return desktopScopedURL_; }
    const TaskHandle &desktopScanTask() const { return desktopScanTask_; }
    quint64 desktopScanGeneration() const { return desktopScanGeneration_; }
    bool didAttemptDesktopRestore() const { return didAttemptDesktopRestore_; }
    const TaskHandle &desktopSyncResultTask() const { return desktopSyncResultTask_; }
    const TaskHandle &desktopAutoSyncTask() const { return desktopAutoSyncTask_; }
    const QHash<QUuid, TaskHandle> &ruleActivityTasks() const { return ruleActivityTasks_; }
    const TaskHandle &duplicateTask() const { return duplicateTask_; }
    bool duplicatesNeedAnotherPass() const { return duplicatesNeedAnotherPass_; }
    OrganiseVia trashContext() const { return trashContext_; }
    const std::optional<PendingRuleReport> &pendingRuleReport() const { return pendingRuleReport_; }

    // ---- Launch, routing and the library session --------------------------

    // The root view's first task; runs once per process.
    void launch();
    // Shows the welcome story, the folder setup or the remembered folder, by
    // the onboarding flags.
    void routeAfterLaunch();
    // The settings the usage statistics report.
    AnalyticsEvent::StateSnapshot makeStateSnapshot() const;
    void restoreLibraryFolder();
    // Opens `url` as the library folder and starts its session.
    void openLibrary(const QUrl &url);
    void startLibrarySession();
    // Restores the remembered Desktop folder, once per run.
    void restoreDesktopIfNeeded();
    // Ends the session: watcher, running scan and debounce, folder access.
    void closeLibraryAccess();
    void showFolderUnavailable(const std::optional<QString> &path, const QString &reason);
    void advanceStory();
    void goBackInStory();
    void finishStory();
    // "Choose Glimora Folder…": asks for a folder, remembers it and opens it.
    void chooseLibraryFolder();
    // Shows the onboarding again, forgetting the library folder.
    void resetOnboarding();
    // "Reveal Glimora Folder in Finder".
    void revealLibraryFolder();
    // Saves what must survive the process; the application calls it at quit.
    // The stores' files that still could not be written are in saveFailures.
    void prepareForTermination();
    // The stores' files (records, collections, rules, preferences) whose
    // latest save failed. Each failure is said in `errorMessage` once, and
    // again only after that file has saved since.
    const StoreSaveFailures &saveFailures() const { return saveFailures_; }

    // ---- Library scans -----------------------------------------------------

    // Starts a scan of the open folder, superseding any running one. While
    // files move, and while the scan that lists their outcome runs, requests
    // collapse into one rescan after it.
    void rescanLibrary(ScanTrigger trigger);
    // Called for every batch of folder changes: one rescan after a quiet spell.
    void scheduleDebouncedRescan();
    // Installs a result; only a scan that is still current calls it.
    // `rules` is the rule run its worker worked out over the result.
    // `listedSelection`: the selection as it stood when the scan began, when
    // its worker found every capture of it in the list found.
    void applyScanResult(const ScanResult &result, std::optional<PreparedRuleRun> rules = std::nullopt,
                         const std::optional<QSet<QString>> &listedSelection = std::nullopt);
    // Drops selected identifiers that no longer name a capture; none is
    // looked up when `allListed` says the list installed holds them all.
    void pruneSelection(bool allListed = false);

    // ---- Operations of the other concerns that the above call --------------

    // Navigation: the smart tab follows, the screen change is recorded.
    void sidebarSelectionDidChange(const std::optional<SidebarItem> &previous);
    // The rule engine: runs the active rules over captures they have not acted
    // on; returns how many captures each rule matched. A run worked out ahead
    // is applied when what it read still holds.
    QHash<QUuid, int> applyRules(std::optional<PreparedRuleRun> prepared = std::nullopt);
    // Rule activity: a rule check or report that waited for a scan.
    void continuePendingRule();
    void deliverPendingRuleReport();
    // The Desktop source.
    void connectDesktop(const QUrl &url);
    void stopDesktopAccess();
    void syncDesktop(bool manual, bool announce);
    // Sources: every capture grouped by where it came from, and the host
    // name a capture came from.
    QList<SourceGroup> sourceGroups() const;
    std::optional<QString> sourceHost(const Capture &capture) const;
    QString sourceDisplayName(const SourceKey &key) const;
    // Duplicates: refreshed after a scan when their section is on screen.
    void refreshDuplicatesIfNeeded();

    // ---- Desktop screenshots ----

    // "Connect Desktop" and "Reconnect": asks for the Desktop folder,
    // remembers it and connects it.
    void chooseDesktopFolder();
    // Forgets the Desktop source: its bookmark, its screenshots and their
    // place in the selection.
    void disconnectDesktop();
    // The automatic synchronisation while the Desktop section is shown: the
    // capture browser starts it (with syncDesktopIfStale) when the section
    // appears and stops it when another section is shown. It also ends by
    // itself once the Desktop is no longer connected.
    void startDesktopAutoSync();
    void stopDesktopAutoSync();
    // Synchronises a connected Desktop unless one runs or the last one is
    // younger than the freshness limit (also when the application becomes
    // active).
    void syncDesktopIfStale();
    // Shows the connected folder in the file manager.
    void revealDesktopFolder();

    // ---- Duplicate checking ----

    // Starts a check when one is due: always when `manual` (unless one runs,
    // which then asks for one more pass), else only when the groups are stale.
    void refreshDuplicates(bool manual);
    // Whether a scan or synchronisation landed after the last completed
    // check started (or no check completed yet).
    bool needsDuplicateCheck() const;

    // ---- Organising captures ----

    // Renames `captureToRename` to `renameText` (the prompt closes first).
    // Like every command on capture files (moves, the Trash, project
    // deletions, opening a file that moved), one given while other file
    // work runs or is being listed follows it, acting on its captures where
    // that work left them.
    void commitRename();
    // Moves the named captures into the project `projectName` (a project of
    // `projects`), or back to the top of the library folder without one.
    // Goes on after a failure; false when no identifier names a capture or
    // the project is not one of the library's. The files move on a thread of
    // their own (a move asked for meanwhile follows it); rescans and rules
    // wait until the outcome is applied, then one rescan follows.
    bool moveCaptures(const QStringList &captureIDs, const std::optional<QString> &projectName);
    // What follows a successful move of `capture` to `newURL`.
    // `arrived`, when known, is the moved file as it is at `newURL`.
    void finishMove(const Capture &capture, const QUrl &newURL, const std::optional<FileIdentity> &arrived = std::nullopt);
    // Asks to confirm moving the named captures to the Trash.
    void requestTrash(const QStringList &captureIDs, OrganiseVia via);
    // Moves `trashTargets` to the Trash, stopping at the first failure.
    void confirmTrash();
    // Drops everything the model knows about captures that left the library
    // (and the Desktop list, with `leaveDesktop`), in one pass per store.
    void forgetCaptures(const QSet<QString> &captureIDs, bool leaveDesktop);
    // Carries metadata, collection memberships and the selection of
    // `capture` over to the file now at `newURL`, and lists it there at once
    // in place of the old entry (the rescan that follows only confirms it).
    void rekeyCapture(const Capture &capture, const QUrl &newURL, const std::optional<FileIdentity> &arrived = std::nullopt);
    // rekeyCapture for a file the model itself moved away in bulk (rules,
    // project deletion); the caller starts the rescan.
    void relocateCapture(const Capture &capture, const QUrl &newURL,
                         const std::optional<FileIdentity> &arrived = std::nullopt);
    void setFavourite(bool favourite, const QStringList &captureIDs);
    // Adds `tagText` to the captures of `tagTargets` (the prompt closes first).
    void commitTags();
    // The captures a menu on `clicked` acts on: the selection when `clicked`
    // is part of a multiple selection, else `clicked` alone.
    QStringList actionTargetIDs(const Capture &clicked) const;
    // The same captures as the lists show them now, each with its file's
    // mark: what a menu, a drag or a popover holds until the user acts, so
    // that it acts on those files wherever the model's work takes them, on
    // no other file that comes to their paths meanwhile, and says when one
    // is gone.
    QList<Capture> actionTargets(const Capture &clicked) const;

    // The commands for captures held that way. Each resolves them when it
    // acts; the first one gone is reported (fileMissing) and nothing is
    // done or recorded for those that are gone.
    bool moveHeldCaptures(const QList<Capture> &held, const std::optional<QString> &projectName);
    void requestTrashOf(const QList<Capture> &held, OrganiseVia via);
    void setFavouriteOf(bool favourite, const QList<Capture> &held);
    // Opens the add-a-tag prompt for `held`, with an empty text.
    void requestTags(const QList<Capture> &held);

    // ---- Projects ----

    // Creates the project folder `name` (trimmed) and moves `capture` into
    // it; the refusal as text, nothing on success (also when only the move
    // failed: that becomes `errorMessage`).
    std::optional<QString> createProject(const QString &name, const ContainerAppearance &appearance,
                                         const std::optional<Capture> &capture);
    int projectCaptureCount(const Project &project) const;
    // The delete-project sheet for a project with captures, else the plain
    // confirmation.
    void requestProjectDeletion(const Project &project);
    // Moves the project's captures to the library folder, then trashes the
    // emptied folder. The files move on a thread of their own while the
    // delete-project sheet stays open (and Esc is ignored); the sheet closes
    // and the outcome is applied once they are done. One deletion at a time.
    void deleteProjectKeepingCaptures(const Project &project);
    // Moves the project's captures to the Trash, then the emptied folder.
    void deleteProjectTrashingCaptures(const Project &project);
    // Trashes the project folder when nothing the user keeps is left in it;
    // otherwise tells the user, starting with `summary`.
    void finishProjectDeletion(const Project &project, const QString &summary);
    // Worked out once per change of the captures, then kept.
    QHash<QString, ProjectSummary> projectSummaries() const;
    ProjectSummary projectSummary(const Project &project) const;
    // Each project's newest `limit` captures by capture date (ties in list
    // order), as projectCaptures() begins; kept like the summaries.
    QHash<QString, QList<Capture>> newestProjectCaptures(int limit) const;
    QList<Project> sortedProjects(const QList<Project> &projects, ProjectFilter filter, ProjectSort sort) const;
    // Newest first by capture date.
    QList<Capture> projectCaptures(const Project &project) const;
    bool hasScannedWithoutProjects() const;
    // Entries of the project folder that are not captures.
    int unmanagedFiles(const Project &project) const;
    // The deletion whose files are moving, if any.
    const std::optional<ProjectDeletionProgress> &projectDeletionProgress() const { return projectDeletion_; }
    void setProjectDeletionProgress(const std::optional<ProjectDeletionProgress> &value);
    // The move of captures whose files are moving, if any.
    const std::optional<CaptureMoveProgress> &captureMoveProgress() const { return captureMoveProgress_; }
    // The move of many captures to the Trash whose files are moving, if any.
    const std::optional<CaptureMoveProgress> &captureTrashProgress() const { return captureTrashProgress_; }
    // Trashes the project folder when nothing the user keeps is left in it,
    // after removing the sub-folders `emptiedFolders` (paths relative to the
    // project folder that held the captures the deletion moved out) once
    // they are empty, and their parents emptied that way.
    void finishProjectDeletion(const Project &project, const QString &summary, const QStringList &emptiedFolders);

    // ---- Collections ----

    // The captures of the combined list named by `captureIDs`, in list
    // order, each once.
    QList<Capture> presentCaptures(const QStringList &captureIDs) const;
    // Their ids alone, with no capture copied.
    QStringList presentCaptureIDs(const QStringList &captureIDs) const;
    // Creates a collection (with the present captures of `captureIDs` as its
    // first members); the store's refusal as text, nothing on success.
    std::optional<QString> createCollection(const QString &name, const ContainerAppearance &appearance,
                                            const QStringList &captureIDs);
    // Restyles, then renames; a refused name keeps the new appearance.
    std::optional<QString> updateCollection(const QUuid &id, const QString &name, const ContainerAppearance &appearance);
    // Deletes `collectionToDelete`.
    void deleteCollection();
    // Adds the captures unless all of them are members, else removes them.
    void toggleMembership(const QStringList &captureIDs, const QUuid &collection);
    // A drop on a collection: true when present captures went to an existing one.
    bool addCapturesToCollection(const QStringList &captureIDs, const QUuid &collection);
    // The same for captures held with their files (see actionTargets).
    std::optional<QString> createCollectionOf(const QString &name, const ContainerAppearance &appearance,
                                              const QList<Capture> &held);
    void toggleMembershipOf(const QList<Capture> &held, const QUuid &collection);
    bool addHeldCapturesToCollection(const QList<Capture> &held, const QUuid &collection);
    void removeFromCollection(const QList<Capture> &held, const QUuid &collection);
    // The present captures of `collection`, in member order.
    QList<Capture> capturesInCollection(const CaptureCollection &collection) const;
    // Calls `visit` with each present capture of `collection` in member
    // order (where both lists hold an id, the Desktop's capture: it comes
    // later), looking up only the members; `visit` returns false to stop.
    void visitCapturesInCollection(const CaptureCollection &collection,
                                   const std::function<bool(const Capture &)> &visit) const;
    // ---- Navigation and capture commands ----------------------------------

    // The sidebar's arrow-key order: the library items, the smart section on
    // its current tab, the two overviews, then every project in list order.
    QList<SidebarItem> sidebarOrder() const;
    // Shows the statistics notice (and the usage prompt when it is needed)
    // until the notice has been seen; never hides either.
    void evaluateStatisticsNotice();
    // The one selected capture the inspector shows; absent unless exactly
    // one capture is selected.
    std::optional<Capture> inspectedCapture() const;
    // Whether a library or Desktop capture has this id.
    bool containsCaptureID(const QString &id) const;
    // A capture held across time (a sheet's target, a queued command, an
    // inspector field) is its file, not the path it had: these resolve it
    // to the capture the lists show that file as now, following the
    // model's own moves of that very file, and give nothing when the file
    // is gone (no file or another file listed at its path, or moved to no
    // place the lists show).
    std::optional<Capture> presentCapture(const Capture &held) const;
    // The same for each, in the order held, without those that are gone or
    // no longer listed at all; the list itself, not a copy, when each is
    // listed as held (a sheet may hold tens of thousands).
    QList<Capture> presentCaptures(const QList<Capture> &held) const;
    // The id to change the record of `held` under; nothing, with the file
    // reported as gone, when the lists no longer show it.
    std::optional<QString> captureIDToEdit(const Capture &held);
    // presentCaptures for a command about to act on `held`: the first that
    // is gone is reported, unless the command waited behind the model's own
    // work that trashed it (the user asked for that). A report records
    // `failure`, when given, as the error shown.
    QList<Capture> capturesToActOn(const QList<Capture> &held,
                                   std::optional<AnalyticsErrorOrganiseCode> failure = std::nullopt);
    // Present captures in the lists' order: the library's, then the Desktop's.
    QList<Capture> inListOrder(const QList<Capture> &present) const;
    // For an id held without its file (a menu built before, a drop): the
    // id the lists give the file now, following the moves away from it
    // while no other file has been listed there since; the id itself when
    // the lists show it or no such move is known.
    QString currentCaptureID(const QString &id) const;
    QStringList currentCaptureIDs(const QStringList &ids) const;
    // Opens the file in its default application, or reveals it in the file
    // manager; a file that is gone shows an error and the lists are rescanned.
    void openCapture(const Capture &capture);
    void revealCapture(const Capture &capture);
    void toggleFavourite(const Capture &capture);
    // The presented sheet was dismissed without its own buttons (Escape): a
    // rule-scope question returns to the rule editor, anything else closes.
    void dismissModal();
    // Cancel and Close buttons: closes whatever modal is shown and forgets the
    // pending rule, even when no modal is shown.
    void closeModal();
    // The one way to open the settings panel; replaces any open modal.
    void openSettings();

    // ---- Capture lists and selection -------------------------------------
    // Lists follow the observed state at every call (per-capture values are
    // kept only while the lists and the metadata stay the same) and change
    // nothing; results keep the order of the combined list (library captures,
    // then Desktop screenshots) unless sorted, and sorts are stable.

    QList<Capture> capturesForSidebarItem(const std::optional<SidebarItem> &item) const;
    QList<Capture> capturesForSmartSection(SmartSection section) const;
    // The item's captures whose search texts contain `searchText`, trimmed,
    // ignoring letter case; all of them for a blank text.
    QList<Capture> visibleCaptures(const std::optional<SidebarItem> &item, const QString &searchText) const;
    bool captureMatchesSearch(const Capture &capture, const QString &trimmedText) const;
    QList<Capture> filterAndSortCaptures(CaptureFilter filter, CaptureSort sort, const QList<Capture> &captures) const;
    // Whether filterAndSortCaptures answers at once, from a kept result.
    bool keepsSortedCaptures(CaptureFilter filter, CaptureSort sort, const QList<Capture> &captures) const;
    // Keeps `sorted`, worked out elsewhere from `captures` and the metadata
    // as it stood at `metadataVersion`, as filterAndSortCaptures' answer;
    // nothing when the metadata has changed since.
    void keepSortedCaptures(CaptureFilter filter, CaptureSort sort, const QList<Capture> &captures,
                            quint64 metadataVersion, QList<Capture> sorted) const;
    // Counted up by every change of the metadata the lists read.
    quint64 listMetadataVersion() const;
    bool captureMatchesFilter(const Capture &capture, CaptureFilter filter) const;
    QList<Capture> sortCaptures(const QList<Capture> &captures, CaptureSort sort) const;

    // The selected captures present in the combined list, in its order.
    QList<Capture> selectedCaptures() const;
    // The same left to be worked out where the caller likes (a worker), from
    // the lists and the selection as they are now.
    SelectedCaptures selectedCapturesShared() const;
    // Command-click, Shift-click over the visible list, Select All and the
    // list view's own selection.
    void toggleSelection(const QString &id);
    void extendSelection(const QString &id, const QList<Capture> &visible);
    void selectAllVisible(const QList<Capture> &visible);
    // With the set of `visible`'s ids made already (a long list's are made
    // on a worker).
    void selectAllVisible(const QList<Capture> &visible, const QSet<QString> &visibleIDs);
    void setSelection(const QSet<QString> &ids);

    // The badges of Recents and Favorites, and a collection's members whose
    // files are present.
    int recentCaptures() const;
    int favouriteCaptures() const;
    int presentMembers(const CaptureCollection &collection) const;
    // The short line under a capture card: where it came from or where it is.
    QString locationName(const Capture &capture) const;
    QString sidebarTitle(const std::optional<SidebarItem> &item) const;
    QString sidebarSubtitle(const std::optional<SidebarItem> &item) const;
    QString desktopSubtitle() const;

    // ---- Sources, cleanup and refinement ---------------------------------

    // The captures of `captures` in the Cleanup bucket, aged against `reference`.
    QList<Capture> cleanupCaptures(CleanupBucket bucket, const QList<Capture> &captures, Date reference) const;
    // Three times the median file size of every capture, at least 5,000,000 bytes.
    qint64 largeFileThreshold() const;
    // The captures in the time group and of the shape that are given; the
    // list itself when neither is.
    QList<Capture> refineCaptures(const QList<Capture> &captures, std::optional<TimeGroup> timeGroup,
                                  std::optional<CaptureShape> shape, Date reference) const;
    QString smartSectionSubtitle(SmartSection section) const;
    QString sourceSubtitle(const SourceKey &key) const;

    // ---- Rule saving, readiness and activity ----

    // Whether the captures a rule would act on can be counted now.
    class RuleReadiness {
    public:
        enum class Case {
            ready,   // counts can be made now
            wait,    // a scan or synchronisation has to finish first
            blocked, // no count is possible; `reason` says why
        };

        static RuleReadiness ready() { return RuleReadiness(Case::ready, {}); }
        static RuleReadiness wait() { return RuleReadiness(Case::wait, {}); }
        static RuleReadiness blocked(const QString &reason) { return RuleReadiness(Case::blocked, reason); }

        Case kind() const { return case_; }
        // The user text of `blocked`; empty otherwise.
        const QString &reason() const { return reason_; }

        friend bool operator==(const RuleReadiness &, const RuleReadiness &) = default;

    private:
        RuleReadiness(Case kind, QString reason) : case_(kind), reason_(std::move(reason)) {}
        Case case_;
        QString reason_;
    };

    // How a rule being saved relates to the stored rule with its id.
    enum class RuleChangeKind {
        created,   // no stored rule
        reenabled, // same condition and action, stored disabled, saved enabled
        edited,    // every other case
    };

    // The captures (library first, then Desktop) that satisfy the rule's
    // condition and that it has not acted on; scope and the action's target
    // are not considered.
    QList<Capture> unappliedRuleMatches(const CaptureRule &rule) const;
    // The same, marks ignored.
    QList<Capture> allRuleMatches(const CaptureRule &rule) const;
    RuleReadiness ruleReadiness(const CaptureRule &rule) const;
    bool isRulePending(const QUuid &id) const;
    RuleChangeKind ruleChangeKind(const CaptureRule &rule) const;
    // The captures the scope dialog asks about for a rule saved as `kind`.
    int countRuleMatches(const CaptureRule &rule, RuleChangeKind kind) const;
    // Stores and applies the rule when its count is known and zero, asks about
    // the scope when it is not zero, or holds the rule until a scan ends.
    // Returns a text to show when no count is possible.
    std::optional<QString> checkRule(const CaptureRule &rule);
    // Stores the rule with `scope` and `activeFrom`, closes the sheet and runs
    // the rules; `resetApplied` lets it act again on everything it matches.
    // Returns the store's error text.
    std::optional<QString> applyRule(const CaptureRule &rule, CaptureRule::Scope scope, Date activeFrom,
                                     bool resetApplied);
    // The rule editor's Save; returns the text the editor shows.
    std::optional<QString> saveRule(const CaptureRule &rule);
    // Shows the report of a rule's run on its row for a while.
    void finishRuleActivity(int count, const CaptureRule::Action &action, const QUuid &id);
    void deleteRule(const QUuid &id);
    void setRuleEnabled(bool enabled, const CaptureRule &rule);

Q_SIGNALS:
    void phaseChanged();
    void rootURLChanged();
    void unavailablePathChanged();
    void unavailableReasonChanged();
    void onboardingStageChanged();
    void capturesChanged();
    void projectsChanged();
    void folderSizeBytesChanged();
    void diskSpaceChanged();
    void lastScanDateChanged();
    void isScanningChanged();
    void desktopConnectionChanged();
    void desktopCapturesChanged();
    void desktopLastScanDateChanged();
    void isSyncingDesktopChanged();
    void desktopSyncResultChanged();
    void ruleActivityChanged();
    void pendingRuleChanged();
    void didFailInitialScanChanged();
    void duplicateGroupsChanged();
    void isFindingDuplicatesChanged();
    void duplicatesScannedAtChanged();
    void sidebarSelectionChanged();
    void shouldAskAboutUsageStatisticsChanged();
    void showsStatisticsNoticeChanged();
    void smartTabChanged();
    void selectedCaptureIDsChanged();
    void primarySelectionIDChanged();
    void searchTextChanged();
    void searchFocusRequestChanged();
    void errorMessageChanged();
    void trashTargetsChanged();
    void captureToRenameChanged();
    void renameTextChanged();
    void tagTargetsChanged();
    void tagTextChanged();
    void activeModalChanged();
    void collectionToDeleteChanged();
    void projectToDeleteChanged();
    void projectDeletionProgressChanged();
    void captureMoveProgressChanged();
    void captureTrashProgressChanged();

private:
    // What one running library scan carries from its start.
    struct ScanRun {
        QUrl rootURL;
        quint64 generation = 0;
        ScanTrigger trigger = ScanTrigger::manual;
        Date startedAt;
        TaskHandle task;
    };

    // Stores `value`; notifies through `signal` only when it differs.
    template <typename T>
    void assign(T &field, const T &value, void (LibraryViewModel::*signal)())
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*signal)();
    }

    // The scan task's two endings (library_scans.cpp).
    void finishScan(const ScanRun &run, const ScanResult &result, std::optional<PreparedRuleRun> rules,
                    std::optional<QSet<QString>> listedSelection);
    void failScan(const ScanRun &run, const std::exception_ptr &error);
    // Ends a rule run that waited for a rescan that failed.
    void abandonRuleRunWaitingForFiles();
    // The milestone and event helpers shared by the concerns.
    void track(const AnalyticsEvent &event, int count = 1);
    bool folderSetupCompleted() const;
    bool productOnboardingSeen() const;

    // Injected pieces; the fallbacks own what was not injected.
    std::unique_ptr<FolderPicker> ownedFolderPicker_;
    std::unique_ptr<DesktopIntegration> ownedDesktop_;
    UserDefaults *defaults_ = nullptr;
    const Clock *clock_ = nullptr;
    FolderPicker *folderPicker_ = nullptr;
    DesktopIntegration *desktop_ = nullptr;
    Timings timings_;
    std::function<QFuture<ScanResult>(const QUrl &)> scanFolder_;

    // The fields, in declaration order.
    Phase phase_ = Phase::launching;
    std::optional<QUrl> rootURL_;
    std::optional<QString> unavailablePath_;
    std::optional<QString> unavailableReason_;
    OnboardingStage onboardingStage_ = OnboardingStage::story(0);
    std::unique_ptr<FirstRunState> firstRun_;
    QList<Capture> captures_;
    // What the projects' cards read of captures_, until it changes.
    mutable ProjectDigests projectDigests_;
    // How many newest captures per project were asked for last: bulk work
    // works out as many ahead. The Projects overview's previews until then.
    mutable int newestLimitAsked_ = 3;
    // Digests worked out ahead for the list the next change of the captures
    // installs; taken by that change, or dropped.
    std::optional<ProjectDigests> digestsAhead_;
    QList<Project> projects_;
    std::optional<qint64> folderSizeBytes_;
    std::optional<DiskSpace> diskSpace_;
    std::optional<Date> lastScanDate_;
    bool isScanning_ = false;
    DesktopConnection desktopConnection_ = DesktopConnection::disconnected();
    QList<Capture> desktopCaptures_;
    std::optional<Date> desktopLastScanDate_;
    bool isSyncingDesktop_ = false;
    std::optional<qsizetype> desktopSyncResult_;
    QHash<QUuid, RuleActivity> ruleActivity_;
    std::optional<CaptureRule> pendingRule_;
    bool didFailInitialScan_ = false;
    // Whether a library scan has been applied in this run: the statistics
    // snapshot reports the library's figures, so it waits for them.
    bool hasAppliedScan_ = false;
    QList<DuplicateGroup> duplicateGroups_;
    bool isFindingDuplicates_ = false;
    std::optional<Date> duplicatesScannedAt_;
    std::optional<SidebarItem> sidebarSelection_ = SidebarItem::allCaptures();
    bool shouldAskAboutUsageStatistics_ = false;
    bool showsStatisticsNotice_ = false;
    SmartSection smartTab_ = SmartSection::unorganised;
    QSet<QString> selectedCaptureIDs_;
    std::optional<QString> primarySelectionID_;
    QString searchText_;
    int searchFocusRequest_ = 0;
    std::optional<QString> errorMessage_;
    QList<Capture> trashTargets_;
    std::optional<Capture> captureToRename_;
    QString renameText_;
    QStringList tagTargets_;
    // The files of `tagTargets_`, as listed when the sheet took them.
    QList<Capture> tagTargetFiles_;
    void assignTagTargets(const QStringList &ids, const QList<Capture> &files);
    QString tagText_;
    std::optional<Modal> activeModal_;
    std::optional<CaptureCollection> collectionToDelete_;
    std::unique_ptr<MetadataStore> metadata_;
    std::unique_ptr<CollectionStore> collectionStore_;
    std::unique_ptr<RuleStore> ruleStore_;
    StoreSaveFailures saveFailures_;
    // The quit's saves are under way: what still fails is said by the quit.
    bool savesForQuit_ = false;
    std::unique_ptr<SoftwareUpdateController> updates_;
    std::unique_ptr<Analytics> analytics_;
    std::optional<FolderAccessService> access_;
    std::unique_ptr<LibraryScanner> scanner_;
    std::unique_ptr<FolderWatcher> watcher_;
    std::optional<QUrl> securityScopedURL_;
    TaskHandle scanTask_;
    quint64 scanGeneration_ = 0;
    TaskHandle debouncedRescan_;
    std::optional<FolderAccessService> desktopAccess_;
    std::unique_ptr<DesktopScreenshotScanner> desktopScanner_;
    std::optional<QUrl> desktopScopedURL_;
    TaskHandle desktopScanTask_;
    quint64 desktopScanGeneration_ = 0;
    bool didAttemptDesktopRestore_ = false;
    TaskHandle desktopSyncResultTask_;
    TaskHandle desktopAutoSyncTask_;
    QHash<QUuid, TaskHandle> ruleActivityTasks_;
    std::shared_ptr<FileHashStore> hashStore_;
    std::unique_ptr<DuplicateFinder> duplicateFinder_;
    TaskHandle duplicateTask_;
    bool duplicatesNeedAnotherPass_ = false;
    OrganiseVia trashContext_ = OrganiseVia::menu;
    std::optional<Project> projectToDelete_;
    std::optional<ProjectDeletionProgress> projectDeletion_;
    std::function<void(const Capture &)> beforeDeletionMove_;
    // What a thread moving captures within the library works out for the
    // model once the files moved: the lists and records with each moved
    // capture at its new place, or else a copy of the library list for the
    // model to re-key into (workOutMovesInto).
    struct MovesAhead {
        std::optional<MovedCaptures> moved;
        std::optional<UnsharedListCopy> libraryCopy;
    };
    std::unique_ptr<ProjectDeletionWork> projectDeletionWork_;
    MoveJournalRetirement::Ticket projectDeletionJournal_;
    // The lists without the captures a deletion trashed, worked out on its thread.
    std::shared_ptr<std::optional<LeavingCaptures>> projectDeletionLeaving_;
    // Or those with the captures it kept at their new places.
    std::shared_ptr<MovesAhead> projectDeletionMovesAhead_;
    std::unique_ptr<CaptureMoveWork> captureMove_;
    MoveJournalRetirement::Ticket captureMoveJournal_;
    std::optional<QString> captureMoveProject_;
    // What the move's worker worked out once its files moved.
    std::shared_ptr<MovesAhead> captureMoveAhead_;
    std::optional<CaptureMoveProgress> captureMoveProgress_;
    std::function<void(const Capture &)> beforeCaptureMove_;
    // Whether a project deletion or a move of captures is moving files:
    // listings and rules wait for its outcome.
    bool areFilesMoving() const
    {
        return projectDeletionWork_ != nullptr || captureMove_ != nullptr || captureTrash_ != nullptr;
    }
    void startCaptureMove(const QList<Capture> &targets, const std::optional<QString> &projectName);
    void applyCaptureMove();
    void setCaptureMoveProgress(const std::optional<CaptureMoveProgress> &value);
    // Many captures going to the Trash: the same file work as a project
    // deletion to the Trash (in order, stopping at the first failure), on a
    // thread of its own; what the request carries to its outcome.
    std::unique_ptr<ProjectDeletionWork> captureTrash_;
    OrganiseVia captureTrashVia_ = OrganiseVia::menu;
    int captureTrashSkipped_ = 0;
    // The lists without what went, worked out on the moving thread.
    std::shared_ptr<std::optional<LeavingCaptures>> captureTrashLeaving_;
    std::optional<CaptureMoveProgress> captureTrashProgress_;
    void startCaptureTrash(const QList<Capture> &targets, OrganiseVia via, int skipped);
    void applyCaptureTrash();
    // Forgets what went to the Trash, reports a failure and rescans.
    void applyTrashOutcome(const ProjectDeletionWork::Outcome &outcome, OrganiseVia via, int skipped,
                           std::optional<LeavingCaptures> workedOut = std::nullopt);
    void setCaptureTrashProgress(const std::optional<CaptureMoveProgress> &value);
    // What a work sending captures to the Trash hands `into` once its files
    // went: the lists, selection and records without them, worked out on
    // its thread from what the model holds now.
    ProjectDeletionWork::AfterMoves workOutLeaving(const std::shared_ptr<std::optional<LeavingCaptures>> &into) const;
    // Forgets the captures `outcome` trashed, taking what was worked out
    // ahead for them while the model still holds what it was worked out from.
    void forgetTrashedCaptures(const ProjectDeletionWork::Outcome &outcome, std::optional<LeavingCaptures> workedOut,
                               bool leaveDesktop);

    // ---- The order of file commands (library_file_commands.cpp) ----

    // A file command given while other file work ran or was being listed.
    // Its captures (their files) follow every re-key until it runs.
    struct QueuedFileCommand {
        QList<Capture> captures;
        std::function<void(const QList<Capture> &held)> run;
    };
    QList<QueuedFileCommand> queuedFileCommands_;
    bool runsQueuedFileCommand_ = false;
    // Where the model's own file work took each capture it moved, for
    // whatever took a capture before it moved (see currentCaptureID).
    CaptureRekeys rekeys_;
    // Set while file work is applied: the next rescan lists its outcome.
    bool settlesFileWork_ = false;
    // That rescan while it runs: requests meanwhile collapse into one after it.
    std::optional<quint64> settlingScan_;
    bool rescanAfterSettling_ = false;
    // Drops a scan under way before file work starts moving files.
    void dropScanForFileWork();
    // Whether a file command given now has to wait for the file work before it.
    bool mustFileCommandWait() const;
    // Queues `run` behind the file work under way and returns true; false
    // (and nothing queued) when the command can act now.
    bool queueFileCommand(const QList<Capture> &captures, std::function<void(const QList<Capture> &held)> run);
    // Runs the queued commands in order until one starts file work or a
    // rescan that has to list its outcome first.
    void runQueuedFileCommands();
    // The end of a current scan: the queued commands and a collapsed rescan.
    void scanEnded();
    // Drops the queue and the listing state (another folder, a quit).
    void resetFileCommandOrder();
    // For a command on one capture: queues `act`, given the capture where
    // the file work before it left it; false when no file work is under way.
    bool followFileWork(const Capture &capture, const std::function<void(const Capture &)> &act);
    void renameCapture(const Capture &capture, const QString &newName);
    // Reports the first of `held` that `present` (what resolving them gave)
    // lacks as gone; true when it did.
    bool reportHeldCapturesGone(const QList<Capture> &held, const QList<Capture> &present);
    // The files the model's own work trashed while commands waited behind
    // it, by the path they had, with their marks: a waiting command that
    // finds one of them gone acts on nothing and says nothing.
    QHash<QString, std::optional<FileMark>> trashedWhileQueued_;
    bool wasTrashedWhileQueued(const Capture &held) const;
    void trashCaptures(QList<Capture> targets, OrganiseVia via);
    std::optional<PendingRuleReport> pendingRuleReport_;

    // ---- Failed saves (library_store_saves.cpp) ----
    // Follows every store's saves into saveFailures_.
    void watchStoreSaves();
    void storeSaveFailed(const QString &filePath, const QString &reason);
    // The quit's saves: every store whose file lacks its latest changes is
    // written now; what still fails stays in saveFailures_, and only that.
    void saveStoresForQuit();

    // ---- Desktop screenshots (library_desktop.cpp) ----

    // What one Desktop synchronisation carries from its start.
    struct DesktopSyncRun {
        QUrl folder;
        quint64 generation = 0;
        bool announce = false;
        QSet<QString> previousIDs;
        TaskHandle task;
    };
    void finishDesktopSync(const DesktopSyncRun &run, const DesktopScanResult &result);
    void failDesktopSync(const DesktopSyncRun &run, const std::exception_ptr &error);
    // The transient result text of an announced synchronisation.
    void showDesktopSyncResult(const QList<Capture> &screenshots, const QSet<QString> &previousIDs);
    bool isDesktopSyncStale() const;
    std::function<QFuture<DesktopScanResult>(const QUrl &)> scanDesktop_;

    // ---- Duplicate checking (library_duplicates.cpp) ----

    void finishDuplicateCheck(const QList<Capture> &examined, bool manual, Date startedAt,
                              const QList<DuplicateGroup> &groups);
    // Clears the busy flag and runs the pass that was asked for meanwhile.
    void endDuplicateCheck();
    std::function<QFuture<QList<DuplicateGroup>>(const QList<Capture> &)> findDuplicates_;

    // Organising: a capture whose file changed leaving the Desktop list.
    void leaveDesktopList(const Capture &capture);
    // Runs one organising operation over any number of captures as one
    // change: the stores, the capture lists and the selection notify once at
    // its end, and the rescan and Desktop synchronisation it asks for start
    // once. An operation inside another joins it.
    void organise(const std::function<void()> &operation);
    // What the running organising operation holds back until its end.
    struct OrganiseBatch {
        int depth = 0;
        QSet<QString> leavingLibrary;
        QSet<QString> leavingDesktop;
        // The lists without the leaving captures, when worked out ahead.
        std::optional<LeavingCaptures> workedOut;
        // The project digests of the library list taken from `workedOut`.
        std::optional<ProjectDigests> digestsLeft;
        // The library list copied ahead, for the re-keyed captures' new
        // entries to be written into.
        std::optional<UnsharedListCopy> libraryCopy;
        // The library list with moved captures at their new places, worked
        // out ahead for the list the model holds (rekeyMovedCaptures).
        std::optional<MovedCaptures> movedAhead;
        // The files moved, in order, listed at their new places in place of
        // the old entries at the end of the operation.
        struct Rekey {
            QString from;
            QString to;
            std::optional<FileMark> moved;
            // The moved file at `to`, where the mover read it.
            std::optional<FileIdentity> arrived;
        };
        std::vector<Rekey> rekeyed;
        bool selectionChanged = false;
        bool rescan = false;
        bool syncDesktop = false;
    };
    OrganiseBatch organising_;
    // Changes the selection in place: at once, or with one notification at
    // the end of the running organising operation.
    void changeSelection(const std::function<void(QSet<QString> &)> &change);
    // `rescanLibrary` (manual) and `syncDesktop` (manual, unannounced), each
    // started once at the end of the running organising operation.
    void rescanAfterOrganising();
    void syncDesktopAfterOrganising();
    // Takes the captures that left during the operation out of the lists;
    // whether each list changed.
    std::pair<bool, bool> removeLeavingCaptures();
    // rekeyCapture for every capture of a move worked out ahead, as one
    // change: the records, memberships, selection and list it worked out
    // are taken where the model still holds what they were worked out from;
    // whether the records were (with the rule marks the moves carried).
    bool rekeyMovedCaptures(MovedCaptures moved);
    // Notes the bulk moves waiting in rekeys_, a share per event.
    void noteRekeysPending();
    bool rekeysNoting_ = false;
    // What a move's worker works out once its files moved (captureMoveAhead_).
    // `marks`: the rule marks each target's record takes once moved, in
    // the targets' order (a rule run's moves).
    CaptureMoveWork::AfterMoves workOutMovesAhead(QList<QStringList> marks = {});
    // What a thread moving files works out, once they moved, from the lists
    // and records the model holds now, for `moves` (files moved within the
    // library): those lists with each moved capture at its new place, else
    // a copy of the library list to re-key into. Written into `into`.
    std::function<void(std::vector<MovedCaptures::Move> moves)> workOutMovesInto(const std::shared_ptr<MovesAhead> &into) const;
    // What `ahead` holds, taken once: the lists worked out only while the
    // model still holds the very lists they were worked out from.
    MovesAhead takeMovesAhead(std::shared_ptr<MovesAhead> &ahead);
    // Lists the captures re-keyed during the operation at their new places,
    // in place; whether each list changed.
    std::pair<bool, bool> relistRekeyedCaptures();
    // Counts each project's captures again in the library list, which an
    // operation changed between scans; whether a count changed.
    bool recountProjects();
    bool isKnownProjectName(const QString &name) const;

    // Creating a project with a capture: the capture's move into `folder`.
    void moveCaptureIntoNewProject(const Capture &capture, const QString &folder);
    // Projects: the captures of a project in `captures` order.
    QList<Capture> projectCapturesInListOrder(const Project &project) const;
    // Deleting a project: starts moving its captures, then applies what moved.
    void startProjectDeletion(const Project &project, ProjectDeletionWork::Destination destination);
    void applyProjectDeletion(const Project &project, ProjectDeletionWork::Destination destination,
                              const ProjectDeletionWork::Outcome &outcome, std::optional<LeavingCaptures> workedOut);
    // Carries the records of what a deletion moved (or forgets the trashed).
    void applyDeletionMoves(ProjectDeletionWork::Destination destination, const ProjectDeletionWork::Outcome &outcome,
                            std::optional<LeavingCaptures> workedOut);
    // What a deletion keeping the captures works out once they moved
    // (projectDeletionMovesAhead_).
    ProjectDeletionWork::AfterMoves workOutKeptCaptures();
    // What the running deletion to the Trash worked out ahead, taken once.
    std::optional<LeavingCaptures> takeDeletionWorkedOut();
    // Stops the running project deletion after the file in hand and keeps
    // the records of what moved (a quit).
    void stopProjectDeletion();
    // Per-capture values of the lists, kept between calls while the lists and
    // the metadata stay the same (library_lists.cpp).
    CaptureColumns &columns() const;
    // Brings the collections' members up to date with the lists, looking
    // them up in the columns' id index (library_collections.cpp).
    void reconcileCollectionMembers();
    // Where moves of files within the library note them before they begin,
    // and the library folder whose first scan has replayed the notes of
    // earlier runs (library_move_journal.cpp).
    FileMoveJournal moveJournal_;
    std::optional<QUrl> moveJournalReplayedFor_;
    void replayMoveJournal();
    // Retires the pages of this run's works once the stores have saved what
    // they did.
    std::unique_ptr<MoveJournalRetirement> journalRetirement_;
    // File work stopped part-way by a quit, remembered for the next launch,
    // which tells the user (library_stopped_work.cpp).
    void rememberStoppedCaptureMove();
    void rememberStoppedDeletionWork(const ProjectDeletionWork &work, const QString &projectName);
    void rememberStoppedFileWork(const QString &kind, const QString &name, int done, int total,
                                 const QString &ruleID = {});
    // The name of the rule, when it is active and moves captures into `project`.
    std::optional<QString> ruleMovingCapturesInto(const QString &ruleID, const QString &project) const;
    void tellStoppedFileWork();
    // Notes the files of `captures` in the move journal before they move
    // on this thread, each with the folder it moves into (`destinations` in
    // the captures' order) and, where the work knows it, the path it is to
    // take (`arrivals`); false, with the reason shown, when they must not
    // move. The pages written are `*work`'s, to be told when applied.
    bool noteFilesAboutToMove(const QList<Capture> &captures, const QStringList &destinations,
                              MoveJournalRetirement::Ticket *work, const QStringList &arrivals = {});
    // The same, handing the reason back instead of showing it.
    std::optional<QString> noteMoves(const QList<Capture> &captures, const QStringList &destinations,
                                     MoveJournalRetirement::Ticket *work, const QStringList &arrivals = {});
    // The journal a work notes its files in, knowing which have records,
    // keeping the pages it writes in `*work`.
    FileMoveJournal journalForWork(MoveJournalRetirement::Ticket *work) const;
    // The moves of `work` are applied to the stores (all it will apply): its
    // pages go once the stores have saved them.
    void journalWorkApplied(const MoveJournalRetirement::Ticket &work);
    // Positions in the combined list of the item's captures, ascending.
    std::vector<qsizetype> sidebarItemIndexes(const std::optional<SidebarItem> &item) const;
    // Positions in the combined list of the captures of one source key.
    std::vector<qsizetype> sourceKeyIndexes(const SourceKey &key) const;
    QList<Capture> capturesAt(const std::vector<qsizetype> &indexes) const;
    // The rows of the combined lists' columns that `heldIDs` name now, in
    // list order, each once.
    std::vector<qsizetype> presentRows(const QStringList &heldIDs) const;
    // The one resolver of held captures: the row that shows the file once
    // at `id` now (`file`, where the holder knows it; `held`, the capture
    // copied from the lists, spares hashing its path). Nothing when the
    // file is gone: the lists show no file or another file at its path, and
    // its moves, if any, lead to no place listing it.
    std::optional<qsizetype> heldRow(const QString &id, const std::optional<FileMark> &file,
                                     const Capture *held = nullptr) const;
    // After the lists changed: the paths files left that list other files now.
    void noteListedPaths();
    // visibleCaptures and filterAndSortCaptures without their kept results.
    QList<Capture> listVisibleCaptures(const std::optional<SidebarItem> &item, const QString &trimmedText) const;
    QList<Capture> listFilteredAndSorted(CaptureFilter filter, CaptureSort sort, const QList<Capture> &captures) const;
    // Shown after opening or revealing a capture whose file is gone.
    void captureFileWentMissing(const Capture &capture);
    mutable std::unique_ptr<CaptureColumns> columns_;
    // ---- Rules (library_rules.cpp, library_rule_activity.cpp) ----

    // Whether a futureOnly rule counts the capture as new (always true for
    // existingAndFuture).
    static bool isInRuleScope(const CaptureRule &rule, const Capture &capture);
    // The captures satisfying the rule's condition, optionally only those it
    // has not marked.
    QList<Capture> ruleMatches(const CaptureRule &rule, bool unappliedOnly) const;
    // What a rule run's moves carry to their outcome, beside each target of
    // the move work in its order: the project the file goes into and the
    // marks of the move rules, which its record takes once the work reached
    // it (moved, or failed and not to be tried again). A capture the work
    // never reached (a quit, a kill, a work that could not start) stays
    // unmarked for the rules' next run.
    struct RuleMoves {
        QStringList projects;
        QList<QStringList> marks;
    };
    std::optional<RuleMoves> ruleMoves_;
    // Marks the captures a rule run's move work reached and counts them.
    void markRuleMoves(const QList<CaptureMoveWork::Result> &results, const RuleMoves &moves, bool marksTaken);
    // Adds what a run marked (rule → captures, in rule order) to the rules'
    // appliedCount; the rules file takes the counts once the marks are on
    // disk (settleRuleCounts).
    void countRuleMarks(const std::vector<std::pair<QUuid, qint64>> &marked);
    // Raises the count of each of a run's rules that is below the number
    // of records carrying its mark (`marked`, as the run left them).
    void catchUpRuleCounts(const std::vector<PreparedRule> &rules, const MarkedRecordCounts &marked);
    // The rules whose count has caught up with their marks in this process.
    QSet<QUuid> ruleCountsCaughtUp_;
    void settleRuleCounts();
    RuleCountsAwaitingMarks ruleCountsAwaitingMarks_;
    // Moves the files a rule run chose projects for, on the move work's
    // thread; the rules are on disk before the first file moves.
    void startRuleMoves(CaptureMoveWork::MakeTargets targets, int count, RuleMoves moves);
    // Applies the outcome of a rule run's move work.
    void applyRuleMoves(const CaptureMoveWork &work, const RuleMoves &moves, std::optional<MovedCaptures> movedAhead);
    void removeRuleActivity(const QUuid &id);
    // The rule run being worked out over the whole library on a worker, if
    // one is under way (at most one is).
    BackgroundRuleRun *activeRuleRun() const;
    QPointer<BackgroundRuleRun> ruleRun_;
};

} // namespace glimora
