#pragma once

class QWidget;

namespace glimora {

// Marks a title (a label, or a text box named by its text) as a heading for
// assistive technology, so screen readers can jump between the titles of a
// panel.
void markAsHeading(QWidget *title);
// Whether `widget` was marked as a heading.
bool isHeading(const QWidget *widget);

} // namespace glimora
