// The story tiles as a flight draws them (from a prepared face, in a buffer
// of their own, blended at whole device pixels) against the tile drawn
// directly in the same place.
#include "ui/onboarding/story_tile_sprites.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

namespace glimora {
namespace {

struct Difference {
    double mean = 0;
    double largeShare = 0; // of the pixels either image covers
};

Difference compare(const QImage &a, const QImage &b)
{
    double sum = 0;
    int covered = 0, large = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;
            ++covered;
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            sum += d;
            large += d > 40 ? 1 : 0;
        }
    }
    return {covered ? sum / covered : 0, covered ? double(large) / covered : 0};
}

TEST(StoryTileSprites, AFlyingTileMatchesTheTileDrawnDirectly)
{
    struct Case {
        const char *name;
        qreal pixelRatio;
        qreal painterScale;
        bool clipped;
        double turn, rotation, scale, opacity;
    };
    const Case cases[] = {
        {"turned and shrinking at ratio 2", 2, 1, false, 7.5, 0, 0.83, 0.93},
        {"turned the other way and rotated", 2, 1, false, -11, 4, 0.61, 1},
        {"drawn at half size into a clipped cell", 1, 0.5, true, 5, -2, 1.2, 0.8},
    };
    for (const Case &c : cases) {
        const StoryTile tile{nullptr, 3, false, TileEdge::leading};
        const QTransform placed = QTransform::fromTranslate(-StoryTiles::tileWidth / 2, -StoryTiles::tileHeight / 2)
                                  * QTransform().scale(c.scale, c.scale).rotate(c.rotation)
                                  * QTransform::fromTranslate(300, 200);
        const qreal pixelsPerPoint = c.scale * c.pixelRatio * c.painterScale;
        const auto drawn = [&](const std::function<void(QPainter &)> &paint) {
            QImage image(QSize(600, 400) * c.pixelRatio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.pixelRatio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            if (c.clipped)
                painter.setClipRect(QRect(120, 40, 140, 60)); // across the tile's top edge
            painter.scale(c.painterScale, c.painterScale);
            paint(painter);
            return image;
        };

        StoryTileSprites sprites;
        StoryTileLook look;
        look.tile = tile;
        look.turn = c.turn;
        look.opacity = c.opacity;
        const QImage flying = drawn([&](QPainter &painter) { sprites.paint(painter, look, placed, pixelsPerPoint); });
        // The tile fades as a whole, not piece by piece.
        QImage direct = drawn([&](QPainter &painter) {
            painter.setTransform(StoryTileSprites::turnTransform(c.turn) * placed, true);
            tile.paint(painter, QRectF(0, 0, StoryTiles::tileWidth, StoryTiles::tileHeight), look.appearance);
        });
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
