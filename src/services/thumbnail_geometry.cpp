/*
 * Computes thumbnail sizes with plain arithmetic and no shared state: the largest side for an
 * image, the matching width and height, and the capped page layout for a PDF.
 */
#include "services/thumbnail_geometry.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace glimora::ThumbnailGeometry {

int largestSide(qint64 width, qint64 height, int target)
{
    const double w = double(width);
    // The ratio never exceeds 1, so small sources are not enlarged. A 1024 × 4096 source with
    // target 512 gives 0.5 and a side of 2048, which scaledToLargestSide() turns into 512 × 2048.
    const double ratio = double(std::min<qint64>(target, width)) / w;
    const double side = std::ceil(double(std::max(width, height)) * ratio);
    return int(std::clamp(side, 1.0, double(maxDecodedSide)));
}

QSize scaledToLargestSide(qint64 width, qint64 height, int side)
{
    const qint64 longest = std::max(width, height);
    const auto scaled = [&](qint64 value) {
        // The longest side is returned exactly, free of rounding; a square source takes this path
        // for both sides.
        if (value == longest)
            return side;
        return std::max(1, int(std::lround(double(value) * double(side) / double(longest))));
    };
    return QSize(scaled(width), scaled(height));
}

qint64 maxHeight(int width, double multiple)
{
    return qint64(double(width) * multiple);
}

std::optional<PdfLayout> pdfLayout(QSizeF box, ThumbnailSize size)
{
    return pdfLayout(box, targetWidth(size), maxHeightMultiple(size));
}

std::optional<PdfLayout> pdfLayout(QSizeF box, int target, double multiple)
{
    // Written as negated comparisons so that NaN sides are refused too.
    if (!(box.width() > 0) || !(box.height() > 0) || target < 1)
        return std::nullopt;
    PdfLayout layout;
    layout.width = target;
    layout.scale = double(target) / box.width();
    // std::round rounds halves away from zero.
    const double rounded = std::round(box.height() * layout.scale);
    // 2^63 is the first double outside the signed 64-bit range.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0)
        return std::nullopt;
    layout.scaledHeight = qint64(rounded);
    // With a 612 × 792 box, target 306 and multiple 1, the scaled height is 396 and the cap 306,
    // so the height is 306; multiple 1.5 caps at 459 and keeps 396.
    const qint64 cap = qint64(multiple * double(target));
    layout.height = int(std::max<qint64>(1, std::min(cap, layout.scaledHeight)));
    return layout;
}

} // namespace glimora::ThumbnailGeometry
