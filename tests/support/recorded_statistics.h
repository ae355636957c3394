#pragma once

#include <QString>
#include <map>

namespace glimora {
class Analytics;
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

} // namespace glimora::test
