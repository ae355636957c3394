#pragma once

#include "model/capture_metadata.h"
#include "statistics/analytics_event.h"

#include <QList>

namespace glimora {

// Which of a capture's user fields changed within one editing period: the
// values at its start are remembered, and at its end each field that
// differs yields one statistics event, however often it was edited; a value
// changed and changed back yields none. Texts compare exactly.
class InspectorEditTracking {
public:
    // Starts a period at the record's values.
    void rememberStartValues(const CaptureMetadata &record);
    // The events of the fields that differ from the start values, in the
    // order notes, source URL, viewport, kind; the start values then follow
    // the record, which starts the next period.
    QList<AnalyticsEvent> takeEdits(const CaptureMetadata &record);
    // Whether any field differs from its start value.
    bool hasEdits(const CaptureMetadata &record) const;

    const QString &notesAtStart() const { return notesAtStart_; }

private:
    QString notesAtStart_;
    QString sourceURLAtStart_;
    QString viewportAtStart_;
    std::optional<CaptureKind> kindAtStart_;
};

} // namespace glimora
