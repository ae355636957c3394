#pragma once

#include "foundation/date.h"
#include "statistics/analytics_entry.h"
#include "statistics/analytics_values.h"

#include <QList>
#include <optional>

namespace glimora {

// The one batch waiting for upload. Its entries have left the queue's list;
// every attempt sends it unchanged (same batch ID, entries and environment
// texts), also after a restart, until it leaves.
struct AnalyticsOutbox {
    QString batchID;
    AnalyticsTier tier = AnalyticsTier::aggregate;
    QString appVersion;
    QString os;
    QString locale;
    std::optional<QString> installID; // usage tier only
    QList<AnalyticsEntry> entries;
    Date createdAt;

    // Every key but "installID" is required on read; "installID" is written
    // only when present.
    Json toJson() const;
    static AnalyticsOutbox fromJson(const Json &value, const QString &path);

    friend bool operator==(const AnalyticsOutbox &, const AnalyticsOutbox &) = default;
};

} // namespace glimora
