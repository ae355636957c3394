#pragma once

#include "statistics/analytics_event.h"

#include <QString>

namespace glimora {
class LibraryViewModel;
}

namespace glimora::test {

// How often the model's statistics client has counted the event (same name
// and props), over every day; waits for the client's thread to take in what
// was recorded before the call.
int recordedCount(const LibraryViewModel &model, const AnalyticsEvent &event);
// The same over every event with this wire name, whatever its props.
int recordedCount(const LibraryViewModel &model, const QString &name);

} // namespace glimora::test
