/*
 * Turns a reference moment into four day starts, held as seconds, and places a date by testing
 * them in a fixed order.
 */
#include "library/time_group_boundaries.h"

#include "foundation/localization.h"

#include <QDate>
#include <QDateTime>

namespace glimora {

namespace {

// startOfDay gives the first valid moment of the day, even where a clock change skips midnight.
double startOf(const QDate &day)
{
    return Date::fromQDateTime(day.startOfDay()).secondsSinceReferenceDate();
}

} // namespace

TimeGroupBoundaries::TimeGroupBoundaries(Date reference)
    : TimeGroupBoundaries(reference, Localization::shared().firstDayOfWeek())
{
}

TimeGroupBoundaries::TimeGroupBoundaries(Date reference, Qt::DayOfWeek firstDayOfWeek)
{
    const QDate today = reference.toQDateTime().toLocalTime().date();
    // Adding 7 keeps the remainder from going negative: Wednesday (3) with weeks from Sunday (7)
    // gives (3 - 7 + 7) % 7 = 3 days back.
    const int daysIntoWeek = (today.dayOfWeek() - int(firstDayOfWeek) + 7) % 7;
    startOfToday_ = startOf(today);
    startOfYesterday_ = startOf(today.addDays(-1));
    startOfWeek_ = startOf(today.addDays(-daysIntoWeek));
    startOfMonth_ = startOf(QDate(today.year(), today.month(), 1));
}

TimeGroup TimeGroupBoundaries::groupOf(Date date) const
{
    const double seconds = date.secondsSinceReferenceDate();
    if (seconds >= startOfToday_)
        return TimeGroup::today;
    if (seconds >= startOfYesterday_)
        return TimeGroup::yesterday;
    // Early in a month the week can begin before the month does; thisMonth then gets no dates.
    if (seconds >= startOfWeek_)
        return TimeGroup::thisWeek;
    if (seconds >= startOfMonth_)
        return TimeGroup::thisMonth;
    return TimeGroup::older;
}

} // namespace glimora
