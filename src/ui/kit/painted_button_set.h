#pragma once

#include <QObject>
#include <algorithm>
#include <functional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPointF;
class QWidget;

namespace glimora {

class PaintedButton;
enum class EffectiveAppearance;

// The painted buttons of one widget, in their Tab order, and what the widget
// hands them: the pointer (hover, press, click on release over the same
// button), the keyboard focus (Tab and Backtab walk the visible, enabled
// buttons before leaving the widget; Space and Return activate) and
// assistive technology, which sees each button as a push button child of the
// widget, named by its text. The widget forwards its events and asks
// focusNextPrev() from focusNextPrevChild(); it wants Qt::TabFocus and mouse
// tracking.
class PaintedButtonSet : public QObject {
    Q_OBJECT
public:
    explicit PaintedButtonSet(QWidget *holder);
    ~PaintedButtonSet() override;

    QWidget *holder() const { return holder_; }

    // The buttons now shown, in Tab order. Hover, press and focus stay on
    // buttons that remain at the same place.
    void setButtons(std::vector<PaintedButton *> buttons);
    const std::vector<PaintedButton *> &buttons() const { return buttons_; }
    int indexOf(const PaintedButton *button) const;

    // The button with the keyboard focus while the holder has it, or -1.
    int focusedIndex() const { return focused_; }
    bool hasVisibleFocus(int index) const;
    void paint(QPainter &painter, EffectiveAppearance appearance) const;

    // Lets go of a press without acting, as when the item a button acted on
    // is no longer the one it shows.
    void cancelPress();

    // Runs the action of the button at `index`, as a click would.
    void activate(int index);

    // Event forwarding: each returns whether the event was the buttons'.
    void mouseMoved(const QPointF &point);
    void pointerLeft();
    bool mousePressed(QMouseEvent *event);
    bool mouseReleased(QMouseEvent *event);
    bool keyPressed(QKeyEvent *event);
    bool keyReleased(QKeyEvent *event);
    void focusEntered(Qt::FocusReason reason);
    void focusLeft();
    // Moves the focus to the next (or previous) button; false past the last
    // (or first), for the holder to pass the focus on.
    bool focusNextPrev(bool next);

Q_SIGNALS:
    void activated(int index);

private:
    bool takesFocus(int index) const;
    int buttonAt(const QPointF &point) const;
    void setFocused(int index);
    void setHovered(int index);

    QWidget *holder_;
    std::vector<PaintedButton *> buttons_;
    int hovered_ = -1;
    int pressed_ = -1;
    int focused_ = -1;
};

} // namespace glimora
