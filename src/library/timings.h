#pragma once

#include <chrono>

namespace glimora {

// Every delay and debounce of the library model in one place, so that tests
// can shorten them. The defaults are the product's timings.
struct Timings {
    // The folder watcher's coalescing of file-system events.
    std::chrono::milliseconds folderWatcherLatency{1000};
    // Quiet time after the last folder-change batch before a rescan.
    std::chrono::milliseconds rescanDebounce{700};
    // How long the result text of an announced Desktop synchronisation stays.
    std::chrono::milliseconds desktopSyncResultDuration{4000};
    // How long a finished rule report stays on the rule's row.
    std::chrono::milliseconds ruleReportDuration{5000};
    // Interval of the automatic Desktop synchronisation.
    std::chrono::milliseconds desktopAutoSyncInterval{60000};
    // A Desktop synchronisation younger than this is fresh enough to skip.
    double desktopStaleAfterSeconds = 5.0;

    // Short timings for tests: the same ratios, a fraction of the waiting.
    static Timings forTests()
    {
        Timings timings;
        timings.folderWatcherLatency = std::chrono::milliseconds(50);
        timings.rescanDebounce = std::chrono::milliseconds(70);
        timings.desktopSyncResultDuration = std::chrono::milliseconds(80);
        timings.ruleReportDuration = std::chrono::milliseconds(100);
        timings.desktopAutoSyncInterval = std::chrono::milliseconds(300);
        return timings;
    }
};

} // namespace glimora
