#pragma once

#include "ui/kit/motion.h"

#include <QObject>
#include <QVariantAnimation>
#include <memory>

namespace glimora {

// A number that eases towards the targets it is given along a shared
// animation, or jumps there under reduce motion. Views keep one per
// animated state (hover, press) and paint with value(); valueChanged asks
// them to repaint.
class AnimatedValue : public QObject {
    Q_OBJECT
public:
    explicit AnimatedValue(qreal initial = 0, QObject *parent = nullptr);

    qreal value() const { return value_; }
    qreal target() const { return target_; }

    // Starts from the current value, so a reversal mid-way stays smooth.
    // Under reduce motion the value jumps, unless the view's design keeps
    // that animation (with a shorter curve) even then.
    enum class UnderReduceMotion { jump, animate };
    void animateTo(qreal target, const MotionCurve &curve, UnderReduceMotion reduced = UnderReduceMotion::jump);
    void jumpTo(qreal target);
    // Whether the value is on its way to the target: a frame painted now
    // shows a passing look.
    bool isRunning() const;

Q_SIGNALS:
    void valueChanged();

private:
    void setValue(qreal value);

    // Made on the first animation: many values never animate (a sidebar
    // holds three per row), and the animation is an object of its own.
    std::unique_ptr<QVariantAnimation> animation_;
    qreal value_;
    qreal target_;
};

} // namespace glimora
