/*
 * Builds the JSON bodies for the endpoint: a batch copied from the outbox, and the request to
 * forget an installation ID.
 */
#include "statistics/analytics_batch.h"

namespace glimora {

AnalyticsBatch AnalyticsBatch::fromOutbox(const AnalyticsOutbox &outbox)
{
    // The schema, app and platform keep their defaults, as the outbox does not supply them.
    AnalyticsBatch batch;
    batch.tier = outbox.tier;
    batch.batchID = outbox.batchID;
    batch.appVersion = outbox.appVersion;
    batch.os = outbox.os;
    batch.locale = outbox.locale;
    batch.installID = outbox.installID;
    batch.events = outbox.entries;
    return batch;
}

QByteArray AnalyticsBatch::encode() const
{
    Json body = Json::object();
    body["app"] = app.toStdString();
    body["app_version"] = appVersion.toStdString();
    body["batch_id"] = batchID.toStdString();
    Json list = Json::array();
    for (const AnalyticsEntry &entry : events)
        list.push_back(entry.toJson());
    body["events"] = std::move(list);
    // Both conditions matter: an aggregate batch leaves the ID out even when the outbox carries
    // one.
    if (tier == AnalyticsTier::usage && installID)
        body["install_id"] = installID->toStdString();
    body["locale"] = locale.toStdString();
    body["os"] = os.toStdString();
    body["platform"] = platform.toStdString();
    body["schema"] = schema;
    body["tier"] = rawValue(tier).toStdString();
    return json::encodeCompact(body);
}

QByteArray encodeForgetRequest(const QString &installID)
{
    Json body = Json::object();
    body["action"] = "forget";
    body["install_id"] = installID.toStdString();
    // Written separately from AnalyticsBatch::schema, so a change to one does not reach the other.
    body["schema"] = 1;
    return json::encodeCompact(body);
}

} // namespace glimora
