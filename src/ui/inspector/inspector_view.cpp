#include "ui/inspector/inspector_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/inspector/inspector_capture_pane.h"
#include "ui/inspector/inspector_multi_selection.h"
#include "ui/browser/opacity_reveal.h"
#include "ui/kit/motion.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>
#include <QVariantAnimation>

namespace glimora {

namespace {

// A picture of the content that is going, fading out over the new one.
class FadingSnapshot : public QWidget {
public:
    FadingSnapshot(const QPixmap &picture, QWidget *parent) : QWidget(parent), picture_(picture)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        auto *fade = new QVariantAnimation(this);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(Motion::hover().durationMs);
        fade->setEasingCurve(Motion::hover().easing);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            opacity_ = value.toReal();
            update();
        });
        connect(fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        show();
        raise();
        fade->start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(opacity_);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    qreal opacity_ = 1;
};

} // namespace

InspectorView::InspectorView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library), stack_(new QStackedLayout(this))
{
    stack_->setContentsMargins(0, 0, 0, 0);
    for (auto signal : { &LibraryViewModel::selectedCaptureIDsChanged, &LibraryViewModel::primarySelectionIDChanged,
                         &LibraryViewModel::capturesChanged, &LibraryViewModel::desktopCapturesChanged })
        connect(&library_, signal, this, &InspectorView::scheduleRefresh);
    refresh();
}

CaptureInspector *InspectorView::captureInspector() const
{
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
    isRefreshScheduled_ = false;
    if (library_.selectedCaptureIDs().size() >= 2) {
        const QString key = QStringLiteral("many:") + QString::number(library_.selectedCaptureIDs().size());
        const QList<Capture> selected = library_.selectedCaptures();
        if (MultiSelectionInspector *summary = multiSelectionInspector()) {
            summary->setCaptures(selected);
            contentKey_ = key;
            return;
        }
        replaceContent(new MultiSelectionInspector(library_, selected), key);
        return;
    }
    if (const std::optional<Capture> capture = library_.inspectedCapture()) {
        if (CaptureInspector *pane = captureInspector()) {
            // Another capture: the pane ends the previous one's editing
            // period and starts afresh, as a new pane would, without
            // building every control again.
            const bool another = pane->capture().id != capture->id;
            const bool crossFade = another && startCrossFade();
            contentKey_ = capture->id;
            pane->setCapture(*capture);
            if (crossFade)
                finishCrossFade();
            return;
        }
        replaceContent(new CaptureInspector(library_, *capture), capture->id);
        return;
    }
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

void InspectorView::scheduleRefresh()
{
    // Selection and list changes come in bursts (selection, then primary):
    // the content follows once they settle.
    if (isRefreshScheduled_)
        return;
    isRefreshScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (isRefreshScheduled_)
            refresh();
    });
}

void InspectorView::replaceContent(QWidget *next, const QString &key)
{
    QPointer<QWidget> previous = content_;
    const bool crossFade = startCrossFade();
    contentKey_ = key;
    content_ = next;
    stack_->addWidget(next);
    stack_->setCurrentWidget(next);
    if (previous) {
        // Hidden first, so a capture pane ends its editing period now.
        previous->hide();
        stack_->removeWidget(previous);
        previous->deleteLater();
    }
    if (crossFade)
        finishCrossFade();
}

bool InspectorView::startCrossFade()
{
    if (!content_ || !content_->isVisible() || Motion::reduceMotion() || Motion::hover().durationMs <= 0)
        return false;
    new FadingSnapshot(content_->grab(), this);
    return true;
}

void InspectorView::finishCrossFade()
{
    fadeIn(content_, Motion::hover());
    // The snapshot stays on top of the incoming content.
    for (QObject *child : children()) {
        if (auto *snapshot = dynamic_cast<FadingSnapshot *>(child))
            snapshot->raise();
    }
}

ContentUnavailableView *InspectorView::makeEmptyState() const
{
    auto *empty = new ContentUnavailableView(QStringLiteral("photo"), localize(QStringLiteral("No Capture Selected")));
    empty->addDescriptionLine(localize(QStringLiteral("Select a capture to see a larger preview and its details.")));
    return empty;
}

} // namespace glimora
