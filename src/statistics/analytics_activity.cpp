/*
 * Turns moments into UTC calendar days and months and derives from them the labels for daily
 * activity. Moments pass through utc and stored text through the two key parsers; both end up as
 * QDate values that are compared by day, ISO week or month. wholeMonthsSince holds the month
 * arithmetic that expiry and cohort share. Text that does not parse leads to a default answer, not
 * to an error.
 */
#include "statistics/analytics_activity.h"

#include "statistics/analytics_buckets.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace glimora {

namespace {

QDateTime utc(Date date)
{
    // Floor, not truncation, keeps moments before 1970 on the right day: -0.0004 s is -0.4 ms,
    // which floors to -1 ms and so to 1969-12-31, while truncation would give 1970-01-01.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(date.unixSeconds() * 1000.0)), QTimeZone::utc());
}

Date startOfDay(QDate day)
{
    return Date::fromQDateTime(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
}

qint64 monthIndex(QDate date)
{
    // Neighbouring months differ by one even across a year end: December 2023 is 24287 and January
    // 2024 is 24288.
    return qint64(date.year()) * 12 + (date.month() - 1);
}

} // namespace

QString analyticsDayKey(Date date)
{
    return utc(date).date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString analyticsMonthKey(Date date)
{
    return utc(date).date().toString(QStringLiteral("yyyy-MM"));
}

std::optional<QDate> parseAnalyticsDayKey(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern checks only the digits, so "2023-02-30" gets this far and is refused here.
    if (!day.isValid())
        return std::nullopt;
    return day;
}

std::optional<QDate> parseAnalyticsMonthKey(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate first(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    if (!first.isValid())
        return std::nullopt;
    return first;
}

qint64 wholeMonthsSince(QDate month, Date now)
{
    const QDate first(month.year(), month.month(), 1);
    const Date start = startOfDay(first);
    const QDate today = utc(now).date();
    // The start is the first of a month, so the day within the current month plays no part: from
    // March 2024 to any moment in April 2024 is 1.
    if (now >= start)
        return monthIndex(today) - monthIndex(first);
    // Before the start: count toward zero, as a calendar does. Only a moment
    // exactly on a month's first midnight completes its last month.
    const qint64 span = monthIndex(first) - monthIndex(today);
    const bool onMonthStart = startOfDay(QDate(today.year(), today.month(), 1)) == now;
    // For March 2024 the span from January 2024 is 2: on 15 January the result is -1, and exactly
    // at 00:00 on 1 January it is -2.
    return -(onMonthStart ? span : span - 1);
}

bool isFirstUseMonthExpired(const QString &monthText, Date now)
{
    const auto month = parseAnalyticsMonthKey(monthText);
    if (!month)
        return false;
    // One month more than the cohort limit of 12: January 2023 reads as older from 1 January 2024
    // and expires on 1 February 2024.
    return wholeMonthsSince(*month, now) >= 13;
}

CohortValue cohortValue(const std::optional<QString> &firstUseMonth, Date now)
{
    if (firstUseMonth) {
        if (const auto month = parseAnalyticsMonthKey(*firstUseMonth)) {
            // A month that lies ahead of now gives zero or a negative count, so it is kept as it
            // is.
            if (wholeMonthsSince(*month, now) < 12)
                return CohortValue::month(*firstUseMonth);
            return CohortValue::older();
        }
    }
    return CohortValue::month(analyticsMonthKey(now));
}

AppActiveProps appActiveProps(Date now, const std::optional<QString> &lastActiveDay,
                              const std::optional<QString> &firstUseMonth)
{
    AppActiveProps props;
    const QDate today = utc(now).date();
    std::optional<QDate> last;
    if (lastActiveDay)
        last = parseAnalyticsDayKey(*lastActiveDay);
    if (last) {
        int lastYear = 0;
        int todayYear = 0;
        const int lastWeek = last->weekNumber(&lastYear);
        const int todayWeek = today.weekNumber(&todayYear);
        // The week number is compared with its ISO year, not the calendar year: 2024-12-30 and
        // 2025-01-02 both fall in week 1 of 2025 and count as the same week.
        props.weekFirst = !(lastYear == todayYear && lastWeek == todayWeek);
        props.monthFirst = last->toString(QStringLiteral("yyyy-MM")) != analyticsMonthKey(now);
    }
    std::optional<qint64> days;
    if (last)
        days = last->daysTo(today);
    // Without a readable last day the count stays empty, which gives new_, and both "first" flags
    // keep their default of true.
    props.returning = returningBucket(days);
    props.cohort = cohortValue(firstUseMonth, now);
    return props;
}

SinceFirstUseBucket sinceFirstUseBucket(const std::optional<QString> &firstUseMonth, Date now)
{
    if (!firstUseMonth)
        return SinceFirstUseBucket::sameDay;
    const auto month = parseAnalyticsMonthKey(*firstUseMonth);
    if (!month)
        return SinceFirstUseBucket::sameDay;
    // Only full days count: 7.5 days after the first of the month becomes 7, which is past the
    // limit of 6 and gives firstMonth. A moment before that first day ends up as sameDay.
    const double days = std::trunc(now.secondsSince(startOfDay(*month)) / 86400.0);
    if (days <= 0)
        return SinceFirstUseBucket::sameDay;
    if (days <= 6)
        return SinceFirstUseBucket::firstWeek;
    if (days <= 29)
        return SinceFirstUseBucket::firstMonth;
    return SinceFirstUseBucket::later;
}

} // namespace glimora
