#include "ui/kit/animated_value.h"

namespace glimora {

AnimatedValue::AnimatedValue(qreal initial, QObject *parent)
    : QObject(parent)
    , value_(initial)
    , target_(initial)
{
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Changing the start or end value of a finished animation reports
        // the value at its old end time; only a running animation moves.
        if (animation_.state() == QAbstractAnimation::Running)
            setValue(value.toReal());
    });
}

void AnimatedValue::animateTo(qreal target, const MotionCurve &curve, UnderReduceMotion reduced)
{
    if (target == target_ && animation_.state() == QAbstractAnimation::Running)
        return;
    if ((reduced == UnderReduceMotion::jump && Motion::reduceMotion()) || curve.durationMs <= 0) {
        jumpTo(target);
        return;
    }
    animation_.stop();
    target_ = target;
    if (value_ == target)
        return;
    animation_.setEasingCurve(curve.easing);
    animation_.setDuration(curve.durationMs);
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

void AnimatedValue::jumpTo(qreal target)
{
    animation_.stop();
    target_ = target;
    setValue(target);
}

void AnimatedValue::setValue(qreal value)
{
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT valueChanged();
}

} // namespace glimora
