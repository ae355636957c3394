#include "ui/kit/modal_host.h"

#include "ui/kit/default_focus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace glimora {

namespace {

// Draws the modal scaled about its centre and faded while it comes and goes.
// A snapshot of the modal is drawn, so its controls stay live underneath.
// Qt keeps no snapshot of a widget between frames: while the modal goes
// (disabled, taking no input) one is kept for all its frames, so a sheet of
// wrapped texts and a blurred shadow is not painted again for each of them.
class ModalTransitionEffect : public QGraphicsEffect {
public:
    explicit ModalTransitionEffect(QObject *parent) : QGraphicsEffect(parent) {}

    void setProgress(qreal progress)
    {
        progress_ = progress;
        update();
    }

    // Whether the frames from now on share one snapshot; either way the
    // next frame takes a new one.
    void setKeepsSnapshot(bool keeps)
    {
        keepsSnapshot_ = keeps;
        snapshot_ = QPixmap();
    }

protected:
    void draw(QPainter *painter) override
    {
        if (progress_ >= 1) {
            snapshot_ = QPixmap();
            drawSource(painter);
            return;
        }
        QPoint offset;
        QPixmap pixmap;
        if (keepsSnapshot_ && !snapshot_.isNull()) {
            pixmap = snapshot_;
            offset = snapshotOffset_;
        } else {
            pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
            if (keepsSnapshot_) {
                snapshot_ = pixmap;
                snapshotOffset_ = offset;
            }
        }
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        const qreal scale = ModalHost::hiddenScale + (1 - ModalHost::hiddenScale) * progress_;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(painter->opacity() * std::clamp<qreal>(progress_, 0, 1));
        painter->translate(centre);
        painter->scale(scale, scale);
        painter->translate(-centre);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

    void sourceChanged(ChangeFlags flags) override
    {
        // A modal laid out anew while it goes is drawn anew.
        if (flags & (SourceBoundingRectChanged | SourceDetached))
            snapshot_ = QPixmap();
    }

private:
    qreal progress_ = 1;
    bool keepsSnapshot_ = false;
    QPixmap snapshot_;
    QPoint snapshotOffset_;
};

} // namespace

// The dimming layer over the whole host; it swallows every click that does
// not land on the modal.
class ModalBackdrop : public QWidget {
public:
    explicit ModalBackdrop(ModalHost *host) : QWidget(host), host_(host) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(ModalHost::backdropOpacity * host_->transitionProgress())));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        const bool tapped = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (tapped)
            host_->backdropTapped();
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }

private:
    ModalHost *host_;
    bool pressed_ = false;
};

// Holds the modal and, for the modal as a whole, the keyboard focus: it
// takes the focus without drawing a focus ring, and Esc that no control of
// the modal used reaches it.
class ModalContainer : public QWidget {
public:
    // A child of the backdrop, so that clicks the modal leaves unused (on a
    // panel's shadow) fall through to the backdrop.
    ModalContainer(ModalHost *host, QWidget *backdrop) : QWidget(backdrop), host_(host)
    {
        setFocusPolicy(Qt::ClickFocus);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        effect_ = new ModalTransitionEffect(this);
        setGraphicsEffect(effect_);
    }

    ModalTransitionEffect *effect() const { return effect_; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            host_->cancelRequested();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    ModalHost *host_;
    ModalTransitionEffect *effect_;
};

namespace {

// Assistive technology sees the host's content, or, while a modal is
// presented, only the modal: the content then leaves the tree.
class ModalHostAccessible : public QAccessibleWidget {
public:
    explicit ModalHostAccessible(ModalHost *host) : QAccessibleWidget(host, QAccessible::Pane) {}

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(shownChild()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == shownChild() ? 0 : -1;
    }

private:
    QWidget *shownChild() const
    {
        const auto *host = static_cast<const ModalHost *>(widget());
        return host->isPresented() ? host->modalContainer() : host->content();
    }
};

// The modal as a whole: a dialog that keeps assistive technology inside it.
class ModalContainerAccessible : public QAccessibleWidget {
public:
    ModalContainerAccessible(QWidget *container, ModalHost *host)
        : QAccessibleWidget(container, QAccessible::Dialog), host_(host)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.modal = true;
        return result;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(host_); }

private:
    ModalHost *host_;
};

QAccessibleInterface *modalAccessibleFactory(const QString &, QObject *object)
{
    if (auto *host = qobject_cast<ModalHost *>(object))
        return new ModalHostAccessible(host);
    if (object && object->isWidgetType()) {
        if (auto *host = qobject_cast<ModalHost *>(object->property("glimoraModalHost").value<QObject *>()))
            return new ModalContainerAccessible(static_cast<QWidget *>(object), host);
    }
    return nullptr;
}

} // namespace

ModalHost::ModalHost(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , content_(content)
    , backdrop_(new ModalBackdrop(this))
    , container_(new ModalContainer(this, backdrop_))
{
    static const bool accessibilityInstalled = [] {
        QAccessible::installFactory(modalAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibilityInstalled);
    container_->setProperty("glimoraModalHost", QVariant::fromValue<QObject *>(this));
    content_->setParent(this);
    content_->show();
    backdrop_->hide();
    container_->hide();
    container_->installEventFilter(this);
    connect(&progress_, &AnimatedValue::valueChanged, this, &ModalHost::applyProgress);
}

void ModalHost::setModal(QWidget *modal)
{
    if (modal_ == modal)
        return;
    delete modal_;
    modal_ = modal;
    if (modal_)
        container_->layout()->addWidget(modal_);
    layoutOverlay();
    if (isPresented_)
        focusModal();
}

QWidget *ModalHost::modalContainer() const
{
    return container_;
}

void ModalHost::setPresented(bool presented)
{
    if (presented == isPresented_)
        return;
    isPresented_ = presented;
    // The control that had the focus gets it back when the modal goes;
    // noted before the content is disabled, which moves the focus away.
    if (presented && hasFocusWithin(content_))
        focusBeforeModal_ = window()->focusWidget();
    content_->setEnabled(!presented);
    if (presented) {
        backdrop_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        container_->setEnabled(true);
        layoutOverlay();
        backdrop_->show();
        backdrop_->raise();
        container_->show();
        focusModal();
    } else {
        // On its way out the modal no longer takes input or holds the focus.
        if (QWidget *focused = container_->focusWidget(); focused && (focused == container_ || container_->isAncestorOf(focused)))
            focused->clearFocus();
        container_->setEnabled(false);
        backdrop_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        restoreContentFocus();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    container_->effect()->setKeepsSnapshot(!presented);
    progress_.animateTo(presented ? 1 : 0, Motion::hover());
    applyProgress();
}

bool ModalHost::isModalFocused() const
{
    if (!isPresented_)
        return false;
    const QWidget *focused = window()->focusWidget();
    return focused && (focused == container_ || container_->isAncestorOf(focused));
}

void ModalHost::focusModal()
{
    if (!isModalFocused())
        container_->setFocus(Qt::OtherFocusReason);
}

void ModalHost::restoreContentFocus()
{
    QPointer<QWidget> previous = focusBeforeModal_;
    focusBeforeModal_.clear();
    if (previous && previous->isEnabled() && previous->isVisibleTo(content_) && content_->isAncestorOf(previous)) {
        previous->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The control is gone (the modal changed the screen under it): the
    // content's own first focus.
    takeFocusWithin(content_);
}

void ModalHost::applyProgress()
{
    const qreal progress = progress_.value();
    const bool wasEffectEnabled = container_->effect()->isEnabled();
    container_->effect()->setEnabled(progress < 1);
    container_->effect()->setProgress(progress);
    if (wasEffectEnabled && progress >= 1)
        repaintModalAfterTransition();
    backdrop_->update();
    if (!isPresented_ && progress <= 0 && !container_->isHidden()) {
        backdrop_->hide();
        container_->hide();
        // Off until the next presentation, which turns it on again: that lets
        // the effect's snapshot of the modal go.
        container_->effect()->setEnabled(false);
        container_->effect()->setKeepsSnapshot(false);
        Q_EMIT dismissed();
    }
}

void ModalHost::repaintModalAfterTransition()
{
    // While the transition ran, the modal reached the screen only through
    // the effect's snapshot. Turning the effect off repaints the container,
    // but Qt leaves out the areas of opaque descendants (a scroll area's
    // filled content, a text view), expecting them to repaint themselves:
    // without this they would keep the snapshot's stale pixels.
    for (QWidget *widget : container_->findChildren<QWidget *>()) {
        if (widget->isVisible())
            widget->update();
    }
}

void ModalHost::layoutOverlay()
{
    backdrop_->setGeometry(rect());
    // A modal larger than the host shrinks to fit, but never below the size
    // it needs. A panel keeps its card's size that way: its shadow margins
    // spill past the host's edges, where the backdrop clips them, and the
    // card stays centred instead of being pushed against one edge.
    const QSize wanted = container_->sizeHint().expandedTo(QSize(0, 0));
    const QSize needed = container_->minimumSizeHint().expandedTo(QSize(0, 0));
    QSize size(std::max(needed.width(), std::min(wanted.width(), width())), wanted.height());
    // Wrapped texts in the modal take the height they need at its width.
    if (container_->hasHeightForWidth())
        size.setHeight(container_->heightForWidth(size.width()));
    size.setHeight(std::max(needed.height(), std::min(size.height(), height())));
    container_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

QSize ModalHost::sizeHint() const
{
    return content_->sizeHint();
}

QSize ModalHost::minimumSizeHint() const
{
    return content_->minimumSizeHint();
}

void ModalHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    content_->setGeometry(rect());
    layoutOverlay();
}

bool ModalHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container_ && event->type() == QEvent::LayoutRequest)
        layoutOverlay();
    return QWidget::eventFilter(watched, event);
}

void ModalHost::backdropTapped()
{
    if (isPresented_ && onBackdropTap_)
        onBackdropTap_();
}

void ModalHost::cancelRequested()
{
    if (isPresented_ && onCancel_)
        onCancel_();
}

} // namespace glimora
