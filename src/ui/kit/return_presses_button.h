#pragma once

class QAbstractButton;

namespace glimora {

// Lets Return and Enter press `button` while it has the keyboard focus, as
// Space does, so every command can be reached with Tab and Return. A
// default action armed for the focus still comes first: its shortcut takes
// the key before the button sees it.
void pressOnReturn(QAbstractButton *button);

} // namespace glimora
