#pragma once

#include "foundation/bundle_info.h"
#include "foundation/clock.h"
#include "statistics/analytics_client_actor.h"
#include "statistics/analytics_consent.h"
#include "statistics/analytics_event.h"
#include "statistics/analytics_timings.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

class UserDefaults;

// What the statistics facade is built from.
struct AnalyticsOptions {
    // The client; none builds the real one (endpoint, transport, queue file).
    std::shared_ptr<AnalyticsClientActor> client;
    // The store of consent and markers; none is the standard user defaults.
    UserDefaults *defaults = nullptr;
    // "CFBundleShortVersionString": the running version.
    QString bundleVersion = BundleInfo::version();
    const Clock *clock = &Clock::system();
    AnalyticsTimings timings;
    // The interface language's locale identifier ("de", "pt_BR"); none
    // reads the shared localisation's locale.
    std::function<QString()> localeIdentifier;
};

// The one object through which the application takes part in usage
// statistics. It lives on the GUI thread, offers the consent state to the
// settings and the consent prompt, records events, milestones and searches,
// and runs the statistics life cycle: start, daily activity, the upload
// schedule, foreground activity, the state snapshot, consent changes, the
// pending forget request and the final save.
//
// It holds no counts: every event that passes the consent checks goes to the
// statistics client, which runs on a thread of its own.
class Analytics : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool aggregateAllowed READ aggregateAllowed WRITE setAggregateAllowed NOTIFY aggregateAllowedChanged)
    Q_PROPERTY(bool usageGranted READ usageGranted WRITE setUsageGranted NOTIFY usageGrantedChanged)
    Q_PROPERTY(bool needsUsagePrompt READ needsUsagePrompt WRITE setNeedsUsagePrompt NOTIFY needsUsagePromptChanged)
public:
    using SnapshotProvider = std::function<std::optional<AnalyticsEvent::StateSnapshot>()>;
    using ResultCount = std::function<qint64()>;
    using Options = AnalyticsOptions;

    explicit Analytics(Options options = {}, QObject *parent = nullptr);
    ~Analytics() override;

    bool aggregateAllowed() const { return aggregateAllowed_; }
    bool usageGranted() const { return usageGranted_; }
    bool needsUsagePrompt() const { return needsUsagePrompt_; }
    // The prompt's presentation binding.
    void setNeedsUsagePrompt(bool needed);

    const AnalyticsConsent &consent() const { return consent_; }
    const std::shared_ptr<AnalyticsClientActor> &client() const { return client_; }
    void setSnapshotProvider(SnapshotProvider provider) { snapshotProvider_ = std::move(provider); }

    // Counts the event (count below 1: nothing) when its tier is allowed.
    void track(const AnalyticsEvent &event, int count = 1);
    // Records the milestone the first time it is reached.
    void reachMilestone(Milestone milestone);
    // Records a new, non-empty search after it stayed unchanged for the
    // debounce time; `resultCount` is asked for the count at that moment.
    void searchPerformed(const QString &query, SearchSurface surface, ResultCount resultCount);

    void startAnalytics();
    void sendPendingForget();
    void appDidBecomeActive();
    // Cancels the schedule and a pending search and saves the queue; nothing
    // is uploaded.
    void stopAnalytics();

    // The settings toggles "Anonymous usage totals" and "Share usage
    // statistics" (and the prompt's two answers).
    void setAggregateAllowed(bool allowed);
    void setUsageGranted(bool granted);
    void updateEnvironment();
    void sendSnapshotIfNeeded();
    void refreshConsentState();

    // Whether the upload schedule runs, for tests and diagnostics.
    bool isScheduleRunning() const { return scheduleRunning_; }

Q_SIGNALS:
    void aggregateAllowedChanged(bool allowed);
    void usageGrantedChanged(bool granted);
    void needsUsagePromptChanged(bool needed);
    // A scheduled upload has ended (for observers such as tests).
    void scheduledFlushFinished();

private:
    struct PendingSearch {
        QString key;
        SearchSurface surface;
        ResultCount resultCount;
    };

    Date now() const { return clock_->now(); }
    UserDefaults &defaults() const { return consent_.defaults(); }
    void recordDailyActivity();
    void startSchedule();
    void runScheduledFlush();
    void recordPendingSearch();
    void assign(bool &field, bool value, void (Analytics::*signal)(bool));
    QString currentLocaleIdentifier() const;

    AnalyticsConsent consent_;
    std::shared_ptr<AnalyticsClientActor> client_;
    QString bundleVersion_;
    const Clock *clock_;
    AnalyticsTimings timings_;
    std::function<QString()> localeIdentifier_;

    bool aggregateAllowed_ = true;
    bool usageGranted_ = false;
    bool needsUsagePrompt_ = true;

    QTimer scheduleTimer_;
    bool scheduleRunning_ = false;
    quint64 scheduleGeneration_ = 0;
    QTimer searchTimer_;
    std::optional<PendingSearch> pendingSearch_;
    std::optional<Date> lastForegroundAt_;
    std::optional<QString> lastSearchKey_;
    SnapshotProvider snapshotProvider_;
};

} // namespace glimora
