/*
 * Moves a number to its target either step by step through an animation or in one jump. Both ways
 * end in setValue, which is the one place that changes the value and reports it.
 */
#include "ui/kit/animated_value.h"

namespace glimora {

AnimatedValue::AnimatedValue(qreal initial, QObject *parent)
    : QObject(parent)
    , value_(initial)
    , target_(initial)
{
}

bool AnimatedValue::isRunning() const
{
    return animation_ && animation_->state() == QAbstractAnimation::Running;
}

void AnimatedValue::animateTo(qreal target, const MotionCurve &curve, UnderReduceMotion reduced)
{
    // Asking again for the target already being approached must not restart the easing from its
    // beginning.
    if (target == target_ && isRunning())
        return;
    if ((reduced == UnderReduceMotion::jump && Motion::reduceMotion()) || curve.durationMs <= 0) {
        jumpTo(target);
        return;
    }
    if (animation_) {
        // Stopping leaves value_ where it had got to. It also makes isRunning false, so the new
        // start and end values set below are not taken for movement.
        animation_->stop();
    } else {
        animation_ = std::make_unique<QVariantAnimation>();
        connect(animation_.get(), &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            // Changing the start or end value of a finished animation reports
            // the value at its old end time; only a running animation moves.
            if (isRunning())
                setValue(value.toReal());
        });
    }
    target_ = target;
    if (value_ == target)
        return;
    animation_->setEasingCurve(curve.easing);
    animation_->setDuration(curve.durationMs);
    // Turned back at 0.4 on the way from 0 to 1, the value runs from 0.4 to 0 over the curve's
    // full duration.
    animation_->setStartValue(value_);
    animation_->setEndValue(target);
    animation_->start();
}

void AnimatedValue::jumpTo(qreal target)
{
    if (animation_)
        animation_->stop();
    // Set before the value, so that a slot on valueChanged already sees the new target.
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
