#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QStackedLayout;

namespace glimora {

class CaptureInspector;
class ContentUnavailableView;
class InspectorCrossFade;
class LibraryViewModel;
class MultiSelectionInspector;

// The inspector column of the main window. It follows the selection: two
// or more selected captures show their summary, the one inspected capture
// its pane (each capture starting its own editing period), anything else "No Capture Selected". Passing from one of these
// to another cross-fades over 0.16 s; within the summary a new count
// updates the summary in place.
class InspectorView : public QWidget {
    Q_OBJECT
public:
    explicit InspectorView(LibraryViewModel &library, QWidget *parent = nullptr);

    // "none", the inspected capture's id, or "many:" and the number of
    // selected captures.
    QString contentKey() const { return contentKey_; }
    // The content for the current selection; runs by itself once the
    // selection or the lists settle, and at once when called.
    void refresh();

    QWidget *content() const { return content_; }
    CaptureInspector *captureInspector() const;
    MultiSelectionInspector *multiSelectionInspector() const;
    ContentUnavailableView *emptyState() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scheduleRefresh();
    void replaceContent(QWidget *next, const QString &key);
    // What the inspector shows before its content changes, for the fade;
    // null when nothing is shown or motion is reduced.
    QImage pictureForCrossFade() const;
    // Fades from that picture to the content now current.
    void crossFadeFrom(const QImage &before);
    ContentUnavailableView *makeEmptyState() const;

    LibraryViewModel &library_;
    QStackedLayout *stack_;
    InspectorCrossFade *crossFade_;
    QPointer<QWidget> content_;
    QString contentKey_;
    bool isRefreshScheduled_ = false;
};

} // namespace glimora
