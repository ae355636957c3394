#pragma once

#include <ctime>

namespace glimora::bench {

// The time the calling thread spent running, not the time that passed: the
// work timed is synchronous on one thread, so on an idle machine the two
// agree, and on a busy shared one (parallel builds) this one is not inflated
// by the thread waiting for a processor. Time in the kernel counts.
class ThreadTimer {
public:
    ThreadTimer() { start_ = now(); }
    double milliseconds() const { return (now() - start_) / 1e6; }

private:
    static double now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
    }
    double start_;
};

} // namespace glimora::bench
