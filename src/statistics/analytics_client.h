#pragma once

#include "foundation/clock.h"
#include "statistics/analytics_api.h"
#include "statistics/analytics_consent.h"
#include "statistics/analytics_environment.h"
#include "statistics/analytics_event.h"
#include "statistics/analytics_stored_state.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <map>
#include <optional>

namespace glimora {

// The owner of the usage-statistics data. It counts events per UTC day, folds
// the counts into the persisted queue, bounds it by size and age, writes it at
// most every 30 s, and uploads batches to the statistics endpoint.
//
// The client is an actor: every operation must be called on the thread the
// object lives on (AnalyticsClientActor runs it on a thread of its own). Only
// the network exchange of a flush suspends; other operations may run while it
// is in flight, and everything after the exchange reads the state afresh.
class AnalyticsClient : public QObject {
    Q_OBJECT
public:
    using Environment = AnalyticsEnvironment;
    using Key = AnalyticsEntry::Key;

    static constexpr int maximumCount = 10000;
    static constexpr int maximumEntries = 500;
    static constexpr int maximumBatchEntries = 200;
    static constexpr double writeInterval = 30.0;
    static constexpr double outboxLifetime = 604800.0;
    static constexpr double snapshotMinimumInterval = 86400.0;
    static constexpr double snapshotMaximumInterval = 604800.0;
    static constexpr double defaultAcceptedDelay = 21600.0;
    static constexpr double defaultRetryDelay = 1800.0;
    static constexpr double disabledInterval = 86400.0;
    static constexpr double rejectedDelay = 21600.0;
    // Waits after the first, second and every later failed upload.
    static constexpr double backOff[3] = {1800.0, 7200.0, 21600.0};

    // `filePath` is where the queue lives; without one it is kept in memory.
    AnalyticsClient(AnalyticsAPI api, AnalyticsConsent consent, std::optional<QString> filePath, const Clock &clock,
                    Environment environment, QObject *parent = nullptr);
    ~AnalyticsClient() override;

    // "analytics-queue.json" in the application's data folder; none when the
    // system names no data folder.
    static std::optional<QString> analyticsQueueFilePath();

    // Counting and the queue.
    void recordEvent(const AnalyticsEvent &event, int count = 1);
    bool isDisabled(AnalyticsTier tier) const;
    void loadIfNeeded();
    void saveIfDue();
    void saveNow();
    void mergeCounters();
    void prune();
    void save();
    void discardUsageData();
    void discardAll();
    bool shouldSendSnapshot(const AnalyticsProps &props);
    void markSnapshotSent(const AnalyticsProps &props);
    void setEnvironment(const Environment &environment);
    // The tier of a queued counter, from its name alone; none for a name the
    // catalogue does not know (such entries are never uploaded).
    static std::optional<AnalyticsTier> entryTier(const QString &name, const AnalyticsProps &props = {});

    // Uploading. Each future finishes when the operation has ended.
    // One flush: a pending forget request, else the due batch.
    QFuture<void> flushQueue();
    QFuture<void> sendForget(const QString &installID);
    bool prepareOutbox();
    // The longest leading run of `entries` whose batch body stays within
    // 16384 bytes, shrinking in proportion to the overshoot.
    static QList<AnalyticsEntry> fitBatch(const QList<AnalyticsEntry> &entries, AnalyticsTier tier,
                                          const Environment &environment, const std::optional<QString> &installID);
    QFuture<void> uploadOutbox(const AnalyticsOutbox &outbox);

    // What the client holds, for the facade's tests and diagnostics.
    const AnalyticsStoredState &state() const { return state_; }
    const std::map<Key, int> &counters() const { return counters_; }
    const Environment &environment() const { return environment_; }
    bool isSending() const { return sending_; }
    std::optional<Date> lastWriteAt() const { return lastWriteAt_; }

private:
    using Completion = std::function<void()>;

    // The operations behind the futures: `done` is called once the operation
    // ended, and never when the client is destroyed first.
    void flush(Completion done);
    void forget(const QString &installID, Completion done);
    void upload(const AnalyticsOutbox &outbox, Completion done);

    Date now() const { return clock_->now(); }
    void applyUploadResult(AnalyticsTier sentTier, const AnalyticsUploadResult &result);
    void applyForgetResult(const AnalyticsUploadResult &result);

    AnalyticsAPI api_;
    AnalyticsConsent consent_;
    std::optional<QString> filePath_;
    const Clock *clock_;
    std::map<Key, int> counters_;
    AnalyticsStoredState state_;
    Environment environment_;
    std::optional<Date> lastWriteAt_;
    bool sending_ = false;
    bool hasLoaded_ = false;
};

} // namespace glimora
