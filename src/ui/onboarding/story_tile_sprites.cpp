#include "ui/onboarding/story_tile_sprites.h"

#include "ui/kit/continuous_corners.h"
#include "ui/onboarding/story_artwork_layers.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace glimora {

namespace {

using StoryTiles::tileHeight;
using StoryTiles::tileWidth;

// The depth of the turn's perspective: the tile's width over a perspective
// factor of 0.4.
constexpr double turnDistance = tileWidth / 0.4;

// Enough for the tiles of several frames; past it the cache starts afresh
// rather than tracking use.
constexpr qsizetype maxSprites = 48;
constexpr qsizetype maxSeen = 1024;

// Sprites are kept at resolutions √2 apart from half a pixel per point up;
// a tile is drawn from the smallest at least as fine as it needs.
int scaleStep(qreal needed)
{
    int step = 0;
    for (qreal scale = 0.5; scale < needed && scale < 4; scale *= std::numbers::sqrt2)
        ++step;
    return step;
}

qreal scaleOfStep(int step)
{
    return 0.5 * std::pow(std::numbers::sqrt2, step);
}

// An image covering `bounds` (points) at `scale` pixels per point, with a
// painter set up to draw in points.
StoryTileSprites::Sprite blankSprite(const QRectF &bounds, qreal scale)
{
    const QRect pixels = QRectF(bounds.topLeft() * scale, bounds.size() * scale).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return {image, QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale)};
}

} // namespace

QTransform StoryTileSprites::turnTransform(double degrees)
{
    if (degrees == 0)
        return {};
    const double radians = degrees * std::numbers::pi / 180;
    const QTransform perspective(std::cos(radians), 0, std::sin(radians) / turnDistance, 0, 1, 0, 0, 0, 1);
    return QTransform::fromTranslate(-tileWidth / 2, -tileHeight / 2) * perspective
           * QTransform::fromTranslate(tileWidth / 2, tileHeight / 2);
}

const StoryTileSprites::Sprite &StoryTileSprites::shadow(double radius, qreal pixelsPerPoint)
{
    // Soft enough never to need more than a pixel per point.
    const qreal scale = std::min<qreal>(1, scaleOfStep(scaleStep(pixelsPerPoint)));
    const quint64 key = (quint64(std::lround(radius * 64)) << 32) | quint64(std::lround(scale * 1024));
    auto found = shadows_.find(key);
    if (found != shadows_.end())
        return *found;
    const qreal margin = 2 * radius;
    Sprite sprite = blankSprite(QRectF(-margin, -margin, tileWidth + 2 * margin, tileHeight + 2 * margin), scale);
    {
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-sprite.rect.topLeft());
        painter.fillPath(continuousRoundedRect(QRectF(0, 0, tileWidth, tileHeight), StoryTile::cornerRadius), Qt::black);
    }
    sprite.image = StoryArtworkLayers::blurred(sprite.image, radius * scale);
    return *shadows_.insert(key, sprite);
}

StoryTileSprites::Key StoryTileSprites::keyOf(const StoryTileLook &look, qreal pixelsPerPoint)
{
    Key key{};
    key.screenshot = quintptr(look.tile.screenshot);
    key.seed = look.tile.seed;
    key.edge = look.tile.edgeLight ? int(*look.tile.edgeLight) + 1 : 0;
    key.appearance = int(look.appearance);
    key.scaleStep = scaleStep(pixelsPerPoint);
    key.turnStep = int(std::lround(look.turn * 4));
    key.alpha = int(std::lround(std::clamp(look.opacity, 0.0, 1.0) * 256));
    key.shadowAlpha = int(std::lround(std::clamp(look.shadowOpacity, 0.0, 1.0) * 256));
    if (key.shadowAlpha > 0) {
        key.shadowRadius = int(std::lround(look.shadowRadius * 4));
        key.shadowX = int(std::lround(look.shadowOffset.x() * 4));
        key.shadowY = int(std::lround(look.shadowOffset.y() * 4));
    }
    key.highlighted = look.tile.isHighlighted;
    return key;
}

void StoryTileSprites::paint(QPainter &painter, const StoryTileLook &look, const QTransform &placed, qreal pixelsPerPoint)
{
    const Key key = keyOf(look, pixelsPerPoint);
    auto found = sprites_.find(key);
    if (found == sprites_.end() && seen_.contains(key)) {
        if (sprites_.size() >= maxSprites)
            sprites_.clear();
        found = sprites_.insert(key, makeSprite(key, look, pixelsPerPoint));
    }
    painter.save();
    if (found != sprites_.end()) {
        painter.setTransform(placed, true);
        painter.setOpacity(1);
        // The sprite's edge is the clear end of its shadow: antialiasing it
        // would change nothing.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawImage(found->rect, found->image);
    } else {
        // Seen for the first time (as every frame of a flight is): drawn
        // directly, since a sprite would cost more than it saves.
        if (seen_.size() >= maxSeen)
            seen_.clear();
        seen_.insert(key);
        paintDirectly(painter, look, placed, pixelsPerPoint);
    }
    painter.restore();
}

void StoryTileSprites::paintDirectly(QPainter &painter, const StoryTileLook &look, const QTransform &placed,
                                     qreal pixelsPerPoint)
{
    const QTransform base = painter.transform();
    if (look.shadowOpacity > 0) {
        // The shadow is soft: it skips the turn's perspective.
        const Sprite &drop = shadow(look.shadowRadius, pixelsPerPoint);
        painter.setTransform(QTransform::fromTranslate(look.shadowOffset.x(), look.shadowOffset.y()) * placed * base);
        painter.setOpacity(look.opacity * look.shadowOpacity);
        painter.drawImage(drop.rect, drop.image);
    }
    painter.setTransform(turnTransform(look.turn) * placed * base);
    painter.setOpacity(look.opacity);
    const Sprite &flat = face(look, pixelsPerPoint);
    painter.drawImage(flat.rect, flat.image);
}

const StoryTileSprites::Sprite &StoryTileSprites::face(const StoryTileLook &look, qreal pixelsPerPoint)
{
    Key key = keyOf(look, pixelsPerPoint);
    key.turnStep = key.alpha = key.shadowRadius = key.shadowX = key.shadowY = key.shadowAlpha = 0;
    auto found = faces_.find(key);
    if (found != faces_.end())
        return *found;
    if (faces_.size() >= maxSprites)
        faces_.clear();
    const qreal scale = scaleOfStep(key.scaleStep);
    const QRectF tile(0, 0, tileWidth, tileHeight);
    Sprite face = blankSprite(tile, scale);
    {
        QPainter painter(&face.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        look.tile.paint(painter, tile, look.appearance);
    }
    return *faces_.insert(key, face);
}

StoryTileSprites::Sprite StoryTileSprites::makeSprite(const Key &key, const StoryTileLook &look, qreal pixelsPerPoint)
{
    const qreal scale = scaleOfStep(key.scaleStep);
    const QTransform turn = turnTransform(key.turnStep / 4.0);
    const QRectF tile(0, 0, tileWidth, tileHeight);
    QRectF bounds = turn.mapRect(tile);
    const Sprite *drop = nullptr;
    const QPointF dropOffset(key.shadowX / 4.0, key.shadowY / 4.0);
    if (key.shadowAlpha > 0) {
        drop = &shadow(key.shadowRadius / 4.0, pixelsPerPoint);
        bounds |= drop->rect.translated(dropOffset);
    }
    Sprite sprite = blankSprite(bounds, scale);
    {
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        painter.translate(-sprite.rect.topLeft());
        // The shadow is soft: it skips the turn's perspective.
        if (drop) {
            painter.setOpacity(key.alpha / 256.0 * key.shadowAlpha / 256.0);
            painter.drawImage(drop->rect.translated(dropOffset), drop->image);
        }
        painter.setOpacity(key.alpha / 256.0);
        painter.setTransform(turn, true);
        look.tile.paint(painter, tile, look.appearance);
    }
    // The shadow's margin is wider than its blur reaches.
    return StoryArtworkLayers::trimmed(sprite);
}

void StoryTileSprites::clear()
{
    sprites_.clear();
    faces_.clear();
    seen_.clear();
}

} // namespace glimora
