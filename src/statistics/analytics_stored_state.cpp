/*
 * Converts the stored statistics state to JSON and bytes and back. Writing goes from encode
 * through toJson, reading from decode through fromJson, which fills a fresh state and leaves by
 * exception when a required part is missing. The key texts appear once in each direction and must
 * stay equal: an optional key renamed on one side only would be read as absent.
 */
#include "statistics/analytics_stored_state.h"

#include "statistics/analytics_date_coding.h"

namespace glimora {

namespace {

// A missing key and an explicit null both give nullopt; anything else has to parse as a date.
std::optional<Date> optionalDate(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return analyticsDateFromJson(*it, QString::fromLatin1(key));
}

} // namespace

Json AnalyticsStoredState::toJson() const
{
    Json object = Json::object();
    // Created as an array so that a state without entries writes [] and not null.
    Json list = Json::array();
    for (const AnalyticsEntry &entry : entries)
        list.push_back(entry.toJson());
    object["entries"] = std::move(list);
    object["failureCount"] = failureCount;
    if (outbox)
        object["outbox"] = outbox->toJson();
    if (aggregateDisabledUntil)
        object["aggregateDisabledUntil"] = analyticsDateToJson(*aggregateDisabledUntil);
    if (usageDisabledUntil)
        object["usageDisabledUntil"] = analyticsDateToJson(*usageDisabledUntil);
    if (nextAttemptAt)
        object["nextAttemptAt"] = analyticsDateToJson(*nextAttemptAt);
    if (lastSnapshotAt)
        object["lastSnapshotAt"] = analyticsDateToJson(*lastSnapshotAt);
    if (lastSnapshotProps)
        object["lastSnapshotProps"] = propsToJson(*lastSnapshotProps);
    return object;
}

AnalyticsStoredState AnalyticsStoredState::fromJson(const Json &value)
{
    const Json &object = json::requireObject(value, {});
    AnalyticsStoredState state;

    const auto entries = object.find("entries");
    // Unlike the optional keys, a null here does not count as absent: it goes on to requireArray.
    if (entries == object.end())
        throw DecodingError::keyNotFound(QStringLiteral("entries"), {});
    int index = 0;
    // The postfix increment makes the paths zero-based, so the third entry is named "entries[2]".
    for (const Json &entry : json::requireArray(*entries, QStringLiteral("entries")))
        state.entries.append(AnalyticsEntry::fromJson(entry, QStringLiteral("entries[%1]").arg(index++)));

    state.failureCount = json::decode<int>(object, "failureCount");
    if (const auto outbox = object.find("outbox"); outbox != object.end() && !outbox->is_null())
        state.outbox = AnalyticsOutbox::fromJson(*outbox, QStringLiteral("outbox"));
    state.aggregateDisabledUntil = optionalDate(object, "aggregateDisabledUntil");
    state.usageDisabledUntil = optionalDate(object, "usageDisabledUntil");
    state.nextAttemptAt = optionalDate(object, "nextAttemptAt");
    state.lastSnapshotAt = optionalDate(object, "lastSnapshotAt");
    if (const auto props = object.find("lastSnapshotProps"); props != object.end() && !props->is_null())
        state.lastSnapshotProps = propsFromJson(*props, QStringLiteral("lastSnapshotProps"));
    return state;
}

QByteArray AnalyticsStoredState::encode() const
{
    return json::encodeCompact(toJson());
}

AnalyticsStoredState AnalyticsStoredState::decode(const QByteArray &data)
{
    return fromJson(json::parse(data));
}

} // namespace glimora
