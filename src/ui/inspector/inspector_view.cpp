/*
 * Keeps a single content widget in step with the library's selection. Library signals schedule a
 * refresh, which chooses between the summary, the capture pane and the empty state, and either
 * updates the current widget or swaps it through replaceContent. For a fade, a picture of the old
 * look has to be taken before the change and handed to crossFadeFrom after it. content_ is the
 * record of which kind is shown; the typed accessors find out by casting it.
 */
#include "ui/inspector/inspector_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_multi_selection.h"
#include "ui/inspector/inspector_cross_fade.h"
#include "ui/kit/motion.h"

#include <QEvent>
#include <QStackedLayout>
#include <QTimer>

namespace glimora {

InspectorView::InspectorView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library), stack_(new QStackedLayout(this)), crossFade_(new InspectorCrossFade(this))
{
    stack_->setContentsMargins(0, 0, 0, 0);
    // The braced list needs all four signals to have the same member pointer type; a signal with
    // other parameters has to be connected separately.
    for (auto signal : { &LibraryViewModel::selectedCaptureIDsChanged, &LibraryViewModel::primarySelectionIDChanged,
                         &LibraryViewModel::capturesChanged, &LibraryViewModel::desktopCapturesChanged })
        connect(&library_, signal, this, &InspectorView::scheduleRefresh);
    // Called directly, so that the view has content before the constructor returns. There is no
    // earlier content, so nothing fades.
    refresh();
}

CaptureInspector *InspectorView::captureInspector() const
{
    // Null when there is no content or it is of another kind, so callers also use the accessor to
    // test the kind.
    return qobject_cast<CaptureInspector *>(content_.data());
}

MultiSelectionInspector *InspectorView::multiSelectionInspector() const
{
    return qobject_cast<MultiSelectionInspector *>(content_.data());
}

ContentUnavailableView *InspectorView::emptyState() const
{
    return qobject_cast<ContentUnavailableView *>(content_.data());
}

void InspectorView::refresh()
{
    // Cleared first, so a direct call makes a waiting timer do nothing, and a change reported
    // during this refresh can schedule another.
    isRefreshScheduled_ = false;
    // Two or more selected captures take precedence over the inspected one. The key holds only the
    // count, such as "many:3", so different selections of the same size share it.
    if (library_.selectedCaptureIDs().size() >= 2) {
        const QString key = QStringLiteral("many:") + QString::number(library_.selectedCaptureIDs().size());
        // Tens of thousands selected: which captures they are is worked out
        // on a worker with the rest of the summary, not copied here.
        const bool large = library_.selectedCaptureIDs().size() >= MultiSelectionInspector::summaryOnWorkerFrom;
        MultiSelectionInspector *summary = multiSelectionInspector();
        const bool replaces = !summary;
        if (!summary)
            summary = new MultiSelectionInspector(library_, large ? QList<Capture>() : library_.selectedCaptures());
        else if (!large)
            summary->setCaptures(library_.selectedCaptures());
        // A large selection is handed over here for a new summary and an existing one alike; the
        // new one was built with an empty list above.
        if (large)
            summary->setSelection(library_.selectedCapturesShared());
        if (replaces)
            replaceContent(summary, key);
        else
            contentKey_ = key;
        return;
    }
    if (const std::optional<Capture> capture = library_.inspectedCapture()) {
        if (CaptureInspector *pane = captureInspector()) {
            // Another capture: the pane ends the previous one's editing
            // period and starts afresh, as a new pane would, without
            // building every control again.
            const QImage before = pane->capture().id != capture->id ? pictureForCrossFade() : QImage();
            contentKey_ = capture->id;
            pane->setCapture(*capture);
            crossFadeFrom(before);
            return;
        }
        replaceContent(new CaptureInspector(library_, *capture), capture->id);
        return;
    }
    // An empty state already shown is kept, so repeated refreshes do not fade it into itself.
    // content_ is checked as well because it turns null if the widget is deleted elsewhere, while
    // the key would remain.
    if (contentKey_ == QLatin1String("none") && content_)
        return;
    replaceContent(makeEmptyState(), QStringLiteral("none"));
}

void InspectorView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && emptyState()) {
        // The empty state holds its texts as given: a new one in the new language.
        contentKey_.clear();
        replaceContent(makeEmptyState(), QStringLiteral("none"));
    }
    QWidget::changeEvent(event);
}

void InspectorView::resizeEvent(QResizeEvent *event)
{
    // The picture being faded was taken at the earlier size and would no longer match the content.
    crossFade_->stop();
    QWidget::resizeEvent(event);
}

void InspectorView::scheduleRefresh()
{
    // Selection and list changes come in bursts (selection, then primary):
    // the content follows once they settle.
    if (isRefreshScheduled_)
        return;
    isRefreshScheduled_ = true;
    // A zero timer runs once control is back in the event loop. If refresh was called directly in
    // between, the flag is down and the callback does nothing. Passing this as context drops the
    // callback if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (isRefreshScheduled_)
            refresh();
    });
}

void InspectorView::replaceContent(QWidget *next, const QString &key)
{
    QPointer<QWidget> previous = content_;
    // Must come before the stack changes, while the old content is still what is shown.
    const QImage before = pictureForCrossFade();
    contentKey_ = key;
    content_ = next;
    stack_->addWidget(next);
    stack_->setCurrentWidget(next);
    if (previous) {
        // Hidden first, so a capture pane ends its editing period now.
        previous->hide();
        // Removing a widget from the layout does not delete it, hence the next line. Deletion is
        // deferred so that a call still running inside the old content can finish.
        stack_->removeWidget(previous);
        previous->deleteLater();
    }
    crossFadeFrom(before);
}

QImage InspectorView::pictureForCrossFade() const
{
    // A null picture stands for "no fade". Hidden content gives one too, so changes made while the
    // inspector is out of sight take effect without animation.
    if (!content_ || !content_->isVisible() || Motion::reduceMotion() || Motion::hover().durationMs <= 0)
        return QImage();
    return crossFade_->shownPicture();
}

void InspectorView::crossFadeFrom(const QImage &before)
{
    if (!before.isNull() && content_)
        crossFade_->start(before, content_, Motion::hover());
}

ContentUnavailableView *InspectorView::makeEmptyState() const
{
    auto *empty = new ContentUnavailableView(QStringLiteral("photo"), localize(QStringLiteral("No Capture Selected")));
    empty->addDescriptionLine(localize(QStringLiteral("Select a capture to see a larger preview and its details.")));
    return empty;
}

} // namespace glimora
