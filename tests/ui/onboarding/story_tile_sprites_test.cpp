// The story tiles as a flight draws them (from a prepared face, in a buffer
// of their own, blended at whole device pixels) against the tile drawn
// directly in the same place.
#include "ui/kit_test_support.h"
#include "ui/onboarding/story_tile_sprites.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace glimora {
namespace {

struct Difference {
    double mean = 0;
    double largeShare = 0; // of the pixels either image covers
};

// Both images are read at the coordinates of a, so b must be at least as large; images drawn for
// the same case are equal in size.
Difference compare(const QImage &a, const QImage &b)
{
    double sum = 0;
    int covered = 0, large = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Pixels empty in both images would pull the mean towards 0 and hide a difference in
            // the tile itself.
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;
            ++covered;
            // The worst channel speaks for the pixel: differences of 2, 6, 0 and 5 count as 6. A
            // pixel counts as large from 41 on.
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            sum += d;
            large += d > 40 ? 1 : 0;
        }
    }
    // With nothing covered both numbers are 0, which avoids a division by zero.
    return {covered ? sum / covered : 0, covered ? double(large) / covered : 0};
}

// A widget that paints whatever it is given, to be rendered into an image
// of a pixel ratio of its own (as a sheet of views is).
class PaintingWidget : public QWidget {
public:
    std::function<void(QPainter &)> paint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paint(painter);
    }
};

struct Case {
    const char *name;
    qreal pixelRatio;
    qreal painterScale;
    bool clipped;
    bool throughWidget; // painted by a widget rendered into the image
    StoryTile tile;
    double turn, rotation, scale, opacity, shadowOpacity;
};

const Case cases[] = {
    {"turned and shrinking at ratio 2", 2, 1, false, false, {nullptr, 3, false, TileEdge::leading}, 7.5, 0, 0.83, 0.93, 0},
    {"highlighted, turned the other way and rotated", 2, 1, false, false, {nullptr, 3, true, std::nullopt}, -11, 4, 0.61, 1, 0.36},
    {"highlighted and lit, faded over its shadow", 2, 1, false, false, {nullptr, 3, true, TileEdge::trailing}, 6, -3, 1.1, 0.55, 0.42},
    {"drawn at half size into a clipped cell", 1, 0.5, true, false, {nullptr, 5, false, TileEdge::trailing}, 5, -2, 1.2, 0.8, 0.5},
    {"by a widget rendered at ratio 2", 2, 1, false, true, {nullptr, 1, true, TileEdge::leading}, -4, 2, 1.4875, 0.9, 0.42},
};

// Both images of a comparison come through here, so hints, clip and scale are the same and what
// differs comes from the paint function.
QImage drawn(const Case &c, const std::function<void(QPainter &)> &paint)
{
    // The canvas is 600 by 400 points at each ratio: at ratio 2 it has 1200 by 800 pixels, and the
    // painter still works in points.
    QImage image(QSize(600, 400) * c.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.pixelRatio);
    // A new QImage holds undefined pixels, while comparing relies on untouched ones having alpha
    // 0.
    image.fill(Qt::transparent);
    const auto draw = [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (c.clipped)
            painter.setClipRect(QRect(120, 40, 200, 90)); // across the tile's top edge
        // Scaled after the clip is set, so the clip rectangle stays in unscaled points, while at
        // half size the tile's centre moves from (300, 200) to (150, 100).
        painter.scale(c.painterScale, c.painterScale);
        paint(painter);
    };
    if (c.throughWidget) {
        PaintingWidget widget;
        widget.resize(600, 400);
        widget.paint = draw;
        QPainter painter(&image);
        // DrawChildren without DrawWindowBackground keeps the widget's background out of the
        // image, which must stay transparent around the tile.
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    } else {
        QPainter painter(&image);
        draw(painter);
    }
    return image;
}

QTransform placement(const Case &c)
{
    // QTransform products apply from left to right: the tile's centre goes to the origin, is
    // scaled and rotated there, then moves to (300, 200). Without the first step the tile would
    // rotate about its corner.
    return QTransform::fromTranslate(-StoryTiles::tileWidth / 2, -StoryTiles::tileHeight / 2)
           * QTransform().scale(c.scale, c.scale).rotate(c.rotation) * QTransform::fromTranslate(300, 200);
}

StoryTileLook lookOf(const Case &c)
{
    StoryTileLook look;
    look.tile = c.tile;
    look.turn = c.turn;
    look.opacity = c.opacity;
    look.shadowOpacity = c.shadowOpacity;
    look.shadowOffset = QPointF(0, 7);
    return look;
}

TEST(StoryTileSprites, AFlyingTileIsItsFaceAndShadowDrawnInPlace)
{
    for (const Case &c : cases) {
        const QTransform placed = placement(c);
        const StoryTileLook look = lookOf(c);
        // Device pixels for one point of the tile: 0.83 * 2 * 1 = 1.66 in the first case, 1.2 * 1
        // * 0.5 = 0.6 in the clipped one.
        const qreal pixelsPerPoint = c.scale * c.pixelRatio * c.painterScale;

        StoryTileSprites sprites;
        const QImage flying = drawn(c, [&](QPainter &painter) { sprites.paint(painter, look, placed, pixelsPerPoint); });
        const QImage direct = drawn(c, [&](QPainter &painter) {
            // setTransform() replaces the painter's transform, so the scale set in drawn() is kept
            // here and multiplied in last.
            const QTransform base = painter.transform();
            if (look.shadowOpacity > 0) {
                const StoryTileSprites::Sprite drop = StoryTileSprites::makeShadow(look.shadowRadius, pixelsPerPoint);
                // The offset stands before the placement and so is scaled and rotated with the
                // tile: 7 points become 8.4 at scale 1.2. The turn applies to the face alone.
                painter.setTransform(QTransform::fromTranslate(look.shadowOffset.x(), look.shadowOffset.y()) * placed * base);
                painter.setOpacity(look.opacity * look.shadowOpacity);
                painter.drawImage(drop.rect, drop.image);
            }
            const StoryTileSprites::Sprite face = StoryTileSprites::makeFace(look.tile, look.appearance, pixelsPerPoint);
            painter.setTransform(StoryTileSprites::turnTransform(look.turn) * placed * base);
            painter.setOpacity(look.opacity);
            painter.drawImage(face.rect, face.image);
        });
        EXPECT_LE(test::largestChannelDifference(flying, direct), 3) << c.name;
    }
}

TEST(StoryTileSprites, AFlyingTileMatchesTheTileDrawnFromItsShapes)
{
    for (const Case &c : cases) {
        const QTransform placed = placement(c);
        StoryTileLook look = lookOf(c);
        // Without the shadow the comparison is about the face alone.
        look.shadowOpacity = 0;
        const qreal pixelsPerPoint = c.scale * c.pixelRatio * c.painterScale;

        StoryTileSprites sprites;
        const QImage flying = drawn(c, [&](QPainter &painter) { sprites.paint(painter, look, placed, pixelsPerPoint); });
        // The tile fades as a whole, not piece by piece.
        QImage direct = drawn(c, [&](QPainter &painter) {
            // The true combines this with the painter's transform instead of replacing it, so the
            // case's painter scale stays in force.
            painter.setTransform(StoryTileSprites::turnTransform(c.turn) * placed, true);
            c.tile.paint(painter, QRectF(0, 0, StoryTiles::tileWidth, StoryTiles::tileHeight), look.appearance);
        });
        // The pixels are premultiplied, so fading multiplies colours and alpha by the same factor:
        // 200 becomes 160 at opacity 0.8.
        for (int y = 0; y < direct.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(direct.scanLine(y));
            for (int x = 0; x < direct.width(); ++x)
                line[x] = qRgba(qRound(qRed(line[x]) * c.opacity), qRound(qGreen(line[x]) * c.opacity),
                                qRound(qBlue(line[x]) * c.opacity), qRound(qAlpha(line[x]) * c.opacity));
        }

        const Difference difference = compare(flying, direct);
        EXPECT_LT(difference.mean, 2.0) << c.name;
        EXPECT_LT(difference.largeShare, 0.01) << c.name;
    }
}

} // namespace
} // namespace glimora
