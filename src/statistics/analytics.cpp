/*
 * Gates statistics events by consent, hands them to the client and decides when daily activity,
 * snapshots and uploads are due. Consent changes go to the store first and are then copied into
 * the observed flags; checks before counting read the store. Markers in the user defaults keep a
 * day's activity or a version change from being recorded again on the next launch. startAnalytics
 * arms the upload timer, which re-arms after each finished flush until stopAnalytics.
 */
#include "statistics/analytics.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "statistics/analytics_activity.h"
#include "statistics/analytics_api.h"
#include "statistics/analytics_buckets.h"
#include "statistics/analytics_environment.h"
#include "statistics/analytics_future.h"
#include "statistics/qt_http_transport.h"


namespace glimora {

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

} // namespace

// options.clock must not be null and must outlive this object, since now() reads through the
// stored pointer.
Analytics::Analytics(Options options, QObject *parent)
    : QObject(parent)
    , consent_(options.defaults ? *options.defaults : UserDefaults::standard(), *options.clock)
    , client_(std::move(options.client))
    , bundleVersion_(std::move(options.bundleVersion))
    , clock_(options.clock)
    , timings_(options.timings)
    , localeIdentifier_(std::move(options.localeIdentifier))
{
    // Single-shot, so a scheduled flush cannot come due while the previous one is still running;
    // runScheduledFlush arms the timer again.
    scheduleTimer_.setSingleShot(true);
    scheduleTimer_.setTimerType(Qt::PreciseTimer);
    connect(&scheduleTimer_, &QTimer::timeout, this, &Analytics::runScheduledFlush);
    searchTimer_.setSingleShot(true);
    searchTimer_.setTimerType(Qt::PreciseTimer);
    connect(&searchTimer_, &QTimer::timeout, this, &Analytics::recordPendingSearch);

    refreshConsentState();

    if (!client_) {
        // The endpoint override is read once; one that is not an acceptable
        // URL falls back to the built-in endpoint.
        const auto endpoint = AnalyticsAPI::chooseEndpoint(defaults().string(key(AnalyticsConsent::endpointOverrideKey)));
        AnalyticsAPI api(std::make_shared<QtHttpTransport>(), endpoint);
        const AnalyticsClient::Environment environment{AnalyticsAPI::appVersion(bundleVersion_), analyticsOSText(),
                                                       rawValue(analyticsLanguageValue(currentLocaleIdentifier()))};
        client_ = std::make_shared<AnalyticsClientActor>(std::make_unique<AnalyticsClient>(
            std::move(api), consent_, AnalyticsClient::analyticsQueueFilePath(), *clock_, environment));
    }
}

Analytics::~Analytics() = default;

QString Analytics::currentLocaleIdentifier() const
{
    if (localeIdentifier_)
        return localeIdentifier_();
    return Localization::shared().locale().name();
}

void Analytics::assign(bool &field, bool value, void (Analytics::*signal)(bool))
{
    if (field == value)
        return;
    // Stored before the signal goes out, so a slot that calls the getter sees the new value.
    field = value;
    Q_EMIT(this->*signal)(value);
}

// Changes the observed flag only: the store is untouched, and the next refreshConsentState puts
// its answer back.
void Analytics::setNeedsUsagePrompt(bool needed)
{
    assign(needsUsagePrompt_, needed, &Analytics::needsUsagePromptChanged);
}

// The flags change one after another, so a slot on the first signal may still read old values of
// the other two.
void Analytics::refreshConsentState()
{
    assign(aggregateAllowed_, consent_.aggregateAllowed(), &Analytics::aggregateAllowedChanged);
    assign(usageGranted_, consent_.usageConsent() == UsageConsent::granted, &Analytics::usageGrantedChanged);
    assign(needsUsagePrompt_, consent_.needsUsagePrompt(), &Analytics::needsUsagePromptChanged);
}

void Analytics::track(const AnalyticsEvent &event, int count)
{
    if (count < 1)
        return;
    // Read from the store at every call, not from the observed mirrors.
    if (!consent_.isAllowed(event.tier()))
        return;
    client_->recordEvent(event, count);
}

void Analytics::startAnalytics()
{
    updateEnvironment();

    const Date current = now();
    // An expired month goes before recordDailyActivity runs, which on a new day stores the current
    // month in its place.
    if (const auto month = defaults().string(key(AnalyticsConsent::firstUseMonthKey));
        month && isFirstUseMonthExpired(*month, current))
        defaults().remove(key(AnalyticsConsent::firstUseMonthKey));

    const QString version = AnalyticsAPI::appVersion(bundleVersion_);
    const auto previous = defaults().string(key(AnalyticsConsent::lastVersionKey));
    // A first launch has no stored version and so records no update. The event carries the version
    // being left, hence the marker is overwritten only afterwards.
    if (previous && *previous != version)
        track(AnalyticsEvent::appUpdated(*previous));
    defaults().setString(key(AnalyticsConsent::lastVersionKey), version);

    recordDailyActivity();
    track(AnalyticsEvent::appOpened(OpenTrigger::launch));
    // Launch counts as a foreground opening, so an activation within foregroundInterval of it
    // records no second appOpened.
    lastForegroundAt_ = current;
    startSchedule();
}

void Analytics::recordDailyActivity()
{
    const Date current = now();
    const QString today = analyticsDayKey(current);
    const auto lastActiveDay = defaults().string(key(AnalyticsConsent::lastActiveDayKey));
    if (lastActiveDay == today)
        return;
    // The markers are written whether or not the event may be counted, so a
    // day with statistics off still counts as active.
    if (!defaults().string(key(AnalyticsConsent::firstUseMonthKey)))
        defaults().setString(key(AnalyticsConsent::firstUseMonthKey), analyticsMonthKey(current));
    // Needs the previous active day, so lastActiveDayKey must not be set to today before this.
    const AppActiveProps props =
        appActiveProps(current, lastActiveDay, defaults().string(key(AnalyticsConsent::firstUseMonthKey)));
    track(AnalyticsEvent::appActive(props.weekFirst, props.monthFirst, props.returning, props.cohort));
    defaults().setString(key(AnalyticsConsent::lastActiveDayKey), today);
    sendSnapshotIfNeeded();
}

void Analytics::startSchedule()
{
    if (scheduleRunning_)
        return;
    scheduleRunning_ = true;
    ++scheduleGeneration_;
    scheduleTimer_.start(timings_.firstFlushDelay);
}

void Analytics::runScheduledFlush()
{
    if (!scheduleRunning_)
        return;
    // Tells this schedule from a later one. If generation 1 is flushing when the schedule stops
    // (2) and starts again (3), the old callback sees 3 ≠ 1 and leaves the new first-flush timer
    // alone.
    const quint64 generation = scheduleGeneration_;
    whenFinished(client_->flushQueue(), this, [this, generation](const QFuture<void> &) {
        Q_EMIT scheduledFlushFinished();
        // The next flush starts a whole interval after this one ended.
        if (scheduleRunning_ && generation == scheduleGeneration_)
            scheduleTimer_.start(timings_.flushInterval);
    });
}

void Analytics::appDidBecomeActive()
{
    // Runs on every activation, whatever the foreground interval says, so an application left open
    // overnight still records the new day.
    recordDailyActivity();
    const Date current = now();
    // A clock that went back gives a negative interval: nothing is recorded.
    if (!lastForegroundAt_ || current.secondsSince(*lastForegroundAt_) >= timings_.foregroundInterval) {
        lastForegroundAt_ = current;
        track(AnalyticsEvent::appOpened(OpenTrigger::foreground));
    }
}

void Analytics::stopAnalytics()
{
    scheduleRunning_ = false;
    ++scheduleGeneration_;
    scheduleTimer_.stop();
    searchTimer_.stop();
    // A search still waiting for its debounce is dropped, not recorded.
    pendingSearch_.reset();
    client_->saveNow();
}

void Analytics::updateEnvironment()
{
    const AnalyticsClient::Environment environment{AnalyticsAPI::appVersion(bundleVersion_), analyticsOSText(),
                                                   rawValue(analyticsLanguageValue(currentLocaleIdentifier()))};
    client_->setEnvironment(environment);
}

void Analytics::sendSnapshotIfNeeded()
{
    if (!consent_.noticeSeen() || !consent_.aggregateAllowed() || consent_.usageConsent() != UsageConsent::granted)
        return;
    if (!snapshotProvider_)
        return;
    const std::optional<AnalyticsEvent::StateSnapshot> snapshot = snapshotProvider_();
    if (!snapshot)
        return;
    const AnalyticsProps props = snapshot->props();
    std::shared_ptr<AnalyticsClientActor> client = client_;
    whenFinished(client_->shouldSendSnapshot(props), this, [this, client, snapshot, props](QFuture<bool> due) {
        // A future can finish without a result, for example when cancelled, and result() must not
        // be called then.
        if (due.resultCount() == 0 || !due.result())
            return;
        track(AnalyticsEvent::stateSnapshot(*snapshot));
        client->markSnapshotSent(props);
    });
}

void Analytics::reachMilestone(Milestone milestone)
{
    // Checked before markMilestone, so a milestone reached while statistics are off is not used up
    // and can be recorded later.
    if (!consent_.noticeSeen() || !consent_.aggregateAllowed())
        return;
    if (!consent_.markMilestone(milestone))
        return;
    const SinceFirstUseBucket bucket =
        sinceFirstUseBucket(defaults().string(key(AnalyticsConsent::firstUseMonthKey)), now());
    track(AnalyticsEvent::milestoneReached(milestone, bucket));
}

void Analytics::searchPerformed(const QString &query, SearchSurface surface, ResultCount resultCount)
{
    if (!consent_.noticeSeen() || !consent_.aggregateAllowed())
        return;
    // Each call restarts the wait: typing "a", "ab", "abc" quickly leaves only "abc" to be
    // recorded.
    searchTimer_.stop();
    pendingSearch_.reset();
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty()) {
        // Clearing the field ends the search, so entering the same text again counts as a new one.
        lastSearchKey_.reset();
        return;
    }
    // The query text stays in this key; the event gets only the surface and a bucket of the result
    // count.
    const QString searchKey = rawValue(surface) + QChar(0x0001) + trimmed;
    // After "cat" was recorded, typing "cats" and going back to "cat" within the debounce records
    // nothing, as the pending "cats" was dropped above.
    if (lastSearchKey_ == searchKey)
        return; // this search was already recorded
    pendingSearch_ = PendingSearch{searchKey, surface, std::move(resultCount)};
    searchTimer_.start(timings_.searchDebounce);
}

void Analytics::recordPendingSearch()
{
    if (!pendingSearch_)
        return;
    const PendingSearch search = std::move(*pendingSearch_);
    // A moved-from optional still holds a value, so it needs the explicit reset.
    pendingSearch_.reset();
    lastSearchKey_ = search.key;
    const qint64 count = search.resultCount ? search.resultCount() : 0;
    track(AnalyticsEvent::searchPerformed(search.surface, resultsBucket(count)));
    if (search.resultCount && search.resultCount() > 0)
        reachMilestone(Milestone::firstMeaningfulUse);
}

void Analytics::setAggregateAllowed(bool allowed)
{
    if (allowed == consent_.aggregateAllowed())
        return;
    consent_.setAggregateAllowed(allowed);
    refreshConsentState();
    if (allowed)
        return;
    // Off: usage consent goes too (with a forget request when it was
    // granted), and everything not yet uploaded is dropped.
    setUsageGranted(false);
    client_->discardAll();
}

void Analytics::setUsageGranted(bool granted)
{
    // Read before the store changes: only a withdrawn grant needs data discarded and a forget
    // request, while a first refusal is just stored.
    const bool wasGranted = consent_.usageConsent() == UsageConsent::granted;
    if (granted) {
        if (wasGranted)
            return;
        // The grant must be stored before track, which reads the store and would otherwise judge
        // the event by the old consent.
        consent_.grant();
        refreshConsentState();
        updateEnvironment();
        track(AnalyticsEvent::analyticsEnabled());
        sendSnapshotIfNeeded();
        return;
    }
    consent_.decline();
    refreshConsentState();
    updateEnvironment();
    if (wasGranted) {
        // Queued in this order on the client: the usage data goes, then the
        // forget request is sent at once.
        client_->discardUsageData();
        client_->flushQueue();
    }
}

void Analytics::sendPendingForget()
{
    // Flushing is what sends the request, so without a pending one this starts no upload.
    if (consent_.forgetPending())
        client_->flushQueue();
}

} // namespace glimora
