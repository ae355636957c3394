// Launch, routing between the welcome story, the folder setup and the
// library, the story's steps, choosing the folder, showing the onboarding
// again, the statistics snapshot and the work done at quit.

#include "library/library_view_model.h"

#include "foundation/app_language.h"
#include "foundation/appearance_preference.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "statistics/analytics.h"
#include "model/capture_sort.h"
#include "services/collection_store.h"
#include "services/file_hash_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "services/software_update_controller.h"
#include "statistics/analytics_buckets.h"

#include <QPointer>

namespace glimora {

namespace {

constexpr int lastStoryPage = 2;

const QString productOnboardingSeenKey = QString::fromLatin1(FirstRunState::productOnboardingSeenKey);
const QString folderSetupCompletedKey = QString::fromLatin1(FirstRunState::folderSetupCompletedKey);

// The text stored under `key`, only when it is text.
std::optional<QString> storedText(const UserDefaults &defaults, const QString &key)
{
    const QVariant value = defaults.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

void LibraryViewModel::launch()
{
    if (phase_ != Phase::launching)
        return;

    // An older installation chose its folder before the onboarding flags
    // existed: it is treated as onboarded.
    firstRun_->record(storedText(*defaults_, access_->pathKey()).has_value());

    if (productOnboardingSeen())
        updates_->startIfAllowed();

    QPointer<LibraryViewModel> weakSelf(this);
    // Until the first scan of this run is applied the library's figures are
    // not known; the snapshot is deferred rather than sent with zeros, and
    // the scan asks for it again once applied.
    analytics_->setSnapshotProvider([weakSelf]() -> std::optional<AnalyticsEvent::StateSnapshot> {
        if (!weakSelf || !weakSelf->hasAppliedScan_)
            return std::nullopt;
        return weakSelf->makeStateSnapshot();
    });
    analytics_->startAnalytics();
    analytics_->sendPendingForget();

    routeAfterLaunch();
    tellStoppedFileWork();
}

void LibraryViewModel::routeAfterLaunch()
{
    if (!productOnboardingSeen()) {
        setOnboardingStage(OnboardingStage::story(0));
        setPhase(Phase::onboarding);
    } else if (folderSetupCompleted()) {
        restoreLibraryFolder();
    } else {
        setOnboardingStage(OnboardingStage::setup());
        setPhase(Phase::onboarding);
    }
}

// ---- Welcome story ---------------------------------------------------------

void LibraryViewModel::advanceStory()
{
    const std::optional<int> page = onboardingStage_.page();
    if (!page)
        return;
    if (*page + 1 > lastStoryPage) {
        finishStory();
        return;
    }
    setOnboardingStage(OnboardingStage::story(*page + 1));
    track(AnalyticsEvent::onboardingProgressed(OnboardingStep::storyNext));
}

void LibraryViewModel::goBackInStory()
{
    const std::optional<int> page = onboardingStage_.page();
    if (!page || *page <= 0)
        return;
    setOnboardingStage(OnboardingStage::story(*page - 1));
    track(AnalyticsEvent::onboardingProgressed(OnboardingStep::storyBack));
}

void LibraryViewModel::finishStory()
{
    defaults_->setBool(productOnboardingSeenKey, true);
    track(AnalyticsEvent::onboardingProgressed(OnboardingStep::storyFinished));
    analytics_->reachMilestone(Milestone::onboardingCompleted);
    updates_->startIfAllowed();
    routeAfterLaunch();
}

// ---- Choosing the folder ---------------------------------------------------

void LibraryViewModel::chooseLibraryFolder()
{
    FolderPickerRequest request;
    request.title = localize(QStringLiteral("Choose your Glimora folder"));
    request.message = localize(QStringLiteral("Select the folder where the Glimora extension saves your screenshots."));
    request.confirmButtonText = localize(QStringLiteral("Use This Folder"));
    request.startDirectory = rootURL_ ? *rootURL_ : QUrl::fromLocalFile(FolderAccessService::defaultLibraryURL());

    const std::optional<QUrl> chosen = folderPicker_->chooseFolder(request);
    // Only a local folder can be a library; anything else counts as no answer.
    if (!chosen || !chosen->isLocalFile() || chosen->toLocalFile().isEmpty())
        return;
    const QUrl url = Capture::standardizedURL(chosen->toLocalFile());

    const bool wasSetUp = folderSetupCompleted();
    access_->saveBookmark(url.toLocalFile());
    defaults_->setBool(folderSetupCompletedKey, true);
    track(AnalyticsEvent::onboardingProgressed(OnboardingStep::folderChosen));
    analytics_->reachMilestone(Milestone::folderConnected);
    if (!wasSetUp)
        setShouldAskAboutUsageStatistics(true);
    openLibrary(url);
}

// ---- Showing the onboarding again -------------------------------------------

void LibraryViewModel::resetOnboarding()
{
    closeLibraryAccess();
    // No scan started before this point may apply its result.
    scanGeneration_ += 1;

    defaults_->remove(access_->bookmarkKey());
    defaults_->remove(access_->pathKey());

    setRootURL(std::nullopt);
    setCaptures({});
    setProjects({});
    setFolderSizeBytes(std::nullopt);
    setDiskSpace(std::nullopt);
    setLastScanDate(std::nullopt);
    setIsScanning(false);
    setPrimarySelectionID(std::nullopt);
    setSelectedCaptureIDs({});
    setCollectionToDelete(std::nullopt);
    setProjectToDelete(std::nullopt);
    setSidebarSelection(SidebarItem::allCaptures());
    setSearchText(QString());
    setUnavailablePath(std::nullopt);
    setUnavailableReason(std::nullopt);
    setOnboardingStage(OnboardingStage::story(0));
    setActiveModal(std::nullopt);

    track(AnalyticsEvent::onboardingProgressed(OnboardingStep::onboardingReset));

    defaults_->setBool(productOnboardingSeenKey, false);
    defaults_->setBool(folderSetupCompletedKey, false);

    routeAfterLaunch();
}

void LibraryViewModel::revealLibraryFolder()
{
    if (rootURL_)
        desktop_->revealFile(*rootURL_);
}

// ---- Statistics snapshot ---------------------------------------------------

AnalyticsEvent::StateSnapshot LibraryViewModel::makeStateSnapshot() const
{
    AnalyticsEvent::StateSnapshot snapshot;

    switch (storedAppearancePreference(*defaults_)) {
    case AppearancePreference::dark:
        snapshot.appearance = SettingChange::AppearanceValue::dark;
        break;
    case AppearancePreference::light:
        snapshot.appearance = SettingChange::AppearanceValue::light;
        break;
    case AppearancePreference::system:
        snapshot.appearance = SettingChange::AppearanceValue::system;
        break;
    }

    // The statistics' language values follow the languages' order.
    static_assert(int(AppLanguage::italian) == int(LanguageValue::italian));
    snapshot.language = LanguageValue(int(storedAppLanguage(*defaults_)));

    snapshot.viewMode = ViewChange::ViewMode::grid;
    if (const auto viewMode = storedText(*defaults_, QStringLiteral("viewMode"))) {
        if (*viewMode == QLatin1String("largeGrid"))
            snapshot.viewMode = ViewChange::ViewMode::largeGrid;
        else if (*viewMode == QLatin1String("list"))
            snapshot.viewMode = ViewChange::ViewMode::list;
    }

    snapshot.sort = ViewChange::Sort::newest;
    if (const auto sortOrder = storedText(*defaults_, QStringLiteral("sortOrder"))) {
        const auto &raw = TextEnum<CaptureSort>::rawValues;
        for (std::size_t index = 0; index < raw.size(); ++index) {
            if (*sortOrder == QLatin1String(raw[index]))
                snapshot.sort = ViewChange::Sort(int(index));
        }
    }

    const QVariant inspector = defaults_->value(QStringLiteral("showInspector"));
    snapshot.inspector = inspector.typeId() == QMetaType::Bool ? inspector.toBool() : true;

    snapshot.screenshotsSource = desktopConnection_.isConnected();
    snapshot.captures = sizeBucket(captures_.size());
    snapshot.projects = sizeBucket(projects_.size());
    snapshot.collections = sizeBucket(collectionStore_->collections().size());
    snapshot.rules = sizeBucket(ruleStore_->rules().size());
    return snapshot;
}

// ---- Termination -----------------------------------------------------------

void LibraryViewModel::prepareForTermination()
{
    // Files a move, the Trash or a project deletion has carried already keep their
    // records: the work stops after the file in hand and what it did is
    // applied before the stores are written. Commands not begun yet are
    // dropped; their files stay.
    // Work stopped part-way is told at the next launch.
    if (captureMove_) {
        captureMove_->stop();
        rememberStoppedCaptureMove();
        applyCaptureMove();
    }
    if (captureTrash_) {
        captureTrash_->stop();
        rememberStoppedDeletionWork(*captureTrash_, QString());
        applyCaptureTrash();
    }
    if (projectDeletionWork_) {
        projectDeletionWork_->stop();
        if (projectDeletion_)
            rememberStoppedDeletionWork(*projectDeletionWork_, projectDeletion_->project.name);
    }
    stopProjectDeletion();
    resetFileCommandOrder();

    analytics_->stopAnalytics();

    // A pending delayed save would be lost at exit: write the stores now.
    saveStoresForQuit();

    // The digest cache writes on its own worker; nothing waits for it here
    // (its executor finishes queued work before the process lets it go).
    hashStore_->save();

    stopDesktopAccess();
}

} // namespace glimora
