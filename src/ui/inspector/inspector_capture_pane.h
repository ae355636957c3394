#pragma once

#include "model/capture.h"
#include "model/capture_metadata.h"
#include "ui/inspector/inspector_edit_tracking.h"

#include <QScrollArea>

class QLabel;
class QMenu;
class QVBoxLayout;

namespace glimora {

class BreakableLabel;
class InspectorActionButton;
class InspectorDetailsSection;
class InspectorNotesEditor;
class InspectorPreview;
class InspectorSourceSection;
class InspectorSymbolButton;
class LibraryViewModel;
class MinuteTimer;
class TagEditor;

// The inspector's pane for one capture: the preview, the title with the
// favourite star, the details and source sections, the tags, the
// collections section, the notes and the action buttons. User data is
// written to the metadata store as it is edited; which fields changed is
// recorded in the statistics when the notes editor loses the focus and once
// when the pane goes (hidden or replaced), but never for a capture that is
// no longer in the library (renamed, moved or trashed meanwhile), whose
// empty record would read as every field removed.
class CaptureInspector : public QScrollArea {
    Q_OBJECT
public:
    CaptureInspector(LibraryViewModel &library, const Capture &capture, QWidget *parent = nullptr);
    ~CaptureInspector() override;

    const Capture &capture() const { return capture_; }
    // Shows another capture, or the same one (same id) with new file facts
    // after a scan. Another capture ends the editing period of the one shown
    // and starts its own, with fresh start values and no leftover copy
    // feedback, as a pane built for it would.
    void setCapture(const Capture &capture);

    // The edit tracking's two steps.
    void rememberStartValues();
    void recordEdits();
    // Ends the tracking period for good (the pane goes); runs recordEdits
    // once, however often it is called.
    void finishTracking();

    QString titleText() const;
    QString summaryText() const;
    QString capturedText() const;
    InspectorPreview *preview() const { return preview_; }
    InspectorSymbolButton *favouriteButton() const { return star_; }
    InspectorDetailsSection *details() const { return details_; }
    InspectorSourceSection *source() const { return source_; }
    TagEditor *tags() const { return tags_; }
    InspectorNotesEditor *notes() const { return notes_; }
    QWidget *collectionsSection() const { return collections_; }
    QList<InspectorActionButton *> actionButtons() const { return buttons_; }
    QMenu *moveMenu() const { return moveMenu_; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildSections();
    void showRecord();
    void showFavourite(bool favourite);
    // The title, summary and capture time: what another capture changes.
    void showCaptureTexts();
    void retranslate();
    void applyColours();
    bool isCapturePresent() const;

    LibraryViewModel &library_;
    Capture capture_;
    CaptureMetadata record_;
    InspectorEditTracking tracking_;
    bool isTracking_ = false;

    QVBoxLayout *column_;
    InspectorPreview *preview_;
    BreakableLabel *title_;
    InspectorSymbolButton *star_;
    QLabel *summary_;
    QLabel *captured_;
    InspectorDetailsSection *details_ = nullptr;
    InspectorSourceSection *source_ = nullptr;
    TagEditor *tags_;
    QWidget *collections_;
    QLabel *notesHeader_;
    InspectorNotesEditor *notes_;
    QList<InspectorActionButton *> buttons_;
    QMenu *moveMenu_;
    // Keeps "Captured 3 minutes ago" current while the pane is shown.
    MinuteTimer *minuteTimer_;
};

} // namespace glimora
