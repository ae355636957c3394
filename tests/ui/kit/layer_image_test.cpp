#include "foundation/clock.h"
#include "ui/kit_test_support.h"
#include "ui/kit/container_card.h"
#include "ui/kit/layer_image.h"
#include "ui/kit/layer_image_cache.h"

#include <QPainter>
#include <QPainterPath>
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

class ContainerCardFaceTest : public ::testing::Test {
protected:
    std::unique_ptr<ContainerCard> makeCard()
    {
        auto card = std::make_unique<ContainerCard>(
            QStringLiteral("Design"), PhosphorIcon::folderSimple, QColor(0x4C, 0x7A, 0xE0), QList<Capture>{},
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

} // namespace
