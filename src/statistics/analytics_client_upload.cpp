// The upload half of the statistics client: flushes, batch preparation, the
// exchange with the endpoint and the request to forget an installation.
#include "statistics/analytics_client.h"

#include "statistics/analytics_batch.h"

#include <QPromise>
#include <QUuid>
#include <algorithm>
#include <limits>
#include <memory>
#include <set>

namespace glimora {

namespace {

QString newBatchID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QFuture<void> AnalyticsClient::flushQueue()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // flush may call the completion before it returns, for example while another flush is running;
    // the future taken afterwards is then already finished.
    flush([promise] { promise->finish(); });
    return promise->future();
}

void AnalyticsClient::flush(Completion done)
{
    // A flush made during another one ends at once; it does not wait for the first.
    if (sending_)
        return done();
    loadIfNeeded();
    // Without an endpoint nothing leaves the machine; counting goes on.
    if (!api_.canSend())
        return done();

    // A pending forget request goes first, whatever the schedule says, and
    // takes the whole flush.
    const std::optional<QString> installID = consent_.installID();
    if (consent_.forgetPending() && installID) {
        // Stays true until the reply is in, so that a second flush cannot send the same request
        // again.
        sending_ = true;
        return forget(*installID, [this, done = std::move(done)] {
            sending_ = false;
            done();
        });
    }

    if (state_.nextAttemptAt && now() < *state_.nextAttemptAt)
        return done();

    sending_ = true;
    // prepareOutbox picks from state_.entries, so merging and pruning have to come first.
    mergeCounters();
    prune();
    // An outbox kept from a failed or rate-limited attempt is sent again as it stands, with its
    // old batch ID. A new one is prepared only when there is none.
    if (!state_.outbox && !prepareOutbox()) {
        save();
        sending_ = false;
        return done();
    }
    if (!state_.outbox) {
        sending_ = false;
        return done();
    }
    upload(*state_.outbox, [this, done = std::move(done)] {
        save();
        // Usage statistics withdrawn while the batch was in flight: the
        // forget request goes out now, not at the next scheduled flush.
        const std::optional<QString> pendingID = consent_.installID();
        // sending_ is still true here, so no other flush can slip in between the upload and the
        // forget request.
        if (consent_.forgetPending() && pendingID) {
            return forget(*pendingID, [this, done] {
                sending_ = false;
                done();
            });
        }
        sending_ = false;
        done();
    });
}

// Moves entries from state_.entries into a new state_.outbox, so that a count is held in one of
// them and not in both. Returns false with both unchanged when the tier is disabled, no entry
// qualifies or nothing fits.
bool AnalyticsClient::prepareOutbox()
{
    const bool granted = consent_.usageConsent() == UsageConsent::granted;
    // A batch carries one tier. With consent it is a usage batch that takes aggregate entries
    // along; without consent it takes aggregate entries alone, and usage entries stay behind.
    const AnalyticsTier tier = granted ? AnalyticsTier::usage : AnalyticsTier::aggregate;
    if (isDisabled(tier))
        return false;

    QList<AnalyticsEntry> taken;
    for (const AnalyticsEntry &entry : std::as_const(state_.entries)) {
        const std::optional<AnalyticsTier> entryTierValue = entryTier(entry.name, entry.props);
        // An entry for which entryTier gives no value matches neither test and is not sent.
        if (entryTierValue == AnalyticsTier::aggregate || (granted && entryTierValue == AnalyticsTier::usage))
            taken.append(entry);
    }
    if (taken.isEmpty())
        return false;
    if (taken.size() > maximumBatchEntries)
        taken.resize(maximumBatchEntries);

    // The ID goes out only with consent. One that is still stored after a refusal must not reach
    // an aggregate batch.
    const std::optional<QString> installID = granted ? consent_.installID() : std::nullopt;
    const QList<AnalyticsEntry> fitted = fitBatch(taken, tier, environment_, installID);
    if (fitted.isEmpty())
        return false;

    // fitBatch may have cut the list, so removal goes by the keys that made it into the batch. The
    // others wait for a later flush.
    std::set<Key> sent;
    for (const AnalyticsEntry &entry : fitted)
        sent.insert(entry.key());
    state_.entries.removeIf([&](const AnalyticsEntry &entry) { return sent.count(entry.key()) > 0; });

    AnalyticsOutbox outbox;
    outbox.batchID = newBatchID();
    outbox.tier = tier;
    outbox.appVersion = environment_.appVersion;
    outbox.os = environment_.os;
    outbox.locale = environment_.locale;
    outbox.installID = installID;
    outbox.entries = fitted;
    outbox.createdAt = now();
    state_.outbox = std::move(outbox);
    return true;
}

// Finds how many leading entries fit by encoding a trial batch and measuring it. The trial needs
// the same fields as the real batch, or the measured size would be wrong.
QList<AnalyticsEntry> AnalyticsClient::fitBatch(const QList<AnalyticsEntry> &entries, AnalyticsTier tier,
                                                const Environment &environment,
                                                const std::optional<QString> &installID)
{
    qsizetype n = entries.size();
    while (n > 0) {
        AnalyticsBatch batch;
        batch.tier = tier;
        batch.batchID = newBatchID(); // the same length as the real one
        batch.appVersion = environment.appVersion;
        batch.os = environment.os;
        batch.locale = environment.locale;
        batch.installID = installID;
        batch.events = entries.first(n);
        const qsizetype size = batch.encode().size();
        if (size <= AnalyticsBatch::maximumBodySize)
            return batch.events;
        // Shrinks in proportion to the excess. With a limit of 1000 bytes, 100 entries that encode
        // to 2000 give min(99, 50), so 50 are tried next. The fields outside the entries do not
        // shrink, so the new size is measured again. n falls in every round, which ends the loop.
        n = std::min<qsizetype>(n - 1, qsizetype(qint64(n) * AnalyticsBatch::maximumBodySize / size));
    }
    return {};
}

// Leaves out what flush does around an upload: sending_ is not set, the state is not saved and no
// forget request follows.
QFuture<void> AnalyticsClient::uploadOutbox(const AnalyticsOutbox &outbox)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    upload(outbox, [promise] { promise->finish(); });
    return promise->future();
}

void AnalyticsClient::upload(const AnalyticsOutbox &outbox, Completion done)
{
    const QByteArray body = AnalyticsBatch::fromOutbox(outbox).encode();
    if (body.size() > AnalyticsBatch::maximumBodySize) {
        // Too large to ever be accepted: drop it without sending.
        state_.outbox.reset();
        state_.failureCount = 0;
        state_.nextAttemptAt = now().addingSeconds(rejectedDelay);
        return done();
    }
    // Copied before sending, because outbox may refer to state_.outbox, which is reset while the
    // reply is handled.
    const AnalyticsTier sentTier = outbox.tier;
    api_.send(body, this, [this, sentTier, done = std::move(done)](AnalyticsUploadResult result) {
        applyUploadResult(sentTier, result);
        done();
    });
}

// Decides whether the outbox is kept for another try (rateLimited, failed) or dropped (the other
// kinds), and sets the next attempt in each case. It changes memory only; flush saves afterwards.
void AnalyticsClient::applyUploadResult(AnalyticsTier sentTier, const AnalyticsUploadResult &result)
{
    // The clock is read again: the exchange took its time.
    const Date current = now();
    switch (result.kind) {
    case AnalyticsUploadResult::Kind::accepted:
        state_.outbox.reset();
        state_.failureCount = 0;
        state_.nextAttemptAt = current.addingSeconds(result.delay.value_or(defaultAcceptedDelay));
        break;
    case AnalyticsUploadResult::Kind::rateLimited:
        // The failure count is left alone, so a rate limit neither lengthens nor resets the
        // back-off.
        state_.nextAttemptAt = current.addingSeconds(result.delay.value_or(defaultRetryDelay));
        break;
    case AnalyticsUploadResult::Kind::disabled: {
        const Date until = current.addingSeconds(disabledInterval);
        state_.outbox.reset();
        state_.failureCount = 0;
        if (sentTier == AnalyticsTier::usage) {
            state_.usageDisabledUntil = until;
            state_.entries.removeIf(
                [](const AnalyticsEntry &entry) { return entryTier(entry.name) == AnalyticsTier::usage; });
        } else {
            state_.aggregateDisabledUntil = until;
            // Without the aggregate tier nothing is kept, usage entries included; the usage branch
            // above removes its own tier only.
            state_.entries.clear();
        }
        // Counts recorded while the request was in flight go too.
        counters_.clear();
        state_.nextAttemptAt = until;
        break;
    }
    case AnalyticsUploadResult::Kind::rejected:
        state_.outbox.reset();
        state_.failureCount = 0;
        state_.nextAttemptAt = current.addingSeconds(rejectedDelay);
        break;
    case AnalyticsUploadResult::Kind::failed: {
        // A negative stored count would index before the start of backOff.
        const int previous = std::max(state_.failureCount, 0);
        state_.failureCount = previous == std::numeric_limits<int>::max() ? previous : previous + 1;
        // Earlier failures of 0, 1 and 2 pick backOff[0], backOff[1] and backOff[2]; from then on
        // the last delay repeats.
        state_.nextAttemptAt = current.addingSeconds(backOff[std::min(previous, 2)]);
        break;
    }
    }
}

QFuture<void> AnalyticsClient::sendForget(const QString &installID)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    forget(installID, [promise] { promise->finish(); });
    return promise->future();
}

// Does not touch sending_: a caller that needs the lock holds it and releases it in done.
void AnalyticsClient::forget(const QString &installID, Completion done)
{
    api_.send(encodeForgetRequest(installID), this, [this, done = std::move(done)](AnalyticsUploadResult result) {
        applyForgetResult(result);
        done();
    });
}

void AnalyticsClient::applyForgetResult(const AnalyticsUploadResult &result)
{
    switch (result.kind) {
    case AnalyticsUploadResult::Kind::accepted:
        consent_.clearForgetRequest();
        // The outbox goes whatever its tier; the failure count stays.
        state_.outbox.reset();
        state_.entries.removeIf(
            [](const AnalyticsEntry &entry) { return entryTier(entry.name) == AnalyticsTier::usage; });
        // Counts not yet merged into the entries must go as well, or the next flush would bring
        // usage data back.
        std::erase_if(counters_, [](const auto &item) { return entryTier(item.first.name) == AnalyticsTier::usage; });
        save();
        break;
    case AnalyticsUploadResult::Kind::rejected:
        // This also removes the install ID, so the request is not repeated. Unlike after an
        // acceptance, the outbox and the counts stay.
        consent_.clearForgetRequest();
        save();
        break;
    case AnalyticsUploadResult::Kind::disabled:
    // The ID and the pending mark are kept, and nextAttemptAt is not changed.
    case AnalyticsUploadResult::Kind::rateLimited:
    case AnalyticsUploadResult::Kind::failed:
        // Still pending: sent again at the next flush.
        break;
    }
}

} // namespace glimora
