#pragma once

class QKeyEvent;

namespace glimora {

// Whether a key asks for the focused item's context menu: the Menu key or
// Shift+F10, as on every desktop.
bool isContextMenuKey(const QKeyEvent &event);

} // namespace glimora
