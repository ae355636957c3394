/*
 * Paints a mock browser window straight from the tile's fields and keeps nothing between calls.
 * The content is laid down first under a clip to the rounded outline, then the rim and the edge
 * light go over it without that clip. Antialiasing is left to the caller, who must turn it on for
 * smooth edges.
 */
#include "ui/onboarding/story_tile.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/system_colors.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <array>

namespace glimora {

std::array<qreal, 3> StoryTile::placeholderBarWidths(int seed)
{
    // Compared with 0 rather than 1 because a negative odd seed leaves −1; it gets the 100 point
    // bar as well.
    return {64, seed % 2 != 0 ? 100.0 : 134.0, 84};
}

QRectF StoryTile::screenshotRect(const QSizeF &imageSize, const QRectF &area)
{
    if (imageSize.isEmpty())
        return area;
    // The larger ratio fills the area and lets the rest overhang. In an area of 236 × 138, an
    // image of 1440 × 900 becomes 236 × 147.5, and paint() clips the 9.5 points below.
    const qreal scale = std::max(area.width() / imageSize.width(), area.height() / imageSize.height());
    const QSizeF shown = imageSize * scale;
    return QRectF(area.center().x() - shown.width() / 2, area.top(), shown.width(), shown.height());
}

void StoryTile::paint(QPainter &painter, const QRectF &frame, EffectiveAppearance appearance) const
{
    const QColor border = Palette::border().resolved(appearance);
    const QColor accent = Palette::accent().resolved(appearance);
    const QPainterPath outline = continuousRoundedRect(frame, cornerRadius);

    painter.save();
    // Intersecting keeps a clip the caller has set; the restore() below gives it back.
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.fillRect(frame, Palette::panelBackground().resolved(appearance));

    // The title bar: three dots, 8 pt, the address field, 24 pt.
    const qreal barCentre = frame.top() + titleBarHeight / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(border, 4));
    qreal x = frame.left() + 10;
    for (int i = 0; i < 3; ++i, x += 6 + 5)
        painter.drawEllipse(QRectF(x, barCentre - 3, 6, 6));
    // The loop has already stepped 5 points past the last dot, so 3 more make the gap of 8. From
    // the tile's left edge the dots start at 10, 21 and 32, the last ends at 38 and the field
    // begins at 46.
    x += 8 - 5;
    // The floor of 0 keeps a narrow frame from giving the field a negative width.
    const QRectF address(x, barCentre - 4.5, std::max<qreal>(0, frame.right() - 10 - 24 - x), 9);
    painter.fillPath(continuousCapsule(address), Palette::subtleFill().resolved(appearance));

    const QRectF area(frame.left(), frame.top() + titleBarHeight, frame.width(), frame.height() - titleBarHeight);
    if (screenshot && !screenshot->isNull()) {
        // Keeps the overhang of screenshotRect() inside the area.
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(screenshotRect(screenshot->size(), area), *screenshot);
    } else {
        painter.fillRect(area, Palette::imagePlaceholder().resolved(appearance));
        const auto widths = placeholderBarWidths(seed);
        const QColor colours[] = {withOpacity(accent, 0.35), withOpacity(border, 3), withOpacity(border, 3)};
        // The bars start 16, 33 and 50 points below the area's top.
        qreal y = area.top() + 16;
        for (int i = 0; i < 3; ++i, y += 7 + 10)
            painter.fillPath(continuousCapsule(QRectF(area.left() + 16, y, widths[size_t(i)], 7)), colours[i]);
    }
    painter.restore();

    // The rim, then the edge light over it.
    painter.setBrush(Qt::NoBrush);
    // The pen and the border path take the same width, so change both together.
    const qreal rimWidth = isHighlighted ? 3 : 1.5;
    painter.setPen(QPen(isHighlighted ? accent : Palette::panelBorder().resolved(appearance), rimWidth));
    painter.drawPath(insideBorderPath(frame, cornerRadius, rimWidth));
    if (edgeLight) {
        const bool leading = *edgeLight == TileEdge::leading;
        // Runs from the lit side to the opposite one: leading starts at the left, trailing at the
        // right. The light is nearly gone by the middle.
        QLinearGradient light(leading ? frame.topLeft() : frame.topRight(), leading ? frame.topRight() : frame.topLeft());
        light.setColorAt(0, withOpacity(accent, 0.55));
        light.setColorAt(0.5, withOpacity(accent, 0.05));
        light.setColorAt(1, Qt::transparent);
        painter.setPen(QPen(QBrush(light), 1.5));
        painter.drawPath(insideBorderPath(frame, cornerRadius, 1.5));
    }
}

} // namespace glimora
