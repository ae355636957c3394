/*
 * Maps each age group to its localized title, with no default case so that compilers can report a
 * missing one.
 */
#include "model/time_group.h"

#include "foundation/localization.h"

namespace glimora {

QString title(TimeGroup value)
{
    switch (value) {
    case TimeGroup::today:
        return localize(QStringLiteral("Today"));
    case TimeGroup::yesterday:
        return localize(QStringLiteral("Yesterday"));
    case TimeGroup::thisWeek:
        return localize(QStringLiteral("This Week"));
    case TimeGroup::thisMonth:
        return localize(QStringLiteral("This Month"));
    case TimeGroup::older:
        return localize(QStringLiteral("Older"));
    }
    // A value outside the enumerators gives a null string.
    return {};
}

} // namespace glimora
