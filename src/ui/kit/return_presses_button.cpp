/*
 * Turns an unmodified Return or Enter key press on a button into a click, through one event filter
 * shared by every button passed to pressOnReturn().
 */
#include "ui/kit/return_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace glimora {

namespace {

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Holding the key down clicks once: its repeats are left to the button.
        if (!isReturn || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void pressOnReturn(QAbstractButton *button)
{
    // Created on first use and never deleted, so it outlasts the buttons it watches.
    static auto *filter = new ReturnPresses;
    button->installEventFilter(filter);
}

} // namespace glimora
