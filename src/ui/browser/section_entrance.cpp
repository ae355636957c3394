#include "ui/browser/section_entrance.h"

#include "ui/kit/motion.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>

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

void SectionEntranceEffect::draw(QPainter *painter)
{
    if (progress_ >= 1) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(painter->opacity() * opacity());
    painter->setTransform(transform(), true);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

void enterSection(QWidget *section, BrowserPipeline::Transition kind, const MotionCurve &curve)
{
    if (!section || curve.durationMs <= 0)
        return;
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
            section->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace glimora
