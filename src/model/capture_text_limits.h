#pragma once

#include <QString>

namespace glimora {

// What the notes and one tag of a capture may hold when the user adds to
// them, in UTF-16 units: more than any real note or tag needs, while more
// only slows every view that lays the text out. Records kept from before the
// limits may hold more; they are kept as they are.
namespace CaptureTextLimits {

inline constexpr qsizetype maximumNotesLength = 100'000;
inline constexpr qsizetype maximumTagLength = 100;

// The start of `text`, at most `length` units long, never ending inside a
// surrogate pair.
QString cutToLength(const QString &text, qsizetype length);

} // namespace CaptureTextLimits

} // namespace glimora
