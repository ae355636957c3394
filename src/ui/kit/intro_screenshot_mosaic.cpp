/*
 * Decodes sample images from the application's resources and paints four of them as cropped tiles
 * inside a rounded frame. A widget given no samples of its own falls back to the shared set, so
 * its first paint may have to decode all four. The drawing is in the static paint(), which takes
 * all it needs as arguments and so works without a widget. A missing sample costs only its own
 * tile, which gets a placeholder fill.
 */
#include "ui/kit/intro_screenshot_mosaic.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/vector/artwork_resources.h"
#include "ui/vector/decorative_accessibility.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace glimora {

std::optional<QImage> loadSampleImage(const QString &name, int maxPixelSize)
{
    // Has to come before the reader, which opens a path inside these resources.
    registerArtworkResources();
    QImageReader reader(QStringLiteral(":/samples/%1.png").arg(name));
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Only ever shrinks: with a limit of 384, a 1920 × 1080 image is read at 384 × 216 and a
    // smaller one keeps its size. If the reader cannot tell the size beforehand, the image is read
    // unscaled.
    if (size.isValid() && std::max(size.width(), size.height()) > maxPixelSize)
        reader.setScaledSize(size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Ready to blit: later draws only scale.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const SampleImages &sharedSampleImages()
{
    // The lambda runs once, so a sample that fails to load stays absent for the life of the
    // process.
    static const SampleImages samples = [] {
        constexpr int maxPixelSize = 384;
        return SampleImages{loadSampleImage(QStringLiteral("fennick_001"), maxPixelSize),
                            loadSampleImage(QStringLiteral("tessoma_001"), maxPixelSize),
                            loadSampleImage(QStringLiteral("orvanto_001"), maxPixelSize),
                            loadSampleImage(QStringLiteral("quillabe_001"), maxPixelSize)};
    }();
    return samples;
}

IntroScreenshotMosaic::IntroScreenshotMosaic(qreal cornerRadius, QWidget *parent)
    : QWidget(parent), cornerRadius_(cornerRadius)
{
    hideFromAccessibility(this);
}

IntroScreenshotMosaic::IntroScreenshotMosaic(qreal cornerRadius, SampleImages samples, QWidget *parent)
    : QWidget(parent), cornerRadius_(cornerRadius), samples_(std::move(samples))
{
    hideFromAccessibility(this);
}

std::array<QRectF, 4> IntroScreenshotMosaic::tileFrames(const QRectF &frame)
{
    // Clamped so that a frame narrower than the gap gives empty tiles, which paint() skips, and
    // not negative ones. A 202 × 102 frame gives tiles of 100 × 50, the second column starting 102
    // from the left.
    const qreal tileWidth = std::max<qreal>(0, (frame.width() - tileSpacing) / 2);
    const qreal tileHeight = std::max<qreal>(0, (frame.height() - tileSpacing) / 2);
    std::array<QRectF, 4> tiles;
    for (int i = 0; i < 4; ++i) {
        // Index 2 gives column 0 and row 1, the bottom left tile.
        const int column = i % 2;
        const int row = i / 2;
        tiles[i] = QRectF(frame.x() + column * (tileWidth + tileSpacing), frame.y() + row * (tileHeight + tileSpacing),
                          tileWidth, tileHeight);
    }
    return tiles;
}

void IntroScreenshotMosaic::paint(QPainter &painter, const QRectF &frame, qreal cornerRadius,
                                  const SampleImages &samples, const QPalette &palette)
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Intersected, so a clip the caller has already set still holds.
    painter.setClipPath(continuousRoundedRect(frame, cornerRadius), Qt::IntersectClip);
    // The gaps between the tiles show this as thin lines.
    painter.fillRect(frame, Palette::border().resolved(appearance));

    const std::array<QRectF, 4> tiles = tileFrames(frame);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const QRectF &tile = tiles[i];
        if (tile.isEmpty())
            continue;
        const std::optional<QImage> &sample = samples[i];
        // A caller's sample may be present but null; its zero size would otherwise be a divisor
        // below.
        if (!sample || sample->isNull()) {
            painter.fillRect(tile, Palette::imagePlaceholder().resolved(appearance));
            continue;
        }
        // Fill the tile, keeping the aspect ratio, centred and cropped.
        const QSizeF imageSize = sample->size();
        // The larger ratio covers the tile: a 400 × 200 image in a 100 × 100 tile has ratios 0.25
        // and 0.5, is drawn at 200 × 100 and loses 50 on each side.
        const qreal scale = std::max(tile.width() / imageSize.width(), tile.height() / imageSize.height());
        const QSizeF drawn = imageSize * scale;
        const QRectF target(tile.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
        // Undone after each tile; otherwise the next one would be clipped to this one as well and
        // not appear.
        painter.save();
        painter.setClipRect(tile, Qt::IntersectClip);
        painter.drawImage(target, *sample);
        painter.restore();
    }
    painter.restore();
}

void IntroScreenshotMosaic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), cornerRadius_, samples_ ? *samples_ : sharedSampleImages(), palette());
}

} // namespace glimora
