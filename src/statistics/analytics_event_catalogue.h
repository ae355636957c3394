#pragma once

#include "statistics/analytics_event.h"

#include <QList>
#include <QSet>

namespace glimora {

// A fixed list holding at least one member of every event case: each case
// with every value of its payload enumerations, fixed samples for texts (the
// version "1.0.0", the cohort month "2026-10") and a few state snapshots.
// A new event case must be added here as well; a test checks every case is.
QList<AnalyticsEvent> analyticsEventCatalogue();

// Wire names of the catalogue's usage-tier and aggregate-tier events; built
// once, safely under concurrent first use.
const QSet<QString> &analyticsUsageEventNames();
const QSet<QString> &analyticsAggregateEventNames();

} // namespace glimora
