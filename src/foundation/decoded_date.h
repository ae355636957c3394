#pragma once

#include "foundation/date.h"

#include <optional>

namespace glimora {

// Dates read from files must lie within 10,000 years either side of the
// reference date (2001): a non-finite or larger number is damage, and
// converting it to whole seconds or milliseconds would overflow.
inline constexpr double maximumDecodedSeconds = 10000.0 * 365.2425 * 86400.0;

bool isDecodableDate(Date date);
// The date `seconds` after 2001 (or 1970), nothing when out of that range.
std::optional<Date> decodedReferenceDate(double seconds);
std::optional<Date> decodedUnixDate(double seconds);

} // namespace glimora
