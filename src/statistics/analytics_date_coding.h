#pragma once

#include "foundation/date.h"
#include "foundation/json.h"

namespace glimora {

// Dates in the queue file are JSON numbers of seconds since 2001-01-01 UTC.
// Whole values are written without a fraction ("0", not "0.0"), as the
// platform's writer does; others with the shortest text that reads back to
// the same double.
Json analyticsDateToJson(Date date);
Date analyticsDateFromJson(const Json &value, const QString &path);

} // namespace glimora
