#pragma once

#include "statistics/analytics_event.h"

#include <QString>
#include <map>

namespace glimora {
class Analytics;
class LibraryViewModel;
class UserDefaults;
}

namespace glimora::test {

// What a statistics facade has counted so far (counters, queue and outbox
// together), read from its client's thread.
class RecordedStatistics {
public:
    explicit RecordedStatistics(Analytics &analytics);

    // The total of the events with this wire name.
    int count(const QString &name) const;
    // The total of those whose properties, as compact JSON with sorted keys,
    // are `props` (`{"action":"connected"}`).
    int count(const QString &name, const QString &props) const;

private:
    std::map<QString, int> byName_;
    std::map<QString, int> byNameAndProps_;
};

// Lets the model's statistics count aggregate events: the notice counts as
// seen (aggregate statistics are allowed by default).
void allowStatistics(UserDefaults &defaults);

// How often the model's statistics have counted `event` (same name and
// values), over every day. Waits for the events recorded before the call.
int recordedCount(const LibraryViewModel &model, const AnalyticsEvent &event);
// The same over every event with this wire name, whatever its props.
int recordedCount(const LibraryViewModel &model, const QString &name);

} // namespace glimora::test
