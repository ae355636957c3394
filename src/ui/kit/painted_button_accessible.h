#pragma once

namespace glimora {

class PaintedButtonSet;

// Lets assistive technology see the painted buttons of a widget: the
// widget's accessible object lists them as push button children (before its
// child widgets), named by their texts, disabled or invisible as they are,
// pressable through their default action. The factory is installed with the
// first set.
namespace PaintedButtonAccessibility {

void registerSet(PaintedButtonSet *set);
void unregisterSet(PaintedButtonSet *set);
// Tells assistive technology that the button at `index` took the focus.
void focusChanged(PaintedButtonSet *set, int index);

} // namespace PaintedButtonAccessibility

} // namespace glimora
