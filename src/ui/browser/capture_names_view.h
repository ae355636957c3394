#pragma once

#include "ui/browser/capture_view_slot.h"

class QListView;

namespace glimora {

class ShownCapturesModel;

// The shown captures as a plain list of their file names, the selected ones
// highlighted; clicking a name selects that capture. A stand-in for the
// capture grid and list.
class CaptureNamesView : public CaptureViewSlot {
    Q_OBJECT
public:
    explicit CaptureNamesView(LibraryViewModel &library, QWidget *parent = nullptr);

    void setContent(const QList<Capture> &shown, const QSet<QString> &selection, LibraryViewMode viewMode) override;

    QListView *listView() const { return list_; }
    ShownCapturesModel *model() const { return model_; }
    LibraryViewMode viewMode() const { return viewMode_; }

private:
    void applySelection(const QSet<QString> &selection);

    LibraryViewModel &library_;
    ShownCapturesModel *model_;
    QListView *list_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
    QSet<QString> selection_;
    bool applying_ = false;
};

} // namespace glimora
