#include "ui/kit/layer_image.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace glimora::LayerImage {

namespace {

// Device coordinates a hair off a whole pixel are taken as whole, so that
// rounding in the painter's matrix never costs a column of pixels.
qreal snapped(qreal value)
{
    const qreal whole = std::round(value);
    return std::abs(value - whole) < 1e-6 ? whole : value;
}

constexpr qreal phaseSteps = 256;

} // namespace

Placement::Key Placement::key() const
{
    return Key{ pixels.width(), pixels.height(), int(std::lround(phase.x() * phaseSteps)),
                int(std::lround(phase.y() * phaseSteps)), scale };
}

std::optional<Placement> place(const QPainter &painter, const QRectF &frame)
{
    return place(painter.deviceTransform(), frame);
}

std::optional<Placement> place(const QTransform &transform, const QRectF &frame)
{
    if (frame.isEmpty())
        return std::nullopt;
    const qreal scale = transform.m11();
    if (transform.type() > QTransform::TxScale || scale <= 0 || transform.m22() != scale)
        return std::nullopt;
    const QRectF device = transform.mapRect(frame);
    const qreal left = snapped(device.left());
    const qreal top = snapped(device.top());
    const int pixelLeft = int(std::floor(left));
    const int pixelTop = int(std::floor(top));
    const int pixelRight = int(std::ceil(snapped(device.right())));
    const int pixelBottom = int(std::ceil(snapped(device.bottom())));
    Placement placement;
    placement.pixels = QRect(pixelLeft, pixelTop, pixelRight - pixelLeft, pixelBottom - pixelTop);
    placement.phase = QPointF(left - pixelLeft, top - pixelTop);
    placement.scale = scale;
    return placement;
}

Placement coarsened(const Placement &placement, int steps)
{
    Placement result = placement;
    result.phase = QPointF(std::round(placement.phase.x() * steps) / steps, std::round(placement.phase.y() * steps) / steps);
    return result;
}

QPointF pixelAligned(const QPainter &painter, const QPointF &point)
{
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() != transform.m11())
        return point;
    const QPointF device = transform.map(point);
    const QPointF whole(std::round(device.x()), std::round(device.y()));
    return point + (whole - device) / transform.m11();
}

QRectF pixelBounds(const QPainter &painter, const QRectF &rect)
{
    return pixelBounds(painter.deviceTransform(), rect);
}

QRectF pixelBounds(const QTransform &device, const QRectF &rect)
{
    const auto placement = place(device, rect);
    return placement ? device.inverted().mapRect(QRectF(placement->pixels)) : rect;
}

namespace {

// Copies `source` into the image of its size and format, row by row, less
// the parts of each row that lie in `skipped`.
void copyAround(const QImage &source, QImage &target, const std::vector<QRect> &skipped)
{
    const int width = source.width();
    const std::size_t pixelBytes = std::size_t(source.depth() / 8);
    std::vector<std::pair<int, int>> gaps;
    for (int y = 0; y < source.height(); ++y) {
        gaps.clear();
        for (const QRect &rect : skipped)
            if (y >= rect.top() && y <= rect.bottom())
                gaps.emplace_back(std::max(rect.left(), 0), std::min(rect.right() + 1, width));
        std::sort(gaps.begin(), gaps.end());
        const uchar *from = source.constScanLine(y);
        uchar *to = target.scanLine(y);
        int x = 0;
        for (const auto &[left, right] : gaps) {
            if (left > x)
                std::memcpy(to + x * pixelBytes, from + x * pixelBytes, std::size_t(left - x) * pixelBytes);
            x = std::max(x, right);
        }
        if (x < width)
            std::memcpy(to + x * pixelBytes, from + x * pixelBytes, std::size_t(width - x) * pixelBytes);
    }
}

} // namespace

void render(QImage &image, const Placement &placement, const QRectF &frame, const PaintFunction &paint,
            const QImage &base, const std::vector<QRect> &overdrawn)
{
    if (image.size() != placement.pixels.size() || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(placement.pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (base.size() == image.size() && base.format() == image.format() && overdrawn.empty())
        std::memcpy(image.bits(), base.constBits(), std::size_t(image.sizeInBytes()));
    else if (base.size() == image.size() && base.format() == image.format())
        copyAround(base, image, overdrawn);
    else
        image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A point p of the frame lands at (p - frame's top-left) × scale + phase.
    painter.translate(placement.phase);
    painter.scale(placement.scale, placement.scale);
    painter.translate(-frame.topLeft());
    paint(painter);
}

QImage over(const QImage &image, QRgb backdrop)
{
    // Blended in the premultiplied format a window's backing store has, so
    // the arithmetic is the one the device would do; every pixel then is
    // opaque and the format is only retagged.
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(QColor::fromRgba(backdrop));
    {
        QPainter painter(&result);
        painter.drawImage(0, 0, image);
    }
    result.reinterpretAsFormat(QImage::Format_RGB32);
    return result;
}

QRect insideBand(const Placement &placement, const QMarginsF &band)
{
    const auto pixels = [&](qreal points) { return int(std::ceil(points * placement.scale)) + 1; };
    const int width = placement.pixels.width();
    const int height = placement.pixels.height();
    const int top = std::min(pixels(band.top()), height);
    const int bottom = std::max(top, height - pixels(band.bottom()));
    const int left = std::min(pixels(band.left()), width);
    const int right = std::max(left, width - pixels(band.right()));
    return QRect(left, top, right - left, bottom - top);
}

namespace {

// The smallest one-coloured area worth filling instead of blending.
constexpr int smallestSolidArea = 4096;

// The largest rectangle through (x, y) of pixels that `fits`, grown first
// along the row (`alongRow`) or the column, then across.
template <typename Fits>
QRect grownArea(const QImage &image, int x, int y, Fits fits, bool alongRow)
{
    const auto at = [&](int column, int row) {
        return fits(reinterpret_cast<const QRgb *>(image.constScanLine(row))[column]);
    };
    const auto rowSolid = [&](int row, int left, int right) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        return std::all_of(pixels + left, pixels + right + 1, fits);
    };
    int left = x, right = x, top = y, bottom = y;
    if (alongRow) {
        while (left > 0 && at(left - 1, y))
            --left;
        while (right + 1 < image.width() && at(right + 1, y))
            ++right;
        while (top > 0 && rowSolid(top - 1, left, right))
            --top;
        while (bottom + 1 < image.height() && rowSolid(bottom + 1, left, right))
            ++bottom;
    } else {
        while (top > 0 && at(x, top - 1))
            --top;
        while (bottom + 1 < image.height() && at(x, bottom + 1))
            ++bottom;
        // The columns solid in every one of those rows, found row by row
        // (reading along rows, as the image lies in memory).
        left = 0;
        right = image.width() - 1;
        for (int row = top; row <= bottom; ++row) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(row));
            int rowLeft = x, rowRight = x;
            while (rowLeft > left && fits(pixels[rowLeft - 1]))
                --rowLeft;
            while (rowRight < right && fits(pixels[rowRight + 1]))
                ++rowRight;
            left = rowLeft;
            right = rowRight;
        }
    }
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    return rect.width() * rect.height() >= smallestSolidArea ? rect : QRect();
}

// Fills `rect` (device pixels, painter at device pixels) with the
// premultiplied `colour`. Without antialiasing the raster engine stores an
// opaque colour straight into the rows; a translucent one (or one under the
// painter's opacity) is blended span by span, in bands short enough that it
// does not hand them to its thread pool.
void fillSolid(QPainter &painter, const QRect &rect, QRgb colour)
{
    const QColor color = QColor::fromRgba(qUnpremultiply(colour));
    if (qAlpha(colour) == 255 && painter.opacity() >= 1) {
        painter.fillRect(rect, color);
        return;
    }
    constexpr int bandRows = 64;
    for (int top = rect.top(); top <= rect.bottom(); top += bandRows)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(bandRows, rect.bottom() + 1 - top)), color);
}

// Whether the raster engine fills with exactly `colour` (premultiplied)
// when given it as a QColor, which it premultiplies again at a higher depth:
// only then is a fill the same as blending the image's pixels.
bool fillsExactly(QRgb colour)
{
    if (qAlpha(colour) == 255)
        return true;
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QPainter painter(&probe);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, 1, 1), QColor::fromRgba(qUnpremultiply(colour)));
    painter.end();
    return *reinterpret_cast<const QRgb *>(probe.constScanLine(0)) == colour;
}

} // namespace

SolidCore solidCore(const QImage &image)
{
    SolidCore core;
    const QImage::Format format = image.format();
    if ((format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) || image.width() < 8 ||
        image.height() < 8)
        return core;
    const int x = image.width() / 2;
    const int y = image.height() / 2;
    const QRgb middle = reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
    if (format == QImage::Format_ARGB32_Premultiplied && qAlpha(middle) == 255) {
        const auto isOpaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
        core.opaqueRects = { grownArea(image, x, y, isOpaque, true), grownArea(image, x, y, isOpaque, false) };
    }
    if (qAlpha(middle) == 0 || !fillsExactly(middle))
        return core;
    core.colour = middle;
    const auto isColour = [middle](QRgb pixel) { return pixel == middle; };
    core.rects = { grownArea(image, x, y, isColour, true), grownArea(image, x, y, isColour, false) };
    return core;
}

void blit(QPainter &painter, const Placement &placement, const QImage &image, const QMarginsF &band,
          const SolidCore &core)
{
    blitAround(painter, placement, image,
               band.isNull() ? QRect() : insideBand(placement, band).translated(placement.pixels.topLeft()), core);
}

QImage *rasterDevice(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ? image : nullptr;
}

void blitAround(QPainter &painter, const Placement &placement, const QImage &image, const QRect &hidden,
                const SolidCore &core)
{
    bool invertible = false;
    const QTransform toPainter = painter.deviceTransform().inverted(&invertible);
    if (!invertible)
        return;
    painter.save();
    // Painter coordinates made device pixels: the image (kept at a pixel
    // ratio of 1) is copied pixel for pixel, the raster engine's fastest path.
    painter.setWorldTransform(toPainter, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPoint origin = placement.pixels.topLeft();
    const QRect skipped = hidden.translated(-origin).intersected(image.rect());
    if (!core.isEmpty() || core.hasOpaqueRects()) {
        QRegion visible(image.rect());
        if (!skipped.isEmpty())
            visible -= skipped;
        const QRegion solid = (QRegion(core.rects[0]) + QRegion(core.rects[1])) & visible;
        // Opaque pixels are copied: read as an opaque format, the same bits
        // are a plain copy for the engine rather than a blend that gives
        // the same result.
        const QRegion opaque = ((QRegion(core.opaqueRects[0]) + QRegion(core.opaqueRects[1])) & visible) - solid;
        if (!opaque.isEmpty()) {
            const QImage opaqueView(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                                    QImage::Format_RGB32);
            for (const QRect &part : opaque)
                painter.drawImage(origin + part.topLeft(), opaqueView, part);
        }
        for (const QRect &part : visible - solid - opaque)
            painter.drawImage(origin + part.topLeft(), image, part);
        // Whole pixels, filled without antialiasing: the engine's plain fill.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const QRect &part : solid)
            fillSolid(painter, part.translated(origin), core.colour);
    } else if (skipped.isEmpty()) {
        painter.drawImage(origin, image);
    } else {
        const int width = image.width();
        // Above, below, and left and right of the hidden pixels.
        for (const QRect &part :
             { QRect(0, 0, width, skipped.top()),
               QRect(0, skipped.bottom() + 1, width, image.height() - skipped.bottom() - 1),
               QRect(0, skipped.top(), skipped.left(), skipped.height()),
               QRect(skipped.right() + 1, skipped.top(), width - skipped.right() - 1, skipped.height()) })
            if (!part.isEmpty())
                painter.drawImage(origin + part.topLeft(), image, part);
    }
    painter.restore();
}

} // namespace glimora::LayerImage
