#pragma once

#include "foundation/clock.h"
#include "foundation/date.h"
#include "foundation/json.h"
#include "statistics/analytics_entry.h"

#include <QDateTime>
#include <QFuture>
#include <QTest>
#include <QTimeZone>
#include <atomic>
#include <ostream>

namespace glimora::test {

// A clock the test moves by hand, safe to read from the statistics thread
// while the test thread sets it.
class TestClock final : public Clock {
public:
    explicit TestClock(Date start) : seconds_(start.secondsSinceReferenceDate()) {}
    Date now() const override { return Date::fromReferenceSeconds(seconds_.load()); }
    void set(Date date) { seconds_.store(date.secondsSinceReferenceDate()); }
    void advance(double seconds) { seconds_.store(seconds_.load() + seconds); }

private:
    std::atomic<double> seconds_;
};

inline Date utcDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
}

// Processes events until the future has ended; false after five seconds.
template <typename T>
bool waitFor(const QFuture<T> &future, int timeoutMilliseconds = 5000)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMilliseconds);
}

} // namespace glimora::test

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace glimora {

inline void PrintTo(const AnalyticsEntry &entry, std::ostream *out)
{
    *out << json::encodeCompact(entry.toJson()).toStdString();
}

inline void PrintTo(const Date &date, std::ostream *out)
{
    *out << date.iso8601WithFraction().toStdString();
}

} // namespace glimora
