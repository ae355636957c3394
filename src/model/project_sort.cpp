/*
 * Maps each project order to a localized title; the switch has no default, so compilers can warn
 * about a case left out.
 */
#include "model/project_sort.h"

#include "foundation/localization.h"

namespace glimora {

QString title(ProjectSort value)
{
    switch (value) {
    case ProjectSort::name:
        return localize(QStringLiteral("Name"));
    case ProjectSort::newest:
        return localize(QStringLiteral("Newest"));
    case ProjectSort::oldest:
        return localize(QStringLiteral("Oldest"));
    case ProjectSort::mostCaptures:
        return localize(QStringLiteral("Most Captures"));
    case ProjectSort::leastCaptures:
        return localize(QStringLiteral("Least Captures"));
    }
    // Reached only by a value outside the enumerators; gives a null string.
    return {};
}

} // namespace glimora
