/*
 * Supplies the shared system clock and works out the wait until the next whole minute.
 */
#include "foundation/clock.h"

#include <cmath>

namespace glimora {

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

int millisecondsToNextMinute(Date now)
{
    const qint64 ms = qint64(std::floor(now.unixSeconds() * 1000));
    // The second modulo keeps times before 1970 in range: -1 ms gives 59,999 and so a wait of 1
    // ms. An exact minute gives 0 and waits the full 60,000.
    const qint64 intoMinute = ((ms % 60'000) + 60'000) % 60'000;
    return int(60'000 - intoMinute);
}

} // namespace glimora
