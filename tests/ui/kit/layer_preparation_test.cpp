/*
 * Checks that layer images can be prepared ahead of drawing and end up in the cache just as the
 * cache would make them itself. ensure() answers false while ordered layers are still to be made,
 * and true once they are kept. finishPending() completes the outstanding work, so the test does
 * not depend on timing. A second cache makes the same layers directly, as the reference.
 */
#include "ui/kit/layer_image.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/layer_preparation.h"
#include "ui/kit/mask_runs.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <gtest/gtest.h>
#include <memory>

using namespace glimora;

namespace {

TEST(LayerPreparationTest, LayersMadeOnAWorkerAreTheOnesTheCacheMakesAndComeOnce)
{
    // A fractional place at a ratio of 2, as cards of a grid with a
    // fractional pitch have.
    QTransform device;
    // Translating first keeps the offset in device pixels: the frame's corner (4, 3) lands at
    // 10.25 + 8 = 18.25 and 7.5 + 6 = 13.5, off the pixel grid both ways.
    device.translate(10.25, 7.5);
    device.scale(2, 2);
    const QRectF frame(4, 3, 90, 70);
    const auto placement = LayerImage::place(device, frame);
    ASSERT_TRUE(placement);
    QPainterPath shape;
    shape.addRoundedRect(frame.adjusted(1, 1, -1, -1), 11, 11);
    // Captures the path by value, as the function may run later and on another thread.
    const LayerImage::PaintFunction fill = [shape](QPainter &layer) {
        layer.fillPath(shape, QColor(240, 120, 40, 200));
    };
    const LayerImage::PaintFunction mask = [shape](QPainter &layer) { layer.fillPath(shape, Qt::black); };
    const std::vector<LayerPreparation::Order> orders{
        { *placement, frame, QStringLiteral("fill"), fill, std::nullopt },
        { *placement, frame, QStringLiteral("mask"), mask, MaskRuns::Pixels::partial },
    };

    LayerImageCache cache;
    LayerPreparation preparation(cache);
    int told = 0;
    QObject asker;
    auto gone = std::make_unique<QObject>();
    EXPECT_FALSE(preparation.ensure(orders, &asker, [&] { ++told; }));
    // Asked again, and by another, while under way: made once, each told once.
    EXPECT_FALSE(preparation.ensure(orders, &asker, [&] { ++told; }));
    EXPECT_FALSE(preparation.ensure(orders, gone.get(), [&] { told += 100; }));
    EXPECT_EQ(preparation.pendingCount(), 2);
    // Destroyed while its request is still waiting: its callback must not run, or the count below
    // would be 101 and not 1.
    gone.reset();
    preparation.finishPending();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(preparation.pendingCount(), 0);
    // With everything kept, the answer is true and the callback is not called, so the count stays
    // at 1.
    EXPECT_TRUE(preparation.ensure(orders, &asker, [&] { ++told; }));
    EXPECT_EQ(told, 1);

    LayerImageCache direct;
    for (const auto &order : orders) {
        const LayerImageCache::Layer *prepared = cache.find(order.placement, order.frame, order.look);
        ASSERT_NE(prepared, nullptr) << order.look.toStdString();
        const LayerImageCache::Layer made = direct.layer(order.placement, order.frame, order.look, order.paint);
        EXPECT_EQ(prepared->image, made.image) << order.look.toStdString();
        EXPECT_EQ(prepared->core.rects, made.core.rects);
        EXPECT_EQ(prepared->core.colour, made.core.colour);
        EXPECT_EQ(prepared->core.opaqueRects, made.core.opaqueRects);
    }
    // The mask's runs came with it.
    const QImage kept = cache.find(*placement, frame, QStringLiteral("mask"))->image;
    // Worked out afresh from the kept image, as the reference for the runs that MaskRuns::of
    // returns.
    const MaskRuns found(kept, MaskRuns::Pixels::partial);
    const MaskRuns &runs = MaskRuns::of(kept, MaskRuns::Pixels::partial);
    ASSERT_EQ(runs.rows(), found.rows());
    EXPECT_EQ(runs.pixelCount(), found.pixelCount());
}

} // namespace
