/*
 * Moves the focus and the choice within a group of buttons by keyboard. The event filter on each
 * button takes a key press, lets isRadioGroupMovingKey() decide whether it belongs to the group,
 * and has radioGroupTarget() turn the button's index into the next one, which is focused and
 * clicked. The constructor calls updateTabStop() once, so a single button is reachable by Tab from
 * the start.
 */
#include "ui/kit/radio_group_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <algorithm>

namespace glimora {

int radioGroupTarget(int from, int count, int columns, int key, bool rightToLeft)
{
    // An empty group ends here too, so the modulo below never divides by zero.
    if (from < 0 || from >= count)
        return -1;
    columns = std::max(1, columns);
    const bool singleRow = count <= columns;
    // Left and Right trade places so that the index steps follow the mirrored layout; the other
    // keys are unaffected.
    if (rightToLeft && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    switch (key) {
    case Qt::Key_Left:
        return (from + count - 1) % count;
    case Qt::Key_Right:
        return (from + 1) % count;
    case Qt::Key_Up:
        if (singleRow)
            return (from + count - 1) % count;
        return from - columns >= 0 ? from - columns : -1;
    case Qt::Key_Down:
        if (singleRow)
            return (from + 1) % count;
        // With 5 choices in 3 columns, Down from 1 gives 4; from 2 it would give 5, past the end,
        // so -1.
        return from + columns < count ? from + columns : -1;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return -1;
    }
}

bool isRadioGroupMovingKey(const QKeyEvent &event)
{
    if (event.modifiers() & ~(Qt::KeypadModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

RadioGroupKeys::RadioGroupKeys(QList<QAbstractButton *> buttons, int columns, QObject *parent)
    : QObject(parent)
    , buttons_(std::move(buttons))
    , columns_(std::max(1, columns))
{
    for (QAbstractButton *button : buttons_)
        button->installEventFilter(this);
    updateTabStop();
}

void RadioGroupKeys::updateTabStop()
{
    const auto checked = std::find_if(buttons_.cbegin(), buttons_.cend(),
                                      [](const QAbstractButton *button) { return button->isChecked(); });
    // value(0) gives null for an empty list, where buttons_[0] would be out of range.
    const QAbstractButton *stop = checked != buttons_.cend() ? *checked : buttons_.value(0);
    // The others take the focus only from the arrow keys (setFocus ignores
    // the policy), so Tab passes over them.
    for (QAbstractButton *button : buttons_)
        button->setFocusPolicy(button == stop ? Qt::TabFocus : Qt::NoFocus);
}

bool RadioGroupKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isRadioGroupMovingKey(*key))
        return false;
    auto *button = static_cast<QAbstractButton *>(watched);
    const int from = int(buttons_.indexOf(button));
    // A moving key is the group's even where it leads nowhere: it never
    // leaves the group for a neighbouring control.
    const int to = radioGroupTarget(from, int(buttons_.size()), columns_, key->key(),
                                    button->layoutDirection() == Qt::RightToLeft);
    // Home on the first button, or an arrow in a group of one, leads back to the same button,
    // which is not clicked again.
    if (to >= 0 && to != from) {
        QAbstractButton *next = buttons_[to];
        next->setFocus(Qt::OtherFocusReason);
        next->click();
    }
    return true;
}

} // namespace glimora
