#pragma once

#include "foundation/date.h"
#include "statistics/analytics_payloads.h"
#include "statistics/analytics_values.h"

#include <QDate>
#include <QString>
#include <optional>

namespace glimora {

// The calendar rules of daily activity. Every key and count is in UTC with
// the Gregorian (ISO-8601) calendar, whatever the user's time zone.

// "yyyy-MM-dd" and "yyyy-MM" of a moment, in UTC.
QString analyticsDayKey(Date date);
QString analyticsMonthKey(Date date);
// Strict parsing of those two forms; a parsed month is its first day.
std::optional<QDate> parseAnalyticsDayKey(const QString &text);
std::optional<QDate> parseAnalyticsMonthKey(const QString &text);

// Whole calendar months from the first of `month` (00:00 UTC) to `now`.
qint64 wholeMonthsSince(QDate month, Date now);

// A first-use month has expired 13 whole months after its first day; text
// that does not parse never expires.
bool isFirstUseMonthExpired(const QString &monthText, Date now);

// The props of the daily app-active event.
struct AppActiveProps {
    bool weekFirst = true;
    bool monthFirst = true;
    ReturningBucket returning = ReturningBucket::new_;
    CohortValue cohort = CohortValue::older();
};
AppActiveProps appActiveProps(Date now, const std::optional<QString> &lastActiveDay,
                              const std::optional<QString> &firstUseMonth);

// Cohort: the stored month while it is less than 12 whole months back, then
// `older`; without a parsable month, the month of now.
CohortValue cohortValue(const std::optional<QString> &firstUseMonth, Date now);

// Days from the first of the first-use month (not the day of first use, which
// is not stored) to now.
SinceFirstUseBucket sinceFirstUseBucket(const std::optional<QString> &firstUseMonth, Date now);

} // namespace glimora
