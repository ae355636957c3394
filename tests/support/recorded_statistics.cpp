#include "support/recorded_statistics.h"

#include "foundation/json.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client_actor.h"

#include <QTest>

namespace glimora::test {

namespace {

struct Totals {
    std::map<QString, int> byName;
    std::map<QString, int> byNameAndProps;

    void add(const QString &name, const AnalyticsProps &props, int count)
    {
        byName[name] += count;
        byNameAndProps[name + QString::fromUtf8(json::encodeCompact(propsToJson(props)))] += count;
    }
};

} // namespace

RecordedStatistics::RecordedStatistics(Analytics &analytics)
{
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

} // namespace glimora::test
