#pragma once

#include <QString>
#include <optional>

namespace glimora {

// The one rule for every name a user gives something: a collection, a
// project, a capture, a rule. A name is stored trimmed of white space at both
// ends and in Unicode's composed form (NFC), so that names typed one way and
// pasted another are one name. It must show something (a character that
// draws on its own, not only spaces, accents or variation selectors), hold
// no control or invisible formatting characters (a newline, an escape, a
// right-to-left override; tag characters outside the emoji flags they spell)
// and no noncharacters, and fit in one file-system entry (`maximumBytes` of
// UTF-8).
namespace NameRule {

enum class Fault { blank, hiddenCharacters, tooLong };

// The most UTF-8 bytes a name may take: what one directory entry holds.
inline constexpr qsizetype maximumBytes = 255;

// The name as it is stored and compared: trimmed, composed.
QString normalized(const QString &name);
// What is wrong with a name given by `normalized`, if anything; `extraBytes`
// counts what is stored with it (a file's extension and its dot).
std::optional<Fault> faultOf(const QString &normalizedName, qsizetype extraBytes = 0);
// The text that tells the user which part of the rule a name broke
// (localised), for the faults that have no text of their own where they occur.
QString description(Fault fault);
// Whether two names are one name to a reader: equal once normalized,
// ignoring letter case.
bool sameName(const QString &a, const QString &b);

} // namespace NameRule

} // namespace glimora
