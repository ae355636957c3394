#pragma once

class QWidget;

namespace glimora {

// Marks a purely decorative view (an icon beside a label, the app icon) as
// invisible to assistive technology, so screen readers skip it.
void hideFromAccessibility(QWidget *widget);

} // namespace glimora
