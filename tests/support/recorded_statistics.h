#pragma once

#include "statistics/analytics_event.h"

namespace glimora {
class LibraryViewModel;
class UserDefaults;
}

namespace glimora::test {

// Lets the model's statistics count aggregate events: the notice counts as
// seen (aggregate statistics are allowed by default).
void allowStatistics(UserDefaults &defaults);

// How often the model's statistics have counted `event` (same name and
// values), over every day. Waits for the events recorded before the call.
int recordedCount(const LibraryViewModel &model, const AnalyticsEvent &event);

} // namespace glimora::test
