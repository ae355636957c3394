#pragma once

#include "statistics/analytics_outbox.h"

#include <QByteArray>

namespace glimora {

// The whole persisted state of the usage statistics: the content of
// "analytics-queue.json".
struct AnalyticsStoredState {
    QList<AnalyticsEntry> entries;      // merged counters not in the outbox
    std::optional<AnalyticsOutbox> outbox;
    std::optional<Date> aggregateDisabledUntil;
    std::optional<Date> usageDisabledUntil;
    std::optional<Date> nextAttemptAt;
    int failureCount = 0;               // consecutive failed uploads of the outbox
    std::optional<Date> lastSnapshotAt;
    std::optional<AnalyticsProps> lastSnapshotProps;

    // "entries" and "failureCount" are always written and required on read;
    // the rest only when present. Unknown keys are ignored.
    Json toJson() const;
    static AnalyticsStoredState fromJson(const Json &value);

    // The file's bytes: compact, keys sorted at every level, "/" escaped, so
    // the same state always gives the same bytes.
    QByteArray encode() const;
    // Throws DecodingError for anything that is not a whole valid state.
    static AnalyticsStoredState decode(const QByteArray &data);

    friend bool operator==(const AnalyticsStoredState &, const AnalyticsStoredState &) = default;
};

} // namespace glimora
