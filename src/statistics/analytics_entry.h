#pragma once

#include "statistics/analytics_prop_value.h"

#include <QString>
#include <tuple>

namespace glimora {

// One daily counter: how often an event with these props was recorded on
// one UTC day.
struct AnalyticsEntry {
    // The identity of a counter: day, wire name and props.
    struct Key {
        QString day;
        QString name;
        AnalyticsProps props;

        friend bool operator==(const Key &, const Key &) = default;
        friend bool operator<(const Key &a, const Key &b)
        {
            return std::tie(a.day, a.name, a.props) < std::tie(b.day, b.name, b.props);
        }
    };

    QString day;   // "yyyy-MM-dd", UTC
    QString name;  // wire name
    AnalyticsProps props;
    int count = 0; // 1…10000, capped by the client

    Key key() const { return Key{day, name, props}; }

    // {"count":…,"day":…,"name":…,"props":{…}}; all four keys are required on read.
    Json toJson() const;
    static AnalyticsEntry fromJson(const Json &value, const QString &path);

    friend bool operator==(const AnalyticsEntry &, const AnalyticsEntry &) = default;
};

} // namespace glimora
