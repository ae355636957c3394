#pragma once

#include "model/capture.h"
#include "model/library_view_mode.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

namespace glimora {

class LibraryViewModel;

// Where the capture area shows its captures: the shown list, the selection
// and the view mode go in, and the view draws them. Every update is a change
// of the same view (scroll position and the view's own state survive it);
// the capture area makes the view once and feeds it on every change.
class CaptureViewSlot : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setContent(const QList<Capture> &shown, const QSet<QString> &selection, LibraryViewMode viewMode) = 0;
};

// The view the browser shows its captures in.
CaptureViewSlot *makeCaptureView(LibraryViewModel &library, QWidget *parent = nullptr);

} // namespace glimora
