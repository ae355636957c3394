#pragma once

#include <QByteArrayView>

namespace glimora::PropertyListScreen {

// Whether a serialized property list may be handed to libplist. libplist 2.2
// aborts the process (an assertion) on a text or dictionary key holding a
// NUL character, and silently cuts other texts short at one. Attribute
// values come from outside, so such lists are refused before parsing:
// - a binary list ("bplist" header) is refused when its trailer or offset
//   table does not fit the value, or when any of its text objects (ASCII,
//   UTF-16 or UTF-8) holds a NUL character or runs past the value's end;
// - any other form (XML) is refused when it holds a NUL byte at all.
// Everything else is left for the parser to accept or refuse.
bool isSafeToParse(QByteArrayView bytes);

} // namespace glimora::PropertyListScreen
