/*
 * Checks a filter chip's clicks, colours, size and spoken name. The chip reports a click through
 * its action and never selects itself, so the caller has to set the selection. Colours are
 * compared with the palette in both appearances, and sizes with the font's own metrics.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/filter_chip.h"
#include "ui/kit/system_colors.h"

#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QIcon squareSymbol()
{
    QPixmap pixmap(11, 11);
    pixmap.fill(Qt::black);
    return QIcon(pixmap);
}

TEST(FilterChip, ClickRunsTheActionAndLeavesTheSelectionToTheCaller)
{
    int runs = 0;
    FilterChip chip(QStringLiteral("PDF"), QIcon(), 3, false, [&] { ++runs; });
    chip.resize(chip.sizeHint());
    chip.show();
    // Clicks in the middle, well away from the rounded ends.
    QTest::mouseClick(&chip, Qt::LeftButton, {}, chip.rect().center());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(chip.isSelected());

    // The window gives its only control the focus.
    chip.activateWindow();
    // The window system activates a window some time after the request, and the key press needs
    // the focus that comes with it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chip));
    ASSERT_EQ(QApplication::focusWidget(), &chip);
    QTest::keyClick(&chip, Qt::Key_Space);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(chip.isSelected());

    // The capsule's rounded ends do not take clicks at their corners.
    QTest::mouseClick(&chip, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(runs, 2);

    // A disabled chip must not run its action, even for a click in the middle.
    chip.setEnabled(false);
    QTest::mouseClick(&chip, Qt::LeftButton, {}, chip.rect().center());
    EXPECT_EQ(runs, 2);
}

TEST(FilterChip, SelectedAndUnselectedColours)
{
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        FilterChip chip(QStringLiteral("Favourites"), QIcon(), 7, false);
        test::showInAppearance(chip, appearance);
        EXPECT_EQ(chip.fillColor(), Palette::subtleFill().resolved(appearance));
        EXPECT_EQ(chip.borderColor(), Palette::border().resolved(appearance));
        EXPECT_EQ(chip.titleColor(), SystemColors::primaryLabel().resolved(appearance));
        EXPECT_EQ(chip.countColor(), SystemColors::secondaryLabel().resolved(appearance));

        // The same chip is switched over, so its colours must follow the state and not stay as
        // they were when it was made.
        chip.setSelected(true);
        const QColor onAccent = Palette::onAccent().resolved(appearance);
        EXPECT_EQ(chip.fillColor(), Palette::accent().resolved(appearance));
        // When selected, the border is fully transparent and the accent fill alone marks the
        // shape.
        EXPECT_EQ(chip.borderColor().alpha(), 0);
        EXPECT_EQ(chip.titleColor(), onAccent);
        // The count uses the title's colour at 0.75 opacity, so the colour is compared without
        // alpha and the alpha on its own. The tolerance covers the rounding of the stored alpha.
        EXPECT_EQ(chip.countColor().rgb(), onAccent.rgb());
        EXPECT_NEAR(chip.countColor().alphaF(), 0.75, 0.01);
    }
}

TEST(FilterChip, ShowsTitleAndCountAndNamesItselfForAssistiveTechnology)
{
    FilterChip plain(QStringLiteral("Large files"), QIcon(), 0, false);
    FilterChip withSymbol(QStringLiteral("Large files"), squareSymbol(), 0, true);
    EXPECT_EQ(plain.countText(), "0");
    EXPECT_EQ(plain.title(), "Large files");
    // A symbol widens the chip by its own size and one gap; a chip without one keeps no empty
    // place for it.
    EXPECT_EQ(withSymbol.sizeHint().width() - plain.sizeHint().width(),
              int(FilterChip::symbolSize + FilterChip::partSpacing));
    const QFontMetricsF metrics(plain.font());
    // The text's height plus 10, rounded up so that a fractional font height is not cut off.
    EXPECT_EQ(plain.sizeHint().height(), int(std::ceil(metrics.height() + 10)));
    EXPECT_EQ(plain.font().pixelSize(), 12);

    EXPECT_EQ(plain.accessibleName(), "Large files, 0 captures");
    // Changing the count must renew the spoken name as well, here from the plural to the singular.
    plain.setCount(1);
    EXPECT_EQ(plain.accessibleName(), "Large files, 1 capture");
    EXPECT_TRUE(withSymbol.isChecked()); // heard as selected
}

TEST(FilterChip, TitleIsShownVerbatim)
{
    // A title that is also a key of the string tables is not looked up.
    FilterChip chip(QStringLiteral("%lld captures"), QIcon(), 2, false);
    EXPECT_EQ(chip.title(), "%lld captures");
}

} // namespace
