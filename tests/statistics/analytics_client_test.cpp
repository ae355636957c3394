/*
 * Exercises the client that counts events per UTC day and keeps them in a queue file. A recorded
 * event first lands in in-memory counters; a save merges these into the stored entries, and
 * preparing an outbox takes entries out of that list for sending. The fixture supplies the clock,
 * the defaults, the transport and the queue path, so time and consent change only when a test says
 * so. The queue is loaded on first use, which is why tests with stored data write the file before
 * they touch the client.
 */
#include "statistics/analytics_activity.h"
#include "statistics_client_fixture.h"

#include "support/log_capture.h"

using namespace glimora;
using namespace glimora::test;

namespace {

using StatisticsClient = StatisticsClientTest;

// Belongs to the aggregate tier, so it counts without usage consent as long as the notice was seen
// and totals are allowed.
const AnalyticsEvent opened = AnalyticsEvent::captureOpened(CaptureOpenAction::opened);

// The messages of the statistics logger while alive.
class AnalyticsLog : public test::LogCapture {
public:
    // Capturing a single logger keeps unrelated messages out of the exact comparisons below.
    AnalyticsLog() : test::LogCapture(QStringLiteral("com.tessoma.GlimoraPro.Analytics")) {}
};

// Adds the counters and the stored entries, because a save moves counts from one to the other and
// a test should not depend on when that happens. It sums over days and props, and it does not look
// into the outbox.
int countOf(const AnalyticsClient &client, const QString &name)
{
    int total = 0;
    for (const auto &[key, count] : client.counters())
        total += key.name == name ? count : 0;
    for (const AnalyticsEntry &entry : client.state().entries)
        total += entry.name == name ? entry.count : 0;
    return total;
}

} // namespace

// Zero and negative counts are dropped before anything is stored; the rest is summed per day up to
// a limit.
TEST_F(StatisticsClient, CountsPerUTCDayAndCapsAt10000)
{
    auto client = makeClient();
    client->recordEvent(opened, 0);
    client->recordEvent(opened, -4);
    EXPECT_TRUE(client->counters().empty());
    EXPECT_FALSE(QFile::exists(queuePath())); // nothing written either

    // The calls for 5 January add up to 1 + 2 + 6000 + 6000 = 12003, which the limit cuts to
    // 10000.
    client->recordEvent(opened);
    client->recordEvent(opened, 2);
    clock.set(utcDate(2025, 1, 5, 23, 59, 59));
    client->recordEvent(opened, 6000);
    client->recordEvent(opened, 6000);
    clock.set(utcDate(2025, 1, 6, 0, 0, 1)); // the next UTC day
    client->recordEvent(opened, 4);
    // Merges the counts still held in memory, so the entries alone now show both days.
    client->saveNow();

    const auto &entries = client->state().entries;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].day, "2025-01-05");
    EXPECT_EQ(entries[0].count, 10000);
    EXPECT_EQ(entries[1].day, "2025-01-06");
    EXPECT_EQ(entries[1].count, 4);
    EXPECT_EQ(entries[1].props, opened.props());
}

// Consent is looked up when an event is recorded, so changes to the defaults take effect on a
// client that already exists.
TEST_F(StatisticsClient, ConsentGatesBothTiers)
{
    auto client = makeClient();
    const AnalyticsEvent usageEvent = AnalyticsEvent::analyticsEnabled();

    defaults.setBool("statsNoticeSeen", false);
    client->recordEvent(opened);
    defaults.setBool("statsNoticeSeen", true);
    client->recordEvent(usageEvent); // no usage consent
    EXPECT_TRUE(client->counters().empty());

    // This temporary object writes to the same defaults that the client reads, so the client needs
    // no notification of the grant.
    AnalyticsConsent(defaults, clock).grant();
    client->recordEvent(usageEvent);
    client->recordEvent(opened);
    EXPECT_EQ(countOf(*client, "analytics_enabled"), 1);
    EXPECT_EQ(countOf(*client, "capture_opened"), 1);

    defaults.setBool("aggregateAllowed", false); // switches both tiers off
    client->recordEvent(usageEvent);
    client->recordEvent(opened);
    // The totals stay at 1: switching off stops new counts but does not by itself remove the
    // earlier ones.
    EXPECT_EQ(countOf(*client, "analytics_enabled"), 1);
    EXPECT_EQ(countOf(*client, "capture_opened"), 1);
}

// A date in the stored state blocks a tier even though the user's consent allows it.
TEST_F(StatisticsClient, TierSwitchedOffByTheEndpointIsNotCounted)
{
    AnalyticsStoredState state;
    state.aggregateDisabledUntil = clock.now().addingSeconds(10);
    writeQueue(state);
    auto client = makeClient();
    client->loadIfNeeded();
    client->recordEvent(opened);
    EXPECT_TRUE(client->counters().empty());
    // The block ends exactly at the stored date: 10 seconds on, the clock equals it and the event
    // counts.
    clock.advance(10); // the date has passed
    client->recordEvent(opened);
    EXPECT_EQ(countOf(*client, "capture_opened"), 1);
}

// This event counts at most once for the same day and props, whatever count is passed.
TEST_F(StatisticsClient, AppActiveCountsOncePerDayAndProps)
{
    auto client = makeClient();
    const auto active = AnalyticsEvent::appActive(true, true, ReturningBucket::new_, CohortValue::month("2025-01"));
    client->recordEvent(active);
    client->recordEvent(active, 3);
    // The repeat must also be recognised once the earlier count sits in the entries and no longer
    // in the counters.
    client->saveNow(); // merged into the entries
    client->recordEvent(active);
    EXPECT_EQ(countOf(*client, "app_active"), 1);

    // Different props make a different entry, so the total rises to 2 on the same day.
    client->recordEvent(AnalyticsEvent::appActive(false, true, ReturningBucket::nextDay, CohortValue::month("2025-01")));
    EXPECT_EQ(countOf(*client, "app_active"), 2);

    // Once its twin left for an outbox it is counted again.
    client->saveNow();
    ASSERT_TRUE(client->prepareOutbox());
    // A result of 0 shows that both entries left the list, since countOf ignores the outbox.
    EXPECT_EQ(countOf(*client, "app_active"), 0);
    client->recordEvent(active);
    EXPECT_EQ(countOf(*client, "app_active"), 1);
}

// Recording an event triggers a write when one is due; between writes the counts stay in memory.
TEST_F(StatisticsClient, QueueIsWrittenAtMostEvery30SecondsAndByteStable)
{
    auto client = makeClient();
    client->recordEvent(opened); // the first write is due at once
    const QByteArray first = queueBytes();
    // The comparison is byte for byte: compact, keys in alphabetical order, and optional fields
    // without a value left out.
    EXPECT_EQ(first,
              R"({"entries":[{"count":1,"day":"2025-01-05","name":"capture_opened","props":{"action":"opened"}}],)"
              R"("failureCount":0})");

    // At 29.9 seconds the write is not yet due, so the file is unchanged and the count waits.
    clock.advance(29.9);
    client->recordEvent(opened);
    EXPECT_EQ(queueBytes(), first);
    EXPECT_EQ(client->counters().size(), 1u); // held in memory until the next write

    // At 30 seconds the write happens and includes the event that triggered it: 1 + 1 + 1 = 3.
    clock.advance(0.1);
    client->recordEvent(opened);
    EXPECT_TRUE(queueBytes().contains(R"("count":3)"));
    EXPECT_TRUE(client->counters().empty());

    // A clock that went back writes nothing until it passes the last write + 30 s.
    const Date lastWrite = clock.now();
    clock.set(lastWrite.addingSeconds(-3600));
    client->recordEvent(opened);
    clock.set(lastWrite.addingSeconds(29));
    client->recordEvent(opened);
    EXPECT_TRUE(queueBytes().contains(R"("count":3)"));

    // The same state always gives the same bytes.
    client->saveNow();
    // An explicit save ignores the interval and picks up the two counts held back above, 3 + 2 =
    // 5.
    const QByteArray saved = queueBytes();
    client->saveNow();
    EXPECT_EQ(queueBytes(), saved);
    EXPECT_TRUE(saved.contains(R"("count":5)"));
}

// Covers merging into a loaded queue: equal entries are summed and capped, then the list is cut to
// its size limit.
TEST_F(StatisticsClient, MergeSumsCapsAndKeepsTheOldest500)
{
    AnalyticsStoredState state;
    state.entries = {makeEntry("2025-01-04", "capture_opened", opened.props(), 9000)};
    writeQueue(state);
    auto client = makeClient();

    // Set before the first event, so that these counts fall on the same day as the stored entry:
    // 9000 + 2000 = 11000, capped to 10000.
    clock.set(utcDate(2025, 1, 4, 12));
    client->recordEvent(opened, 2000);
    // Each version text gives different props and therefore an entry of its own.
    for (int i = 0; i < 300; ++i)
        client->recordEvent(AnalyticsEvent::appUpdated(QStringLiteral("a%1").arg(i)));
    clock.set(utcDate(2025, 1, 5, 12));
    for (int i = 0; i < 250; ++i)
        client->recordEvent(AnalyticsEvent::appUpdated(QStringLiteral("b%1").arg(i)));
    client->saveNow();

    // There are 1 + 300 + 250 = 551 candidates for 500 places. The 51 that go all belong to the
    // newer day, which keeps 199.
    const auto &entries = client->state().entries;
    ASSERT_EQ(entries.size(), 500);
    int firstDay = 0;
    for (const AnalyticsEntry &entry : entries)
        firstDay += entry.day == "2025-01-04" ? 1 : 0;
    EXPECT_EQ(firstDay, 301); // every entry of the older day survives
    EXPECT_EQ(countOf(*client, "capture_opened"), 10000);
    // Entries are ordered by day and then by name. Many share both and differ in props, which this
    // check accepts as a tie.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const AnalyticsEntry &a, const AnalyticsEntry &b) {
        return std::tie(a.day, a.name) < std::tie(b.day, b.name);
    }));
}

// Entries outside the day window are dropped on load, and so are days that are not real dates.
TEST_F(StatisticsClient, PruneKeepsTheDayWindowAndAWeekOldOutbox)
{
    AnalyticsStoredState state;
    // Seen from 5 January 2025 the window runs from 7 days back to 1 day ahead, both included. The
    // last entry has month 13 and cannot be placed at all.
    state.entries = {makeEntry("2024-12-28", "rules_applied"), // 8 days ago
                     makeEntry("2024-12-29", "rules_applied"), // 7 days ago
                     makeEntry("2025-01-06", "rules_applied"), // tomorrow
                     makeEntry("2025-01-07", "rules_applied"), // in two days
                     makeEntry("2025-13-01", "rules_applied")};
    AnalyticsOutbox outbox;
    outbox.batchID = "B";
    // 604800 seconds are 7 days, so the outbox is exactly at the age limit and survives the load.
    outbox.createdAt = clock.now().addingSeconds(-604800);
    state.outbox = outbox;
    state.failureCount = 3;
    writeQueue(state);

    auto client = makeClient();
    client->loadIfNeeded();
    ASSERT_EQ(client->state().entries.size(), 2);
    EXPECT_EQ(client->state().entries[0].day, "2024-12-29");
    EXPECT_EQ(client->state().entries[1].day, "2025-01-06");
    EXPECT_TRUE(client->state().outbox);

    // One second past the limit the outbox goes, and the failure count goes back to 0 with it.
    clock.advance(1);
    client->prune();
    EXPECT_FALSE(client->state().outbox);
    EXPECT_EQ(client->state().failureCount, 0);
}

// A missing file is normal and silent, while a file that cannot be decoded is logged and replaced.
TEST_F(StatisticsClient, UnreadableQueueIsDiscardedWithAnInfoLog)
{
    AnalyticsLog log;
    {
        auto client = makeClient(); // no file at all: silent
        client->loadIfNeeded();
        EXPECT_TRUE(log.messages().isEmpty());
    }
    // One missing required field makes the whole file unreadable, so the well-formed entry in it
    // is dropped too.
    writeQueueBytes(R"({"entries":[{"count":1,"day":"2025-01-05","name":"x","props":{}}]})"); // no failureCount
    auto client = makeClient();
    client->recordEvent(opened);
    EXPECT_EQ(log.messages(), QStringList{"The analytics queue could not be read, so it was discarded"});
    EXPECT_EQ(client->state().entries.size(), 1); // the new count only
    EXPECT_EQ(AnalyticsStoredState::decode(queueBytes()).entries.size(), 1); // and the file was replaced
}

// A write error must not lose the counts in memory.
TEST_F(StatisticsClient, FailedSaveKeepsTheStateAndLogs)
{
    AnalyticsLog log;
    // An ordinary file stands where the queue path needs a folder, so the write fails whatever the
    // user's permissions are.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AnalyticsClient client(AnalyticsAPI(transport, std::nullopt), AnalyticsConsent(defaults, clock),
                           folder.filePath("blocker/analytics-queue.json"), clock, {});
    client.recordEvent(opened);
    ASSERT_EQ(log.messages().size(), 1);
    // The text after the colon depends on the cause of the failure, so the start alone is
    // compared.
    EXPECT_TRUE(log.messages().first().startsWith("Could not save the analytics queue: "));
    EXPECT_EQ(client.state().entries.size(), 1);
}

// Without a path nothing can be written, yet the save step still merges the counter into the
// entries.
TEST_F(StatisticsClient, WithoutAFileTheQueueLivesInMemory)
{
    AnalyticsClient client(AnalyticsAPI(transport, std::nullopt), AnalyticsConsent(defaults, clock), std::nullopt,
                           clock, {});
    client.recordEvent(opened);
    EXPECT_EQ(client.state().entries.size(), 1);
}

// Usage data is picked out by event name, both in the stored entries and in the fresh counters.
TEST_F(StatisticsClient, DiscardUsageDataKeepsEverythingElse)
{
    AnalyticsConsent(defaults, clock).grant();
    AnalyticsStoredState state;
    // One usage name, one aggregate name and one the catalogue does not know. The unknown one has
    // no tier and is therefore kept.
    state.entries = {makeEntry("2025-01-05", "analytics_enabled"), makeEntry("2025-01-05", "capture_opened"),
                     makeEntry("2025-01-05", "from_a_newer_version")};
    AnalyticsOutbox outbox;
    outbox.batchID = "B";
    // This outbox holds the other tier, so it and its failure count have to survive.
    outbox.tier = AnalyticsTier::aggregate;
    outbox.createdAt = clock.now();
    state.outbox = outbox;
    state.failureCount = 2;
    writeQueue(state);

    auto client = makeClient();
    client->recordEvent(AnalyticsEvent::analyticsEnabled());
    client->discardUsageData();
    QStringList names;
    for (const AnalyticsEntry &entry : client->state().entries)
        names << entry.name;
    EXPECT_EQ(names, (QStringList{"capture_opened", "from_a_newer_version"}));
    EXPECT_TRUE(client->counters().empty());
    EXPECT_TRUE(client->state().outbox);
    EXPECT_EQ(client->state().failureCount, 2);

    // Unlike the call above, this clears the outbox and the failure count too, and the empty state
    // is on disk at once.
    client->discardAll();
    EXPECT_TRUE(client->state().entries.isEmpty());
    EXPECT_FALSE(client->state().outbox);
    EXPECT_EQ(queueBytes(), R"({"entries":[],"failureCount":0})");
}

// An unchanged snapshot waits longer than a changed one, and neither is sent twice within a day.
TEST_F(StatisticsClient, SnapshotIsDueByAgeAndChange)
{
    auto client = makeClient();
    const AnalyticsProps props{{"sort", AnalyticsPropValue::text("name")}};
    const AnalyticsProps other{{"sort", AnalyticsPropValue::text("size")}};
    // Nothing was sent before, so the first snapshot is due straight away.
    EXPECT_TRUE(client->shouldSendSnapshot(props));
    client->markSnapshotSent(props);
    EXPECT_TRUE(queueBytes().contains(R"("lastSnapshotProps":{"sort":"name"})"));

    // One second short of a day, even changed props are not due.
    clock.advance(86399);
    EXPECT_FALSE(client->shouldSendSnapshot(other));
    // Now 172799 seconds have passed since the snapshot was sent: enough for changed props, too
    // little for the same ones.
    clock.advance(86400);
    EXPECT_FALSE(client->shouldSendSnapshot(props));
    EXPECT_TRUE(client->shouldSendSnapshot(other));
    // Another week makes even an unchanged snapshot due again.
    clock.advance(604800);
    EXPECT_TRUE(client->shouldSendSnapshot(props));
}

// The lookup uses the name alone and gives an empty result for a name the catalogue lacks;
// discardUsageData keeps entries of that kind.
TEST_F(StatisticsClient, EntryTierComesFromTheCatalogue)
{
    EXPECT_EQ(AnalyticsClient::entryTier("state_snapshot"), AnalyticsTier::usage);
    EXPECT_EQ(AnalyticsClient::entryTier("error_shown"), AnalyticsTier::aggregate);
    EXPECT_EQ(AnalyticsClient::entryTier("something_else"), std::nullopt);
}
