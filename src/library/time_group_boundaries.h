#pragma once

#include "foundation/date.h"
#include "model/time_group.h"

#include <Qt>

namespace glimora {

// Where today, yesterday, this week and this month begin around a reference
// moment in the local calendar, worked out once so that placing a capture in
// its time group takes a few comparisons rather than a calendar date each.
//
// The groups are exclusive and tried in order: today (the reference's day,
// or any later moment), yesterday, the reference's week, its month, older.
// Every later group ends where an earlier one begins, so each reduces to a
// lower bound.
class TimeGroupBoundaries {
public:
    // Weeks start where the user's region starts them (Localization's week).
    explicit TimeGroupBoundaries(Date reference);
    TimeGroupBoundaries(Date reference, Qt::DayOfWeek firstDayOfWeek);

    TimeGroup groupOf(Date date) const;

private:
    double startOfToday_ = 0;
    double startOfYesterday_ = 0;
    double startOfWeek_ = 0;
    double startOfMonth_ = 0;
};

} // namespace glimora
