#pragma once

#include "services/thumbnail_size.h"

#include <QSize>
#include <QSizeF>
#include <optional>

namespace glimora::ThumbnailGeometry {

// The largest side thumbnails are ever decoded at.
inline constexpr int maxDecodedSide = 8192;

// The largest side S of an image thumbnail for a W × H source and target
// width T: ceil(max(W, H) × (min(T, W) / W)), quotient first, clamped to
// 1…8192. The thumbnail is then min(T, W) wide: never wider than T, never
// enlarged. W and H must be at least 1.
int largestSide(qint64 width, qint64 height, int target);

// The size of a W × H source scaled so that its largest side is `side`; the
// other side keeps the aspect ratio, rounded, and is at least 1.
QSize scaledToLargestSide(qint64 width, qint64 height, int side);

// Hmax = trunc(w × M): the tallest a thumbnail of width w may be.
qint64 maxHeight(int width, double multiple);

// The page geometry of a PDF thumbnail.
struct PdfLayout {
    double scale = 0;     // target width / crop box width
    qint64 scaledHeight = 0; // Hs: the whole page's height at that scale, rounded half away from zero
    int height = 0;       // Hc: min(trunc(M × T), Hs), at least 1
    int width = 0;        // always exactly T
};

// The layout for a page whose crop box is `box` points; nothing unless both
// sides are above 0 and the scaled height is a finite 64-bit number.
std::optional<PdfLayout> pdfLayout(QSizeF box, ThumbnailSize size);
// The same for a target width T and height multiple M given as numbers (the
// PDF helper receives them so).
std::optional<PdfLayout> pdfLayout(QSizeF box, int target, double multiple);

} // namespace glimora::ThumbnailGeometry
