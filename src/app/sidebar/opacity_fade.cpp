/*
 * Fades a widget in or out by animating an opacity effect laid over it. Both directions go through
 * one runner, which keeps the running animation in a dynamic property of the widget, so that a
 * later fade can find it and take over. When a fade ends, the effect is removed and the caller's
 * callback runs last.
 */
#include "app/sidebar/opacity_fade.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace glimora::OpacityFade {

namespace {

// One fade per widget: a new fade replaces the one running.
void run(QWidget *widget, qreal from, qreal to, const MotionCurve &curve, std::function<void()> done)
{
    const char *property = "glimoraOpacityFade";
    if (auto *running = widget->property(property).value<QVariantAnimation *>()) {
        // Stopping midway emits no finished signal, so the replaced fade's callback is dropped. A
        // widget faded back in is therefore not hidden by the older fade-out.
        running->stop();
        running->deleteLater();
    }
    widget->setProperty(property, QVariant());
    if (Motion::reduceMotion() || curve.durationMs <= 0) {
        widget->setGraphicsEffect(nullptr);
        if (done)
            done();
        return;
    }
    // A fade that replaces a running one carries on from where that one was.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (effect) {
        // A fade-in that interrupts a fade-out at 0.4 runs from 0.4 to 1, without a jump to 0.
        from = effect->opacity();
    } else {
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(from);
        widget->setGraphicsEffect(effect);
    }
    auto *animation = new QVariantAnimation(widget);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(curve.durationMs);
    animation->setEasingCurve(curve.easing);
    widget->setProperty(property, QVariant::fromValue(animation));
    QObject::connect(animation, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant &value) { effect->setOpacity(value.toReal()); });
    QPointer<QWidget> guarded(widget);
    // The callback comes after the cleanup because it may hide or delete the widget.
    QObject::connect(animation, &QVariantAnimation::finished, widget, [guarded, animation, done = std::move(done)] {
        animation->deleteLater();
        if (!guarded)
            return;
        guarded->setProperty("glimoraOpacityFade", QVariant());
        // Drawing through the effect costs an offscreen pass: drop it once opaque or gone.
        guarded->setGraphicsEffect(nullptr);
        if (done)
            done();
    });
    animation->start();
}

} // namespace

void in(QWidget *widget, const MotionCurve &curve)
{
    widget->show();
    run(widget, 0, 1, curve, {});
}

void out(QWidget *widget, const MotionCurve &curve, std::function<void()> done)
{
    // This tests the widget's own hidden flag, so a widget under a hidden parent still fades.
    if (widget->isHidden()) {
        if (done)
            done();
        return;
    }
    QPointer<QWidget> guarded(widget);
    run(widget, 1, 0, curve, [guarded, done = std::move(done)] {
        if (guarded)
            guarded->hide();
        if (done)
            done();
    });
}

} // namespace glimora::OpacityFade
