#pragma once

#include <chrono>

namespace glimora {

// The delays of the statistics life cycle; tests shorten them.
struct AnalyticsTimings {
    // From the start of statistics to the first upload.
    std::chrono::milliseconds firstFlushDelay{30'000};
    // From the end of one upload to the start of the next.
    std::chrono::milliseconds flushInterval{900'000};
    // Quiet time before a search is recorded.
    std::chrono::milliseconds searchDebounce{1'500};
    // Clock seconds between two app-opened events of one run.
    double foregroundInterval = 1800.0;
};

} // namespace glimora
