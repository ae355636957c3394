#pragma once

class QWidget;

namespace glimora {

// Where the keyboard focus goes when a screen, a section or a state view
// appears, or when the modal that held the focus goes away and the control
// that had it before is gone: to the control of the new view that prefers
// it (the capture grid, a screen that reads its own keys), so the first
// key works without a click.

// Marks `widget` as preferring the focus of the view it lies in.
void setPrefersDefaultFocus(QWidget *widget);
bool prefersDefaultFocus(const QWidget *widget);

// Focuses the first shown, enabled widget within `scope` (`scope` itself
// included) that prefers the focus. Returns whether one took it.
bool takeDefaultFocus(QWidget *scope);

// Focuses what `scope` prefers, else the first control within it that Tab
// reaches. Returns whether one took the focus.
bool takeFocusWithin(QWidget *scope);

// Gives `control` the keyboard focus on the next turn of the event loop,
// as the first control of a sheet that is being shown: the modal host hands
// the sheet as a whole the focus first, once it has placed it.
void focusWhenPlaced(QWidget *control);

// Whether the keyboard focus of `scope`'s window lies within `scope`.
bool hasFocusWithin(const QWidget *scope);
// Whether no control of `widget`'s window holds the keyboard focus: none,
// a hidden one, the window itself, or a view that only keeps the focus for
// a control still to come (one that takes no focus of its own).
bool hasNoFocus(const QWidget *widget);

} // namespace glimora
