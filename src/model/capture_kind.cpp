/*
 * Names capture kinds in the interface language and guesses a kind from a pixel size through a
 * chain of thresholds in which the first match wins.
 */
#include "model/capture_kind.h"

#include "foundation/localization.h"

namespace glimora {

QString title(CaptureKind kind)
{
    switch (kind) {
    case CaptureKind::desktop:
        return localizeWithDefault(QStringLiteral("DesktopViewport"), QStringLiteral("Desktop"));
    case CaptureKind::mobile:
        return localize(QStringLiteral("Mobile"));
    case CaptureKind::selectedArea:
        return localize(QStringLiteral("Selected Area"));
    }
    return {};
}

std::optional<CaptureKind> inferCaptureKind(std::optional<qint64> width, std::optional<qint64> height)
{
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    // Compared as doubles on purpose: 1.3 * 1100 is exactly 1430.0 there, so
    // a 1100 x 1430 page counts as mobile.
    const double w = double(*width);
    const double h = double(*height);
    if (w <= 500 && h >= w)
        return CaptureKind::mobile;
    if (w <= 1100 && h >= 1.3 * w)
        return CaptureKind::mobile;
    // 1440 x 900 passes, as 0.45 * 1440 is 648; 1440 x 600 is too flat and falls through to
    // selectedArea, as does 1150 x 2000, whose width lies between the mobile and desktop limits.
    if (w >= 1200 && h >= 0.45 * w)
        return CaptureKind::desktop;
    return CaptureKind::selectedArea;
}

} // namespace glimora
