/*
 * Routes a widget's mouse, key and focus events to the buttons it draws. The state is three
 * indices into buttons_ for hover, press and focus, with -1 for none; setButtons carries them over
 * to a new list, so the other methods can use them directly. A mouse press or Space marks a button
 * as pressed, and the matching release clears the mark before activate() emits the signal. The
 * buttons are not owned and must stay alive while they are listed.
 */
#include "ui/kit/painted_button_set.h"

#include "ui/kit/painted_button_accessible.h"
#include "ui/kit/painted_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace glimora {

// Being a child of the holder, the set is destroyed with it. holder_ is set before the
// registration, which reads it.
PaintedButtonSet::PaintedButtonSet(QWidget *holder) : QObject(holder), holder_(holder)
{
    PaintedButtonAccessibility::registerSet(this);
}

PaintedButtonSet::~PaintedButtonSet()
{
    PaintedButtonAccessibility::unregisterSet(this);
}

// Buttons of the old list must still be alive during this call, since those left out of the new
// one are settled here.
void PaintedButtonSet::setButtons(std::vector<PaintedButton *> buttons)
{
    // Finds an old index's button in the new list by its pointer: with A, B, C replaced by C, A,
    // index 2 becomes 0 and index 1 becomes -1.
    const auto keep = [&](int index) {
        if (index < 0 || size_t(index) >= buttons_.size())
            return -1;
        const PaintedButton *button = buttons_[size_t(index)];
        const auto found = std::find(buttons.begin(), buttons.end(), button);
        return found == buttons.end() ? -1 : int(found - buttons.begin());
    };
    const int hovered = keep(hovered_);
    const int pressed = keep(pressed_);
    const int focused = keep(focused_);
    // A dropped button loses its hover and press at once, so it does not show them if it is listed
    // again later.
    for (size_t index = 0; index < buttons_.size(); ++index) {
        if (std::find(buttons.begin(), buttons.end(), buttons_[index]) == buttons.end())
            buttons_[index]->settle();
    }
    // The lookups above need both lists, so the move comes after them.
    buttons_ = std::move(buttons);
    hovered_ = hovered;
    pressed_ = pressed;
    focused_ = focused;
    // A focused button that turned disabled hands the focus to the next
    // one, or the one before, so the keyboard stays where it was.
    if (focused_ >= 0 && !takesFocus(focused_)) {
        const int from = focused_;
        if (!focusNextPrev(true) && !focusNextPrev(false))
            focused_ = -1;
        else if (focused_ == from)
            focused_ = -1;
    }
    // The holder has the focus but no button does, as when the focused one was dropped; the first
    // button that can take it gets it.
    if (focused_ < 0 && holder_->hasFocus())
        focusEntered(Qt::OtherFocusReason);
}

int PaintedButtonSet::indexOf(const PaintedButton *button) const
{
    const auto found = std::find(buttons_.begin(), buttons_.end(), button);
    return found == buttons_.end() ? -1 : int(found - buttons_.begin());
}

// Accepts any index, -1 included, so callers can pass focused_ unchecked.
bool PaintedButtonSet::takesFocus(int index) const
{
    return index >= 0 && size_t(index) < buttons_.size() && buttons_[size_t(index)]->isVisible()
           && buttons_[size_t(index)]->isEnabled();
}

// focused_ is kept while the holder is without focus, so the index alone does not tell whether a
// ring should show.
bool PaintedButtonSet::hasVisibleFocus(int index) const
{
    return index == focused_ && holder_->hasFocus();
}

void PaintedButtonSet::paint(QPainter &painter, EffectiveAppearance appearance) const
{
    for (size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->paint(painter, appearance, hasVisibleFocus(int(index)));
}

void PaintedButtonSet::activate(int index)
{
    if (index < 0 || size_t(index) >= buttons_.size() || !buttons_[size_t(index)]->isEnabled()
        || !buttons_[size_t(index)]->isVisible())
        return;
    // The emission comes last, so a slot may replace the buttons.
    Q_EMIT activated(index);
}

// Tests rectangles, and the first match in Tab order wins where they overlap. Presses check the
// pill shape as well, hover does not.
int PaintedButtonSet::buttonAt(const QPointF &point) const
{
    for (size_t index = 0; index < buttons_.size(); ++index) {
        if (buttons_[index]->geometry().contains(point.toPoint()) && buttons_[index]->isVisible())
            return int(index);
    }
    return -1;
}

void PaintedButtonSet::setHovered(int index)
{
    if (index == hovered_)
        return;
    if (hovered_ >= 0)
        buttons_[size_t(hovered_)]->setHovering(false);
    hovered_ = index;
    if (hovered_ >= 0)
        buttons_[size_t(hovered_)]->setHovering(true);
}

void PaintedButtonSet::mouseMoved(const QPointF &point)
{
    // A disabled button follows no pointer, as a disabled widget gets no
    // enter events.
    const int index = buttonAt(point);
    setHovered(index >= 0 && buttons_[size_t(index)]->isEnabled() ? index : -1);
    // pressed_ stays set when the pointer slides off; only the pressed look goes, and it returns
    // when the pointer does.
    if (pressed_ >= 0)
        buttons_[size_t(pressed_)]->setPressed(buttons_[size_t(pressed_)]->hits(point));
}

void PaintedButtonSet::pointerLeft()
{
    setHovered(-1);
}

bool PaintedButtonSet::mousePressed(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const int index = buttonAt(event->position());
    // A click in a corner outside the pill is not taken, which leaves it to the holder.
    if (index < 0 || !buttons_[size_t(index)]->hits(event->position()))
        return false;
    // A press on a disabled button is taken, so it reaches nothing beneath.
    if (buttons_[size_t(index)]->isEnabled()) {
        pressed_ = index;
        buttons_[size_t(index)]->setPressed(true);
    }
    return true;
}

// With pressed_ cleared, the release that follows is no longer the buttons' and activates nothing.
void PaintedButtonSet::cancelPress()
{
    if (pressed_ < 0)
        return;
    buttons_[size_t(pressed_)]->setPressed(false);
    pressed_ = -1;
}

bool PaintedButtonSet::mouseReleased(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || pressed_ < 0)
        return false;
    const int index = pressed_;
    // Cleared before activate(), so a slot that calls setButtons finds no press to carry over.
    pressed_ = -1;
    PaintedButton *button = buttons_[size_t(index)];
    button->setPressed(false);
    // Released off the pill, the press ends without acting, yet the event still counts as taken.
    if (button->hits(event->position()))
        activate(index);
    return true;
}

bool PaintedButtonSet::keyPressed(QKeyEvent *event)
{
    if (!takesFocus(focused_))
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
        // Repeats of a held Space are taken without starting another press. The action waits for
        // the release, whereas Return and Enter act on the way down.
        if (!event->isAutoRepeat()) {
            pressed_ = focused_;
            buttons_[size_t(focused_)]->setPressed(true);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activate(focused_);
        return true;
    default:
        return false;
    }
}

bool PaintedButtonSet::keyReleased(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || pressed_ < 0 || pressed_ != focused_)
        return false;
    const int index = pressed_;
    pressed_ = -1;
    buttons_[size_t(index)]->setPressed(false);
    activate(index);
    return true;
}

void PaintedButtonSet::setFocused(int index)
{
    if (index == focused_)
        return;
    const int old = focused_;
    focused_ = index;
    // Both buttons are repainted, as the ring leaves one and appears on the other.
    for (const int changed : {old, index}) {
        if (changed >= 0 && size_t(changed) < buttons_.size())
            buttons_[size_t(changed)]->paintLater();
    }
    if (focused_ >= 0 && holder_->hasFocus())
        PaintedButtonAccessibility::focusChanged(this, focused_);
}

// Tab enters at the first button that takes focus and Backtab at the last; other reasons keep the
// earlier button if it still can. With button 0 of three disabled, Tab gives 1 and Backtab 2. If
// none can take it, the index becomes -1.
void PaintedButtonSet::focusEntered(Qt::FocusReason reason)
{
    const int count = int(buttons_.size());
    int first = -1;
    int last = -1;
    for (int index = 0; index < count; ++index) {
        if (takesFocus(index)) {
            if (first < 0)
                first = index;
            last = index;
        }
    }
    if (reason == Qt::BacktabFocusReason)
        setFocused(last);
    else if (reason == Qt::TabFocusReason || !takesFocus(focused_))
        setFocused(first);
    else if (focused_ >= 0) {
        // The index has not changed, so setFocused() would return early; the repaint and the
        // announcement are made here instead.
        buttons_[size_t(focused_)]->paintLater();
        PaintedButtonAccessibility::focusChanged(this, focused_);
    }
}

// The release of a held Space would go to another widget, so the press is dropped. focused_ is
// kept for the holder's next focus.
void PaintedButtonSet::focusLeft()
{
    if (pressed_ >= 0 && pressed_ == focused_) {
        buttons_[size_t(pressed_)]->setPressed(false);
        pressed_ = -1;
    }
    if (focused_ >= 0)
        buttons_[size_t(focused_)]->paintLater();
}

bool PaintedButtonSet::focusNextPrev(bool next)
{
    const int count = int(buttons_.size());
    // From no focus (-1), forward starts at 0, while backward starts at -2 and finds nothing. On
    // failure focused_ is left as it was.
    for (int index = focused_ + (next ? 1 : -1); index >= 0 && index < count; index += next ? 1 : -1) {
        if (takesFocus(index)) {
            setFocused(index);
            return true;
        }
    }
    return false;
}

} // namespace glimora
