/*
 * Maps each library layout to its command-style title, looked up through localize on every call.
 */
#include "model/library_view_mode.h"

#include "foundation/localization.h"

namespace glimora {

QString title(LibraryViewMode value)
{
    switch (value) {
    case LibraryViewMode::largeGrid:
        return localize(QStringLiteral("Show as Large Grid"));
    case LibraryViewMode::grid:
        return localize(QStringLiteral("Show as Grid"));
    case LibraryViewMode::list:
        return localize(QStringLiteral("Show as List"));
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

} // namespace glimora
