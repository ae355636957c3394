#pragma once

#include "foundation/palette.h"
#include "ui/onboarding/story_artwork_layers.h"
#include "ui/onboarding/story_tile.h"

#include <QHash>
#include <QSet>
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

// The welcome story's tiles, drawn once and kept where a frame repeats: a
// sprite is a tile turned in perspective over its own shadow and faded, at a
// device resolution close to the one it is shown at, so a repeated frame only
// places sprites with a plain scale and rotation rather than blitting every
// face in perspective (a per-pixel division) and every shadow apart. Turns,
// drops and opacities are keyed in steps too fine to see (a quarter of a
// degree, a quarter of a point, 1/256). The frames of a flight each show a
// new look, so a look becomes a sprite only when it is met again; until then
// the tile is drawn directly from its flat face and its shadow.
class StoryTileSprites {
public:
    // An image and the rectangle it covers in the tile's own points.
    using Sprite = StoryArtworkLayers::Piece;

    // Paints the tile in `look`, placed by `placed` (from the tile's own
    // points to the painter's), at about `pixelsPerPoint`: its shadow at the
    // tile's opacity times the shadow's, then its face at the tile's opacity
    // over it (a faded tile shows its shadow through). A look met for the
    // second time is made a sprite and drawn from it from then on.
    void paint(QPainter &painter, const StoryTileLook &look, const QTransform &placed, qreal pixelsPerPoint);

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

    static Key keyOf(const StoryTileLook &look, qreal pixelsPerPoint);
    Sprite makeSprite(const Key &key, const StoryTileLook &look, qreal pixelsPerPoint);
    void paintDirectly(QPainter &painter, const StoryTileLook &look, const QTransform &placed, qreal pixelsPerPoint);
    // The tile flat, unturned and without its shadow.
    const Sprite &face(const StoryTileLook &look, qreal pixelsPerPoint);

    QHash<Key, Sprite> sprites_;
    QHash<Key, Sprite> faces_;
    QSet<Key> seen_;
    QHash<quint64, Sprite> shadows_;
};

} // namespace glimora
