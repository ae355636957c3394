/*
 * Gives each project filter its user-facing title by passing an English string through localize.
 */
#include "model/project_filter.h"

#include "foundation/localization.h"

namespace glimora {

QString title(ProjectFilter value)
{
    switch (value) {
    case ProjectFilter::all:
        return localize(QStringLiteral("All"));
    case ProjectFilter::withCaptures:
        return localize(QStringLiteral("With Captures"));
    case ProjectFilter::empty:
        return localize(QStringLiteral("Empty"));
    case ProjectFilter::recentlyActive:
        return localize(QStringLiteral("Recently Active"));
    }
    // With no default case above, compilers can warn about an enumerator that lacks a title.
    return {};
}

} // namespace glimora
