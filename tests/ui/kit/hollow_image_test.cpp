/*
 * Checks that a picture with an empty middle can be kept in fewer bytes and still draw exactly as
 * the whole picture does. Each shape is painted alone on transparency, then drawn onto two equal
 * backdrops, once through HollowImage and once with drawImage, and the results are compared. The
 * cases also fix what counts as hollow: the frames with a transparent fill do, the two shapes with
 * a filled middle do not.
 */
#include "ui/kit/continuous_corners.h"
#include "ui/kit/hollow_image.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A shape drawn alone on a transparent picture, as the rounded-rectangle
// cache draws it.
QImage picture(const QRectF &rect, qreal radius, const QColor &fill, const QColor &border, qreal borderWidth)
{
    QImage image(rect.adjusted(0, 0, 1, 1).toRect().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintContinuousRoundedRectDirectly(painter, rect, radius, fill, border, borderWidth);
    return image;
}

// `image` drawn whole or through its hollow copy over a patterned backdrop,
// faded and clipped.
QImage drawnOverBackdrop(const QImage &image, bool hollow)
{
    QImage target(image.size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(0x30, 0x80, 0xC0));
    QPainter painter(&target);
    painter.fillRect(QRect(0, 0, target.width() / 2, target.height()), QColor(0xF0, 0xE0, 0x20, 200));
    // Less than full opacity shows up pieces that overlap: pixels drawn twice would come out
    // stronger than in the whole picture.
    painter.setOpacity(0.6);
    painter.setClipRect(QRect(3, 5, target.width() - 9, target.height() - 12));
    if (hollow)
        HollowImage(image).draw(painter, QPointF(7, 9));
    else
        painter.drawImage(QPointF(7, 9), image);
    return target;
}

TEST(HollowImage, DrawsExactlyTheWholeImage)
{
    const QColor accent(0x4A, 0x2C, 0xD0, 128);
    struct Case {
        const char *name;
        QImage image;
        bool hollow;
    };
    const Case cases[] = {
        { "focus ring at a fraction", picture(QRectF(0.667, 0.531, 224.67, 225.76), 16, Qt::transparent, accent, 2),
          true },
        { "thin frame", picture(QRectF(0, 0, 308, 200), 8, Qt::transparent, QColor(255, 255, 255, 23), 1), true },
        { "frame wider than tall", picture(QRectF(0.25, 0, 400, 30), 8, Qt::transparent, accent, 1.5), true },
        { "translucent fill", picture(QRectF(0, 0.5, 253, 34), 8, QColor(74, 44, 208, 40), Qt::transparent, 0),
          false },
        { "opaque fill and border", picture(QRectF(0, 0, 120, 80), 12, Qt::white, accent, 1), false },
    };
    for (const Case &shape : cases) {
        SCOPED_TRACE(shape.name);
        // QImage compares pixel by pixel, so not even a rounding difference passes.
        EXPECT_EQ(drawnOverBackdrop(shape.image, true), drawnOverBackdrop(shape.image, false));
        const HollowImage hollow(shape.image);
        EXPECT_EQ(hollow.isHollow(), shape.hollow);
        if (shape.hollow)
            EXPECT_LT(hollow.sizeInBytes(), shape.image.sizeInBytes() / 2);
    }
}

} // namespace
