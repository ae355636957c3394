#include "ui/inspector/inspector_cross_fade.h"

#include "ui/kit/motion.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWindow>
#include <cmath>

namespace glimora {

namespace {

// Platforms whose window pixels stay in memory as the last paint left them,
// so that reading them back gives what the window shows.
bool keepsWindowPixels()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
}

QRect devicePixels(const QRect &rect, qreal ratio)
{
    return QRect(QPoint(qRound(rect.x() * ratio), qRound(rect.y() * ratio)),
                 QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
}

} // namespace

InspectorCrossFade::InspectorCrossFade(QWidget *host)
    : QWidget(host), animation_(new QVariantAnimation(this)), revealTimer_(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every frame covers the whole area with its two pictures: the live
    // content underneath is not painted while the fade lasts.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toReal();
        update();
    });
    // A band per frame of the animation clock.
    revealTimer_->setInterval(16);
    revealTimer_->setTimerType(Qt::PreciseTimer);
    connect(revealTimer_, &QTimer::timeout, this, &InspectorCrossFade::revealBand);
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        progress_ = 1;
        revealedBands_ = 0;
        revealTimer_->start();
    });
}

QImage InspectorCrossFade::shownPicture() const
{
    QWidget *host = parentWidget();
    if (!host->isVisible())
        return QImage();
    QWindow *window = host->window()->windowHandle();
    QBackingStore *store = host->backingStore();
    if (keepsWindowPixels() && window && window->isExposed() && store && store->paintDevice()
        && store->paintDevice()->devType() == QInternal::Image) {
        // A copy of what the last paint left: no control is painted again.
        const auto *pixels = static_cast<const QImage *>(store->paintDevice());
        const qreal ratio = pixels->devicePixelRatio();
        const QRect area = devicePixels(QRect(host->mapTo(host->window(), QPoint()), host->size()), ratio);
        if (pixels->rect().contains(area)) {
            QImage picture = pixels->copy(area);
            picture.setDevicePixelRatio(ratio);
            return picture;
        }
    }
    if (isRunning() && !incoming_.isNull())
        return frame();
    if (isRunning() && !outgoing_.isNull())
        return outgoing_;
    return host->grab().toImage();
}

void InspectorCrossFade::start(const QImage &outgoing, QWidget *incoming, const MotionCurve &curve)
{
    animation_->stop();
    revealTimer_->stop();
    outgoing_ = outgoing;
    incoming_ = QImage();
    incomingWidget_ = incoming;
    progress_ = 0;
    if (incoming) {
        // Its picture is taken after the first frame: what it shows is laid
        // out by then, and not only after it.
        incoming->ensurePolished();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    setGeometry(parentWidget()->rect());
    show();
    raise();
    animation_->setDuration(curve.durationMs);
    animation_->setEasingCurve(curve.easing);
    animation_->start();
    update();
}

void InspectorCrossFade::revealBand()
{
    ++revealedBands_;
    if (revealedBands_ >= revealBands || !incomingWidget_ || incoming_.isNull()) {
        stop();
        return;
    }
    // The picture covers what is not shown live yet, from the band's end
    // down; the live controls above it paint themselves in this frame.
    const QRect area = parentWidget()->rect();
    const int top = area.height() * revealedBands_ / revealBands;
    setGeometry(area.adjusted(0, top, 0, 0));
}

void InspectorCrossFade::stop()
{
    animation_->stop();
    revealTimer_->stop();
    hide();
    // The pictures go with the fade.
    outgoing_ = QImage();
    incoming_ = QImage();
    incomingWidget_.clear();
}

void InspectorCrossFade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (incoming_.isNull()) {
        // The first frame shows only what goes; the incoming content is
        // pictured in an event of its own, so that this frame and that
        // paint of every control it holds never add up to one long event.
        painter.drawImage(-pos(), outgoing_);
        if (!incomingScheduled_) {
            incomingScheduled_ = true;
            QTimer::singleShot(0, this, &InspectorCrossFade::pictureIncoming);
        }
        return;
    }
    paintFrame(painter, -pos());
}

void InspectorCrossFade::pictureIncoming()
{
    incomingScheduled_ = false;
    if (!isRunning() || !incoming_.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    incoming_ = QImage(devicePixels(parentWidget()->rect(), ratio).size(), QImage::Format_RGB32);
    incoming_.setDevicePixelRatio(ratio);
    incoming_.fill(palette().color(QPalette::Window));
    if (incomingWidget_) {
        incomingWidget_->render(&incoming_, incomingWidget_->mapTo(parentWidget(), QPoint()), QRegion(),
                                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    update();
}

QImage InspectorCrossFade::frame() const
{
    QImage composed(incoming_.size(), QImage::Format_RGB32);
    composed.setDevicePixelRatio(incoming_.devicePixelRatio());
    QPainter painter(&composed);
    paintFrame(painter, QPointF(0, 0));
    return composed;
}

void InspectorCrossFade::paintFrame(QPainter &painter, const QPointF &origin) const
{
    // Both pictures are opaque: the incoming one drawn whole under the
    // outgoing one at the remaining opacity is the blend of the two.
    painter.drawImage(origin, incoming_);
    if (progress_ < 1 && !outgoing_.isNull()) {
        painter.setOpacity(1 - progress_);
        painter.drawImage(origin, outgoing_);
    }
}

} // namespace glimora
