#pragma once

#include "foundation/json.h"

#include <QString>
#include <map>
#include <variant>

namespace glimora {

// The value of one event prop: a text or a flag. Case and value both count
// for equality, so the text "true" differs from the flag true. On the wire it
// is a bare JSON string or boolean, never an object.
class AnalyticsPropValue {
public:
    static AnalyticsPropValue text(QString value) { return AnalyticsPropValue(std::move(value)); }
    static AnalyticsPropValue flag(bool value) { return AnalyticsPropValue(value); }

    bool isFlag() const { return std::holds_alternative<bool>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }
    // The text of a `text`, else empty; the value of a `flag`, else false.
    QString textValue() const { return isText() ? std::get<QString>(value_) : QString(); }
    bool flagValue() const { return isFlag() && std::get<bool>(value_); }

    Json toJson() const;
    // Tries a boolean first, then a string; anything else fails with the
    // string attempt's type mismatch.
    static AnalyticsPropValue fromJson(const Json &value, const QString &path);

    friend bool operator==(const AnalyticsPropValue &a, const AnalyticsPropValue &b) { return a.value_ == b.value_; }
    // A total order, so props maps can key ordered containers: flags before texts.
    friend bool operator<(const AnalyticsPropValue &a, const AnalyticsPropValue &b);

private:
    explicit AnalyticsPropValue(QString value) : value_(std::move(value)) {}
    explicit AnalyticsPropValue(bool value) : value_(value) {}

    std::variant<bool, QString> value_;
};

// An event's props, keyed by prop name; ordered, so writing them is sorted.
using AnalyticsProps = std::map<QString, AnalyticsPropValue>;

Json propsToJson(const AnalyticsProps &props);
AnalyticsProps propsFromJson(const Json &value, const QString &path);

} // namespace glimora
