#include "ui/kit_test_support.h"
#include "ui/kit/scroller_style.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <cmath>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A bar painted over `background`, as it shows on a surface of the window.
QImage rendered(QScrollBar &bar, const QColor &background)
{
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Relative luminance, as contrast ratios are defined on it.
double luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStyleOptionSlider optionOf(QScrollBar &bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    return option;
}

// The thumb stands out from the surfaces bars lie on in both appearances
// (the dark one used to multiply a dark bar into near black).
TEST(ScrollerStyle, TheThumbStandsOutOnEverySurfaceOfBothAppearances)
{
    ScrollerStyle style;
    for (const EffectiveAppearance appearance : {EffectiveAppearance::light, EffectiveAppearance::dark}) {
        const QPalette palette = Palette::interfacePalette(appearance);
        for (const QColor &surface : {Palette::panelBackground().resolved(appearance),
                                      Palette::sidebarBackground().resolved(appearance), palette.color(QPalette::Window),
                                      palette.color(QPalette::Base)}) {
            QScrollBar bar(Qt::Vertical);
            bar.setStyle(&style);
            test::showInAppearance(bar, appearance);
            bar.setRange(0, 100);
            bar.setPageStep(20);
            bar.resize(ScrollerStyle::extent, 200);
            const QImage image = rendered(bar, surface);
            const QStyleOptionSlider option = optionOf(bar);
            const QRect thumb = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
            ASSERT_FALSE(thumb.isEmpty());
            const QColor thumbColour = image.pixelColor(thumb.center());
            // The rest of the bar is the surface itself: no track at rest.
            const QColor track = image.pixelColor(QPoint(thumb.center().x(), thumb.bottom() + 20));
            EXPECT_EQ(track.rgb(), surface.rgb()) << surface.name().toStdString();
            EXPECT_GT(contrast(thumbColour, surface), 1.9)
                << int(appearance) << " thumb " << thumbColour.name().toStdString() << " on "
                << surface.name().toStdString();
        }
    }
}

TEST(ScrollerStyle, NoArrowButtonsAndTheThumbKeepsClearOfTheEnds)
{
    ScrollerStyle style;
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 1000);
    bar.setPageStep(100);
    bar.resize(ScrollerStyle::extent, 600);
    EXPECT_EQ(bar.sizeHint().width(), ScrollerStyle::extent);

    QStyleOptionSlider option = optionOf(bar);
    for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_TRUE(style.subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar).isEmpty());
    const auto thumb = [&](int value) {
        bar.setValue(value);
        option = optionOf(bar);
        return style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    };
    EXPECT_EQ(thumb(0).top(), ScrollerStyle::endInset);
    EXPECT_EQ(thumb(1000).bottom(), 600 - 1 - ScrollerStyle::endInset);
    // The thumb's length stands to the groove as the page to the content.
    EXPECT_NEAR(thumb(0).height(), (600 - 2 * ScrollerStyle::endInset) * 100.0 / 1100, 1);

    // A bar that runs into a rounded corner keeps its thumb above it.
    ScrollerStyle::setEndInsets(bar, 0, 11);
    EXPECT_EQ(thumb(1000).bottom(), 600 - 1 - ScrollerStyle::endInset - 11);
    // Clicking where the thumb shows grabs it: hit-testing follows the same geometry.
    EXPECT_EQ(style.hitTestComplexControl(QStyle::CC_ScrollBar, &option, thumb(1000).center(), &bar),
              QStyle::SC_ScrollBarSlider);
}

} // namespace
