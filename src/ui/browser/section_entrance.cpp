#include "ui/browser/section_entrance.h"

#include "ui/kit/frame_paint_budget.h"
#include "ui/kit/motion.h"
#include "ui/kit/transition_canvas.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace glimora {

SectionEntranceEffect::SectionEntranceEffect(BrowserPipeline::Transition kind, QObject *parent)
    : QGraphicsEffect(parent), kind_(kind)
{
}

void SectionEntranceEffect::setProgress(qreal progress)
{
    progress_ = std::clamp<qreal>(progress, 0, 1);
    update();
}

qreal onDevicePixels(qreal offset, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    return std::round(offset * ratio) / ratio;
}

QTransform SectionEntranceEffect::transform() const
{
    const qreal remaining = 1 - progress_;
    QTransform transform;
    switch (kind_) {
    case BrowserPipeline::Transition::slide:
        transform.translate(slideOffset * remaining, 0);
        break;
    case BrowserPipeline::Transition::scale: {
        // Anchored at the middle of the top edge.
        const qreal scale = 1 + (startScale - 1) * remaining;
        const qreal centre = sourceBoundingRect(Qt::LogicalCoordinates).center().x();
        transform.translate(centre, 0);
        transform.scale(scale, scale);
        transform.translate(-centre, 0);
        break;
    }
    case BrowserPipeline::Transition::fade:
        break;
    }
    return transform;
}

QRectF SectionEntranceEffect::boundingRectFor(const QRectF &rect) const
{
    // Room for the offset and the larger size while they last.
    return rect.united(transform().mapRect(rect));
}

void SectionEntranceEffect::settle()
{
    progress_ = 1;
    picture_ = QImage();
    auto *section = qobject_cast<QWidget *>(parent());
    if (!section || !section->isVisible()) {
        // Nothing will draw it: it goes now.
        if (section && section->graphicsEffect() == this)
            section->setGraphicsEffect(nullptr);
        return;
    }
    settling_ = true;
    update();
    // With a frame of its own, in case nothing left for later asks for one.
    QTimer::singleShot(settlingLimitMs, this, [this] {
        settlingTimeUp_ = true;
        if (settling_)
            update();
    });
}

void SectionEntranceEffect::draw(QPainter *painter)
{
    if (settling_) {
        const FramePaintBudget frame;
        drawSource(painter);
        if (frame.leftDrawing() && !settlingTimeUp_)
            return;
        settling_ = false;
        // Not from within its own drawing.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (auto *section = qobject_cast<QWidget *>(parent()); section && section->graphicsEffect() == this)
                    section->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
        return;
    }
    if (progress_ >= 1) {
        drawSource(painter);
        return;
    }
    // A widget's effect source keeps no picture between frames: rendered
    // here once, the section costs one paint for the whole entrance. Inside
    // this draw the section renders as itself, without its effect.
    auto *section = qobject_cast<QWidget *>(parent());
    if (picture_.isNull() && section)
        picture_ = TransitionCanvas::picture(section, painter->device()->devicePixelRatio(), false);
    if (picture_.isNull()) {
        drawSource(painter);
        return;
    }
    if (opacity() <= 0)
        return;
    painter->save();
    painter->setOpacity(painter->opacity() * opacity());
    if (kind_ == BrowserPipeline::Transition::scale) {
        // Unfiltered: a filtered resampling of the whole column costs a
        // frame's budget, and at 1.02 or less while it fades the picture
        // shows no difference.
        painter->setTransform(transform(), true);
        painter->drawImage(QPointF(0, 0), picture_);
    } else {
        const qreal dx = onDevicePixels(transform().dx(), picture_.devicePixelRatio());
        painter->drawImage(QPointF(dx, 0), picture_);
    }
    painter->restore();
}

namespace {

bool isEntering(const QWidget *widget)
{
    const auto *effect = qobject_cast<const SectionEntranceEffect *>(widget->graphicsEffect());
    return effect && effect->progress() < 1;
}

} // namespace

void enterSection(QWidget *section, BrowserPipeline::Transition kind, const MotionCurve &curve)
{
    if (!section || curve.durationMs <= 0)
        return;
    // Within a widget that is entering, this one enters with it: an entrance
    // inside another renders its picture into the outer one's on the first
    // frame, which is twice the work for the same sight.
    for (const QWidget *up = section->parentWidget(); up; up = up->parentWidget()) {
        if (isEntering(up))
            return;
    }
    // Parts already fading in (a list that arrived with the section) now
    // enter with the whole.
    for (QWidget *part : section->findChildren<QWidget *>()) {
        if (isEntering(part))
            part->setGraphicsEffect(nullptr);
    }
    auto *effect = new SectionEntranceEffect(kind, section);
    section->setGraphicsEffect(effect);
    auto *animation = new QVariantAnimation(section);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(curve.durationMs);
    animation->setEasingCurve(curve.easing);
    QPointer<SectionEntranceEffect> guarded(effect);
    QObject::connect(animation, &QVariantAnimation::valueChanged, effect, [guarded](const QVariant &value) {
        if (guarded)
            guarded->setProgress(value.toReal());
    });
    QObject::connect(animation, &QVariantAnimation::finished, section, [section, guarded] {
        if (guarded && section->graphicsEffect() == guarded)
            guarded->settle();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

namespace {

// The leaving section's picture, fading out over the incoming one.
class LeavingSectionPicture : public QWidget {
public:
    LeavingSectionPicture(const QImage &picture, BrowserPipeline::Transition kind, QWidget *host)
        : QWidget(host), picture_(picture), kind_(kind)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(host->rect());
    }

    void setProgress(qreal progress)
    {
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(1 - progress_);
        const QSizeF size = picture_.deviceIndependentSize();
        if (kind_ == BrowserPipeline::Transition::scale) {
            const qreal scale = 1 - (1 - SectionEntranceEffect::leavingScale) * progress_;
            const qreal centre = size.width() / 2;
            // Unfiltered, as the entering picture.
            painter.translate(centre, 0);
            painter.scale(scale, scale);
            painter.translate(-centre, 0);
            painter.drawImage(QPointF(0, 0), picture_);
        } else if (kind_ == BrowserPipeline::Transition::slide) {
            const qreal dx = onDevicePixels(SectionEntranceEffect::slideOffset * progress_, picture_.devicePixelRatio());
            painter.drawImage(QPointF(dx, 0), picture_);
        } else {
            painter.drawImage(QPointF(0, 0), picture_);
        }
    }

private:
    QImage picture_;
    BrowserPipeline::Transition kind_;
    qreal progress_ = 0;
};

} // namespace

void leaveSection(QWidget *host, const QImage &picture, BrowserPipeline::Transition kind, const MotionCurve &curve)
{
    if (!host || picture.isNull() || curve.durationMs <= 0)
        return;
    auto *leaving = new LeavingSectionPicture(picture, kind, host);
    leaving->show();
    leaving->raise();
    auto *animation = new QVariantAnimation(leaving);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(curve.durationMs);
    animation->setEasingCurve(curve.easing);
    QObject::connect(animation, &QVariantAnimation::valueChanged, leaving,
                     [leaving](const QVariant &value) { leaving->setProgress(value.toReal()); });
    QObject::connect(animation, &QVariantAnimation::finished, leaving, &QObject::deleteLater);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace glimora
