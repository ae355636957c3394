#pragma once

#include "ui/browser/capture_view_slot.h"

class QStackedLayout;

namespace glimora {

class CaptureGridView;
class CaptureListView;
class ThumbnailService;

// The capture area's view: the grid for the two grid modes, the list for the
// list mode. Only the view on screen is fed; the other is given the current
// list when the mode switches to it, so a typed letter diffs one view only.
class CaptureContentView : public CaptureViewSlot {
    Q_OBJECT
public:
    explicit CaptureContentView(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr,
                                QWidget *parent = nullptr);

    void setContent(const QList<Capture> &shown, const QSet<QString> &selection, LibraryViewMode viewMode) override;

    CaptureGridView *grid() const { return grid_; }
    CaptureListView *list() const { return list_; }
    LibraryViewMode viewMode() const { return viewMode_; }
    // The list the views were last given, in display order.
    const QList<Capture> &shown() const { return shown_; }

private:
    QStackedLayout *stack_;
    CaptureGridView *grid_;
    CaptureListView *list_;
    QList<Capture> shown_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
};

} // namespace glimora
