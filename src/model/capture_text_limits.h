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

// The last place at or before `position` where `text` may be cut without
// splitting what a reader sees as one character (a grapheme cluster: a
// surrogate pair, a letter and its accents, an emoji sequence). Reads only
// the text up to just after `position`.
qsizetype wholeCharacterEnd(const QString &text, qsizetype position);
// The start of `text`, at most `length` units long, made of whole
// characters.
QString cutToLength(const QString &text, qsizetype length);
// Where to take out what one change brought past `maximumLength`: the
// change put the units [changeStart, changeEnd) into `text`. Only those
// units go, from their end, in whole characters, and never what was there
// before: a typed accent, skin tone, joiner or second half of a flag joins
// the character before it into one, and is left out alone. The cut runs
// from the result to `changeEnd`; nothing is cut when it is `changeEnd`.
// Text longer than the limit from before stays, and can only shrink.
qsizetype cutStartOfChange(const QString &text, qsizetype changeStart, qsizetype changeEnd,
                           qsizetype maximumLength);
// A tag as it is stored, from wherever it comes: cut to the tag limit.
QString limitedTag(const QString &tag);

// The lines that tell the user a cut left text out (localised).
QString notesCutNote();
QString tagCutNote();

} // namespace CaptureTextLimits

} // namespace glimora
