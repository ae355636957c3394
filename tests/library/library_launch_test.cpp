#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "services/first_run_state.h"
#include "services/folder_access_service.h"
#include "services/folder_watcher.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "services/software_update_controller.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client_actor.h"
#include "statistics/analytics_consent.h"
#include "support/library_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::waitUntil;
using Model = LibraryViewModel;

// The keys are spelled out as they are stored. Renaming one in the application alone would lose
// the answer of existing installations, and the routing tests here would fail.
const QString seenKey = QStringLiteral("productOnboardingSeen");
const QString setupKey = QStringLiteral("folderSetupCompleted");

// True once a scan has been applied and no other is running. Neither half is enough: isScanning()
// is also false before the first scan starts, and lastScanDate() keeps its value from an earlier
// scan while a new one runs.
bool scanSettled(const Model &model)
{
    return !model.isScanning() && model.lastScanDate().has_value();
}

// ---- Routing ----------------------------------------------------------------

TEST(LibraryLaunch, FreshInstallationShowsTheWelcomeStory)
{
    // Nothing is stored before the launch, neither a flag nor a folder, and that combination alone
    // means a new installation.
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->launch();

    EXPECT_EQ(model->phase(), Model::Phase::onboarding);
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(0));
    // Showing the story does not count as having seen it. The key stays absent until the last page
    // is finished, so quitting halfway brings the story back at the next launch.
    EXPECT_FALSE(fixture.defaults().contains(seenKey));
}

TEST(LibraryLaunch, OlderInstallationWithAStoredFolderSkipsTheStory)
{
    // A folder is stored but neither flag is. launch() has to take the remembered folder as proof
    // that the setup was done earlier.
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("one.png"));
    fixture.rememberFolderWithoutFlags();
    auto model = fixture.makeModel();

    model->launch();

    // launch() writes both flags itself in this case, so later launches route by stored values and
    // no longer by their absence.
    EXPECT_TRUE(fixture.defaults().boolValue(seenKey));
    EXPECT_TRUE(fixture.defaults().boolValue(setupKey));
    EXPECT_EQ(model->phase(), Model::Phase::library);
    EXPECT_EQ(model->rootURL(), fixture.libraryURL());
    // Phase and root are set when launch() returns, but the capture arrives with the scan, so the
    // count below has to wait for it.
    ASSERT_TRUE(waitUntil([&] { return scanSettled(*model); }));
    EXPECT_EQ(model->captures().size(), 1);
}

TEST(LibraryLaunch, RoutesByTheStoredFlags)
{
    // One row of stored settings and the screen they lead to. An empty seen or setUp would leave
    // the key out, which differs from storing false; the rows below store both. An empty stage
    // means that the stage is not checked.
    struct Case {
        const char *name;
        std::optional<bool> seen;
        std::optional<bool> setUp;
        bool rememberFolder;
        Model::Phase phase;
        std::optional<Model::OnboardingStage> stage;
    };
    // The second row is the counterpart of the older installation: the folder is remembered there
    // too, but the flags exist and say false, so nothing is inferred and the story starts at page
    // 0. The last row shows that a finished setup without a folder leads to the unavailable
    // screen, not back to the setup.
    const Case cases[] = {
        {"story seen, no folder chosen", true, false, false, Model::Phase::onboarding, Model::OnboardingStage::setup()},
        {"stored false flags are flags", false, false, true, Model::Phase::onboarding, Model::OnboardingStage::story(0)},
        {"set up with its folder", true, true, true, Model::Phase::library, std::nullopt},
        {"set up but nothing remembered", true, true, false, Model::Phase::folderUnavailable, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fixture and model are made anew for each row, because launch() routes once per model and
        // the flags of one row must not reach the next.
        LibraryFixture fixture;
        if (c.rememberFolder)
            fixture.rememberFolderWithoutFlags();
        // Asks whether the optional holds a value, not whether that value is true: a false is
        // stored as well.
        if (c.seen)
            fixture.defaults().setBool(seenKey, *c.seen);
        if (c.setUp)
            fixture.defaults().setBool(setupKey, *c.setUp);
        auto model = fixture.makeModel();
        model->launch();
        EXPECT_EQ(model->phase(), c.phase);
        if (c.stage) {
            EXPECT_EQ(model->onboardingStage(), *c.stage);
        }
    }
}

TEST(LibraryLaunch, SetUpWithoutAnythingStoredShowsThePermissionReasonWithoutAPath)
{
    // The flags claim a finished setup, but neither a path nor a bookmark was ever stored.
    LibraryFixture fixture;
    fixture.defaults().setBool(seenKey, true);
    fixture.defaults().setBool(setupKey, true);
    auto model = fixture.makeModel();
    model->launch();

    EXPECT_EQ(model->phase(), Model::Phase::folderUnavailable);
    // With no path remembered there is none to show, and the reason is the one about permission.
    // The missing-folder reason belongs to a path that is known but leads nowhere, as in the next
    // test.
    EXPECT_FALSE(model->unavailablePath().has_value());
    EXPECT_EQ(model->unavailableReason(), FolderAccessService::folderPermissionReason);
    // No folder was opened, so there must be nothing to watch.
    EXPECT_EQ(model->watcher(), nullptr);
}

TEST(LibraryLaunch, RememberedFolderThatWasDeletedIsUnavailableWithTheMissingReason)
{
    LibraryFixture fixture;
    fixture.storeCompletedSetup();
    // Removed after the setup was stored and before the model exists, so launch() meets a
    // remembered path without a folder behind it.
    ASSERT_TRUE(fixture.removeLibraryFolder());
    auto model = fixture.makeModel();
    model->launch();

    EXPECT_EQ(model->phase(), Model::Phase::folderUnavailable);
    // The path is kept although the folder is gone, so that the screen can name it and a retry can
    // find it again.
    EXPECT_EQ(model->unavailablePath(), fixture.libraryPath());
    EXPECT_EQ(model->unavailableReason(), FolderAccessService::missingFolderReason);

    // The retry of the unavailable screen, once the folder is back.
    QDir().mkpath(fixture.libraryPath());
    // The retry sets the phase back and calls routeAfterLaunch() directly, since a second launch()
    // on the same model does nothing.
    model->setPhase(Model::Phase::launching);
    model->routeAfterLaunch();
    EXPECT_EQ(model->phase(), Model::Phase::library);
    // Opening the folder has to clear path and reason, or those of the failed attempt would still
    // be readable in an open library.
    EXPECT_FALSE(model->unavailablePath().has_value());
    EXPECT_FALSE(model->unavailableReason().has_value());
}

TEST(LibraryLaunch, LaunchRunsOncePerProcess)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->launch();
    // Moves off the first page so that a second routing would show: the seen flag is still absent,
    // so it would put the stage back to story(0).
    model->advanceStory();
    ASSERT_EQ(model->onboardingStage(), Model::OnboardingStage::story(1));

    model->launch();
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(1));
}

// ---- Welcome story ------------------------------------------------------------

TEST(LibraryLaunch, StoryAdvancesGoesBackAndFinishesIntoTheFolderSetup)
{
    // The story has three pages, 0 to 2. The walk below goes 0, 0 (back has no effect), 1, 2, 1, 2
    // and then on to the setup stage.
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    model->launch();

    model->goBackInStory();
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(0)) << "back at the first page does nothing";

    model->advanceStory();
    model->advanceStory();
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(2));
    model->goBackInStory();
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(1));
    model->advanceStory();

    // Next on the last page finishes the story.
    model->advanceStory();
    // Finishing stores the flag, but the phase stays onboarding because a folder is still to be
    // chosen; only the stage changes.
    EXPECT_TRUE(fixture.defaults().boolValue(seenKey));
    EXPECT_EQ(model->phase(), Model::Phase::onboarding);
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::setup());
    // By the end of the story the update controller must have been asked to start, before any
    // folder has been chosen.
    EXPECT_TRUE(model->updates().wasAskedToStart());

    // Neither button does anything at the setup stage.
    model->advanceStory();
    model->goBackInStory();
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::setup());
}

// ---- Choosing the folder --------------------------------------------------------

TEST(LibraryLaunch, ChosenFolderIsRememberedOpenedWatchedAndScanned)
{
    LibraryFixture fixture;
    // addCapture() returns the id that the scan must later report for the file. The second
    // argument puts the file into a project folder.
    const QString loose = fixture.addCapture(QStringLiteral("loose.png"));
    const QString inProject = fixture.addCapture(QStringLiteral("inside.png"), QStringLiteral("Travel"));
    // With the story seen and no setup flag stored, launch() stops at the setup stage.
    fixture.defaults().setBool(seenKey, true);
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_EQ(model->onboardingStage(), Model::OnboardingStage::setup());

    // The answer is prepared before the call, because chooseLibraryFolder() asks the chooser and
    // acts on its answer before it returns.
    fixture.picker().willChoose(fixture.libraryURL());
    model->chooseLibraryFolder();

    ASSERT_EQ(fixture.picker().requests().size(), 1);
    const FolderPickerRequest &request = fixture.picker().requests().first();
    EXPECT_EQ(request.title, QStringLiteral("Choose your Glimora folder"));
    EXPECT_EQ(request.confirmButtonText, QStringLiteral("Use This Folder"));
    // No folder is open yet, so the chooser starts at the default place. The second choice below
    // starts at the open folder instead.
    EXPECT_EQ(request.startDirectory, QUrl::fromLocalFile(FolderAccessService::defaultLibraryURL()));

    // Flag, path and bookmark are checked without waiting: the choice must be stored by the time
    // the call returns, whatever becomes of the scan.
    EXPECT_TRUE(fixture.defaults().boolValue(setupKey));
    EXPECT_EQ(fixture.defaults().string(QStringLiteral("GlimoraFolderPath")), fixture.libraryPath());
    EXPECT_TRUE(fixture.defaults().data(QStringLiteral("GlimoraFolderBookmark")).has_value());
    EXPECT_TRUE(model->shouldAskAboutUsageStatistics());
    EXPECT_EQ(model->phase(), Model::Phase::library);
    EXPECT_EQ(model->rootURL(), fixture.libraryURL());
    EXPECT_EQ(model->securityScopedURL(), fixture.libraryURL());
    ASSERT_NE(model->watcher(), nullptr);
    EXPECT_TRUE(model->watcher()->isWatching());
    // Opening the folder starts the scan but does not wait for it.
    EXPECT_TRUE(model->isScanning());

    ASSERT_TRUE(waitUntil([&] { return scanSettled(*model); }));
    QStringList ids;
    for (const Capture &capture : model->captures())
        ids.append(capture.id);
    // The test is about which captures were found, not their order, so the ids are sorted.
    // inProject comes first because the capital T of Travel sorts before the small l of loose.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{inProject, loose}));
    ASSERT_EQ(model->projects().size(), 1);
    EXPECT_EQ(model->projects().first().name, QStringLiteral("Travel"));
    // A size that is not known counts as 0 here and fails the check.
    EXPECT_GT(model->folderSizeBytes().value_or(0), 0);
    EXPECT_FALSE(model->didFailInitialScan());

    // A second choice later does not ask about statistics again.
    model->setShouldAskAboutUsageStatistics(false);
    fixture.picker().willChoose(fixture.libraryURL());
    model->chooseLibraryFolder();
    EXPECT_FALSE(model->shouldAskAboutUsageStatistics());
    EXPECT_EQ(fixture.picker().requests().last().startDirectory, fixture.libraryURL());
}

TEST(LibraryLaunch, CancelledChooserChangesNothing)
{
    LibraryFixture fixture;
    fixture.defaults().setBool(seenKey, true);
    auto model = fixture.makeModel();
    model->launch();

    // A cancelled chooser must leave no trace in the settings. A stored flag or path would make
    // the next launch treat the setup as finished.
    fixture.picker().willCancel();
    model->chooseLibraryFolder();

    EXPECT_EQ(model->phase(), Model::Phase::onboarding);
    EXPECT_FALSE(fixture.defaults().contains(setupKey));
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("GlimoraFolderPath")));
    EXPECT_FALSE(model->shouldAskAboutUsageStatistics());
}

TEST(LibraryLaunch, ChoosingTheOpenFolderAgainKeepsItsStateAndScansAgain)
{
    LibraryFixture fixture;
    const QString capture = fixture.addCapture(QStringLiteral("kept.png"), QStringLiteral("Work"));
    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return scanSettled(*model); }));
    // Selection, primary and sidebar item are given values that differ from a fresh model's, so
    // that a reset by the second opening would show.
    model->setSelectedCaptureIDs({capture});
    model->setPrimarySelectionID(capture);
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("Work")));
    const quint64 generation = model->scanGeneration();

    fixture.picker().willChoose(fixture.libraryURL());
    model->chooseLibraryFolder();

    // Read straight after the call, while the new scan is still to deliver: these are the results
    // of the first scan, which reopening the same folder must not clear.
    EXPECT_EQ(model->captures().size(), 1);
    EXPECT_EQ(model->projects().size(), 1);
    EXPECT_EQ(model->selectedCaptureIDs(), QSet<QString>{capture});
    EXPECT_EQ(model->primarySelectionID(), capture);
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::project(QStringLiteral("Work")));
    // The generation grows by exactly one, so the second choice starts one scan and not two.
    EXPECT_EQ(model->scanGeneration(), generation + 1);
    // The date of the first scan is still set, so scanSettled() would add nothing; the end of the
    // running scan is enough.
    ASSERT_TRUE(waitUntil([&] { return !model->isScanning(); }));
}

TEST(LibraryLaunch, OpeningAnotherFolderStartsItsListsAfresh)
{
    LibraryFixture fixture;
    const QString capture = fixture.addCapture(QStringLiteral("first.png"), QStringLiteral("Work"));
    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return scanSettled(*model); }));
    model->setSelectedCaptureIDs({capture});
    model->setPrimarySelectionID(capture);
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("Work")));
    // A copy of the date, taken before the switch, to compare with afterwards.
    const Date firstScan = *model->lastScanDate();

    const QString other = fixture.makeFolder(QStringLiteral("Other"));
    fixture.picker().willChoose(QUrl::fromLocalFile(other));
    model->chooseLibraryFolder();

    // The old lists go at once, before the new scan delivers. Otherwise captures of the first
    // folder would stand under the root of the second.
    EXPECT_TRUE(model->captures().isEmpty());
    EXPECT_TRUE(model->projects().isEmpty());
    // Absent rather than 0: the size of the new folder is unknown until it has been scanned.
    EXPECT_FALSE(model->folderSizeBytes().has_value());
    EXPECT_TRUE(model->selectedCaptureIDs().isEmpty());
    EXPECT_FALSE(model->primarySelectionID().has_value());
    // The selected project belongs to the folder just left, so the sidebar falls back to All
    // Captures.
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::allCaptures());
    EXPECT_EQ(model->lastScanDate(), firstScan) << "the date of the last applied scan survives";
    EXPECT_EQ(model->rootURL(), QUrl::fromLocalFile(other));
}

// ---- Showing the onboarding again -----------------------------------------------

TEST(LibraryLaunch, ResetForgetsTheFolderAndShowsTheStory)
{
    LibraryFixture fixture;
    const QString capture = fixture.addCapture(QStringLiteral("a.png"));
    fixture.storeCompletedSetup();
    auto model = fixture.makeModel();
    model->launch();
    ASSERT_TRUE(waitUntil([&] { return scanSettled(*model); }));
    model->setSelectedCaptureIDs({capture});
    model->setSearchText(QStringLiteral("receipt"));
    model->setActiveModal(Model::Modal::settings());
    // Set to show the exception: the reset clears search text, modal and selection, but leaves an
    // error message alone.
    model->setErrorMessage(QStringLiteral("kept"));

    // A scan still running when the onboarding is shown again applies nothing.
    model->rescanLibrary(ScanTrigger::manual);
    model->resetOnboarding();

    EXPECT_EQ(model->phase(), Model::Phase::onboarding);
    EXPECT_EQ(model->onboardingStage(), Model::OnboardingStage::story(0));
    EXPECT_FALSE(model->rootURL().has_value());
    EXPECT_TRUE(model->captures().isEmpty());
    EXPECT_FALSE(model->lastScanDate().has_value());
    // False at once, although the abandoned scan may not have ended yet.
    EXPECT_FALSE(model->isScanning());
    EXPECT_TRUE(model->selectedCaptureIDs().isEmpty());
    EXPECT_TRUE(model->searchText().isEmpty());
    EXPECT_FALSE(model->activeModal().has_value());
    EXPECT_EQ(model->errorMessage(), QStringLiteral("kept"));
    EXPECT_EQ(model->watcher(), nullptr);
    EXPECT_FALSE(fixture.defaults().boolValue(seenKey));
    EXPECT_FALSE(fixture.defaults().boolValue(setupKey));
    // These two keys must be gone, not just emptied of meaning: a remembered folder without flags
    // is taken for an older installation and skips the story.
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("GlimoraFolderPath")));
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("GlimoraFolderBookmark")));

    // Give the abandoned scan every chance to land.
    QSignalSpy captures(model.get(), &Model::capturesChanged);
    // There is no event to wait for when nothing should happen. qWait() keeps the event loop
    // running for 200 ms, in which a late result could be delivered.
    QTest::qWait(200);
    EXPECT_EQ(captures.count(), 0);
    EXPECT_TRUE(model->captures().isEmpty());
}

TEST(LibraryLaunch, RevealShowsTheOpenFolderOnly)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    // Before launch() no folder is open, so the call must pass nothing to the desktop.
    model->revealLibraryFolder();
    EXPECT_TRUE(fixture.desktop().revealed.isEmpty());

    // Storing the setup after the model was made is early enough, because the settings are read in
    // launch(). Revealing needs the root alone, so no scan is awaited.
    fixture.storeCompletedSetup();
    model->launch();
    model->revealLibraryFolder();
    EXPECT_EQ(fixture.desktop().revealed, QList<QUrl>{fixture.libraryURL()});
}

// ---- Statistics snapshot ----------------------------------------------------------

TEST(LibraryLaunch, SnapshotReadsTheSettingsWithTheirFallbacks)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();

    // Nothing is stored and nothing was launched, so each value here is a fallback or an empty
    // count.
    const AnalyticsEvent::StateSnapshot defaults = model->makeStateSnapshot();
    EXPECT_EQ(defaults.appearance, SettingChange::AppearanceValue::dark);
    EXPECT_EQ(defaults.language, LanguageValue::system);
    EXPECT_EQ(defaults.viewMode, ViewChange::ViewMode::grid);
    EXPECT_EQ(defaults.sort, ViewChange::Sort::newest);
    EXPECT_TRUE(defaults.inspector);
    EXPECT_FALSE(defaults.screenshotsSource);
    EXPECT_EQ(defaults.captures, SizeBucket::zero);

    // The same settings the model reads. makeStateSnapshot() reads them at each call, so a change
    // shows in the next snapshot without a new model.
    UserDefaults &stored = fixture.defaults();
    stored.setString(QStringLiteral("appearancePreference"), QStringLiteral("light"));
    stored.setString(QStringLiteral("appLanguage"), QStringLiteral("brazilianPortuguese"));
    stored.setString(QStringLiteral("viewMode"), QStringLiteral("list"));
    stored.setString(QStringLiteral("sortOrder"), QStringLiteral("lastViewed"));
    stored.setBool(QStringLiteral("showInspector"), false);
    model->collectionStore().createCollection(QStringLiteral("One"), CaptureCollection::fallbackAppearance());
    const AnalyticsEvent::StateSnapshot chosen = model->makeStateSnapshot();
    EXPECT_EQ(chosen.appearance, SettingChange::AppearanceValue::light);
    EXPECT_EQ(chosen.language, LanguageValue::brazilianPortuguese);
    EXPECT_EQ(chosen.viewMode, ViewChange::ViewMode::list);
    EXPECT_EQ(chosen.sort, ViewChange::Sort::lastViewed);
    EXPECT_FALSE(chosen.inspector);
    // Zero is a bucket of its own; a single collection already falls into upTo50.
    EXPECT_EQ(chosen.collections, SizeBucket::upTo50);

    // Stored texts are matched exactly. "Light" and "LIST" differ from valid values in case alone
    // and still fall back, as "random" and "klingon" do, and to the default rather than to the
    // value chosen before.
    stored.setString(QStringLiteral("appearancePreference"), QStringLiteral("Light"));
    stored.setString(QStringLiteral("viewMode"), QStringLiteral("LIST"));
    stored.setString(QStringLiteral("sortOrder"), QStringLiteral("random"));
    stored.setString(QStringLiteral("showInspector"), QStringLiteral("no"));
    stored.setString(QStringLiteral("appLanguage"), QStringLiteral("klingon"));
    const AnalyticsEvent::StateSnapshot unknown = model->makeStateSnapshot();
    EXPECT_EQ(unknown.appearance, SettingChange::AppearanceValue::dark);
    EXPECT_EQ(unknown.language, LanguageValue::system);
    EXPECT_EQ(unknown.viewMode, ViewChange::ViewMode::grid);
    EXPECT_EQ(unknown.sort, ViewChange::Sort::newest);
    EXPECT_TRUE(unknown.inspector) << "a text under showInspector counts as shown";
}

// The snapshot reports the library's figures: taken at launch, before the
// library was scanned, it would report an empty library for a week.
TEST(LibraryLaunch, SnapshotWaitsForTheFirstScanOfTheRun)
{
    LibraryFixture fixture;
    fixture.addCapture(QStringLiteral("one.png"));
    fixture.addCapture(QStringLiteral("two.png"), QStringLiteral("Client"));
    fixture.storeCompletedSetup();
    // Consent and the seen notice are stored before the model is made, since no snapshot is
    // recorded without them.
    fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
    AnalyticsConsent(fixture.defaults()).grant();
    auto model = fixture.makeModel();
    // Reads the client's state inside a function handed to run() and blocks until its future has
    // finished. The result is empty as long as no snapshot was recorded.
    const auto recordedProps = [&model] {
        auto props = model->analytics().client()->run(
            [](AnalyticsClient &client) { return client.state().lastSnapshotProps; });
        props.waitForFinished();
        return props.result();
    };

    model->launch();
    // The end of the scan is not enough to wait for, because the snapshot is recorded after it.
    ASSERT_TRUE(waitUntil([&] { return scanSettled(*model) && recordedProps().has_value(); }));
    const AnalyticsEvent::StateSnapshot afterScan = model->makeStateSnapshot();
    EXPECT_EQ(afterScan.captures, SizeBucket::upTo50);
    EXPECT_EQ(afterScan.projects, SizeBucket::upTo50);
    // Two captures and one project put both figures into upTo50. A snapshot taken before the scan
    // would have held zero for them and would differ here.
    EXPECT_EQ(recordedProps(), afterScan.props());
}

// ---- Termination ----------------------------------------------------------------

TEST(LibraryLaunch, TerminationWritesAllThreeStoresAtOnce)
{
    LibraryFixture fixture;
    auto model = fixture.makeModel();
    // A minute is far longer than the test runs, so no store saves by its own timer and the files
    // read below come from prepareForTermination().
    model->metadata().setSaveDelay(60'000);
    model->collectionStore().setSaveDelay(60'000);
    model->ruleStore().setSaveDelay(60'000);

    model->metadata().toggleFavorite(QStringLiteral("/library/favourite.png"));
    model->collectionStore().createCollection(QStringLiteral("Receipts"), CaptureCollection::fallbackAppearance());
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = QStringLiteral("Tag invoices");
    rule.action = CaptureRule::Action::addTag(QStringLiteral("invoice"));
    model->ruleStore().upsert(rule);
    // Confirms the starting point: with nothing pending, the checks after the termination would
    // pass without a single write.
    ASSERT_TRUE(model->metadata().hasPendingSave());
    ASSERT_TRUE(model->collectionStore().hasPendingSave());
    ASSERT_TRUE(model->ruleStore().hasPendingSave());

    model->prepareForTermination();

    EXPECT_FALSE(model->metadata().hasPendingSave());
    EXPECT_FALSE(model->collectionStore().hasPendingSave());
    EXPECT_FALSE(model->ruleStore().hasPendingSave());
    // A file that cannot be opened reads as an empty text, so a store that was not written fails
    // its check below. Pending flags alone would not tell a written change from a dropped one.
    const auto contents = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(contents(MetadataStore::defaultFileURL()).contains(QStringLiteral("favourite.png")));
    EXPECT_TRUE(contents(CollectionStore::defaultFileURL()).contains(QStringLiteral("Receipts")));
    EXPECT_TRUE(contents(RuleStore::defaultFileURL()).contains(QStringLiteral("Tag invoices")));
}

} // namespace
} // namespace glimora
