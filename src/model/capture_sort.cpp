/*
 * Turns a sort order into its title in the interface language, passing a fixed English text to
 * localize.
 */
#include "model/capture_sort.h"

#include "foundation/localization.h"

namespace glimora {

QString title(CaptureSort value)
{
    switch (value) {
    case CaptureSort::newest:
        return localize(QStringLiteral("Newest"));
    case CaptureSort::oldest:
        return localize(QStringLiteral("Oldest"));
    case CaptureSort::name:
        return localize(QStringLiteral("Name"));
    // The title differs from the raw value "size" that is stored.
    case CaptureSort::size:
        return localize(QStringLiteral("File Size"));
    case CaptureSort::lastViewed:
        return localize(QStringLiteral("Last Viewed"));
    }
    return {};
}

} // namespace glimora
