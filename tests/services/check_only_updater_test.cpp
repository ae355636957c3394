/*
 * Runs CheckOnlyUpdater against a loopback HTTPS server and judges it by the UpdateCheckResult
 * that its checkFinished signal carries. The fixture supplies the server, the feed signer, a
 * defaults file in a temporary directory and a clock moved by hand. A test queues its responses
 * first and then builds an updater and starts a check, because a request is answered with what
 * stands queued. Results arrive through the event loop, so the tests wait on signal spies, and the
 * server's list of requests shows what was really asked.
 */
#include "services/check_only_updater.h"

#include "foundation/clock.h"
#include "foundation/user_defaults.h"
#include "support/library_fixture.h"
#include "support/loopback_http_server.h"
#include "support/update_feed_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using Outcome = UpdateCheckResult::Outcome;
using Trigger = UpdateCheckResult::Trigger;
using Response = test::LoopbackHttpServer::Response;

// An updater of version 1.4 over an https feed served on 127.0.0.1 with a
// throwaway certificate that only this updater trusts.
class CheckOnlyUpdaterTest : public ::testing::Test {
protected:
    // The stored false matters: without the key automatic checks count as on, and start() could
    // then run a check of its own that uses up a queued response.
    void SetUp() override
    {
        ASSERT_TRUE(server.listenTls(tls.server));
        defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("defaults.json")));
        defaults->setBool(CheckOnlyUpdater::automaticChecksKey, false);
    }

    // An empty feed means the loopback server's /feed.json, so the server must be listening
    // already. The updater gets plain pointers to defaults and clock and must not outlive the
    // fixture; the tests hold it in a local variable.
    std::unique_ptr<CheckOnlyUpdater> makeUpdater(QString feed = {})
    {
        CheckOnlyUpdater::Options options;
        const QString feedText = feed.isEmpty() ? server.url(QStringLiteral("/feed.json")).toString() : feed;
        options.feedURLText = [feedText] { return feedText; };
        options.publicKey = signer.publicKeyBase64();
        options.currentVersion = QStringLiteral("1.4");
        options.defaults = defaults.get();
        options.clock = &clock;
        // The two limits catch different stalls: a server that sends nothing is given up after 2
        // seconds, one that keeps sending without finishing after 3. Both lie well below the 15
        // seconds check() waits, so a stalled feed ends as a result and not as a missed signal.
        options.timeoutMs = 2000;
        options.deadlineMs = 3000;
        // A signed feed with one release has to fit in this; the oversized case adds 8000 bytes to
        // go beyond it.
        options.maximumFeedBytes = 4096;
        options.tlsConfiguration = tls.client;
        return std::make_unique<CheckOnlyUpdater>(std::move(options));
    }

    // Starts the updater, runs one user check and gives its result.
    UpdateCheckResult check(CheckOnlyUpdater &updater)
    {
        // Checking one updater twice, as the redirect test does, also starts it twice, so start()
        // has to succeed on an updater that already runs.
        QString error;
        EXPECT_TRUE(updater.start(&error)) << error.toStdString();
        QSignalSpy finished(&updater, &CheckOnlyUpdater::checkFinished);
        updater.checkForUpdates(Trigger::user);
        EXPECT_TRUE(finished.wait(15000));
        EXPECT_FALSE(updater.isChecking());
        // With no signal the spy is empty and first() would be invalid, so a default result is
        // returned; the failed wait has marked the test by then.
        return finished.isEmpty() ? UpdateCheckResult{} : finished.first().first().value<UpdateCheckResult>();
    }

    // Each call builds a new updater, so between the cases of a loop only the server and the
    // defaults carry over.
    UpdateCheckResult checkServing(Response response)
    {
        server.enqueue(std::move(response));
        auto updater = makeUpdater();
        return check(*updater);
    }

    test::LoopbackTls tls = test::LoopbackTls::make();
    test::LoopbackHttpServer server;
    test::FeedSigner signer;
    // Declared before defaults and so destroyed after it: the directory outlives the object that
    // keeps a file in it.
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> defaults;
    // No test here moves it, which lets the stamp of the last check be compared for exact
    // equality.
    ManualClock clock{Date::fromReferenceSeconds(800000000)};
};

TEST_F(CheckOnlyUpdaterTest, ComparesTheNewestReleaseWithTheRunningVersion)
{
    struct Case {
        const char *feedVersion;
        Outcome outcome;
    };
    // 1.5 is newer than 1.4. 1.4.0 is the same version, the absent third part counting as zero,
    // and 1.3.9 is older although it has more parts.
    for (const Case &c : {Case{"1.5", Outcome::updateAvailable}, Case{"1.4.0", Outcome::upToDate}, Case{"1.3.9", Outcome::upToDate}}) {
        const auto result = checkServing(Response::reply(200, signer.feedWithRelease(QString::fromLatin1(c.feedVersion),
                                                                                       QStringLiteral("https://glimora.example/r"))));
        EXPECT_EQ(result.outcome, c.outcome) << c.feedVersion << " " << result.failure.toStdString();
        ASSERT_TRUE(result.newest) << c.feedVersion;
        EXPECT_EQ(result.newest->version.text(), QString::fromLatin1(c.feedVersion));
        EXPECT_EQ(result.newest->page, QUrl(QStringLiteral("https://glimora.example/r")));
        EXPECT_EQ(result.currentVersion, QStringLiteral("1.4"));
        EXPECT_EQ(result.trigger, Trigger::user);
    }
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests().first().path, QByteArray("/feed.json"));
}

TEST_F(CheckOnlyUpdaterTest, FollowsHttpsRedirectsAndRefusesAnyOther)
{
    const QByteArray httpsTarget = server.url(QStringLiteral("/moved.json")).toEncoded();
    // Responses are used in order: the first request gets the redirect, the one that follows it
    // gets the feed.
    server.enqueue(Response::reply(302, {}, {{"Location", httpsTarget}}));
    server.enqueue(Response::reply(200, signer.feedWithRelease(QStringLiteral("2.0"))));
    auto updater = makeUpdater();
    EXPECT_EQ(check(*updater).outcome, Outcome::updateAvailable);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(1).path, QByteArray("/moved.json"));

    // Only the scheme changes. Host, port and path stay those of the redirect that was just
    // followed, so the refusal can only be about http.
    QByteArray httpTarget = httpsTarget;
    httpTarget.replace("https://", "http://");
    server.enqueue(Response::reply(302, {}, {{"Location", httpTarget}}));
    server.enqueue(Response::reply(200, signer.feedWithRelease(QStringLiteral("2.0"))));
    // This check adds one request, the one answered with the redirect. With the two of the first
    // check that makes 3; a fourth would mean the http address was asked.
    const auto refused = check(*updater);
    EXPECT_EQ(refused.outcome, Outcome::failed);
    EXPECT_EQ(refused.failure, QStringLiteral("The update feed redirected to an address that is not secure."));
    EXPECT_EQ(server.requests().size(), 3); // the http address was never asked
}

// A check that fails says so, with the reason: it never reads as "up to date".
TEST_F(CheckOnlyUpdaterTest, ReportsEveryFailureAsAFailedCheck)
{
    // The padding keeps the signer's own content in place, so the expected message shows that size
    // is judged before the feed is read or its signature checked.
    QByteArray huge = signer.feedWithRelease(QStringLiteral("1.5"));
    huge.insert(1, QByteArray(8000, ' '));
    // Its feed is well formed and 9.9 is newer than 1.4, so the signature alone keeps this case
    // from reading as an available update.
    test::FeedSigner stranger;
    struct Case {
        const char *name;
        Response response;
        QString failure; // empty: any text
    };
    const Case cases[] = {
        {"malformed", Response::reply(200, "{\"releases\": "), QStringLiteral("The update feed could not be read.")},
        {"foreign signature", Response::reply(200, stranger.feedWithRelease(QStringLiteral("9.9"))),
         QStringLiteral("The update feed is not signed with this app’s key.")},
        {"server error", Response::reply(500, "{}"), QStringLiteral("The update feed could not be loaded (HTTP status 500).")},
        {"oversized", Response::reply(200, huge), QStringLiteral("The update feed is larger than expected.")},
        {"no answer", Response::silence(), QStringLiteral("The update feed did not answer in time.")},
        // A byte now and then never lets the transfer timeout end it.
        {"trickle", Response::stream(200, " ", 400), QStringLiteral("The update feed did not answer in time.")},
        {"hang-up", Response::hangUp(), {}},
    };
    for (const Case &c : cases) {
        const auto result = checkServing(c.response);
        EXPECT_EQ(result.outcome, Outcome::failed) << c.name;
        EXPECT_FALSE(result.failure.isEmpty()) << c.name;
        if (!c.failure.isEmpty())
            EXPECT_EQ(result.failure, c.failure) << c.name;
    }
}

TEST_F(CheckOnlyUpdaterTest, TrustsOnlyVerifiedHttpsAddresses)
{
    // Without the test authority the loopback certificate is not trusted.
    server.enqueue(Response::reply(200, signer.feedWithRelease(QStringLiteral("1.5"))));
    // Built by hand because makeUpdater() always passes the test authority; here tlsConfiguration
    // keeps its default.
    CheckOnlyUpdater::Options options;
    const QString feed = server.url(QStringLiteral("/feed.json")).toString();
    options.feedURLText = [feed] { return feed; };
    options.publicKey = signer.publicKeyBase64();
    options.currentVersion = QStringLiteral("1.4");
    options.defaults = defaults.get();
    options.timeoutMs = 2000;
    CheckOnlyUpdater untrusting(std::move(options));
    EXPECT_EQ(check(untrusting).outcome, Outcome::failed);

    // The same server under an http address: this one is refused for its address, before anything
    // is sent.
    auto plain = makeUpdater(QStringLiteral("http://127.0.0.1:%1/feed.json").arg(server.port()));
    const auto result = check(*plain);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_EQ(result.failure, QStringLiteral("The update feed’s address is not a secure https address."));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CheckOnlyUpdaterTest, AnUnusableKeyKeepsItFromStartingAndItsChecksFail)
{
    CheckOnlyUpdater::Options options;
    // The address is https, so the failure cannot be blamed on it and must come from the key.
    options.feedURLText = [] { return QStringLiteral("https://127.0.0.1:1/feed.json"); };
    options.publicKey = QStringLiteral("not a key");
    options.defaults = defaults.get();
    CheckOnlyUpdater updater(std::move(options));
    QString error;
    EXPECT_FALSE(updater.start(&error));
    EXPECT_EQ(error, QStringLiteral("This build’s update signing key is not usable."));
    QSignalSpy finished(&updater, &CheckOnlyUpdater::checkFinished);
    updater.checkForUpdates(Trigger::user);
    // wait() counts only signals that arrive after it is called. The refusal therefore has to come
    // through the event loop, not from inside checkForUpdates().
    ASSERT_TRUE(finished.wait(2000));
    const auto result = finished.first().first().value<UpdateCheckResult>();
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_EQ(result.failure, error);
}

TEST_F(CheckOnlyUpdaterTest, ChecksAutomaticallyOncePerIntervalWhileEnabled)
{
    // A standing response, so that a surplus check would be answered too and show up in the counts
    // below.
    server.setDefaultResponse(Response::reply(200, signer.feedWithRelease(QStringLiteral("1.4"))));
    auto updater = makeUpdater();
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
    QSignalSpy finished(updater.get(), &CheckOnlyUpdater::checkFinished);
    ASSERT_TRUE(updater->start(nullptr));
    EXPECT_FALSE(finished.wait(300)); // off: no check

    // On, with no earlier check: one check at once, stamped with the clock.
    updater->setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(defaults->boolValue(CheckOnlyUpdater::automaticChecksKey));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.first().first().value<UpdateCheckResult>().trigger, Trigger::automatic);
    EXPECT_EQ(defaults->doubleValue(CheckOnlyUpdater::lastCheckKey), clock.now().secondsSinceReferenceDate());
    // The next one waits a day from that check.
    EXPECT_FALSE(finished.wait(300));
    EXPECT_EQ(server.requests().size(), 1);
}

// Asking while an automatic check runs makes that check's result the user's,
// so it is shown even when it is not news.
TEST_F(CheckOnlyUpdaterTest, AUserRequestDuringAnAutomaticCheckTakesOverItsResult)
{
    // Silence holds the automatic check open until the 2 second timeout, which leaves time for the
    // user's request to arrive while it runs.
    server.enqueue(Response::silence());
    auto updater = makeUpdater();
    ASSERT_TRUE(updater->start(nullptr));
    updater->setAutomaticallyChecksForUpdates(true);
    ASSERT_TRUE(test::waitUntil([&] { return updater->isChecking(); }));
    QSignalSpy finished(updater.get(), &CheckOnlyUpdater::checkFinished);
    updater->checkForUpdates(Trigger::user);
    ASSERT_TRUE(finished.wait(5000));
    const auto result = finished.first().first().value<UpdateCheckResult>();
    EXPECT_EQ(result.trigger, Trigger::user);
    // The shared check ended in the timeout, and the single request shows that the user's call
    // started no second one.
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CheckOnlyUpdaterTest, AutomaticChecksDefaultToOn)
{
    // Takes away the false that SetUp() stored. The updater is only asked, not started, so no
    // check runs.
    defaults->remove(CheckOnlyUpdater::automaticChecksKey);
    EXPECT_TRUE(makeUpdater()->automaticallyChecksForUpdates());
}

} // namespace
} // namespace glimora
