/*
 * Writes dates as JSON integers when their seconds are whole and as doubles otherwise.
 */
#include "statistics/analytics_date_coding.h"

#include <cmath>

namespace glimora {

Json analyticsDateToJson(Date date)
{
    const double seconds = date.secondsSinceReferenceDate();
    constexpr double exactIntegerLimit = 9007199254740992.0; // 2^53
    // Below this limit the cast is exact: 5.0 becomes 5, while 5.5 stays a double.
    if (std::isfinite(seconds) && std::floor(seconds) == seconds && std::fabs(seconds) < exactIntegerLimit)
        return std::int64_t(seconds);
    return seconds;
}

Date analyticsDateFromJson(const Json &value, const QString &path)
{
    return json::asReferenceDate(value, path);
}

} // namespace glimora
