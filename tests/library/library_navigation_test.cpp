/*
 * Drives a LibraryViewModel through navigation, inspection, opening files and closing sheets, and
 * checks the state it exposes together with the statistics it records. The fixture supplies the
 * settings, the library folder, a clock and a test desktop that notes the URLs handed to it, so
 * outcomes can be read back without starting an application. Setup marks the statistics notice as
 * seen and then empties the queue, so later counts come from the test's own calls. Captures mostly
 * enter the lists through setters; the test for missing files is the one that launches a model and
 * waits for a real scan.
 */
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client_actor.h"
#include "statistics/analytics_consent.h"
#include "support/capture_builder.h"
#include "support/library_fixture.h"
#include "support/png_fixture.h"
#include "support/recorded_statistics.h"

#include <QFile>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::CaptureBuilder;
using test::LibraryFixture;
using test::recordedCount;
using Model = LibraryViewModel;

// googletest builds a new object of this class for each test, so selection, lists and error
// messages do not carry over. Queued statistics can, which is why setup discards them.
class Navigation : public ::testing::Test {
protected:
    // The member initialisers have already run here, so the model exists and can be asked to empty
    // its queue.
    Navigation()
    {
        // Statistics count only once their notice was seen.
        fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
        forgetRecordedStatistics();
    }
    // Counts of earlier tests may have reached the shared queue file.
    void forgetRecordedStatistics() { model->analytics().client()->discardAll().waitForFinished(); }
    // Describes a capture in the library folder without writing a file, so make("gone.png") can
    // stand for one that does not exist. The result is a builder that converts where a Capture is
    // expected; call build() to read a member such as id directly.
    CaptureBuilder make(const QString &filename) const { return CaptureBuilder(fixture.libraryPath(), filename); }
    int screens(AnalyticsScreen screen) const { return recordedCount(*model, AnalyticsEvent::screenViewed(screen)); }

    // Must be declared before the model: the model is made from it, and members are destroyed in
    // reverse order, so the model goes first.
    LibraryFixture fixture;
    std::unique_ptr<Model> model = fixture.makeModel();
};

TEST_F(Navigation, SidebarChangesRecordTheScreenOnlyWhenTheDestinationChanges)
{
    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    EXPECT_EQ(screens(AnalyticsScreen::smartCleanup), 1);

    model->setSidebarSelection(SidebarItem::smart(SmartSection::rules));
    EXPECT_EQ(model->smartTab(), SmartSection::rules);
    EXPECT_EQ(screens(AnalyticsScreen::smartRules), 1);

    // Clearing the selection leaves the smart tab as it was, so the section last used is still
    // known.
    model->setSidebarSelection(std::nullopt);
    EXPECT_EQ(model->smartTab(), SmartSection::rules);
    // Counts by event name, whatever the screen: smartCleanup and smartRules make 2, so clearing
    // the selection recorded nothing.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::screenViewed(AnalyticsScreen::allCaptures).name()), 2);

    // Two projects share one screen value but are different destinations, so both are counted.
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("A")));
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("B")));
    EXPECT_EQ(screens(AnalyticsScreen::project), 2);
}

TEST_F(Navigation, ArrowKeysWalkTheLibraryTheSmartTabAndEveryProject)
{
    Project a;
    a.name = QStringLiteral("A");
    Project b;
    b.name = QStringLiteral("B");
    model->setProjects({a, b});
    // The order holds a single smart entry, and it follows the current tab; with sources set here,
    // that is the one expected between the Desktop screenshots and the collections.
    model->setSmartTab(SmartSection::sources);
    const QList<SidebarItem> expected{
        SidebarItem::allCaptures(),
        SidebarItem::recents(),
        SidebarItem::favorites(),
        SidebarItem::desktopScreenshots(),
        SidebarItem::smart(SmartSection::sources),
        SidebarItem::collections(),
        SidebarItem::projects(),
        SidebarItem::project(QStringLiteral("A")),
        SidebarItem::project(QStringLiteral("B")),
    };
    EXPECT_EQ(model->sidebarOrder(), expected);
}

TEST_F(Navigation, StatisticsNoticeIsOnlyEverRaised)
{
    // Seen already: nothing changes.
    model->evaluateStatisticsNotice();
    EXPECT_FALSE(model->showsStatisticsNotice());
    EXPECT_FALSE(model->shouldAskAboutUsageStatistics());

    // With the notice unseen and no usage prompt needed, evaluation raises the notice alone.
    fixture.defaults().setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), false);
    model->analytics().setNeedsUsagePrompt(false);
    model->evaluateStatisticsNotice();
    EXPECT_TRUE(model->showsStatisticsNotice());
    EXPECT_FALSE(model->shouldAskAboutUsageStatistics());

    // The notice setting is still false; just the need for a prompt changes, and the next
    // evaluation raises the question.
    model->analytics().setNeedsUsagePrompt(true);
    model->evaluateStatisticsNotice();
    EXPECT_TRUE(model->shouldAskAboutUsageStatistics());
}

TEST_F(Navigation, InspectorShowsTheOneSelectedCapture)
{
    const Capture a = make("a.png");
    const Capture desk = make("desk.png").onDesktop();
    model->setCaptures({a});
    model->setDesktopCaptures({desk});

    model->setSelection({desk.id});
    EXPECT_EQ(model->inspectedCapture(), desk);
    // Toggling adds a.png to the Desktop capture already selected. With two selected there is
    // nothing single to inspect.
    model->toggleSelection(a.id);
    EXPECT_EQ(model->inspectedCapture(), std::nullopt) << "two selected, primary or not";
    model->setSelectedCaptureIDs({QStringLiteral("/nowhere/gone.png")});
    model->setPrimarySelectionID(QStringLiteral("/nowhere/gone.png"));
    EXPECT_EQ(model->inspectedCapture(), std::nullopt);
    EXPECT_FALSE(model->containsCaptureID(QStringLiteral("/nowhere/gone.png")));

    // The capture as the lists hold it now: new file facts, then gone.
    model->setSelection({a.id});
    // Same id, one byte larger, and second in the new list instead of first: the lookup has to go
    // by id and return the current entry, not a copy kept from the time of selection.
    Capture grown = a;
    grown.fileSize = a.fileSize + 1;
    model->setCaptures({make("b.png"), grown});
    EXPECT_EQ(model->inspectedCapture(), grown);
    EXPECT_TRUE(model->containsCaptureID(a.id));
    model->setCaptures({make("b.png")});
    EXPECT_EQ(model->inspectedCapture(), std::nullopt);
    EXPECT_FALSE(model->containsCaptureID(a.id));
    // Replacing the library's captures leaves the Desktop list alone.
    EXPECT_TRUE(model->containsCaptureID(desk.id));
}

TEST_F(Navigation, FavouriteToggleRecordsTheChangeAndTheFirstUseOnlyWhenFavouriting)
{
    const Capture capture = make("a.png");
    // The name carries no parameters, so the milestone is counted whatever details it was recorded
    // with.
    const QString milestones = AnalyticsEvent::milestoneReached(Milestone::firstMeaningfulUse, {}).name();

    model->toggleFavourite(capture);
    EXPECT_TRUE(model->metadata().metadataFor(capture.id).isFavorite);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::favourited, OrganiseVia::inspector)), 1);
    EXPECT_EQ(recordedCount(*model, milestones), 1);

    // The same unchanged Capture value is passed again, yet the favourite is now removed: the
    // current state comes from the metadata store, not from the argument.
    model->toggleFavourite(capture);
    EXPECT_FALSE(model->metadata().metadataFor(capture.id).isFavorite);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOrganised(OrganiseAction::unfavourited, OrganiseVia::inspector)),
              1);
    EXPECT_EQ(recordedCount(*model, milestones), 1);
}

TEST_F(Navigation, OpeningAndRevealingAPresentFileHandItToTheDesktop)
{
    const QString path = fixture.addCapture(QStringLiteral("shot.png"));
    const Capture capture = make("shot.png");
    // The described capture must have the path of the real file, or the model would be looking at
    // a missing one.
    ASSERT_EQ(capture.id, path);

    model->openCapture(capture);
    model->revealCapture(capture);

    EXPECT_EQ(fixture.desktop().opened, QList<QUrl>{capture.url()});
    EXPECT_EQ(fixture.desktop().revealed, QList<QUrl>{capture.url()});
    // Comparing with a time read afterwards needs a clock that stands still between the two calls.
    EXPECT_EQ(model->metadata().metadataFor(capture.id).lastViewedAt, fixture.clock().now());
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOpened(CaptureOpenAction::opened)), 1);
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOpened(CaptureOpenAction::revealed)), 1);
    EXPECT_EQ(model->errorMessage(), std::nullopt);
}

TEST_F(Navigation, WhatNoApplicationOrFileManagerTookShowsTheErrorAlert)
{
    fixture.addCapture(QStringLiteral("shot.png"));
    const Capture capture = make("shot.png");
    fixture.desktop().openSucceeds = false;
    model->openCapture(capture);
    // The desktop notes the request even when it is set to refuse it, so this shows that the model
    // did try.
    EXPECT_EQ(fixture.desktop().opened, QList<QUrl>{capture.url()});
    EXPECT_EQ(model->errorMessage(), "“shot.png” could not be opened: no application answered.");

    // Cleared so that the next check cannot pass on the earlier message.
    model->setErrorMessage(std::nullopt);
    fixture.desktop().revealSucceeds = false;
    model->revealCapture(capture);
    EXPECT_EQ(model->errorMessage(), "“shot.png” could not be shown in the file manager: no file manager answered.");

    // Folders revealed from elsewhere (a project's menu) report the same way.
    model->setErrorMessage(std::nullopt);
    // Called on the desktop directly, past the model, and the message still reaches the model. It
    // names the last part of the folder's path.
    fixture.desktop().revealFile(QUrl::fromLocalFile(fixture.libraryPath()));
    EXPECT_EQ(model->errorMessage(), "“Glimora” could not be shown in the file manager: no file manager answered.");
}

TEST_F(Navigation, AFileThatIsGoneShowsAnErrorAndRescans)
{
    // The finished setup is stored before a new model replaces the fixture's first one, so the
    // launch that follows finds it and scans.
    fixture.storeCompletedSetup();
    model = fixture.makeModel();
    model->launch();
    // The launch scan has to be over before the generation is read, or it could be mistaken for
    // the rescans counted below.
    ASSERT_TRUE(test::waitUntil([&] { return model->lastScanDate().has_value() && !model->isScanning(); }));
    forgetRecordedStatistics();
    const quint64 scans = model->scanGeneration();
    const Capture gone = make("gone.png");

    model->openCapture(gone);
    EXPECT_EQ(model->errorMessage(),
              "“gone.png” can no longer be found. It may have been moved or deleted outside Glimora Pro.");
    EXPECT_EQ(model->scanGeneration(), scans + 1);
    // The attempt to open is counted although the file was missing.
    EXPECT_EQ(recordedCount(*model, AnalyticsEvent::captureOpened(CaptureOpenAction::opened)), 1);

    // A missing Desktop screenshot also asks for a rescan, the second after the baseline.
    model->revealCapture(make("desk.png").onDesktop());
    EXPECT_EQ(model->scanGeneration(), scans + 2);
    EXPECT_TRUE(fixture.desktop().opened.isEmpty());
    EXPECT_TRUE(fixture.desktop().revealed.isEmpty());
    EXPECT_EQ(model->metadata().metadataFor(gone.id).lastViewedAt, std::nullopt);
}

TEST_F(Navigation, OpeningRefusesAFileThatIsNotACapture)
{
    // A launcher renamed to look like a capture is never handed to the desktop.
    ASSERT_TRUE(test::writeFile(fixture.libraryPath() + "/trap.png", "[Desktop Entry]\nType=Application\nExec=true\n"));
    // The link leads to a genuine PNG, so its contents would pass; it is refused for being a link.
    // The other file has the right name but the wrong contents.
    const QString real = fixture.addCapture(QStringLiteral("real.png"));
    ASSERT_TRUE(QFile::link(real, fixture.libraryPath() + "/link.png"));
    for (const char *name : { "trap.png", "link.png" }) {
        model->setErrorMessage(std::nullopt);
        model->openCapture(make(name));
        EXPECT_EQ(model->errorMessage(),
                  QStringLiteral("“%1” was not opened because it is not a regular PNG, JPEG or PDF file.").arg(name));
    }
    EXPECT_TRUE(fixture.desktop().opened.isEmpty());
    EXPECT_EQ(model->metadata().metadataFor(make("trap.png").build().id).lastViewedAt, std::nullopt);
}

TEST_F(Navigation, DismissingTheScopeSheetReturnsToTheRuleEditor)
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = QStringLiteral("Receipts");
    model->setPendingRule(rule);
    model->setActiveModal(Model::Modal::ruleScope(rule, 12));

    // The first dismissal steps back to the editor with the rule intact; the second, below, closes
    // the editor and drops the rule.
    model->dismissModal();
    EXPECT_EQ(model->activeModal(), Model::Modal::editRule(rule));
    EXPECT_EQ(model->pendingRule(), rule);

    model->dismissModal();
    EXPECT_EQ(model->activeModal(), std::nullopt);
    EXPECT_EQ(model->pendingRule(), std::nullopt);

    model->setPendingRule(rule);
    model->dismissModal();
    EXPECT_EQ(model->pendingRule(), rule) << "with no sheet shown nothing happens";
}

TEST_F(Navigation, CloseModalClosesEverySheetAndOpenSettingsReplacesIt)
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    model->setPendingRule(rule);
    model->setActiveModal(Model::Modal::ruleScope(rule, 3));

    model->openSettings();
    EXPECT_EQ(model->activeModal(), Model::Modal::settings());
    EXPECT_EQ(screens(AnalyticsScreen::settings), 1);

    // The scope sheet is shown again to compare: dismissModal would lead back to the editor from
    // here, closeModal does not.
    model->setActiveModal(Model::Modal::ruleScope(rule, 3));
    model->closeModal();
    EXPECT_EQ(model->activeModal(), std::nullopt) << "unlike Escape, the scope question closes outright";
    EXPECT_EQ(model->pendingRule(), std::nullopt);

    model->setPendingRule(rule);
    model->closeModal();
    EXPECT_EQ(model->pendingRule(), std::nullopt) << "the pending rule goes even with no sheet shown";
}

} // namespace
} // namespace glimora
