/*
 * Counts events in memory, folds them into a queue kept in a file, and drops what is too old or no
 * longer wanted. recordEvent adds to counters_; saveIfDue spaces out the writes, and saveNow
 * loads, merges the counters into state_, prunes and saves. The file is read at most once, and
 * from then on state_ is the master copy that save writes as a whole. The discard methods remove
 * data from both the counters and the state, and the snapshot methods keep their timing in that
 * same state.
 */
#include "statistics/analytics_client.h"

#include "foundation/app_paths.h"
#include "foundation/atomic_file.h"
#include "foundation/log.h"
#include "statistics/analytics_activity.h"
#include "statistics/analytics_event_catalogue.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>

namespace glimora {

// Only the address of the clock is kept, so the clock must outlive the client. The file is not
// read here but on first need.
AnalyticsClient::AnalyticsClient(AnalyticsAPI api, AnalyticsConsent consent, std::optional<QString> filePath,
                                 const Clock &clock, Environment environment, QObject *parent)
    : QObject(parent)
    , api_(std::move(api))
    , consent_(consent)
    , filePath_(std::move(filePath))
    , clock_(&clock)
    , environment_(std::move(environment))
{
}

AnalyticsClient::~AnalyticsClient() = default;

std::optional<QString> AnalyticsClient::analyticsQueueFilePath()
{
    if (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).isEmpty())
        return std::nullopt;
    return AppPaths::applicationSupportFolder() + QStringLiteral("/analytics-queue.json");
}

std::optional<AnalyticsTier> AnalyticsClient::entryTier(const QString &name, const AnalyticsProps &)
{
    // Usage is looked up first, so a name found in both sets would count as usage. The props are
    // ignored.
    if (analyticsUsageEventNames().contains(name))
        return AnalyticsTier::usage;
    if (analyticsAggregateEventNames().contains(name))
        return AnalyticsTier::aggregate;
    return std::nullopt;
}

void AnalyticsClient::recordEvent(const AnalyticsEvent &event, int count)
{
    if (count < 1)
        return;
    const AnalyticsTier tier = event.tier();
    if (!consent_.isAllowed(tier) || isDisabled(tier))
        return;
    // The stored entries must be in memory before the check below, or an app-active event already
    // queued by an earlier run would be counted again.
    loadIfNeeded();

    Key key{analyticsDayKey(now()), event.name(), event.props()};
    if (event.kind() == AnalyticsEvent::Case::appActive) {
        // Counted at most once per day and props, also once merged.
        if (counters_.count(key) > 0)
            return;
        const bool queued = std::any_of(state_.entries.cbegin(), state_.entries.cend(),
                                        [&](const AnalyticsEntry &entry) { return entry.key() == key; });
        if (queued)
            return;
    }
    int &counter = counters_[key];
    // Added in 64 bits and then capped, so a large count cannot overflow: 9999 plus 5 gives 10000.
    counter = int(std::min<qint64>(qint64(counter) + count, maximumCount));
    saveIfDue();
}

bool AnalyticsClient::isDisabled(AnalyticsTier tier) const
{
    const std::optional<Date> &until =
        tier == AnalyticsTier::usage ? state_.usageDisabledUntil : state_.aggregateDisabledUntil;
    // The block ends by itself: at the stored moment the tier is enabled again, with no need to
    // clear the field.
    return until && now() < *until;
}

void AnalyticsClient::loadIfNeeded()
{
    if (hasLoaded_)
        return;
    // Set before reading, so a failed read is not repeated and a later call cannot replace what
    // has been gathered in memory.
    hasLoaded_ = true;
    if (!filePath_)
        return;
    QFile file(*filePath_);
    if (!file.open(QIODevice::ReadOnly))
        return; // a missing or unreadable file: start empty, silently
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    try {
        state_ = AnalyticsStoredState::decode(data);
    } catch (const DecodingError &) {
        qCInfo(Log::analytics, "The analytics queue could not be read, so it was discarded");
        return;
    }
    // Entries may have aged past the limit while the application was not running.
    prune();
}

void AnalyticsClient::saveIfDue()
{
    const Date current = now();
    // The first call writes at once, as there is no earlier write. Counts that are held back stay
    // in counters_ until a later event is due or saveNow is called.
    if (lastWriteAt_ && current.secondsSince(*lastWriteAt_) < writeInterval)
        return;
    saveNow();
}

void AnalyticsClient::saveNow()
{
    // Loading comes first because save replaces the whole file, and pruning comes after merging so
    // that old counters are dropped too.
    loadIfNeeded();
    mergeCounters();
    prune();
    save();
    // Set even when the write failed, so saveIfDue waits out the interval before it tries again.
    lastWriteAt_ = now();
}

void AnalyticsClient::mergeCounters()
{
    if (counters_.empty())
        return;
    // Summing by key also folds together stored entries that share a key. The sums are 64-bit and
    // capped only at the end: 9990 queued plus 25 new gives 10000.
    std::map<Key, qint64> sums;
    for (const AnalyticsEntry &entry : std::as_const(state_.entries))
        sums[entry.key()] += entry.count;
    for (const auto &[key, count] : counters_)
        sums[key] += count;
    counters_.clear();

    // The map's order is day, then name (then props), which is the order the
    // queue keeps; beyond 500 entries the newest days are dropped.
    state_.entries.clear();
    for (const auto &[key, sum] : sums) {
        if (state_.entries.size() >= maximumEntries)
            break;
        state_.entries.append(AnalyticsEntry{key.day, key.name, key.props, int(std::min<qint64>(sum, maximumCount))});
    }
}

void AnalyticsClient::prune()
{
    const Date current = now();
    const std::optional<QDate> today = parseAnalyticsDayKey(analyticsDayKey(current));
    state_.entries.removeIf([&](const AnalyticsEntry &entry) {
        const std::optional<QDate> day = parseAnalyticsDayKey(entry.day);
        if (!day || !today)
            return true;
        const qint64 age = day->daysTo(*today);
        // Keeps the last seven days, today and tomorrow: on 10 May that is 3 May to 11 May. An
        // entry dated one day ahead survives a small clock change.
        return age < -1 || age > 7;
    });
    if (state_.outbox && current.secondsSince(state_.outbox->createdAt) > outboxLifetime) {
        state_.outbox.reset();
        // The failure count belongs to the dropped outbox and is cleared with it, as in the
        // discard methods.
        state_.failureCount = 0;
    }
}

void AnalyticsClient::save()
{
    if (!filePath_)
        return;
    QString error;
    // A failed write is only logged; the state stays in memory and the next save writes all of it
    // again.
    if (!AtomicFile::write(*filePath_, state_.encode(), &error))
        qCCritical(Log::analytics, "Could not save the analytics queue: %s", qUtf8Printable(error));
}

void AnalyticsClient::discardUsageData()
{
    // Without this load, usage entries still in the file would not be seen and removed.
    loadIfNeeded();
    // Entries whose name has no known tier are not usage and stay.
    std::erase_if(counters_, [](const auto &item) { return entryTier(item.first.name) == AnalyticsTier::usage; });
    state_.entries.removeIf(
        [](const AnalyticsEntry &entry) { return entryTier(entry.name) == AnalyticsTier::usage; });
    if (state_.outbox && state_.outbox->tier == AnalyticsTier::usage) {
        state_.outbox.reset();
        state_.failureCount = 0;
    }
    // Calls save and not saveNow, so the remaining counters stay unmerged and the write interval
    // is not restarted.
    save();
}

void AnalyticsClient::discardAll()
{
    loadIfNeeded();
    counters_.clear();
    // Only counts and the outbox go; the snapshot timing and the disabled periods in state_ are
    // kept.
    state_.entries.clear();
    state_.outbox.reset();
    state_.failureCount = 0;
    save();
}

bool AnalyticsClient::shouldSendSnapshot(const AnalyticsProps &props)
{
    loadIfNeeded();
    if (!state_.lastSnapshotAt)
        return true;
    const double elapsed = now().secondsSince(*state_.lastSnapshotAt);
    if (elapsed >= snapshotMaximumInterval)
        return true;
    // Between one and seven days the answer depends on the props: after two days unchanged props
    // give false and changed or missing ones true. Under a day it is false, from seven days on it
    // is true.
    if (elapsed >= snapshotMinimumInterval)
        return !state_.lastSnapshotProps || *state_.lastSnapshotProps != props;
    return false;
}

void AnalyticsClient::markSnapshotSent(const AnalyticsProps &props)
{
    // Relies on the state being loaded already, as shouldSendSnapshot does, because save writes
    // state_ as a whole.
    state_.lastSnapshotAt = now();
    state_.lastSnapshotProps = props;
    save();
}

void AnalyticsClient::setEnvironment(const Environment &environment)
{
    environment_ = environment;
}

} // namespace glimora
