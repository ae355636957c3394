#include "ui/browser/opacity_reveal.h"

#include "ui/kit/motion.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace glimora {

void fadeIn(QWidget *widget)
{
    fadeIn(widget, Motion::reveal());
}

void fadeIn(QWidget *widget, const MotionCurve &curve)
{
    if (!widget || Motion::reduceMotion() || curve.durationMs <= 0)
        return;
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto *animation = new QVariantAnimation(widget);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(curve.durationMs);
    animation->setEasingCurve(curve.easing);
    QPointer<QGraphicsOpacityEffect> guarded(effect);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [guarded](const QVariant &value) {
        if (guarded)
            guarded->setOpacity(value.toReal());
    });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [widget, guarded] {
        if (guarded && widget->graphicsEffect() == guarded)
            widget->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace glimora
