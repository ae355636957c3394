#include "ui/kit_test_support.h"
#include "ui/kit/continuous_corners.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

struct Drawing {
    qreal scale;
    QPointF at;
    qreal opacity;
    QColor fill, border;
};

// Draws the same shape twice over a patterned backdrop, from the kept
// picture and rasterised directly.
QImage drawn(const Drawing &drawing, bool direct)
{
    QImage image(QSize(120, 90) * drawing.scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(drawing.scale);
    image.fill(QColor(0x30, 0x80, 0xC0));
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, 60, 90), QColor(0xF0, 0xE0, 0x20));
    painter.translate(drawing.at);
    painter.setOpacity(drawing.opacity);
    const QRectF rect(0, 0, 80.5, 50);
    for (int round = 0; round < 2; ++round) {
        if (direct)
            paintContinuousRoundedRectDirectly(painter, rect, 8, drawing.fill, drawing.border, 1);
        else
            paintContinuousRoundedRect(painter, rect, 8, drawing.fill, drawing.border, 1);
        painter.translate(3, 31);
    }
    return image;
}

TEST(RoundedRectPictureCache, KeptPicturesMatchTheDirectDrawing)
{
    const QColor border(0, 0, 0, 30);
    const Drawing drawings[] = {
        { 1, { 4, 5 }, 1, Qt::white, border },
        { 2, { 4, 5 }, 1, QColor(255, 255, 255, 128), border },
        { 2, { 4.25, 5.5 }, 1, Qt::transparent, border },
        { 1.5, { 3, 7 }, 0.6, QColor(0xEE, 0xEE, 0xF0), Qt::transparent },
    };
    for (const Drawing &drawing : drawings) {
        SCOPED_TRACE(drawing.scale);
        // The second drawing of each shape in a round comes from the picture
        // the first one kept; both must match the direct one.
        EXPECT_LE(test::largestChannelDifference(drawn(drawing, false), drawn(drawing, true)), 1);
    }
}

TEST(RoundedRectPictureCache, PassingLooksDrawTheSamePixelsAsKeptOnes)
{
    // A frame of a fade is drawn through a picture that is not kept; it
    // must land exactly where the kept one does, at any fraction of a pixel.
    const auto drawnWith = [](ShapeLook look) {
        QImage image(QSize(100, 60) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(QColor(0x30, 0x80, 0xC0));
        QPainter painter(&image);
        painter.setOpacity(0.7);
        paintContinuousRoundedRect(painter, QRectF(3.25, 4.75, 80, 34), 8, QColor(74, 44, 208, 90),
                                   QColor(74, 44, 208, 200), 1.5, look);
        return image;
    };
    EXPECT_EQ(drawnWith(ShapeLook::passing), drawnWith(ShapeLook::settled));
}

} // namespace
