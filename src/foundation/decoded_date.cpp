/*
 * Accepts seconds read from files only when finite and within maximumDecodedSeconds, both ends
 * included. Unix seconds are shifted to the reference date first, so both decoders apply the same
 * range around 2001.
 */
#include "foundation/decoded_date.h"

#include <cmath>

namespace glimora {

bool isDecodableDate(Date date)
{
    const double seconds = date.secondsSinceReferenceDate();
    return std::isfinite(seconds) && std::fabs(seconds) <= maximumDecodedSeconds;
}

std::optional<Date> decodedReferenceDate(double seconds)
{
    const Date date = Date::fromReferenceSeconds(seconds);
    return isDecodableDate(date) ? std::optional<Date>(date) : std::nullopt;
}

std::optional<Date> decodedUnixDate(double seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    return decodedReferenceDate(seconds - Date::unixToReferenceOffset);
}

} // namespace glimora
