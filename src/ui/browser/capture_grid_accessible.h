#pragma once

namespace glimora {

class CaptureGridView;

// Lets assistive technology see the cards of a capture grid: the grid is a
// list whose children are its cards, each a button labelled like the card
// ("title, format, time"), selected as the model's selection is, focused
// while it is the primary capture of the focused grid, and with the actions
// of its controls (select, the favourite star, "More actions"). Cards are
// made on demand, so a grid of any size costs nothing until one is asked for.
namespace CaptureGridAccessibility {

void install();
// Tells assistive technology that the primary card (the focused one) or
// the selection changed.
void selectionChanged(CaptureGridView *grid);

} // namespace CaptureGridAccessibility

} // namespace glimora
