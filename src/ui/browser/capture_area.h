#pragma once

#include "model/capture_filter.h"
#include "model/library_view_mode.h"
#include "ui/browser/browser_pipeline.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace glimora {

class CaptureViewSlot;
class LibraryViewModel;

// The part of the browser column that lists captures: the capture view when
// the shown list has captures, else a progress indicator or an empty state.
// In the connected Desktop section it first tells "Looking for
// screenshots…" and the Desktop's own empty view. A change of its identity
// ("content:grid", "empty:false", "scanning", …) fades the new state in;
// updates of the same state change the view in place.
class CaptureArea : public QWidget {
    Q_OBJECT
public:
    enum class Kind { captures, desktop };

    CaptureArea(LibraryViewModel &library, Kind kind, std::function<void()> showAllCaptures, QWidget *parent = nullptr);

    void update(const BrowserPipeline::Lists &lists, CaptureFilter filter, LibraryViewMode viewMode);

    QString identity() const { return identity_; }
    // The capture view, made on first use and kept.
    CaptureViewSlot *captureView() const { return captureView_; }
    // The shown list the capture view was last given.
    const QList<Capture> &shown() const { return shown_; }
    // The widget shown now: the capture view or a state in its place.
    QWidget *stateView() const { return stateView_; }
    // The empty state shown now, if any.
    const std::optional<BrowserPipeline::EmptyState> &emptyState() const { return emptyState_; }

private:
    void showState(QWidget *view);

    LibraryViewModel &library_;
    Kind kind_;
    std::function<void()> showAllCaptures_;
    QString identity_;
    std::optional<BrowserPipeline::EmptyState> emptyState_;
    // What the state view was built for, so an unchanged state keeps it.
    QString stateKey_;
    CaptureViewSlot *captureView_ = nullptr;
    QList<Capture> shown_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
    QPointer<QWidget> stateView_;
};

} // namespace glimora
