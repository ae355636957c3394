/*
 * Adds up the event counts held by an analytics client, reading its state in functions that run on
 * the client itself. The class takes one snapshot when constructed and answers from its two maps,
 * so events recorded later do not show. The free functions ask the client afresh at each call and
 * sum its live counters and queued entries.
 */
#include "support/recorded_statistics.h"

#include "foundation/json.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client_actor.h"
#include "statistics/analytics_consent.h"

#include <QTest>
#include <functional>

namespace glimora::test {

namespace {

struct Totals {
    std::map<QString, int> byName;
    std::map<QString, int> byNameAndProps;

    void add(const QString &name, const AnalyticsProps &props, int count)
    {
        byName[name] += count;
        // The key is the name followed directly by the JSON, as in `opened{"action":"connected"}`.
        // The lookup by name and props joins its arguments the same way, so the caller's text must
        // match byte for byte.
        byNameAndProps[name + QString::fromUtf8(json::encodeCompact(propsToJson(props)))] += count;
    }
};

} // namespace

RecordedStatistics::RecordedStatistics(Analytics &analytics)
{
    // The totals are built on the client's side and handed back by value, so the calling thread
    // does not touch the client's containers.
    QFuture<Totals> future = analytics.client()->run([](AnalyticsClient &client) {
        Totals totals;
        for (const auto &[key, count] : client.counters())
            totals.add(key.name, key.props, count);
        for (const AnalyticsEntry &entry : client.state().entries)
            totals.add(entry.name, entry.props, entry.count);
        if (client.state().outbox)
            for (const AnalyticsEntry &entry : client.state().outbox->entries)
                totals.add(entry.name, entry.props, entry.count);
        return totals;
    });
    // Keeps the event loop running for up to five seconds. On a timeout the maps stay empty and
    // both lookups return 0, so a test sees missing counts instead of hanging.
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 5000))
        return;
    Totals totals = future.result();
    byName_ = std::move(totals.byName);
    byNameAndProps_ = std::move(totals.byNameAndProps);
}

int RecordedStatistics::count(const QString &name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? 0 : it->second;
}

int RecordedStatistics::count(const QString &name, const QString &props) const
{
    const auto it = byNameAndProps_.find(name + props);
    return it == byNameAndProps_.end() ? 0 : it->second;
}


void allowStatistics(UserDefaults &defaults)
{
    defaults.setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
}

// Unlike the snapshot above, result() blocks the calling thread without running its event loop and
// without a time limit.
static int countWhere(const LibraryViewModel &model, std::function<bool(const QString &, const AnalyticsProps &)> matches)
{
    // Queued behind every event recorded so far, on the client's own thread.
    return model.analytics()
        .client()
        ->run([matches = std::move(matches)](AnalyticsClient &client) {
            int total = 0;
            for (const auto &[key, count] : client.counters())
                total += matches(key.name, key.props) ? count : 0;
            for (const AnalyticsEntry &entry : client.state().entries)
                total += matches(entry.name, entry.props) ? entry.count : 0;
            return total;
        })
        .result();
}

int recordedCount(const LibraryViewModel &model, const AnalyticsEvent &event)
{
    // Name and props are taken into the lambda here, so the client's thread does not use `event`.
    // The props are compared as values, so no JSON text is involved.
    return countWhere(model, [name = event.name(), props = event.props()](const QString &n, const AnalyticsProps &p) {
        return n == name && p == props;
    });
}

int recordedCount(const LibraryViewModel &model, const QString &name)
{
    return countWhere(model, [name](const QString &n, const AnalyticsProps &) { return n == name; });
}

} // namespace glimora::test
