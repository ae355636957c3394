#include "ui/onboarding/story_tile_sprites.h"

#include "ui/kit/continuous_corners.h"
#include "ui/onboarding/story_artwork_layers.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <numbers>

namespace glimora {

namespace {

using StoryTiles::tileHeight;
using StoryTiles::tileWidth;

// The depth of the turn's perspective: the tile's width over a perspective
// factor of 0.4.
constexpr double turnDistance = tileWidth / 0.4;

// The radii the artwork gives shadows, in the tile's own points.
constexpr double shadowRadii[] = {16, 18};

// Faces are kept at resolutions √2 apart from half a pixel per point up;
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

// Shadows are soft enough never to need more than a pixel per point.
qreal shadowScale(qreal pixelsPerPoint)
{
    return std::min<qreal>(1, scaleOfStep(scaleStep(pixelsPerPoint)));
}

// An image covering `bounds` (points) at `scale` pixels per point.
StoryTileSprites::Sprite blankSprite(const QRectF &bounds, qreal scale)
{
    const QRect pixels = QRectF(bounds.topLeft() * scale, bounds.size() * scale).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return {image, QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale)};
}

StoryTileSprites::Sprite drawShadow(double radius, qreal scale)
{
    const qreal margin = 2 * radius;
    StoryTileSprites::Sprite sprite =
        blankSprite(QRectF(-margin, -margin, tileWidth + 2 * margin, tileHeight + 2 * margin), scale);
    {
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-sprite.rect.topLeft());
        painter.fillPath(continuousRoundedRect(QRectF(0, 0, tileWidth, tileHeight), StoryTile::cornerRadius), Qt::black);
    }
    sprite.image = StoryArtworkLayers::blurred(sprite.image, radius * scale);
    // The margin is wider than the blur reaches.
    return StoryArtworkLayers::trimmed(sprite);
}

} // namespace

StoryTileSprites::~StoryTileSprites()
{
    drawing_.waitForFinished();
    // The faces being made read the screenshots, which may go with the
    // artwork.
    for (QFuture<Sprite> &face : faces_)
        face.waitForFinished();
    for (QFuture<Sprite> &face : retiring_)
        face.waitForFinished();
    for (QFuture<Sprite> &shadow : shadows_)
        shadow.waitForFinished();
}

QTransform StoryTileSprites::turnTransform(double degrees)
{
    if (degrees == 0)
        return {};
    const double radians = degrees * std::numbers::pi / 180;
    const QTransform perspective(std::cos(radians), 0, std::sin(radians) / turnDistance, 0, 1, 0, 0, 0, 1);
    return QTransform::fromTranslate(-tileWidth / 2, -tileHeight / 2) * perspective
           * QTransform::fromTranslate(tileWidth / 2, tileHeight / 2);
}

QFuture<StoryTileSprites::Sprite> &StoryTileSprites::shadowFuture(double radius, qreal scale)
{
    const quint64 key = (quint64(std::lround(radius * 64)) << 32) | quint64(std::lround(scale * 1024));
    auto found = shadows_.find(key);
    if (found == shadows_.end())
        found = shadows_.insert(key, QtConcurrent::run(drawShadow, radius, scale));
    return *found;
}

const StoryTileSprites::Sprite &StoryTileSprites::shadow(double radius, qreal pixelsPerPoint)
{
    QFuture<Sprite> &made = shadowFuture(radius, shadowScale(pixelsPerPoint));
    made.waitForFinished();
    return *made.constBegin();
}

StoryTileSprites::Sprite StoryTileSprites::makeShadow(double radius, qreal pixelsPerPoint)
{
    return drawShadow(radius, shadowScale(pixelsPerPoint));
}

StoryTileSprites::FaceKey StoryTileSprites::faceKey(const StoryTile &tile, EffectiveAppearance appearance,
                                                    qreal pixelsPerPoint)
{
    FaceKey key{};
    key.screenshot = quintptr(tile.screenshot);
    key.seed = tile.seed;
    key.edge = tile.edgeLight ? int(*tile.edgeLight) + 1 : 0;
    key.appearance = int(appearance);
    key.scaleStep = scaleStep(pixelsPerPoint);
    key.highlighted = tile.isHighlighted;
    return key;
}

StoryTileSprites::Sprite StoryTileSprites::makeFace(const StoryTile &tile, EffectiveAppearance appearance,
                                                    qreal pixelsPerPoint)
{
    const qreal scale = scaleOfStep(scaleStep(pixelsPerPoint));
    const QRectF frame(0, 0, tileWidth, tileHeight);
    Sprite face = blankSprite(frame, scale);
    QPainter painter(&face.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(-face.rect.topLeft());
    tile.paint(painter, frame, appearance);
    return face;
}

const StoryTileSprites::Sprite &StoryTileSprites::face(const StoryTileLook &look, qreal pixelsPerPoint)
{
    const FaceKey key = faceKey(look.tile, look.appearance, pixelsPerPoint);
    auto found = faces_.find(key);
    if (found == faces_.end())
        found = faces_.insert(key, QtFuture::makeReadyFuture(makeFace(look.tile, look.appearance, pixelsPerPoint)));
    found->waitForFinished();
    return *found->constBegin();
}

void StoryTileSprites::prepare(const std::vector<FaceNeed> &needs)
{
    for (const double radius : shadowRadii) {
        for (int step = 0; scaleOfStep(step) <= 1; ++step)
            shadowFuture(radius, scaleOfStep(step));
    }
    QSet<FaceKey> needed;
    for (const FaceNeed &need : needs) {
        const FaceKey key = faceKey(need.tile, need.appearance, need.pixelsPerPoint);
        needed.insert(key);
        if (!faces_.contains(key))
            faces_.insert(key, QtConcurrent::run(makeFace, need.tile, need.appearance, need.pixelsPerPoint));
    }
    keepOnly(needed);
}

void StoryTileSprites::keepOnly(const QSet<FaceKey> &needed)
{
    // A face let go while still being made reads its screenshot until it is
    // done: it is waited for on the way out rather than here.
    std::erase_if(retiring_, [](const QFuture<Sprite> &face) { return face.isFinished(); });
    for (auto face = faces_.begin(); face != faces_.end();) {
        if (needed.contains(face.key())) {
            ++face;
        } else {
            if (!face->isFinished())
                retiring_.push_back(*face);
            face = faces_.erase(face);
        }
    }
}

void StoryTileSprites::render(int slot, QPainter &painter, const StoryTileLook &look, const QTransform &placed,
                              qreal pixelsPerPoint)
{
    if (started_) {
        // A new frame: the last one's bands are done with.
        drawing_.waitForFinished();
        bands_.clear();
        started_ = false;
    }
    Slot &into = slots_[size_t(slot)];
    into.area = QRect();
    const QTransform toDevice = placed * painter.deviceTransform();
    const Sprite flat = face(look, pixelsPerPoint);
    const QTransform faceToDevice = turnTransform(look.turn) * toDevice;
    QRectF covered = faceToDevice.mapRect(flat.rect);
    Sprite drop;
    // The shadow is soft: it skips the turn's perspective.
    const QTransform dropToDevice = QTransform::fromTranslate(look.shadowOffset.x(), look.shadowOffset.y()) * toDevice;
    if (look.shadowOpacity > 0) {
        drop = shadow(look.shadowRadius, pixelsPerPoint);
        covered |= dropToDevice.mapRect(drop.rect);
    }

    // Device pixels, as far as the image drawn into and the clip reach. The
    // painter's own device may be a widget rendered into an image of another
    // pixel ratio: only the engine's target counts its pixels.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const bool countsPixels = target && (target->devType() == QInternal::Image || target->devType() == QInternal::Pixmap);
    QRect bounds = countsPixels ? QRect(0, 0, target->width(), target->height()) : QRect(0, 0, 16384, 16384);
    if (painter.hasClipping())
        bounds &= painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    into.area = covered.toAlignedRect() & bounds;
    if (into.area.isEmpty())
        return;
    if (into.buffer.width() < into.area.width() || into.buffer.height() < into.area.height()) {
        into.buffer = QImage(std::max(into.buffer.width(), into.area.width()), std::max(into.buffer.height(), into.area.height()),
                             QImage::Format_ARGB32_Premultiplied);
    }
    into.drawn = QImage(into.buffer.bits(), into.area.width(), into.area.height(), into.buffer.bytesPerLine(),
                        QImage::Format_ARGB32_Premultiplied);
    // Bands short enough for the raster engine to draw on the worker's own
    // thread rather than hand on to its pool.
    constexpr int bandRows = 64;
    for (int top = 0; top < into.area.height(); top += bandRows) {
        Band band{into.buffer.bits() + top * into.buffer.bytesPerLine(),
                  QSize(into.area.width(), std::min(bandRows, into.area.height() - top)),
                  into.buffer.bytesPerLine(),
                  into.area.topLeft() + QPoint(0, top),
                  flat,
                  drop,
                  faceToDevice,
                  dropToDevice,
                  look.opacity,
                  look.opacity * look.shadowOpacity};
        bands_.push_back(std::move(band));
    }
}

void StoryTileSprites::draw(const Band &band)
{
    // An image of its own over the buffer's memory: a shared one would
    // detach from it.
    QImage target(band.bits, band.size.width(), band.size.height(), band.stride, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform toBand = QTransform::fromTranslate(-band.origin.x(), -band.origin.y());
    if (!band.drop.image.isNull()) {
        // The shadow fades out before its image ends: its edge needs no
        // antialiasing.
        painter.setTransform(band.dropToDevice * toBand);
        painter.setOpacity(band.dropOpacity);
        painter.drawImage(band.drop.rect, band.drop.image);
    }
    // The face ends where the tile does: its edges are antialiased here,
    // as the tile's outline would be.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(band.faceToDevice * toBand);
    painter.setOpacity(band.opacity);
    painter.drawImage(band.face.rect, band.face.image);
}

void StoryTileSprites::start()
{
    if (bands_.empty())
        return;
    drawing_ = QtConcurrent::map(bands_, draw);
    started_ = true;
}

void StoryTileSprites::blit(int slot, QPainter &painter)
{
    Slot &from = slots_[size_t(slot)];
    drawing_.waitForFinished();
    if (from.area.isEmpty())
        return;
    painter.save();
    // Undo everything between the world and the device, so the buffer lands
    // on whole device pixels without resampling.
    const QTransform worldToDevice = painter.worldTransform().inverted() * painter.deviceTransform();
    painter.setWorldTransform(worldToDevice.inverted());
    painter.setOpacity(1);
    painter.drawImage(QPointF(from.area.topLeft()), from.drawn);
    painter.restore();
}

void StoryTileSprites::paint(QPainter &painter, const StoryTileLook &look, const QTransform &placed, qreal pixelsPerPoint)
{
    render(0, painter, look, placed, pixelsPerPoint);
    start();
    blit(0, painter);
}

void StoryTileSprites::releaseBuffers()
{
    drawing_.waitForFinished();
    bands_.clear();
    started_ = false;
    for (Slot &slot : slots_)
        slot = Slot();
}

void StoryTileSprites::clear()
{
    releaseBuffers();
    keepOnly({});
}

} // namespace glimora
