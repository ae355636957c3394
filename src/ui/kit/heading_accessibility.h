#pragma once

class QLabel;

namespace glimora {

// Marks a label as a heading for assistive technology, so screen readers
// can jump between the titles of a panel.
void markAsHeading(QLabel *label);

} // namespace glimora
