#pragma once

#include "foundation/palette.h"
#include "ui/onboarding/story_artwork_layers.h"
#include "ui/onboarding/story_tile.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace glimora {

// What a story tile's picture is made of, in the tile's own points (before
// its flight moves, scales and rotates it).
struct StoryTileLook {
    StoryTile tile;
    EffectiveAppearance appearance = EffectiveAppearance::light;
    double turn = 0;            // degrees about the vertical axis
    double opacity = 1;         // of the tile with its shadow
    double shadowOpacity = 0;   // 0 leaves the shadow out
    double shadowRadius = 16;
    QPointF shadowOffset;       // the drop, in the tile's own points
};

// The welcome story's tiles drawn once and kept: each sprite is a tile
// turned in perspective over its own shadow and faded, at a device
// resolution close to the one it is shown at, so a frame only places sprites
// with a plain scale and rotation. The perspective would otherwise cost a
// per-pixel division over every tile in every frame. Turns, drops and
// opacities are kept in steps too fine to see (a quarter of a degree, a
// quarter of a point, 1/256), so frames that show a tile alike share one
// sprite.
class StoryTileSprites {
public:
    // An image and the rectangle it covers in the tile's own points.
    using Sprite = StoryArtworkLayers::Piece;

    // The tile in `look`, drawn at about `pixelsPerPoint`: its shadow at
    // the tile's opacity times the shadow's, then its face at the tile's
    // opacity over it (a faded tile shows its shadow through), so the sprite
    // is drawn as it is.
    const Sprite &sprite(const StoryTileLook &look, qreal pixelsPerPoint);

    void clear();

    // The perspective of a turn about the vertical axis through the tile's
    // centre, receding on the right for a positive angle.
    static QTransform turnTransform(double degrees);

private:
    // The tile's shadow (a blurred rounded rectangle in black).
    const Sprite &shadow(double radius, qreal pixelsPerPoint);

    struct Key {
        quintptr screenshot;
        int seed, edge, appearance, scaleStep, turnStep, alpha, shadowRadius, shadowX, shadowY, shadowAlpha;
        bool highlighted;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.screenshot, key.seed, key.edge, key.appearance, key.scaleStep, key.turnStep, key.alpha,
                              key.shadowRadius, key.shadowX, key.shadowY, key.shadowAlpha, key.highlighted);
        }
    };

    QHash<Key, Sprite> sprites_;
    QHash<quint64, Sprite> shadows_;
};

} // namespace glimora
