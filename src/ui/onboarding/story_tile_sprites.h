#pragma once

#include "foundation/palette.h"
#include "ui/onboarding/story_artwork_layers.h"
#include "ui/onboarding/story_tile.h"

#include <QFuture>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <array>
#include <vector>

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

// The welcome story's tiles, drawn from images made once: each tile's face
// (the tile flat, unturned) at resolutions √2 apart, and its soft shadow. A
// frame only places them, so no frame draws a tile's vector content or blurs
// a shadow. The faces a flight will need (the new step's look of every tile,
// at every resolution its scale passes through) are made on worker threads
// while the artwork rests, before the flight starts; a face met unprepared is
// made on the spot.
//
// A frame draws each tile (its shadow, then its face turned in perspective)
// into a buffer of its own, in bands of rows side by side on worker threads
// while the caller paints what lies behind the tiles, and then blends the
// buffers in order at whole device pixels, the raster engine's cheapest
// draw. Drawn one after another on the caller's thread, each transformed
// draw would be split into bands for the engine's own thread pool and
// waited for in turn; the bands here are short enough that the engine draws
// each on the worker that has it.
class StoryTileSprites {
public:
    // An image and the rectangle it covers in the tile's own points.
    using Sprite = StoryArtworkLayers::Piece;

    // One face to have ready: a tile's look and the pixels per point it will
    // be drawn at (at most).
    struct FaceNeed {
        StoryTile tile;
        EffectiveAppearance appearance = EffectiveAppearance::light;
        qreal pixelsPerPoint = 1;
    };

    ~StoryTileSprites();

    static constexpr int slotCount = 16;

    // Sets buffer `slot` to be drawn with the tile in `look` placed by
    // `placed` (from the tile's own points to the painter's), at about
    // `pixelsPerPoint`: its shadow at the tile's opacity times the shadow's,
    // then its face at the tile's opacity over it (a faded tile shows its
    // shadow through).
    void render(int slot, QPainter &painter, const StoryTileLook &look, const QTransform &placed, qreal pixelsPerPoint);
    // Starts drawing the buffers set since the last start.
    void start();
    // Blends buffer `slot` once it is drawn.
    void blit(int slot, QPainter &painter);
    // All three for one tile.
    void paint(QPainter &painter, const StoryTileLook &look, const QTransform &placed, qreal pixelsPerPoint);

    // Starts making, on worker threads, the faces in `needs` not made yet,
    // and the shadows; faces not in `needs` are let go.
    void prepare(const std::vector<FaceNeed> &needs);

    // Lets the tiles' buffers go; the next frame makes them again.
    void releaseBuffers();
    // Lets the faces and the buffers go.
    void clear();

    // The perspective of a turn about the vertical axis through the tile's
    // centre, receding on the right for a positive angle.
    static QTransform turnTransform(double degrees);

    // The tile flat, unturned and without its shadow, at the resolution kept
    // for `pixelsPerPoint`. The tile reaches the image's edges: the draw that
    // places it antialiases them, as it would the tile's own outline.
    static Sprite makeFace(const StoryTile &tile, EffectiveAppearance appearance, qreal pixelsPerPoint);
    // The tile's shadow of `radius` at the resolution kept for
    // `pixelsPerPoint`.
    static Sprite makeShadow(double radius, qreal pixelsPerPoint);

private:
    struct FaceKey {
        quintptr screenshot;
        int seed, edge, appearance, scaleStep;
        bool highlighted;
        bool operator==(const FaceKey &) const = default;
        friend size_t qHash(const FaceKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.screenshot, key.seed, key.edge, key.appearance, key.scaleStep, key.highlighted);
        }
    };
    static FaceKey faceKey(const StoryTile &tile, EffectiveAppearance appearance, qreal pixelsPerPoint);
    // Lets go every face not in `needed`.
    void keepOnly(const QSet<FaceKey> &needed);

    // The tile's shadow (a blurred rounded rectangle in black).
    const Sprite &shadow(double radius, qreal pixelsPerPoint);
    QFuture<Sprite> &shadowFuture(double radius, qreal scale);
    const Sprite &face(const StoryTileLook &look, qreal pixelsPerPoint);

    // A tile drawn for the frame: the device pixels it covers, and its
    // buffer (reused from frame to frame).
    struct Slot {
        QImage buffer;
        QRect area;
        QImage drawn; // the part of the buffer covering `area`
    };
    // Some rows of a tile's buffer and what to draw there.
    struct Band {
        uchar *bits;
        QSize size;
        qsizetype stride;
        QPoint origin; // the device pixel at the band's top left
        Sprite face, drop;
        QTransform faceToDevice, dropToDevice;
        qreal opacity, dropOpacity;
    };
    static void draw(const Band &band);

    QHash<FaceKey, QFuture<Sprite>> faces_;
    std::vector<QFuture<Sprite>> retiring_; // let go while still being made
    QHash<quint64, QFuture<Sprite>> shadows_;
    std::array<Slot, slotCount> slots_;
    std::vector<Band> bands_;
    QFuture<void> drawing_;
    bool started_ = false;
};

} // namespace glimora
