#include "foundation/clock.h"

namespace glimora {

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

} // namespace glimora
