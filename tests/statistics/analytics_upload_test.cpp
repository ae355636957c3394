/*
 * Drives the analytics client from recorded events to the reply of the server, with a scripted
 * transport and a clock that the tests advance. A flush turns counters into queued entries, moves
 * entries into an outbox, sends that as a batch and lets the reply decide whether the outbox goes
 * and when the next attempt may happen. Replies are scripted before the flush, because a request
 * without one is held open until the test answers it. Stored states are written to the queue file
 * before the client loads it. Consent and the installation ID live in defaults shared with the
 * client, so a test can change them between flushes.
 */
#include "statistics/analytics_batch.h"
#include "statistics_client_fixture.h"

using namespace glimora;
using namespace glimora::test;

namespace {

using StatisticsUpload = StatisticsClientTest;

const AnalyticsEvent opened = AnalyticsEvent::captureOpened(CaptureOpenAction::opened);

Json bodyOf(const HTTPRequest &request)
{
    return json::parse(request.body);
}

} // namespace

TEST_F(StatisticsUpload, RequestIsAPlainJSONPost)
{
    auto client = makeClient();
    // The count of 2 must arrive as one event with count 2, not as two events.
    client->recordEvent(opened, 2);
    transport->reply(202);
    flush(*client);

    ASSERT_EQ(transport->requestCount(), 1);
    const HTTPRequest request = transport->lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, QUrl("https://stats.test/functions/v1/analytics"));
    EXPECT_EQ(request.timeoutMilliseconds, 10000);
    // The whole header list is compared, so any extra header fails the test.
    EXPECT_EQ(request.headers, (QList<std::pair<QByteArray, QByteArray>>{{"Content-Type", "application/json"}}));
    const Json body = bodyOf(request);
    EXPECT_EQ(body["platform"], "linux");
    EXPECT_EQ(body["os"], "linux_6");
    EXPECT_EQ(body["tier"], "aggregate");
    EXPECT_FALSE(body.contains("install_id"));
    EXPECT_EQ(body["events"][0]["count"], 2);
}

TEST_F(StatisticsUpload, ReplyTable)
{
    using Kind = TransportError::Kind;
    struct Row {
        const char *name;
        int status; // 0: a transport error
        QByteArray body;
        bool outboxStays;
        int failureCount;
        // Seconds from the flush to nextAttemptAt.
        double nextAfter;
    };
    // 202, 400 and 413 end the batch, 429 keeps it without counting a failure, and the other rows
    // keep it and count one. Without a usable delay from the server, the wait is 21600 s when the
    // batch is gone and 1800 s when it stays. A 200 is not an acceptance, so its next_after_s of
    // 60 is ignored.
    const Row rows[] = {
        {"202 with a body", 202, R"({"next_after_s":60,"duplicate":true})", false, 0, 60},
        {"202 without a body", 202, "", false, 0, 21600},
        {"202 with a body that is not an object", 202, "[1,2]", false, 0, 21600},
        {"429 without a delay", 429, "", true, 0, 1800},
        {"429 with a delay", 429, R"({"retry_after":120})", true, 0, 120},
        {"400", 400, R"({"error":"bad"})", false, 0, 21600},
        {"413", 413, "", false, 0, 21600},
        {"500", 500, "", true, 1, 1800},
        {"200 counts as a failure", 200, R"({"next_after_s":60})", true, 1, 1800},
        {"no HTTP response", 0, "", true, 1, 1800},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The clock does not move between rows, so a queue file left by the previous row would
        // bring its outbox and a nextAttemptAt still in the future into this one.
        QFile::remove(queuePath());
        auto client = makeClient();
        client->recordEvent(opened);
        if (row.status == 0)
            transport->fail(Kind::timedOut);
        else
            transport->reply(row.status, row.body);
        const Date start = clock.now();
        flush(*client);

        const AnalyticsStoredState &state = client->state();
        EXPECT_EQ(state.outbox.has_value(), row.outboxStays);
        EXPECT_EQ(state.failureCount, row.failureCount);
        // The optional is dereferenced on the next line, so the test has to stop here if it is
        // empty.
        ASSERT_TRUE(state.nextAttemptAt);
        EXPECT_DOUBLE_EQ(state.nextAttemptAt->secondsSince(start), row.nextAfter);
        // Empty even when the batch is kept, because the entry has moved into the outbox and must
        // not be counted twice.
        EXPECT_TRUE(state.entries.isEmpty());
        EXPECT_FALSE(client->isSending());
        // The outcome is saved.
        EXPECT_EQ(AnalyticsStoredState::decode(queueBytes()), state);
    }
}

TEST_F(StatisticsUpload, ServerDelaysAreClampedToThirtyDays)
{
    // 2592000 is 30 * 86400. A negative delay becomes 0, so the next attempt is due at once, and a
    // retry_after that is not a number falls back to the 1800 s used for a 429 without a delay.
    const std::tuple<int, const char *, double> rows[] = {
        {202, R"({"next_after_s":-500})", 0},
        {202, R"({"next_after_s":1e308})", 2592000},
        {429, R"({"retry_after":-1})", 0},
        {429, R"({"retry_after":1e20})", 2592000},
        {429, R"({"retry_after":"soon"})", 1800},
    };
    for (const auto &[status, body, expected] : rows) {
        SCOPED_TRACE(body);
        QFile::remove(queuePath());
        auto client = makeClient();
        client->recordEvent(opened);
        transport->reply(status, body);
        flush(*client);
        ASSERT_TRUE(client->state().nextAttemptAt);
        EXPECT_DOUBLE_EQ(client->state().nextAttemptAt->secondsSince(clock.now()), expected);
    }
    // 1e308 still fits in a double and is clamped, but 1e999999 does not, and the reply must then
    // equal a plain acceptance.
    EXPECT_EQ(AnalyticsAPI::parseResponse(202, R"({"next_after_s":1e999999})"), AnalyticsUploadResult::accepted());
}

TEST_F(StatisticsUpload, FailuresBackOffAndResendTheSameBatch)
{
    auto client = makeClient();
    client->recordEvent(opened);
    // Waits after the first, second, third and fourth failure in a row; the last step repeats
    // instead of growing further.
    const double expected[] = {1800, 7200, 21600, 21600};
    QString batchID;
    for (double wait : expected) {
        transport->reply(500);
        flush(*client);
        ASSERT_TRUE(client->state().nextAttemptAt);
        EXPECT_DOUBLE_EQ(client->state().nextAttemptAt->secondsSince(clock.now()), wait);
        const QString sent = QString::fromStdString(bodyOf(transport->lastRequest())["batch_id"].get<std::string>());
        // The first ID sent is the reference: a retry must reuse the stored outbox, not build a
        // new batch with a new ID.
        if (batchID.isEmpty())
            batchID = sent;
        EXPECT_EQ(sent, batchID);

        // Not before the next attempt time.
        clock.advance(wait - 1);
        // One second is still missing here, so the flush below must not add a request.
        const int requests = transport->requestCount();
        flush(*client);
        EXPECT_EQ(transport->requestCount(), requests);
        // Now the clock equals nextAttemptAt exactly, and the next round's flush has to send: the
        // limit is inclusive.
        clock.advance(1);
    }
    EXPECT_EQ(client->state().failureCount, 4);
    EXPECT_EQ(batchID.size(), 36);
    EXPECT_EQ(batchID, batchID.toUpper());

    // The fourth wait has passed, so this attempt goes out, and its success clears the failure
    // count of 4.
    transport->reply(202);
    flush(*client);
    EXPECT_EQ(client->state().failureCount, 0);
    EXPECT_FALSE(client->state().outbox);
}

TEST_F(StatisticsUpload, DisabledAggregateTierDropsEverything)
{
    AnalyticsStoredState state;
    // An unknown name is not put into a batch, so this entry can only disappear if the reply
    // clears the queue itself.
    state.entries = {makeEntry("2025-01-05", "from_a_newer_version")};
    writeQueue(state);
    auto client = makeClient();
    client->recordEvent(opened);
    transport->reply(202, R"({"enabled":false,"next_after_s":5})");
    flush(*client);

    const AnalyticsStoredState &after = client->state();
    EXPECT_TRUE(after.entries.isEmpty());
    EXPECT_FALSE(after.outbox);
    ASSERT_TRUE(after.aggregateDisabledUntil);
    EXPECT_DOUBLE_EQ(after.aggregateDisabledUntil->secondsSince(clock.now()), 86400);
    // The day-long switch-off wins over the next_after_s of 5 in the same reply.
    EXPECT_EQ(after.nextAttemptAt, after.aggregateDisabledUntil);
    EXPECT_FALSE(after.usageDisabledUntil);

    client->recordEvent(opened); // switched off for a day
    EXPECT_TRUE(client->counters().empty() && client->state().entries.isEmpty());
}

TEST_F(StatisticsUpload, DisabledUsageTierDropsUsageDataAndStopsPreparing)
{
    // With consent granted, the batch takes the usage tier and carries aggregate events such as
    // opened as well.
    AnalyticsConsent(defaults, clock).grant();
    auto client = makeClient();
    client->recordEvent(AnalyticsEvent::analyticsEnabled());
    client->recordEvent(opened);
    transport->reply(202, R"({"enabled":false})");
    flush(*client);
    EXPECT_EQ(bodyOf(transport->lastRequest())["tier"], "usage");
    EXPECT_TRUE(bodyOf(transport->lastRequest()).contains("install_id"));

    ASSERT_TRUE(client->state().usageDisabledUntil);
    EXPECT_TRUE(client->state().entries.isEmpty()); // both travelled in the usage batch

    // While consent is granted and the usage tier is off, nothing is prepared.
    clock.advance(86400 - 10);
    client->recordEvent(opened);
    // Turns the counter into a queued entry, so that prepareOutbox has something to take and its
    // false below is due to the tier alone.
    client->saveNow();
    EXPECT_FALSE(client->prepareOutbox());
    clock.advance(10);
    // The full 86400 s have passed, and the entry recorded during the pause was kept for this
    // batch.
    EXPECT_TRUE(client->prepareOutbox());
}

TEST_F(StatisticsUpload, UsageEntriesTravelOnlyWithConsent)
{
    AnalyticsStoredState state;
    // One entry of each kind: usage only, allowed in the aggregate tier, and unknown to this
    // client.
    state.entries = {makeEntry("2025-01-05", "analytics_enabled"), makeEntry("2025-01-05", "capture_opened"),
                     makeEntry("2025-01-05", "from_a_newer_version")};
    writeQueue(state);
    // An ID exists but consent does not, so the aggregate outbox below must still come without it.
    defaults.setString("analyticsInstallID", "A1B2C3D4-0000-4000-8000-000000000001");
    auto client = makeClient();
    client->loadIfNeeded();
    ASSERT_TRUE(client->prepareOutbox());
    const AnalyticsOutbox aggregate = *client->state().outbox;
    EXPECT_EQ(aggregate.tier, AnalyticsTier::aggregate);
    EXPECT_FALSE(aggregate.installID);
    ASSERT_EQ(aggregate.entries.size(), 1);
    EXPECT_EQ(aggregate.entries[0].name, "capture_opened");
    EXPECT_EQ(client->state().entries.size(), 2); // usage and unknown entries wait

    // Consent arrives after the outbox was prepared; the tier was fixed at that point and does not
    // change.
    defaults.setString("usageConsent", "granted");
    transport->reply(202);
    flush(*client); // sends the aggregate outbox first, unchanged
    EXPECT_EQ(bodyOf(transport->lastRequest())["tier"], "aggregate");
    // The 202 had no body, so the default wait of 21600 s must pass before the usage batch may go.
    clock.advance(21600);
    transport->reply(202);
    flush(*client);
    const Json usage = bodyOf(transport->lastRequest());
    EXPECT_EQ(usage["tier"], "usage");
    EXPECT_EQ(usage["install_id"], "A1B2C3D4-0000-4000-8000-000000000001");
    EXPECT_EQ(usage["events"].size(), 1u);
    ASSERT_EQ(client->state().entries.size(), 1); // an unknown name is never uploaded
    EXPECT_EQ(client->state().entries[0].name, "from_a_newer_version");
}

TEST_F(StatisticsUpload, BatchesTakeAtMost200Entries)
{
    AnalyticsStoredState state;
    for (int i = 0; i < 250; ++i)
        state.entries.append(makeEntry("2025-01-05", "rules_applied", {{"n", AnalyticsPropValue::text(QString::number(i))}}));
    writeQueue(state);
    auto client = makeClient();
    client->loadIfNeeded();
    // A copy, because prepareOutbox removes the entries it takes from the state.
    const QList<AnalyticsEntry> queued = client->state().entries;
    ASSERT_TRUE(client->prepareOutbox());
    // Of the 250 entries the first 200 leave in order and the last 50 wait. Their bodies are
    // small, so the entry limit applies here and not the byte limit.
    EXPECT_EQ(client->state().outbox->entries, queued.first(200));
    EXPECT_EQ(client->state().entries, queued.mid(200));
    EXPECT_LE(AnalyticsBatch::fromOutbox(*client->state().outbox).encode().size(), 16384);
}

TEST_F(StatisticsUpload, BatchesStayWithin16384Bytes)
{
    auto client = makeClient();
    // Numbers from 1000 to 1149 all have four digits, so every version text is 204 characters
    // long. With 150 entries the limit of 200 is out of reach, and only the size can cut the batch
    // short.
    const QString padding(200, QLatin1Char('v'));
    for (int i = 0; i < 150; ++i)
        client->recordEvent(AnalyticsEvent::appUpdated(padding + QString::number(1000 + i)));
    client->saveNow();
    const QList<AnalyticsEntry> queued = client->state().entries;
    ASSERT_TRUE(client->prepareOutbox());
    const AnalyticsOutbox &outbox = *client->state().outbox;
    const qsizetype size = AnalyticsBatch::fromOutbox(outbox).encode().size();
    EXPECT_LE(size, 16384);
    EXPECT_GT(size, 16384 - 300); // close to the limit: one more entry would not fit
    EXPECT_EQ(outbox.entries, queued.first(outbox.entries.size())); // a leading run
    EXPECT_EQ(client->state().entries.size(), queued.size() - outbox.entries.size());

    // One entry that can never fit stays in the queue.
    AnalyticsEntry huge = makeEntry("2025-01-05", "app_updated", {{"from_version", AnalyticsPropValue::text(QString(17000, 'x'))}});
    // The value alone is 17000 bytes, over the limit before any other key is added.
    EXPECT_TRUE(AnalyticsClient::fitBatch({huge}, AnalyticsTier::aggregate, client->environment(), std::nullopt).isEmpty());
}

TEST_F(StatisticsUpload, BodyOfExactly16384BytesIsSentAndOneByteMoreIsDropped)
{
    // Builds an outbox whose encoded batch has exactly the target size. It measures the body with
    // an empty from_version and fills the rest with x, which takes one byte and needs no escaping.
    const auto outboxOfSize = [&](qsizetype target) {
        AnalyticsOutbox outbox;
        outbox.batchID = "0F8FAD5B-D9CB-469F-A165-70867728950E";
        outbox.appVersion = "1.0.0";
        outbox.os = "linux_6";
        outbox.locale = "en";
        outbox.createdAt = clock.now();
        outbox.entries = {makeEntry("2025-01-05", "app_updated", {{"from_version", AnalyticsPropValue::text("")}})};
        const qsizetype base = AnalyticsBatch::fromOutbox(outbox).encode().size();
        outbox.entries[0].props.insert_or_assign("from_version", AnalyticsPropValue::text(QString(target - base, QLatin1Char('x'))));
        EXPECT_EQ(AnalyticsBatch::fromOutbox(outbox).encode().size(), target);
        return outbox;
    };
    for (qsizetype size : {16384, 16385}) {
        SCOPED_TRACE(size);
        AnalyticsStoredState state;
        // A stored outbox skips the fitting done when a batch is prepared, so this exercises the
        // size check made at sending time.
        state.outbox = outboxOfSize(size);
        writeQueue(state);
        // The transport is shared by both rounds, so requests are counted from here.
        const int before = transport->requestCount();
        auto client = makeClient();
        // The 16385 round sends nothing and leaves this reply unused; it comes last, so no later
        // request can pick it up.
        transport->reply(202);
        flush(*client);
        EXPECT_FALSE(client->state().outbox);
        EXPECT_EQ(transport->requestCount(), before + (size == 16384 ? 1 : 0));
        if (size == 16385) {
            // Dropping an oversized batch ends like a 400 reply: the default wait and no failure
            // counted.
            EXPECT_DOUBLE_EQ(client->state().nextAttemptAt->secondsSince(clock.now()), 21600);
            EXPECT_EQ(client->state().failureCount, 0);
        }
    }
}

TEST_F(StatisticsUpload, ForgetRequestLifecycle)
{
    AnalyticsConsent consent(defaults, clock);
    consent.grant();
    // Copied now, because the ID is erased once the forget request is accepted.
    const QString installID = *consent.installID();
    consent.decline();
    ASSERT_TRUE(consent.forgetPending());

    AnalyticsStoredState state;
    // After the forget request succeeds, state_snapshot must be gone as usage data and
    // capture_opened must remain.
    state.entries = {makeEntry("2025-01-05", "state_snapshot"), makeEntry("2025-01-05", "capture_opened")};
    AnalyticsOutbox outbox;
    outbox.batchID = "B";
    outbox.tier = AnalyticsTier::aggregate;
    outbox.createdAt = clock.now();
    state.outbox = outbox;
    state.failureCount = 1;
    state.nextAttemptAt = clock.now().addingSeconds(3600); // a forget request ignores the schedule
    writeQueue(state);
    auto client = makeClient();

    // A failed or refused-for-now forget request stays pending; no batch goes out meanwhile.
    for (int status : {500, 429, 200}) {
        // None of these replies settles the request; even 200 does not count, as only 202 means
        // accepted.
        transport->reply(status);
        flush(*client);
        EXPECT_TRUE(consent.forgetPending());
        // The ID has to survive until then, since each retry needs it in its body.
        EXPECT_EQ(consent.installID(), installID);
    }
    ASSERT_EQ(transport->requestCount(), 3);
    for (const HTTPRequest &request : transport->requests())
        EXPECT_EQ(request.body, encodeForgetRequest(installID));
    EXPECT_TRUE(client->state().outbox);
    // Failed forget requests leave the batch schedule as it was.
    EXPECT_EQ(client->state().nextAttemptAt, clock.now().addingSeconds(3600));

    transport->reply(202);
    flush(*client);
    EXPECT_FALSE(consent.forgetPending());
    EXPECT_FALSE(consent.installID());
    EXPECT_FALSE(client->state().outbox); // dropped although it was an aggregate batch
    // The forget request has no effect on the failure count of the uploads.
    EXPECT_EQ(client->state().failureCount, 1);
    ASSERT_EQ(client->state().entries.size(), 1);
    EXPECT_EQ(client->state().entries[0].name, "capture_opened");
    EXPECT_EQ(AnalyticsStoredState::decode(queueBytes()), client->state());

    // Nothing pending any more: the next flush waits for the schedule again.
    flush(*client);
    // Three unsettled requests and the accepted one make four. capture_opened is still queued, but
    // nextAttemptAt lies an hour ahead.
    EXPECT_EQ(transport->requestCount(), 4);
}

TEST_F(StatisticsUpload, RejectedForgetRequestIsNotRetried)
{
    AnalyticsConsent consent(defaults, clock);
    consent.grant();
    consent.decline();
    auto client = makeClient();
    // Unlike 500 or 429, a 400 is final: the pending mark and the ID are cleared just as after a
    // 202.
    transport->reply(400);
    flush(*client);
    EXPECT_FALSE(consent.forgetPending());
    EXPECT_FALSE(consent.installID());
}

TEST_F(StatisticsUpload, OnlyOneFlushIsInFlight)
{
    auto client = makeClient();
    client->recordEvent(opened);
    QFuture<void> first = client->flushQueue(); // no reply scripted: held
    // The request goes out asynchronously, so the event loop has to run until the transport holds
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return transport->heldCount() == 1; }));
    EXPECT_TRUE(client->isSending());
    flush(*client); // returns at once
    EXPECT_EQ(transport->requestCount(), 1);
    EXPECT_FALSE(first.isFinished());

    // Counts recorded meanwhile are kept; the answer applies to the state as it is then.
    client->recordEvent(opened);
    ASSERT_TRUE(transport->answerHeld(202));
    ASSERT_TRUE(waitFor(first));
    EXPECT_FALSE(client->isSending());
    EXPECT_FALSE(client->state().outbox);
    // The first event left the counters when the flush began, so only the one recorded during the
    // upload is here.
    EXPECT_EQ(client->counters().size(), 1u);
}

TEST_F(StatisticsUpload, ForgetWithdrawnDuringAnUploadGoesOutWhenItEnds)
{
    AnalyticsConsent consent(defaults, clock);
    consent.grant();
    const QString installID = *consent.installID();
    auto client = makeClient();
    client->recordEvent(opened);
    QFuture<void> upload = client->flushQueue(); // held in flight
    ASSERT_TRUE(QTest::qWaitFor([&] { return transport->heldCount() == 1; }));

    consent.decline(); // the facade's flush meanwhile returns at once
    flush(*client);
    EXPECT_EQ(transport->requestCount(), 1);

    // Has to be scripted before the held upload is answered, because the client sends the forget
    // request as soon as that upload ends.
    transport->reply(202); // for the forget request
    // The delay of 900 s applies to batches and must not hold back the forget request.
    ASSERT_TRUE(transport->answerHeld(202, R"({"next_after_s":900})"));
    // The future of the first flush also covers the forget request, so both requests are done once
    // it finishes.
    ASSERT_TRUE(waitFor(upload));
    ASSERT_EQ(transport->requestCount(), 2);
    EXPECT_EQ(transport->lastRequest().body, encodeForgetRequest(installID));
    EXPECT_FALSE(consent.forgetPending());
    EXPECT_FALSE(client->isSending());
}

TEST_F(StatisticsUpload, WithoutAnEndpointNothingIsSent)
{
    auto client = makeClient(std::nullopt);
    client->recordEvent(opened);
    flush(*client);
    EXPECT_EQ(transport->requestCount(), 0);
    // No outbox is prepared without an endpoint, but the flush still moves the counter into the
    // queue, where the entry is kept.
    EXPECT_FALSE(client->state().outbox);
    EXPECT_EQ(client->state().entries.size(), 1);
}
