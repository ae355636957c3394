/*
 * Drives the Analytics object that the application talks to: tracking, launch and daily activity,
 * timed flushes, debounced searches, milestones, usage consent and the forget request. It passes
 * work to a client on a separate statistics thread, so a test reads results by running a function
 * there and waiting for it. Timers and signals need the event loop, which the waiting helpers of
 * Qt Test keep running. Calendar rules use the test clock, whereas flush delays and the search
 * debounce run in real milliseconds. Most tests push the first flush an hour away, so the requests
 * they see come from their own calls.
 */
#include "statistics/analytics.h"
#include "statistics/analytics_batch.h"
#include "statistics_client_fixture.h"
#include "support/loopback_http_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace glimora;
using namespace glimora::test;
using namespace std::chrono_literals;

namespace {

// Counts by wire name (and one prop) of everything the client holds.
struct Counts {
    std::map<QString, int> byName;
    std::map<QString, int> byNameAndProps;
    // Gives 0 for a name that was not counted. The index operator of the map itself is not const
    // and would insert the missing key.
    int operator[](const QString &name) const { return byName.count(name) ? byName.at(name) : 0; }
    // The key is the name followed directly by the compact JSON, so callers must spell the props
    // exactly, with keys in alphabetical order.
    int with(const QString &name, const QString &props) const
    {
        const QString key = name + props;
        return byNameAndProps.count(key) ? byNameAndProps.at(key) : 0;
    }
};

// Adds an Analytics object on top of the client fixture, sharing its defaults, clock and
// transport.
class AnalyticsFacade : public StatisticsClientTest {
protected:
    AnalyticsFacade()
    {
        // 6 January 2025 is a Monday, so it opens an ISO week, and the following day lies in the
        // same week and month.
        clock.set(utcDate(2025, 1, 6, 9));
        // Keeps the scheduled flush from firing during a test that uses these timings.
        slow.firstFlushDelay = 1h;
    }

    std::unique_ptr<Analytics> makeAnalytics(AnalyticsTimings timings)
    {
        AnalyticsOptions options;
        options.client = std::make_shared<AnalyticsClientActor>(makeClient());
        // The options hold pointers to fixture members, so the fixture must outlive the object; it
        // does, as the tests keep the object in local variables.
        options.defaults = &defaults;
        options.bundleVersion = "2.0.0";
        options.clock = &clock;
        options.timings = timings;
        // A fixed locale keeps the machine's own language out of the results.
        options.localeIdentifier = [] { return QStringLiteral("de_DE"); };
        return std::make_unique<Analytics>(options);
    }

    // Takes a snapshot of the counts on the client's thread and returns it as a plain copy, so the
    // test thread does not touch the client directly. Waiting for the result also waits for the
    // tracking calls made before it.
    static Counts counts(Analytics &analytics)
    {
        QFuture<Counts> future = analytics.client()->run([](AnalyticsClient &client) {
            Counts counts;
            const auto add = [&](const QString &name, const AnalyticsProps &props, int count) {
                // The same event can appear in several places and on several days, so counts are
                // added and not assigned.
                counts.byName[name] += count;
                counts.byNameAndProps[name + QString::fromUtf8(json::encodeCompact(propsToJson(props)))] += count;
            };
            for (const auto &[key, count] : client.counters())
                add(key.name, key.props, count);
            for (const AnalyticsEntry &entry : client.state().entries)
                add(entry.name, entry.props, entry.count);
            // An entry may already be on its way out, so the outbox is included as well; a count
            // stays visible when a flush moves it.
            if (client.state().outbox)
                for (const AnalyticsEntry &entry : client.state().outbox->entries)
                    add(entry.name, entry.props, entry.count);
            return counts;
        });
        EXPECT_TRUE(waitFor(future));
        return future.result();
    }

    AnalyticsTimings slow;
};

} // namespace

// Of these calls the last is the one that counts: the others fail on the notice, on the count or
// on the missing usage consent.
TEST_F(AnalyticsFacade, TrackFollowsConsent)
{
    defaults.setBool("statsNoticeSeen", false);
    auto analytics = makeAnalytics(slow);
    analytics->track(AnalyticsEvent::rulesApplied(), 3); // notice not seen
    defaults.setBool("statsNoticeSeen", true);
    analytics->track(AnalyticsEvent::rulesApplied(), 0);
    analytics->track(AnalyticsEvent::rulesApplied(), -1);
    analytics->track(AnalyticsEvent::analyticsEnabled()); // no usage consent
    analytics->track(AnalyticsEvent::stateSnapshot({}));
    // The expected total is 2 and not 5, so the 3 from before the notice are not added later.
    analytics->track(AnalyticsEvent::rulesApplied(), 2);
    const Counts after = counts(*analytics);
    EXPECT_EQ(after["rules_applied"], 2);
    EXPECT_EQ(after["analytics_enabled"], 0);
    EXPECT_EQ(after["state_snapshot"], 0);
}

// Three launches share one set of defaults and one queue file. The inner scopes destroy each
// object before the next one loads that file.
TEST_F(AnalyticsFacade, StartRecordsLaunchDailyActivityAndVersion)
{
    {
        auto analytics = makeAnalytics(slow);
        analytics->startAnalytics();
        const Counts first = counts(*analytics);
        EXPECT_EQ(first.with("app_opened", R"({"trigger":"launch"})"), 1);
        // With empty markers the first launch is new, and it is the first activity of both its
        // week and its month.
        EXPECT_EQ(first.with("app_active", R"({"cohort":"2025-01","month_first":true,"returning":"new","week_first":true})"), 1);
        EXPECT_EQ(first["app_updated"], 0); // no stored version yet
        EXPECT_EQ(defaults.string("analyticsLastVersion"), "2.0.0");
        EXPECT_EQ(defaults.string("firstUseMonth"), "2025-01");
        EXPECT_EQ(defaults.string("lastActiveDay"), "2025-01-06");
        analytics->stopAnalytics(); // saves the queue for the next start
    }
    { // A second launch on the same day.
        auto analytics = makeAnalytics(slow);
        analytics->startAnalytics();
        const Counts second = counts(*analytics);
        // The count of the first launch comes back from the queue file, 1 + 1 = 2, while the daily
        // event stays at 1 because this day was already recorded.
        EXPECT_EQ(second["app_opened"], 2);
        EXPECT_EQ(second["app_active"], 1);
        analytics->stopAnalytics();
    }
    // The next day, after an update.
    defaults.setString("analyticsLastVersion", "1.9.0");
    clock.set(utcDate(2025, 1, 7, 8));
    auto analytics = makeAnalytics(slow);
    analytics->startAnalytics();
    const Counts third = counts(*analytics);
    EXPECT_EQ(third.with("app_updated", R"({"from_version":"1.9.0"})"), 1);
    // One day later, in the same week and month, both first flags are false and the bucket is d1.
    EXPECT_EQ(third.with("app_active", R"({"cohort":"2025-01","month_first":false,"returning":"d1","week_first":false})"), 1);
    EXPECT_EQ(defaults.string("analyticsLastVersion"), "2.0.0");
}

// The markers in the defaults move on even when nothing may be counted, so they stay current for
// the time when counting is allowed. From November 2023 to January 2025 is 14 months, past the
// limit of 13.
TEST_F(AnalyticsFacade, DailyMarkersAreWrittenWhileStatisticsAreOff)
{
    defaults.setBool("statsNoticeSeen", false);
    defaults.setString("firstUseMonth", "2023-11"); // expired: replaced by this month
    auto analytics = makeAnalytics(slow);
    analytics->startAnalytics();
    EXPECT_EQ(defaults.string("lastActiveDay"), "2025-01-06");
    EXPECT_EQ(defaults.string("firstUseMonth"), "2025-01");
    EXPECT_TRUE(counts(*analytics).byName.empty());
}

// The interval runs from the last recorded opening, whether that was the launch or a return to the
// foreground.
TEST_F(AnalyticsFacade, ForegroundIsRecordedEvery1800Seconds)
{
    auto analytics = makeAnalytics(slow);
    analytics->startAnalytics();
    clock.advance(1799);
    analytics->appDidBecomeActive();
    EXPECT_EQ(counts(*analytics).with("app_opened", R"({"trigger":"foreground"})"), 0);
    // 1799 + 1 = 1800 seconds since the launch, and the limit itself counts.
    clock.advance(1);
    analytics->appDidBecomeActive();
    EXPECT_EQ(counts(*analytics).with("app_opened", R"({"trigger":"foreground"})"), 1);
    // The count starts again from the opening just recorded, so 1799 seconds are too few once
    // more.
    clock.advance(1799);
    analytics->appDidBecomeActive();
    // A time before the last opening gives a negative distance and records nothing.
    clock.advance(-7200); // the clock went back
    analytics->appDidBecomeActive();
    EXPECT_EQ(counts(*analytics).with("app_opened", R"({"trigger":"foreground"})"), 1);

    // A new UTC day while running records the day's activity once.
    clock.set(utcDate(2025, 1, 7, 0, 0, 5));
    analytics->appDidBecomeActive();
    analytics->appDidBecomeActive();
    // One for the launch day and one for the new day; the second activation adds nothing.
    EXPECT_EQ(counts(*analytics)["app_active"], 2);
}

TEST_F(AnalyticsFacade, FlushesAfterTheFirstDelayThenAnIntervalAfterEachFlushEnds)
{
    // The grant is needed first because it creates the install ID, and declining without an ID
    // leaves nothing to forget.
    AnalyticsConsent(defaults, clock).grant();
    AnalyticsConsent(defaults, clock).decline(); // every flush now sends the pending forget request
    AnalyticsTimings timings;
    timings.firstFlushDelay = 100ms;
    timings.flushInterval = 300ms;
    auto analytics = makeAnalytics(timings);
    // Reports the end of a scheduled flush, which is the moment the next interval starts.
    QSignalSpy flushed(analytics.get(), &Analytics::scheduledFlushFinished);

    QElapsedTimer elapsed;
    elapsed.start();
    analytics->startAnalytics();
    // No reply was prepared, so the request stays held in the transport and the flush remains open
    // until the test answers it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return transport->heldCount() == 1; }));
    EXPECT_GE(elapsed.elapsed(), 100);

    QTest::qWait(150); // a slow answer: the interval counts from its end
    const qint64 answeredAt = elapsed.elapsed();
    // An error status leaves the forget request pending, so the next flush has something to send
    // again.
    ASSERT_TRUE(transport->answerHeld(500));
    ASSERT_TRUE(flushed.wait());
    ASSERT_TRUE(QTest::qWaitFor([&] { return transport->heldCount() == 1; }));
    // Measured from the answer: an interval counted from the start of the slow flush would end
    // about 150 ms too early.
    EXPECT_GE(elapsed.elapsed() - answeredAt, 300);
    EXPECT_EQ(transport->requestCount(), 2);
    EXPECT_EQ(transport->lastRequest().body, encodeForgetRequest(*AnalyticsConsent(defaults, clock).installID()));

    // Stopped: no further flush.
    analytics->stopAnalytics();
    // The second request was still open when the schedule stopped. Its answer must not start
    // another interval, and the 500 ms wait is longer than the 300 ms one would take.
    ASSERT_TRUE(transport->answerHeld(500));
    QTest::qWait(500);
    EXPECT_EQ(transport->requestCount(), 2);
    EXPECT_FALSE(analytics->isScheduleRunning());
}

// A search is recorded once typing pauses, and only if its text differs from the one recorded
// last.
TEST_F(AnalyticsFacade, SearchesAreDebouncedAndRecordedOnce)
{
    AnalyticsTimings timings = slow;
    timings.searchDebounce = 100ms;
    auto analytics = makeAnalytics(timings);
    const auto searches = [&] { return counts(*analytics)["search_performed"]; };

    // Blanks and line breaks at the ends are trimmed, which is why the plain query further down
    // counts as the same search.
    analytics->searchPerformed("  cats\n", SearchSurface::captures, [] { return 0; });
    EXPECT_EQ(searches(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches() == 1; }));
    EXPECT_EQ(counts(*analytics).with("search_performed", R"({"results":"0","surface":"captures"})"), 1);
    // A search without results is recorded but does not reach the milestone.
    EXPECT_EQ(counts(*analytics)["milestone_reached"], 0);

    // The same query again, or a letter typed and removed within the debounce.
    analytics->searchPerformed("cats", SearchSurface::captures, [] { return 0; });
    analytics->searchPerformed("catsx", SearchSurface::captures, [] { return 0; });
    analytics->searchPerformed("cats", SearchSurface::captures, [] { return 0; });
    // Three times the debounce, so a search recorded by mistake would have shown up by now.
    QTest::qWait(300);
    EXPECT_EQ(searches(), 1);

    // Clearing the field and typing the query again records it again.
    analytics->searchPerformed("", SearchSurface::captures, [] { return 0; });
    analytics->searchPerformed("cats", SearchSurface::captures, [] { return 0; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches() == 2; }));

    // The result count is read when the search is recorded; results make a milestone.
    qint64 results = 0;
    // The function captures the variable by reference. It is 0 now and 11 when the debounce ends,
    // and the expected bucket is 11+.
    analytics->searchPerformed("dogs", SearchSurface::projects, [&] { return results; });
    results = 11;
    ASSERT_TRUE(QTest::qWaitFor([&] { return searches() == 3; }));
    const Counts after = counts(*analytics);
    EXPECT_EQ(after.with("search_performed", R"({"results":"11+","surface":"projects"})"), 1);
    // This test does not call startAnalytics, so no first-use month is stored and the bucket is
    // d0.
    EXPECT_EQ(after.with("milestone_reached", R"({"milestone":"first_meaningful_use","since_first_use":"d0"})"), 1);
}

// Stopping saves the queue to disk but sends nothing, so it does not depend on the network.
TEST_F(AnalyticsFacade, StopDropsAPendingSearchAndSavesWithoutUploading)
{
    AnalyticsTimings timings = slow;
    timings.searchDebounce = 100ms;
    auto analytics = makeAnalytics(timings);
    analytics->startAnalytics();
    analytics->searchPerformed("cats", SearchSurface::captures, [] { return 3; });
    analytics->stopAnalytics();
    // Longer than the debounce, to show that the search was dropped and not just late.
    QTest::qWait(300);
    EXPECT_EQ(counts(*analytics)["search_performed"], 0);
    EXPECT_EQ(transport->requestCount(), 0);
    analytics.reset(); // joins the statistics thread after the final save
    // Read after the thread has ended, so the file can no longer change underneath the test.
    const AnalyticsStoredState saved = AnalyticsStoredState::decode(queueBytes());
    EXPECT_FALSE(saved.entries.isEmpty());
}

TEST_F(AnalyticsFacade, MilestonesAreReportedOnce)
{
    auto analytics = makeAnalytics(slow);
    // Days count from 1 January, which makes 6 January day 5 and gives the bucket d1_6.
    defaults.setString("firstUseMonth", "2025-01");
    analytics->reachMilestone(Milestone::folderConnected);
    analytics->reachMilestone(Milestone::folderConnected);
    EXPECT_EQ(counts(*analytics).with("milestone_reached", R"({"milestone":"folder_connected","since_first_use":"d1_6"})"), 1);

    // While totals are off the milestone is not marked either, so it is not used up without having
    // been reported.
    defaults.setBool("aggregateAllowed", false);
    analytics->reachMilestone(Milestone::onboardingCompleted);
    EXPECT_EQ(defaults.stringList("analyticsMilestones"), QStringList{"folder_connected"});
}

// Granting usage creates consent, records one event and asks the provider for a snapshot; a
// repeated grant does none of this.
TEST_F(AnalyticsFacade, GrantingRecordsOnceAndSendsTheSnapshot)
{
    auto analytics = makeAnalytics(slow);
    QSignalSpy granted(analytics.get(), &Analytics::usageGrantedChanged);
    QSignalSpy prompt(analytics.get(), &Analytics::needsUsagePromptChanged);
    int provided = 0;
    // Counts its calls, so the test can tell one request for a snapshot from two.
    analytics->setSnapshotProvider([&]() -> std::optional<AnalyticsEvent::StateSnapshot> {
        ++provided;
        return AnalyticsEvent::StateSnapshot{};
    });
    EXPECT_TRUE(analytics->needsUsagePrompt());
    analytics->setUsageGranted(true);
    analytics->setUsageGranted(true);
    EXPECT_TRUE(analytics->usageGranted());
    EXPECT_FALSE(analytics->needsUsagePrompt());
    // The second call changes nothing, so each signal fires once.
    EXPECT_EQ(granted.count(), 1);
    EXPECT_EQ(prompt.count(), 1);
    EXPECT_EQ(provided, 1);
    // The snapshot passes through the statistics thread before it is recorded, so the test polls
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counts(*analytics)["state_snapshot"] == 1; }));
    EXPECT_EQ(counts(*analytics)["analytics_enabled"], 1);

    // Snapshot bookkeeping: not due again the same day.
    QFuture<bool> marked = analytics->client()->run([](AnalyticsClient &client) {
        return client.state().lastSnapshotAt.has_value();
    });
    ASSERT_TRUE(waitFor(marked));
    EXPECT_TRUE(marked.result());
    analytics->sendSnapshotIfNeeded();
    // Gives a snapshot sent by mistake time to arrive before the count is read.
    QTest::qWait(100);
    EXPECT_EQ(counts(*analytics)["state_snapshot"], 1);
}

// Switching totals off does four things in one call: it declines usage, signals both changes,
// sends the forget request and clears the queue.
TEST_F(AnalyticsFacade, TurningTotalsOffWithdrawsConsentForgetsAndEmptiesTheQueue)
{
    auto analytics = makeAnalytics(slow);
    analytics->setUsageGranted(true);
    // Read beforehand, because the ID is deleted once the request is accepted.
    const QString installID = *analytics->consent().installID();
    analytics->track(AnalyticsEvent::rulesApplied(), 4);
    QSignalSpy aggregate(analytics.get(), &Analytics::aggregateAllowedChanged);
    QSignalSpy granted(analytics.get(), &Analytics::usageGrantedChanged);
    // Prepared before the switch, since the request leaves as soon as totals are turned off.
    transport->reply(202);

    analytics->setAggregateAllowed(false);
    EXPECT_FALSE(analytics->aggregateAllowed());
    EXPECT_FALSE(analytics->usageGranted());
    EXPECT_EQ(aggregate.count(), 1);
    EXPECT_EQ(granted.count(), 1);
    EXPECT_EQ(analytics->consent().usageConsent(), UsageConsent::declined);
    // The forget request goes out at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analytics->consent().forgetPending(); }));
    EXPECT_EQ(transport->lastRequest().body, encodeForgetRequest(installID));
    // The 202 answer clears the pending flag and the ID together.
    EXPECT_FALSE(analytics->consent().installID());
    EXPECT_TRUE(counts(*analytics).byName.empty());

    // Brings back the totals alone. The declined usage decision stays, so the prompt does not
    // return either.
    analytics->setAggregateAllowed(true);
    EXPECT_TRUE(analytics->aggregateAllowed());
    EXPECT_FALSE(analytics->usageGranted()); // not restored
    EXPECT_FALSE(analytics->needsUsagePrompt());
}

TEST_F(AnalyticsFacade, PendingForgetIsSentAtLaunch)
{
    AnalyticsConsent(defaults, clock).grant();
    AnalyticsConsent(defaults, clock).decline();
    auto analytics = makeAnalytics(slow);
    transport->reply(202);
    analytics->startAnalytics();
    // Both the start and this call want to send the same request; the count below shows that they
    // result in one.
    analytics->sendPendingForget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analytics->consent().forgetPending(); }));
    EXPECT_EQ(transport->requestCount(), 1);
}

TEST_F(AnalyticsFacade, EnvironmentNamesTheLanguageAndTheKernel)
{
    auto analytics = makeAnalytics(slow);
    analytics->updateEnvironment();
    QFuture<AnalyticsEnvironment> environment =
        analytics->client()->run([](AnalyticsClient &client) { return client.environment(); });
    ASSERT_TRUE(waitFor(environment));
    EXPECT_EQ(environment.result().appVersion, "2.0.0");
    // The region is dropped: de_DE is sent as de.
    EXPECT_EQ(environment.result().locale, "de");
    // The prefix is followed by the major kernel version. A 0 stands for a release text that could
    // not be read, as with unknown below.
    EXPECT_TRUE(environment.result().os.startsWith("linux_"));
    EXPECT_NE(environment.result().os, "linux_0");

    EXPECT_EQ(kernelMajorVersion("6.1.0-18-amd64"), "6");
    EXPECT_EQ(kernelMajorVersion("10.0"), "10");
    EXPECT_EQ(kernelMajorVersion("unknown"), "0");
    // The region may follow an underscore or a hyphen, and upper case is accepted. A language
    // without a value of its own, such as nl, is reported as English.
    const std::pair<const char *, LanguageValue> languages[] = {
        {"pt_BR", LanguageValue::brazilianPortuguese}, {"zh-Hans", LanguageValue::chinese},
        {"en_US", LanguageValue::english},             {"nl", LanguageValue::english},
        {"IT", LanguageValue::italian},
    };
    for (const auto &[identifier, value] : languages)
        EXPECT_EQ(analyticsLanguageValue(identifier), value) << identifier;
}

// Runs the whole path once with real HTTP to a server on the local machine, where the other tests
// use the fixture's transport.
TEST_F(AnalyticsFacade, BuildsTheRealClientForAnAcceptedEndpointOverride)
{
    // Declared before the Analytics object, so it is destroyed after it and can still answer
    // during shutdown.
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setDefaultResponse(LoopbackHttpServer::Response::reply(202, R"({"next_after_s":60})"));
    defaults.setString("GlimoraAnalyticsEndpoint", server.url().toString());

    // The client option is left empty, so the object builds its own client from the endpoint
    // stored in the defaults.
    AnalyticsOptions options;
    options.defaults = &defaults;
    options.bundleVersion = "2.0.0";
    options.clock = &clock;
    options.timings.firstFlushDelay = 50ms;
    options.localeIdentifier = [] { return QStringLiteral("fr"); };
    Analytics analytics(options);
    // Records the launch events, which give the first flush after 50 ms something to send.
    analytics.startAnalytics();
    QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);
    ASSERT_TRUE(received.wait());
    const Json body = json::parse(server.requests().first().body);
    EXPECT_EQ(body["locale"], "fr");
    EXPECT_EQ(body["app_version"], "2.0.0");
    // Usage was not granted here, so the batch is of the aggregate tier.
    EXPECT_EQ(body["tier"], "aggregate");
    analytics.stopAnalytics();
}
