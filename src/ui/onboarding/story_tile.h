#pragma once

#include "foundation/palette.h"
#include "ui/onboarding/story_tile_script.h"

#include <QRectF>
#include <array>
#include <optional>

class QImage;
class QPainter;

namespace glimora {

// One tile of the welcome story: a small mock browser window (a title bar
// with three dots and an address field) showing a sample screenshot, or a
// skeleton placeholder when there is none. The highlighted tile has a 3 pt
// accent rim; an edge light brightens one side of the rim.
struct StoryTile {
    const QImage *screenshot = nullptr;
    int seed = 0;
    bool isHighlighted = false;
    std::optional<TileEdge> edgeLight;

    static constexpr qreal cornerRadius = 12;
    static constexpr qreal titleBarHeight = 20;

    // Draws the tile filling `frame`.
    void paint(QPainter &painter, const QRectF &frame, EffectiveAppearance appearance) const;

    // The placeholder's three bar widths for a seed.
    static std::array<qreal, 3> placeholderBarWidths(int seed);
    // Where a screenshot of `imageSize` lands in `area`: filling it with its
    // proportions kept, its top edge on the area's top, centred across.
    static QRectF screenshotRect(const QSizeF &imageSize, const QRectF &area);
};

} // namespace glimora
