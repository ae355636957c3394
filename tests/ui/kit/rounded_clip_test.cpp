#include "ui/kit_test_support.h"
#include "ui/kit/layer_image.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/rounded_clip.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A background with something different under every pixel of a corner.
QImage canvas(QImage::Format format, qreal ratio)
{
    QImage image(QSize(140, 100) * ratio, format);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 140, 100);
    gradient.setColorAt(0, QColor(20, 200, 90));
    gradient.setColorAt(1, QColor(200, 30, 160));
    painter.fillRect(QRectF(0, 0, 140, 100), gradient);
    return image;
}

// A picture over the whole frame, as a thumbnail is, and a translucent mark
// well inside it. (A clip to a path weighs each drawing by the edge's
// coverage on its own, so drawings overlapping at the edge would mix there
// otherwise than one picture clipped once.)
void paintContent(QPainter &painter, const QRectF &frame)
{
    static const QImage picture = [] {
        QImage image(90, 62, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(250 - 2 * x, 240 - 3 * y, (x * y) % 256));
        return image;
    }();
    painter.drawImage(frame, picture);
    painter.fillRect(frame.adjusted(25, 20, -25, -20), QColor(0, 0, 0, 120));
}

} // namespace

// Drawing onto a raster image mixes the clip's edges in place; any other
// device takes the scratch image. Both give what a clip to the shape gives,
// also for a frame that reaches past the device's edges.
TEST(RoundedClipTest, InPlaceAndScratchDrawingAgreeWithAPathClip)
{
    for (const qreal ratio : { 1.0, 2.0 })
        for (const QPointF origin : { QPointF(12, 9), QPointF(-20, -15), QPointF(80, 50) }) {
            const QRectF frame(origin, QSizeF(90, 62));
            QPainterPath shape;
            shape.addRoundedRect(frame, 12, 12);
            const QMarginsF band(20, 20, 20, 20);
            QImage clipped = canvas(QImage::Format_ARGB32_Premultiplied, ratio);
            {
                QPainter painter(&clipped);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipPath(shape);
                paintContent(painter, frame);
            }
            LayerImageCache masks;
            const auto drawn = [&](QImage::Format format) {
                QImage image = canvas(format, ratio);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                EXPECT_TRUE(RoundedClip::paint(painter, frame, QStringLiteral("test"), shape, band,
                                               [&](QPainter &target) { paintContent(target, frame); }, masks));
                return image;
            };
            const QImage inPlace = drawn(QImage::Format_ARGB32_Premultiplied);
            const QImage scratch = drawn(QImage::Format_RGBA8888_Premultiplied);
            EXPECT_LE(test::largestChannelDifference(inPlace, clipped), 3) << ratio << " " << origin.x();
            EXPECT_LE(test::largestChannelDifference(inPlace, scratch), 2) << ratio << " " << origin.x();
        }
}

// Where a kept layer is one colour, filling that colour gives exactly what
// blending the layer gives, for an opaque and a translucent colour.
TEST(RoundedClipTest, SolidCoresFillExactlyWhatBlendingGives)
{
    for (const QColor fill : { QColor(255, 255, 255), QColor(255, 255, 255, 12), QColor(30, 140, 250, 90) }) {
        QImage onto = canvas(QImage::Format_ARGB32_Premultiplied, 2);
        QPainter probe(&onto);
        const auto placement = LayerImage::place(probe, QRectF(10, 8, 110, 80));
        probe.end();
        ASSERT_TRUE(placement);
        QImage layer;
        LayerImage::render(layer, *placement, QRectF(10, 8, 110, 80), [&](QPainter &painter) {
            QPainterPath card;
            card.addRoundedRect(QRectF(10, 8, 110, 80), 14, 14);
            painter.fillPath(card, fill);
            painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
            painter.drawPath(card);
        });
        const LayerImage::SolidCore core = LayerImage::solidCore(layer);
        EXPECT_FALSE(core.isEmpty()) << fill.name(QColor::HexArgb).toStdString();
        const QRect hidden = placement->pixels.adjusted(30, 20, -60, -80);
        const auto blitted = [&](const LayerImage::SolidCore &using_) {
            QImage image = canvas(QImage::Format_ARGB32_Premultiplied, 2);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            LayerImage::blitAround(painter, *placement, layer, hidden, using_);
            return image;
        };
        EXPECT_EQ(blitted(core), blitted(LayerImage::SolidCore())) << fill.name(QColor::HexArgb).toStdString();
    }
}

namespace {

// A card-like widget: a kept one-coloured shell and a clipped picture.
class LayeredWidget : public QWidget {
public:
    LayerImageCache layers;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(rect()).adjusted(4, 4, -4, -4);
        layers.draw(painter, card, QStringLiteral("card"), [&](QPainter &layer) {
            QPainterPath shape;
            shape.addRoundedRect(card, 10, 10);
            layer.fillPath(shape, Qt::white);
        });
        const QRectF picture = card.adjusted(8, 8, -8, -30);
        QPainterPath shape;
        shape.addRoundedRect(picture, 6, 6);
        RoundedClip::paint(painter, picture, QStringLiteral("picture"), shape, QMarginsF(10, 10, 10, 10),
                           [&](QPainter &target) { paintContent(target, picture); }, layers);
    }
};

} // namespace

// Pixels written straight into the device stay within the region being
// repainted: the rest of a window's backing store is left as it was.
TEST(RoundedClipTest, DirectDrawingStaysWithinTheRepaintedRegion)
{
    LayeredWidget widget;
    widget.resize(140, 100);
    QImage backing(QSize(140, 100) * 2, QImage::Format_ARGB32_Premultiplied);
    backing.setDevicePixelRatio(2);
    backing.fill(Qt::magenta);
    widget.render(&backing, QPoint(), QRegion(0, 0, 70, 100));
    const QRgb magenta = QColor(Qt::magenta).rgba();
    int changedInside = 0;
    for (int y = 0; y < backing.height(); ++y)
        for (int x = 0; x < backing.width(); ++x) {
            if (x >= 140)
                ASSERT_EQ(backing.pixel(x, y), magenta) << x << "," << y;
            else if (backing.pixel(x, y) != magenta)
                ++changedInside;
        }
    EXPECT_GT(changedInside, 100 * 100);
}
