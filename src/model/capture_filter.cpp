/*
 * Chooses the user-facing title of a browser filter: every title but the three format names goes
 * through the localisation lookup.
 */
#include "model/capture_filter.h"

#include "foundation/localization.h"

namespace glimora {

QString title(CaptureFilter value)
{
    switch (value) {
    case CaptureFilter::all:
        return localize(QStringLiteral("All"));
    case CaptureFilter::desktop:
        return localizeWithDefault(QStringLiteral("DesktopViewport"), QStringLiteral("Desktop"));
    case CaptureFilter::mobile:
        return localize(QStringLiteral("Mobile"));
    case CaptureFilter::selectedArea:
        return localize(QStringLiteral("Selected Areas"));
    case CaptureFilter::png:
        return QStringLiteral("PNG");
    case CaptureFilter::jpg:
        return QStringLiteral("JPEG");
    case CaptureFilter::pdf:
        return QStringLiteral("PDF");
    }
    // Only a number cast to the enumeration without matching a case gets here, and it gives an
    // empty title.
    return {};
}

} // namespace glimora
