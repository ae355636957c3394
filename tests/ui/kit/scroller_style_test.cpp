#include "ui/kit_test_support.h"
#include "ui/kit/scroller_style.h"

#include <QScrollBar>
#include <QStyleFactory>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QImage rendered(QScrollBar &bar)
{
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    bar.render(&image);
    return image;
}

TEST(ScrollerStyle, DarkScrollBarsAreMultipliedByGreyLightOnesLeftAlone)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ScrollerStyle tinting;
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        QScrollBar plain(Qt::Vertical);
        QScrollBar tinted(Qt::Vertical);
        plain.setStyle(fusion.get());
        tinted.setStyle(&tinting);
        for (QScrollBar *bar : { &plain, &tinted }) {
            test::showInAppearance(*bar, appearance);
            bar->setRange(0, 100);
            bar->setPageStep(20);
            bar->resize(14, 200);
        }
        const QImage before = rendered(plain);
        const QImage after = rendered(tinted);
        // Painting twice darkens no further.
        EXPECT_EQ(rendered(tinted), after);
        for (const QPoint point : { QPoint(7, 20), QPoint(7, 150), QPoint(1, 100) }) {
            const QColor base = before.pixelColor(point);
            const QColor shown = after.pixelColor(point);
            if (appearance == EffectiveAppearance::light) {
                EXPECT_EQ(shown, base);
            } else {
                EXPECT_NEAR(shown.red(), base.red() * ScrollerStyle::tintLevel, 1.5);
                EXPECT_NEAR(shown.green(), base.green() * ScrollerStyle::tintLevel, 1.5);
            }
        }
    }
}

} // namespace
