/*
 * Decides from one key event whether to open a context menu, refusing extra modifiers but ignoring
 * the keypad flag.
 */
#include "ui/kit/context_menu_key.h"

#include <QKeyEvent>

namespace glimora {

bool isContextMenuKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu)
        return modifiers == Qt::NoModifier;
    return event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
}

} // namespace glimora
