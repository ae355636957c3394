#pragma once

// Helpers the interface-kit sheets share: still pictures of animated states,
// forced pointer states and captions.

#include "platform/desktop_reduce_motion.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/tone_label.h"
#include "ui/kit/motion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>

namespace glimora::gallery {

// Animated states jump to their end, so a sheet shows where they settle.
class SettledMotion : public DesktopReduceMotion {
public:
    bool prefersReducedMotion() override { return true; }
};

inline void settleMotion()
{
    static SettledMotion *const settled = new SettledMotion;
    Motion::setReduceMotionSource(settled);
}

// Lets animations that run even under reduce motion reach their end.
inline void runAnimations(int milliseconds = 400)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Holds a button down as a pointer press would, without releasing it.
inline void holdDown(QAbstractButton *button)
{
    const QPointF centre = QRectF(QPointF(0, 0), QSizeF(button->sizeHint())).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
}

// Shows a control as it looks with the keyboard focus: offscreen there is
// no active window to give the focus to, so the focus is only reported.
inline void showKeyboardFocus(QWidget *control)
{
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focusIn);
}

// A note under a sample, in the secondary label colour of the appearance
// shown (it follows a switch).
inline QLabel *caption(const QString &text)
{
    auto *label = new ToneLabel(kitFont(11), ToneLabel::Tone::secondary);
    label->setText(text);
    return label;
}

} // namespace glimora::gallery
