#pragma once

#include "model/capture_metadata.h"

#include <QStringList>

namespace glimora {

// What one rule run does to one capture's record, as MetadataStore's
// applyRuleOutcome makes the change: each of `tags` in order unless a
// present tag equals it ignoring letter case, the favourite when
// `favourite`, then the rule marks. For runs worked out on a worker thread,
// which change copies of the records and hand the store the result.
void applyRuleOutcomeToRecord(CaptureMetadata &record, const QStringList &tags, bool favourite,
                              const QStringList &ruleIDs);

} // namespace glimora
