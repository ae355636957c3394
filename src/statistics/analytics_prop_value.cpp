/*
 * Converts prop values and whole prop maps to and from JSON, and orders values so they can serve
 * in sorted containers. The map functions hand each value to the single-value ones.
 */
#include "statistics/analytics_prop_value.h"

namespace glimora {

Json AnalyticsPropValue::toJson() const
{
    if (isFlag())
        return std::get<bool>(value_);
    return std::get<QString>(value_).toStdString();
}

AnalyticsPropValue AnalyticsPropValue::fromJson(const Json &value, const QString &path)
{
    if (value.is_boolean())
        return flag(value.get<bool>());
    return text(json::as<QString>(value, path));
}

bool operator<(const AnalyticsPropValue &a, const AnalyticsPropValue &b)
{
    // The index follows the variant's declaration, bool 0 and QString 1, so swapping the two types
    // would reverse this order. Past this check both sides hold the same type, so the std::get
    // calls below cannot throw.
    if (a.value_.index() != b.value_.index())
        return a.value_.index() < b.value_.index();
    if (a.isFlag())
        return std::get<bool>(a.value_) < std::get<bool>(b.value_);
    return std::get<QString>(a.value_) < std::get<QString>(b.value_);
}

Json propsToJson(const AnalyticsProps &props)
{
    Json object = Json::object();
    for (const auto &[key, value] : props)
        object[key.toStdString()] = value.toJson();
    return object;
}

AnalyticsProps propsFromJson(const Json &value, const QString &path)
{
    const Json &object = json::requireObject(value, path);
    AnalyticsProps props;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        props.emplace(key, AnalyticsPropValue::fromJson(it.value(), json::joinPath(path, key)));
    }
    return props;
}

} // namespace glimora
