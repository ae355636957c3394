/*
 * Converts a daily counter to a JSON object and back, passing the path along so that a decoding
 * error can tell where it arose. The range of the count is not checked here.
 */
#include "statistics/analytics_entry.h"

namespace glimora {

Json AnalyticsEntry::toJson() const
{
    Json object = Json::object();
    object["count"] = count;
    object["day"] = day.toStdString();
    object["name"] = name.toStdString();
    object["props"] = propsToJson(props);
    return object;
}

AnalyticsEntry AnalyticsEntry::fromJson(const Json &value, const QString &path)
{
    const Json &object = json::requireObject(value, path);
    AnalyticsEntry entry;
    entry.count = json::decode<int>(object, "count", path);
    entry.day = json::decode<QString>(object, "day", path);
    entry.name = json::decode<QString>(object, "name", path);
    // Looked up by hand because propsFromJson takes the value itself, so a missing key is reported
    // here.
    const auto props = object.find("props");
    if (props == object.end())
        throw DecodingError::keyNotFound(QStringLiteral("props"), path);
    entry.props = propsFromJson(*props, json::joinPath(path, QStringLiteral("props")));
    return entry;
}

} // namespace glimora
