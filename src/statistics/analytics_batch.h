#pragma once

#include "statistics/analytics_outbox.h"

#include <QByteArray>

namespace glimora {

// One upload, built from the outbox for each attempt and never persisted.
struct AnalyticsBatch {
    // A body must stay within this many bytes.
    static constexpr qsizetype maximumBodySize = 16384;

    int schema = 1;
    AnalyticsTier tier = AnalyticsTier::aggregate;
    QString batchID;
    QString app = QStringLiteral("glimora_pro");
    // The builds for this system report "linux" here and "linux_<kernel
    // major>" as the operating system.
    QString platform = QStringLiteral("linux");
    QString appVersion;
    QString os;
    QString locale;
    std::optional<QString> installID;
    QList<AnalyticsEntry> events;

    static AnalyticsBatch fromOutbox(const AnalyticsOutbox &outbox);

    // The body: "app", "app_version", "batch_id", "events", "install_id" (usage
    // tier with an ID only), "locale", "os", "platform", "schema", "tier";
    // compact, sorted, "/" escaped.
    QByteArray encode() const;
};

// The body that asks the endpoint to forget an installation ID:
// {"action":"forget","install_id":…,"schema":1}.
QByteArray encodeForgetRequest(const QString &installID);

} // namespace glimora
