#include "foundation/clock.h"
#include "ui/kit_test_support.h"
#include "ui/kit/container_card.h"
#include "ui/kit/layer_image.h"
#include "ui/kit/layer_image_cache.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QImage canvas(qreal ratio)
{
    QImage image(QSize(120, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(30, 60, 90));
    return image;
}

void paintShape(QPainter &painter, const QRectF &frame)
{
    QPainterPath path;
    path.addRoundedRect(frame.adjusted(2, 2, -2, -2), 9, 9);
    painter.fillPath(path, QColor(240, 120, 40, 200));
    painter.setPen(QPen(QColor(10, 200, 90), 1.5));
    painter.drawEllipse(frame.center(), 20, 12);
}

TEST(LayerImageTest, BlittedLayersLandWhereDirectDrawingDoes)
{
    // Fractional offsets at both ratios: the kept image is made for the
    // frame's sub-pixel phase, so only rounding noise may differ.
    for (const qreal ratio : { 1.0, 2.0 })
        for (const QPointF offset : { QPointF(0, 0), QPointF(10.25, 7.5), QPointF(3.7, 0.4) }) {
            const QRectF frame(offset + QPointF(8, 6), QSizeF(80, 60));
            QImage direct = canvas(ratio);
            {
                QPainter painter(&direct);
                painter.setRenderHint(QPainter::Antialiasing);
                paintShape(painter, frame);
            }
            QImage layered = canvas(ratio);
            LayerImageCache cache;
            for (int pass = 0; pass < 2; ++pass) { // made, then kept
                QImage target = canvas(ratio);
                QPainter painter(&target);
                cache.draw(painter, frame, QStringLiteral("shape"), [&](QPainter &layer) { paintShape(layer, frame); });
                painter.end();
                layered = target;
            }
            EXPECT_EQ(cache.count(), 1);
            EXPECT_LE(test::largestChannelDifference(direct, layered, QImage::Format_ARGB32), 3) << ratio << " " << offset.x() << "," << offset.y();
        }
}

// Kept already blended onto the plain colour a view paints beneath, a layer
// is copied, and gives exactly what blending it onto that colour gives, with
// a translucent fill and a hidden hole alike.
TEST(LayerImageTest, LayersKeptOverABackdropEqualBlendingOntoIt)
{
    const QColor backdrop(30, 60, 90);
    const QRectF frame(QPointF(10.5, 7.25), QSizeF(80, 60));
    for (const qreal ratio : { 1.0, 2.0 })
        for (const QRect hidden : { QRect(), QRect(40, 30, 30, 20 * int(ratio)) }) {
            const auto drawn = [&](LayerImageCache &cache, const QColor &under) {
                QImage target = canvas(ratio);
                QPainter painter(&target);
                cache.draw(painter, frame, QStringLiteral("shape"), [&](QPainter &layer) { paintShape(layer, frame); },
                           QMarginsF(), 0, hidden, under);
                return target;
            };
            LayerImageCache blended, copied;
            EXPECT_EQ(drawn(blended, QColor()), drawn(copied, backdrop)) << ratio << " " << hidden.isEmpty();
            // Made once, then served from the cache: the same again.
            EXPECT_EQ(drawn(blended, QColor()), drawn(copied, backdrop));
            EXPECT_EQ(copied.count(), 1);
        }
}

TEST(LayerImageTest, RotatingPaintersDrawDirectly)
{
    QImage target = canvas(1);
    QPainter painter(&target);
    painter.rotate(10);
    EXPECT_FALSE(LayerImage::place(painter, QRectF(0, 0, 10, 10)));
    LayerImageCache cache;
    int painted = 0;
    cache.draw(painter, QRectF(0, 0, 10, 10), QStringLiteral("x"), [&](QPainter &) { ++painted; });
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(cache.count(), 0);
}

// A frame whose image would not fit in the cache (the shell of a card many
// screens tall) is drawn directly: no image of its size is made or kept.
TEST(LayerImageTest, FramesTooLargeForTheCacheDrawDirectly)
{
    QImage target = canvas(1);
    QPainter painter(&target);
    const QRectF frame(0, 0, 80, 60); // 19,200 bytes as an image
    for (const qsizetype limit : {qsizetype(19'200), qsizetype(19'199)}) {
        LayerImageCache cache(limit);
        bool direct = false;
        cache.draw(painter, frame, QStringLiteral("x"), [&](QPainter &used) { direct = &used == &painter; });
        EXPECT_EQ(direct, limit < 19'200) << limit;
        EXPECT_EQ(cache.count(), limit < 19'200 ? 0 : 1) << limit;
    }
}

class ContainerCardFaceTest : public ::testing::Test {
protected:
    std::unique_ptr<ContainerCard> makeCard()
    {
        auto card = std::make_unique<ContainerCard>(
            QStringLiteral("Design"), PhosphorIcon::folderSimple, DynamicColor(QColor(0x4C, 0x7A, 0xE0), QColor(0x4C, 0x7A, 0xE0)), QList<Capture>{},
            LibraryViewModel::ProjectSummary{ 4, 2048, Date::fromReferenceSeconds(800000000 - 7200) }, QStringLiteral("project:Design"),
            std::nullopt, false, nullptr, nullptr);
        card->setClock(&clock);
        card->resize(272, card->heightForWidth(272));
        return card;
    }

    static QImage rendered(ContainerCard &card)
    {
        QImage image(card.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        card.render(&image);
        return image;
    }

    test::ScopedReduceMotion reduced{ true };
    ManualClock clock{ Date::fromReferenceSeconds(800000000) };
};

TEST_F(ContainerCardFaceTest, TheKeptFaceFollowsEveryChangeItShows)
{
    // One card is changed step by step (its face image kept in between); a
    // card built afresh in the same state must look the same each time.
    auto card = makeCard();
    const QImage rest = rendered(*card);
    const struct {
        const char *step;
        std::function<void(ContainerCard &)> apply;
    } steps[] = {
        { "hovered", [](ContainerCard &c) { c.setHovering(true); } },
        { "targeted", [](ContainerCard &c) { c.setTargeted(true); } },
        { "later", [this](ContainerCard &) { clock.advance(86400 * 3); } },
        { "dark", [](ContainerCard &c) { test::showInAppearance(c, EffectiveAppearance::dark); } },
        { "wider", [](ContainerCard &c) { c.resize(300, c.heightForWidth(300)); } },
        { "left", [](ContainerCard &c) { c.setTargeted(false); c.setHovering(false); } },
    };
    std::vector<std::function<void(ContainerCard &)>> applied;
    for (const auto &step : steps) {
        step.apply(*card);
        // The clock is shared: a fresh card already reads the later time.
        if (std::string(step.step) != "later")
            applied.push_back(step.apply);
        auto fresh = makeCard();
        for (const auto &apply : applied)
            apply(*fresh);
        EXPECT_EQ(rendered(*card), rendered(*fresh)) << step.step;
    }
    EXPECT_NE(rendered(*card), rest);
}

TEST_F(ContainerCardFaceTest, PlaceholderTilesLookTheSameDrawnInPlaceAndKept)
{
    // Tiles still without thumbnails: the first paints draw the face in
    // place, the shell left out beneath the placeholder that covers the
    // main tile; later ones blit the kept face image, drawn over the whole
    // shell. The two round some edge pixels a level or so apart, never
    // more: a pixel the placeholder left uncovered would show the
    // background instead of the shell.
    QList<Capture> captures;
    for (const char *name : { "a.png", "b.png", "c.png" }) {
        Capture capture;
        capture.filename = QString::fromLatin1(name);
        capture.id = QStringLiteral("/nowhere/") + capture.filename;
        captures << capture;
    }
    auto card = makeCard();
    card->setCaptures(captures);
    const QRectF preview = card->previewRect();
    const QRect pixels = QRectF(preview.topLeft() * 2, preview.size() * 2).toAlignedRect();
    const auto largestDifference = [&](const QImage &a, const QImage &b) {
        int largest = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                for (const int difference : { qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q) })
                    largest = std::max(largest, std::abs(difference));
            }
        return largest;
    };
    const QImage inPlace = rendered(*card);
    EXPECT_EQ(rendered(*card), inPlace) << "the second paint is drawn in place too";
    for (int paint = 3; paint <= 4; ++paint)
        EXPECT_LE(largestDifference(rendered(*card), inPlace), 3) << "paint " << paint;
}

} // namespace
