#pragma once

#include "model/capture.h"

#include <QPalette>
#include <QPixmap>

namespace glimora {

class ThumbnailService;

// The image under the pointer while captures are dragged: the first
// capture's thumbnail in a 120 × 84 rounded frame with a hairline border,
// and, for two or more captures, an accent badge with their number on its
// top-trailing corner. Padded by 10 on every side.
class CaptureDragPreview {
public:
    static constexpr QSizeF thumbnailSize{ 120, 84 };
    static constexpr qreal corner = 8;
    static constexpr qreal padding = 10;
    static constexpr qreal badgeFontSize = 12;
    static constexpr qreal badgeHorizontalPadding = 7;
    static constexpr qreal badgeMinimumSide = 22;
    static constexpr qreal badgeOffset = 8;

    // The whole preview's size in points.
    static QSizeF size() { return thumbnailSize + QSizeF(2 * padding, 2 * padding); }
    // The badge's number, grouped as the interface language groups digits.
    static QString badgeText(int count);
    // Where the count badge lies in the preview; empty below two captures.
    static QRectF badgeRect(int count);
    // The preview, drawn at `devicePixelRatio` from whatever thumbnail is
    // available now (a drag never waits for one).
    static QPixmap render(const Capture &capture, int count, qreal devicePixelRatio, const QPalette &palette,
                          ThumbnailService *service = nullptr);
};

} // namespace glimora
