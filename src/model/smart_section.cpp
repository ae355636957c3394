/*
 * Gives each Smart section its localized title and tells which sections use the ordinary capture
 * grid.
 */
#include "model/smart_section.h"

#include "foundation/localization.h"

namespace glimora {

QString title(SmartSection value)
{
    switch (value) {
    case SmartSection::unorganised:
        return localize(QStringLiteral("Unorganised"));
    case SmartSection::duplicates:
        return localize(QStringLiteral("Duplicates"));
    case SmartSection::cleanup:
        return localize(QStringLiteral("Cleanup"));
    case SmartSection::sources:
        return localize(QStringLiteral("Sources"));
    case SmartSection::rules:
        return localize(QStringLiteral("Rules"));
    }
    // Only a value outside the enumerators gets here, and yields a null string.
    return {};
}

// Names the grid sections explicitly, so a newly added section gives false until listed here.
bool usesCaptureGrid(SmartSection section)
{
    return section == SmartSection::unorganised || section == SmartSection::cleanup;
}

} // namespace glimora
