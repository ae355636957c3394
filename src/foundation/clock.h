#pragma once

#include "foundation/date.h"

#include <atomic>

namespace glimora {

// The source of "now" for everything that reads the wall clock, so tests can
// put time where they need it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    // The real clock, shared.
    static Clock &system();
};

class SystemClock final : public Clock {
public:
    Date now() const override { return Date::now(); }
};

// Milliseconds from `now` to the next whole minute of the clock (1 to
// 60,000). Local midnight is a whole minute, so a view that refreshes its
// times relative to now at each one also moves its day groups at midnight.
int millisecondsToNextMinute(Date now);

// A clock that stands still until told to move; for tests and previews.
// Readers on other threads (the statistics client has one of its own) may
// ask while it is moved, so the time is held atomically.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Date start = Date::now()) : now_(start) {}
    Date now() const override { return now_.load(); }
    void set(Date date) { now_.store(date); }
    void advance(double seconds)
    {
        Date was = now_.load();
        while (!now_.compare_exchange_weak(was, was.addingSeconds(seconds))) {
        }
    }

private:
    std::atomic<Date> now_;
};

} // namespace glimora
