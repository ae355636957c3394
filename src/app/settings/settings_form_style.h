#pragma once

#include <QFont>

class QLabel;

namespace glimora {
class GlimoraButton;
}

namespace glimora {

// The measures and text styles of the settings panel's grouped form, shared
// by its sections so that every row lines up with the others.
namespace SettingsFormStyle {

// Row texts: a label at the leading edge, its value at the trailing edge.
inline constexpr qreal bodySize = 13;
// Descriptions beside buttons and under toggles.
inline constexpr qreal calloutSize = 12;
// The title above a section's group.
inline constexpr qreal headerSize = 13;

// A group: rows on a rounded card, a hairline between two rows.
inline constexpr qreal groupCornerRadius = 8;
inline constexpr int rowHorizontalPadding = 12;
inline constexpr int rowVerticalPadding = 8;
inline constexpr int rowMinimumHeight = 44;
inline constexpr int rowSpacing = 12;
// From a section title to its group, and the title's indent.
inline constexpr int headerSpacing = 6;
inline constexpr int headerIndent = 2;

// The plain command buttons of the form.
inline constexpr qreal buttonHeight = 32;

// Body text in the primary or the secondary label colour; callout text in
// the secondary colour, wrapped. The colours follow the label's palette.
void styleBody(QLabel &label);
void styleSecondaryBody(QLabel &label);
void styleCallout(QLabel &label);

// A plain command button of the form (secondary, 32 high) at its own width.
GlimoraButton *makeButton(const QString &text = {});

} // namespace SettingsFormStyle

} // namespace glimora
