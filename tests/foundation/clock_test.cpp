#include "foundation/clock.h"

#include <gtest/gtest.h>

namespace glimora {
namespace {

// The Recents count and the cleanup ages tick over on the minute, so the
// timer that refreshes them waits exactly until the next wall-clock minute.
TEST(MillisecondsToNextMinute, WaitsUntilTheNextWholeMinute)
{
    struct Case {
        double unixSeconds;
        int expected;
    };
    const Case cases[] = {
        {1'800'000'000.0, 60'000},   // on the minute: a whole minute, never 0
        {1'800'000'000.001, 59'999},
        {1'800'000'059.5, 500},
        {1'800'000'059.9995, 1},      // sub-millisecond rest still waits 1 ms
        {-30.25, 30'250},             // before 1970 the remainder stays positive
    };
    for (const Case &c : cases)
        EXPECT_EQ(millisecondsToNextMinute(Date::fromUnixSeconds(c.unixSeconds)), c.expected)
            << "at " << c.unixSeconds;
}

} // namespace
} // namespace glimora
