/*
 * Checks how an updater is attached to a library model, when it starts and which check results
 * reach the user. Each bridge test builds a model from chosen bundle values, attaches the updater,
 * then reads the bridge's state and counts the messages captured from one log category. Attaching
 * and launching may come in either order, and both are covered here. The last test leaves the
 * model out and hands results straight to the result window.
 */
#include "app/dialogs/update_check_window.h"
#include "app/updater_bridge.h"
#include "library/library_view_model.h"
#include "services/software_update_controller.h"
#include "support/library_fixture.h"
#include "support/log_capture.h"
#include "support/update_feed_fixture.h"
#include "support/opened_web_pages.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using BundleValues = SoftwareUpdateController::BundleValues;
const QString updatesCategory = QStringLiteral("com.tessoma.GlimoraPro.Updates");
// The messages are matched by their text, so rewording one in the product needs the same change
// here.
const QString started = QStringLiteral("The updater started");
const QString noUpdater = QStringLiteral("This build carries no update feed or public key, so no updater was attached");

class UpdaterBridgeTest : public ::testing::Test {
protected:
    // Either value may be absent, which is how a build without that bundle entry looks to the
    // model.
    std::unique_ptr<LibraryViewModel> model(std::optional<QString> feed, std::optional<QString> key)
    {
        // No automatic check may reach the network from these tests.
        fixture.defaults().setBool(CheckOnlyUpdater::automaticChecksKey, false);
        auto dependencies = fixture.dependencies();
        dependencies.updateBundle = BundleValues{std::move(feed), std::move(key), QStringLiteral("1.4"), QStringLiteral("1.4")};
        return std::make_unique<LibraryViewModel>(std::move(dependencies));
    }
    std::unique_ptr<LibraryViewModel> configuredModel(const QString &key)
    {
        // The .invalid domain is reserved and does not resolve, so a check that is really sent
        // finds no server.
        return model(QStringLiteral("https://updates.glimora.invalid/feed.json"), key);
    }
    static UpdaterBridge *bridgeOf(LibraryViewModel &library)
    {
        // The cast gives null both for no updater and for one of another type, so tests assert the
        // result before using it. The pointer owns nothing and needs the library alive.
        return dynamic_cast<UpdaterBridge *>(library.updates().updater().get());
    }

    // The models are locals of the test bodies, so they are gone before the fixture whose
    // dependencies they use.
    test::LibraryFixture fixture;
    test::FeedSigner signer;
    test::LogCapture log{updatesCategory};
};

TEST_F(UpdaterBridgeTest, ABuildWithoutHttpsFeedOrKeyGetsNoUpdater)
{
    struct Case {
        const char *name;
        std::optional<QString> feed;
        std::optional<QString> key;
    };
    // The second row has a key that is not blank, so its scheme alone must refuse it; the third
    // has an https feed, so its key alone must.
    const Case cases[] = {
        {"nothing configured", std::nullopt, std::nullopt},
        {"http feed", QStringLiteral("http://updates.glimora.invalid/feed.json"), QStringLiteral("a2V5")},
        {"key of blanks", QStringLiteral("https://updates.glimora.invalid/feed.json"), QStringLiteral(" \n\t ")},
    };
    for (const Case &c : cases) {
        // With messages carried over from the first row, the second would count 2 instead of 1.
        test::LogCapture caseLog(updatesCategory); // starts empty
        auto library = model(c.feed, c.key);
        attachUpdater(*library);
        EXPECT_EQ(library->updates().updater(), nullptr) << c.name;
        EXPECT_EQ(test::LogCapture::messages().count(noUpdater), 1) << c.name;
    }
}

// The updater is attached but held back until finishStory(). The further startIfAllowed() must
// change nothing, so the count of start messages stays at 1.
TEST_F(UpdaterBridgeTest, AtFirstRunTheUpdaterWaitsForTheStoryAndStartsOnce)
{
    auto library = configuredModel(signer.publicKeyBase64());
    attachUpdater(*library);
    UpdaterBridge *bridge = bridgeOf(*library);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->feedURLString(), QStringLiteral("https://updates.glimora.invalid/feed.json"));

    library->launch(); // the story has not been seen
    EXPECT_FALSE(bridge->hasStarted());
    library->finishStory();
    EXPECT_TRUE(bridge->hasStarted());
    library->updates().startIfAllowed();
    EXPECT_EQ(test::LogCapture::messages().count(started), 1);
}

TEST_F(UpdaterBridgeTest, AtALaterLaunchTheBridgeStartsOnceAndAChecksDoesNotStartItAgain)
{
    // Puts the stored state past the first run, so the launch does not wait for the story as in
    // the test above.
    fixture.storeCompletedSetup();
    auto library = configuredModel(signer.publicKeyBase64());
    library->launch(); // asks for a start before any updater exists
    attachUpdater(*library);
    UpdaterBridge *bridge = bridgeOf(*library);
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->hasStarted());

    // Takes a result without showing anything, should the check end while the test still runs.
    bridge->setResultPresenter([](const UpdateCheckResult &) {});
    library->updates().checkForUpdates();
    // Read with no turn of the event loop in between: the check must be under way when
    // checkForUpdates() returns, and a second one is refused meanwhile.
    EXPECT_TRUE(bridge->controller().isChecking());
    EXPECT_FALSE(bridge->canCheckForUpdates());
    EXPECT_EQ(test::LogCapture::messages().count(started), 1);
}

// A failed start is logged and tried again at the user's next check, whose
// result then says that the check failed, and why.
TEST_F(UpdaterBridgeTest, AFailedStartIsRetriedByTheNextCheckWhichReportsTheFailure)
{
    fixture.storeCompletedSetup();
    // The key is not blank, so an updater is attached; it is the start that fails on it.
    auto library = configuredModel(QStringLiteral("not-an-ed25519-key"));
    attachUpdater(*library);
    UpdaterBridge *bridge = bridgeOf(*library);
    ASSERT_NE(bridge, nullptr);
    std::vector<UpdateCheckResult> shown;
    bridge->setResultPresenter([&shown](const UpdateCheckResult &result) { shown.push_back(result); });

    library->launch();
    const QString failure = QStringLiteral("The updater could not start: This build’s update signing key is not usable.");
    EXPECT_FALSE(bridge->hasStarted());
    EXPECT_EQ(test::LogCapture::messages().count(failure), 1);

    QSignalSpy finished(&bridge->controller(), &CheckOnlyUpdater::checkFinished);
    library->updates().checkForUpdates();
    // One message from the launch and one from the retry, which happens inside checkForUpdates().
    EXPECT_EQ(test::LogCapture::messages().count(failure), 2);
    // wait() counts just the signals that arrive while it runs, so the failed result has to come
    // from the event loop and not from within the call above.
    ASSERT_TRUE(finished.wait(2000));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().outcome, UpdateCheckResult::Outcome::failed);
    EXPECT_EQ(shown.front().failure, QStringLiteral("This build’s update signing key is not usable."));

    UpdateCheckWindow window(shown.front());
    EXPECT_EQ(window.heading(), QStringLiteral("The update check failed"));
    EXPECT_EQ(window.message(), shown.front().failure);
    EXPECT_FALSE(window.releasePage());
}

// The results are emitted by hand on the controller, so neither a launch nor a real check is
// needed. The counter is read right after, so the bridge must pass them on at once.
TEST_F(UpdaterBridgeTest, AutomaticChecksShowOnlyANewerRelease)
{
    auto library = configuredModel(signer.publicKeyBase64());
    attachUpdater(*library);
    UpdaterBridge *bridge = bridgeOf(*library);
    ASSERT_NE(bridge, nullptr);
    int shown = 0;
    bridge->setResultPresenter([&shown](const UpdateCheckResult &) { ++shown; });
    UpdateCheckResult result;
    result.trigger = UpdateCheckResult::Trigger::automatic;
    for (auto outcome : {UpdateCheckResult::Outcome::failed, UpdateCheckResult::Outcome::upToDate}) {
        result.outcome = outcome;
        Q_EMIT bridge->controller().checkFinished(result);
    }
    EXPECT_EQ(shown, 0);
    result.outcome = UpdateCheckResult::Outcome::updateAvailable;
    // parse() gives an optional that is dereferenced unchecked, so the literal must stay a
    // well-formed version.
    result.newest = ReleaseFeedEntry{*ReleaseVersion::parse(QStringLiteral("1.5")), QUrl(QStringLiteral("https://glimora.example/1.5"))};
    Q_EMIT bridge->controller().checkFinished(result);
    EXPECT_EQ(shown, 1);
}

TEST(UpdateCheckWindow, ANewerReleaseOffersItsPageAndUpToDateNamesTheVersion)
{
    UpdateCheckResult result;
    result.outcome = UpdateCheckResult::Outcome::updateAvailable;
    result.currentVersion = QStringLiteral("1.4");
    result.newest = ReleaseFeedEntry{*ReleaseVersion::parse(QStringLiteral("1.5")), QUrl(QStringLiteral("https://glimora.example/1.5"))};
    // Has to be in place before Return is pressed, since the opened address is read from it.
    test::OpenedWebPages opened;
    UpdateCheckWindow available(result);
    EXPECT_EQ(available.heading(), QStringLiteral("Glimora Pro 1.5 is available"));
    available.show();
    QTest::keyClick(&available, Qt::Key_Return);
    EXPECT_EQ(opened.pages, QList<QUrl>{QUrl(QStringLiteral("https://glimora.example/1.5"))})
        << "Return views the release";
    EXPECT_FALSE(available.isVisible());

    // The result still carries release 1.5 from above, so the outcome alone must keep the window
    // from offering a page.
    result.outcome = UpdateCheckResult::Outcome::upToDate;
    UpdateCheckWindow upToDate(result);
    EXPECT_EQ(upToDate.heading(), QStringLiteral("Glimora Pro is up to date"));
    EXPECT_FALSE(upToDate.releasePage());
}

} // namespace
} // namespace glimora
