/*
 * Pins the exact bytes of three JSON forms: the stored queue state, the batch that is uploaded and
 * the request to forget an installation. Whole byte strings are compared, so a change in key
 * order, spacing, escaping or number format fails here. The stored state is also decoded again and
 * must come back equal and encode to the same bytes. Small helpers build the entries and the
 * outbox that the tests share.
 */
#include "statistics/analytics_batch.h"
#include "statistics/analytics_stored_state.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

AnalyticsEntry entry(const QString &day, const QString &name, AnalyticsProps props, int count)
{
    return AnalyticsEntry{day, name, std::move(props), count};
}

// installID stays unset: the round-trip test expects it to be missing after decoding, and the
// batch test sets it itself.
AnalyticsOutbox sampleOutbox()
{
    AnalyticsOutbox outbox;
    outbox.batchID = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    outbox.tier = AnalyticsTier::aggregate;
    outbox.appVersion = "1.0.0";
    outbox.os = "linux_6";
    outbox.locale = "en";
    outbox.entries = {
        entry("2025-01-05", "capture_opened", {{"action", AnalyticsPropValue::text("opened")}}, 2),
        entry("2025-01-05", "project_created", {{"with_capture", AnalyticsPropValue::flag(true)}}, 1),
    };
    // The half second checks that createdAt keeps its fraction: it is encoded as 757762200.5.
    outbox.createdAt = Date::fromReferenceSeconds(757762200.5);
    return outbox;
}

} // namespace

TEST(AnalyticsQueueFormat, EmptyStateHasExactlyTwoKeys)
{
    // Unset optional fields leave no key at all, not a null, while entries and failureCount are
    // written even when empty or zero.
    EXPECT_EQ(AnalyticsStoredState().encode(), R"({"entries":[],"failureCount":0})");
    EXPECT_EQ(AnalyticsStoredState::decode(R"({"entries":[],"failureCount":0})"), AnalyticsStoredState());
}

TEST(AnalyticsQueueFormat, FullStateIsSortedCompactAndRoundTrips)
{
    AnalyticsStoredState state;
    // The slash covers escaping: 1.0/beta is expected as 1.0\/beta in the bytes.
    state.entries = {entry("2025-01-05", "app_updated", {{"from_version", AnalyticsPropValue::text("1.0/beta")}}, 3)};
    state.outbox = sampleOutbox();
    state.failureCount = 1;
    // Zero is a real time, distinct from an unset one, so the nextAttemptAt key must still be
    // written.
    state.nextAttemptAt = Date::fromReferenceSeconds(0);
    state.usageDisabledUntil = Date::fromReferenceSeconds(-86400.25);
    state.lastSnapshotAt = Date::fromReferenceSeconds(757762200);
    // sort is given before inspector, yet the expected bytes put inspector first.
    state.lastSnapshotProps = AnalyticsProps{{"sort", AnalyticsPropValue::text("name")},
                                             {"inspector", AnalyticsPropValue::flag(false)}};

    const QByteArray bytes = state.encode();
    EXPECT_EQ(bytes,
              R"({"entries":[{"count":3,"day":"2025-01-05","name":"app_updated","props":{"from_version":"1.0\/beta"}}],)"
              R"("failureCount":1,"lastSnapshotAt":757762200,"lastSnapshotProps":{"inspector":false,"sort":"name"},)"
              R"("nextAttemptAt":0,"outbox":{"appVersion":"1.0.0","batchID":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
              R"("createdAt":757762200.5,"entries":[{"count":2,"day":"2025-01-05","name":"capture_opened",)"
              R"("props":{"action":"opened"}},{"count":1,"day":"2025-01-05","name":"project_created",)"
              R"("props":{"with_capture":true}}],"locale":"en","os":"linux_6","tier":"aggregate"},)"
              R"("usageDisabledUntil":-86400.25})");
    const AnalyticsStoredState decoded = AnalyticsStoredState::decode(bytes);
    EXPECT_EQ(decoded, state);
    EXPECT_EQ(decoded.encode(), bytes); // the same state gives the same bytes
    EXPECT_FALSE(decoded.outbox->installID);
}

TEST(AnalyticsQueueFormat, MalformedFilesFailAsAWhole)
{
    // After the first two, each text has a single fault in otherwise valid content, such as a
    // count given as the string "1" or a property that is a number. A fault inside the nested
    // outbox must also reject the whole state.
    const char *bad[] = {
        "not json",
        R"([])",
        R"({"entries":[]})",                                                   // no failureCount
        R"({"failureCount":0})",                                               // no entries
        R"({"entries":[{"day":"2025-01-05","name":"x","props":{}}],"failureCount":0})", // entry without count
        R"({"entries":[{"count":"1","day":"2025-01-05","name":"x","props":{}}],"failureCount":0})",
        R"({"entries":[{"count":1,"day":"2025-01-05","name":"x","props":{"a":1}}],"failureCount":0})",
        R"({"entries":[],"failureCount":0,"nextAttemptAt":"soon"})",
        R"({"entries":[],"failureCount":0,"outbox":{"appVersion":"1","batchID":"b","createdAt":0,)"
        R"("entries":[],"locale":"en","os":"linux_6","tier":"everyone"}})",
        R"({"entries":[],"failureCount":0,"outbox":{"appVersion":"1","batchID":"b","entries":[],)"
        R"("locale":"en","os":"linux_6","tier":"usage"}})", // no createdAt
    };
    for (const char *text : bad)
        EXPECT_THROW(AnalyticsStoredState::decode(text), DecodingError) << text;
    // Keys the reader does not know are ignored.
    EXPECT_NO_THROW(AnalyticsStoredState::decode(R"({"entries":[],"failureCount":2,"future":{"x":1}})"));
}

TEST(AnalyticsBatchFormat, AggregateBatchHasNineKeysAndUsageBatchTen)
{
    AnalyticsOutbox outbox = sampleOutbox();
    // The ID is set although the tier is aggregate, so its absence from the expected bytes shows
    // that the tier decides, not whether an ID is there.
    outbox.installID = "A1B2C3D4-0000-4000-8000-000000000001";
    // An aggregate batch never carries the installation ID.
    EXPECT_EQ(AnalyticsBatch::fromOutbox(outbox).encode(),
              R"({"app":"glimora_pro","app_version":"1.0.0","batch_id":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
              R"("events":[{"count":2,"day":"2025-01-05","name":"capture_opened","props":{"action":"opened"}},)"
              R"({"count":1,"day":"2025-01-05","name":"project_created","props":{"with_capture":true}}],)"
              R"("locale":"en","os":"linux_6","platform":"linux","schema":1,"tier":"aggregate"})");

    // Only the tier changes, so the tenth key must be install_id.
    outbox.tier = AnalyticsTier::usage;
    const Json usage = json::parse(AnalyticsBatch::fromOutbox(outbox).encode());
    EXPECT_EQ(usage.size(), 10u);
    EXPECT_EQ(usage["install_id"], "A1B2C3D4-0000-4000-8000-000000000001");

    // A usage outbox without an ID leaves the key out instead of writing null.
    outbox.installID.reset();
    EXPECT_FALSE(json::parse(AnalyticsBatch::fromOutbox(outbox).encode()).contains("install_id"));
}

TEST(AnalyticsBatchFormat, ForgetRequestBody)
{
    EXPECT_EQ(encodeForgetRequest("A1B2C3D4-0000-4000-8000-000000000001"),
              R"({"action":"forget","install_id":"A1B2C3D4-0000-4000-8000-000000000001","schema":1})");
}
