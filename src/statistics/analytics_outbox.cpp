/*
 * Turns the waiting batch into a JSON object and back. Both directions spell the same keys, so a
 * key changed on one side must change on the other, and batches already written under the old key
 * would no longer read. Entries convert themselves, and a failed read leaves by exception, so no
 * half-filled batch is returned.
 */
#include "statistics/analytics_outbox.h"

#include "statistics/analytics_date_coding.h"

namespace glimora {

Json AnalyticsOutbox::toJson() const
{
    Json object = Json::object();
    object["batchID"] = batchID.toStdString();
    object["tier"] = rawValue(tier).toStdString();
    object["appVersion"] = appVersion.toStdString();
    object["os"] = os.toStdString();
    object["locale"] = locale.toStdString();
    // An absent ID leaves the key out instead of writing a null.
    if (installID)
        object["installID"] = installID->toStdString();
    Json list = Json::array();
    for (const AnalyticsEntry &entry : entries)
        list.push_back(entry.toJson());
    object["entries"] = std::move(list);
    object["createdAt"] = analyticsDateToJson(createdAt);
    return object;
}

AnalyticsOutbox AnalyticsOutbox::fromJson(const Json &value, const QString &path)
{
    const Json &object = json::requireObject(value, path);
    AnalyticsOutbox outbox;
    outbox.batchID = json::decode<QString>(object, "batchID", path);
    const auto tier = object.find("tier");
    // The enum decoder needs the value itself, so the missing key is reported here, with the path
    // of the enclosing object.
    if (tier == object.end())
        throw DecodingError::keyNotFound(QStringLiteral("tier"), path);
    outbox.tier = decodeTextEnum<AnalyticsTier>(*tier, json::joinPath(path, QStringLiteral("tier")));
    outbox.appVersion = json::decode<QString>(object, "appVersion", path);
    outbox.os = json::decode<QString>(object, "os", path);
    outbox.locale = json::decode<QString>(object, "locale", path);
    outbox.installID = json::decodeIfPresent<QString>(object, "installID", path);

    const auto entries = object.find("entries");
    if (entries == object.end())
        throw DecodingError::keyNotFound(QStringLiteral("entries"), path);
    const QString entriesPath = json::joinPath(path, QStringLiteral("entries"));
    int index = 0;
    // The index goes into each entry's path, so a failure in the second entry is reported under
    // the entries path followed by [1].
    for (const Json &entry : json::requireArray(*entries, entriesPath))
        outbox.entries.append(AnalyticsEntry::fromJson(entry, QStringLiteral("%1[%2]").arg(entriesPath).arg(index++)));

    const auto createdAt = object.find("createdAt");
    if (createdAt == object.end())
        throw DecodingError::keyNotFound(QStringLiteral("createdAt"), path);
    outbox.createdAt = analyticsDateFromJson(*createdAt, json::joinPath(path, QStringLiteral("createdAt")));
    return outbox;
}

} // namespace glimora
