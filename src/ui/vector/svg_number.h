#pragma once

#include <QStringView>
#include <optional>

namespace glimora {

// A text that reads entirely as a number in the C locale, whatever locale the
// process runs in: not empty, no leading white space, and every character
// consumed by strtod ("1.5", "-2e3" and ".5" are numbers; "24px", "1,5" and
// " 1" are not). Infinities and NaN are refused, so no artwork coordinate can
// poison a path.
std::optional<double> readSVGNumber(QStringView text);

} // namespace glimora
