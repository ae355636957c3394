#include "support/recorded_statistics.h"

#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "statistics/analytics.h"
#include "statistics/analytics_client_actor.h"
#include "statistics/analytics_consent.h"

namespace glimora::test {

void allowStatistics(UserDefaults &defaults)
{
    defaults.setBool(QString::fromLatin1(AnalyticsConsent::noticeSeenKey), true);
}

int recordedCount(const LibraryViewModel &model, const AnalyticsEvent &event)
{
    const QString name = event.name();
    const AnalyticsProps props = event.props();
    // Queued behind every event recorded so far, on the client's own thread.
    QFuture<int> counted = model.analytics().client()->run([name, props](AnalyticsClient &client) {
        int total = 0;
        for (const auto &[key, count] : client.counters())
            total += key.name == name && key.props == props ? count : 0;
        for (const AnalyticsEntry &entry : client.state().entries)
            total += entry.name == name && entry.props == props ? entry.count : 0;
        return total;
    });
    return counted.result();
}

} // namespace glimora::test
