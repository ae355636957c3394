/*
 * Turns the difference between two states of a capture's record into analytics events.
 * rememberStartValues takes the snapshot, hasEdits compares without changing it, and takeEdits
 * compares and moves it on, so a second takeEdits with the same record returns an empty list.
 */
#include "ui/inspector/inspector_edit_tracking.h"

namespace glimora {

void InspectorEditTracking::rememberStartValues(const CaptureMetadata &record)
{
    notesAtStart_ = record.notes;
    sourceURLAtStart_ = record.sourceURL;
    viewportAtStart_ = record.viewport;
    kindAtStart_ = record.kind;
}

bool InspectorEditTracking::hasEdits(const CaptureMetadata &record) const
{
    // Has to compare the same four fields as takeEdits, or the two would disagree.
    return notesAtStart_ != record.notes || sourceURLAtStart_ != record.sourceURL ||
           viewportAtStart_ != record.viewport || kindAtStart_ != record.kind;
}

QList<AnalyticsEvent> InspectorEditTracking::takeEdits(const CaptureMetadata &record)
{
    QList<AnalyticsEvent> events;
    if (notesAtStart_ != record.notes) {
        // The texts differ here, so at most one is empty: "" to "a" is added, "a" to "" removed,
        // "a" to "b" edited.
        const NoteAction action = notesAtStart_.isEmpty() ? NoteAction::added
                                  : record.notes.isEmpty() ? NoteAction::removed
                                                           : NoteAction::edited;
        events.append(AnalyticsEvent::noteChanged(action));
        notesAtStart_ = record.notes;
    }
    if (sourceURLAtStart_ != record.sourceURL) {
        events.append(AnalyticsEvent::metadataChanged(MetadataField::sourceURL));
        sourceURLAtStart_ = record.sourceURL;
    }
    if (viewportAtStart_ != record.viewport) {
        events.append(AnalyticsEvent::metadataChanged(MetadataField::viewport));
        viewportAtStart_ = record.viewport;
    }
    if (kindAtStart_ != record.kind) {
        events.append(AnalyticsEvent::metadataChanged(MetadataField::kind));
        kindAtStart_ = record.kind;
    }
    return events;
}

} // namespace glimora
