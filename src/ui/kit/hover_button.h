#pragma once

#include "ui/kit/animated_value.h"

#include <QAbstractButton>

namespace glimora {

// A kit button that follows the pointer: it keeps its own hover flag
// (false at first), eases a hover amount from 0 to 1 along its curve, and
// repaints when the hover, the enabled state or the palette changes.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    // The pointer is over the button. Set by the pointer; public so that a
    // gallery can show the hovered state.
    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);

protected:
    HoverButton(const MotionCurve &hoverCurve, QWidget *parent);

    // 0 with the pointer away, 1 over the button, in between while easing.
    qreal hoverAmount() const { return hover_.value(); }

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const MotionCurve &hoverCurve_;
    bool isHovering_ = false;
    AnimatedValue hover_;
};

} // namespace glimora
