#include "support/recorded_statistics.h"

#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client.h"

#include <functional>

namespace glimora::test {

namespace {

int countWhere(const LibraryViewModel &model, std::function<bool(const QString &, const AnalyticsProps &)> matches)
{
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

} // namespace

int recordedCount(const LibraryViewModel &model, const AnalyticsEvent &event)
{
    return countWhere(model, [name = event.name(), props = event.props()](const QString &n, const AnalyticsProps &p) {
        return n == name && p == props;
    });
}

int recordedCount(const LibraryViewModel &model, const QString &name)
{
    return countWhere(model, [name](const QString &n, const AnalyticsProps &) { return n == name; });
}

} // namespace glimora::test
