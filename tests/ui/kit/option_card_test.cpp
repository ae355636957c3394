/*
 * Checks a selectable card through the colours, sizes and texts it reports, and through real mouse
 * and key events, without comparing pixels. Colours are resolved for the appearance the card is
 * shown in, and the selected, hovered and destructive states are combined to see which one wins.
 * Heights come from heightForWidth(), so tests that send events or read the shortened text first
 * resize the card to a matching width and height.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/option_card.h"
#include "ui/kit/system_colors.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// The card has no parent, so the caller owns it; the tests put it straight into a unique_ptr.
// Label and value are absent by default, which gives a card without a detail line.
OptionCard *makeCard(bool selected, bool destructive, std::optional<QString> label = std::nullopt,
                     std::optional<QString> value = std::nullopt)
{
    return new OptionCard(QStringLiteral("Delete the captures too"),
                          QStringLiteral("The project folder and its captures go to the Trash."), std::move(label),
                          std::move(value), selected, destructive);
}

TEST(OptionCard, SelectedDestructiveCardUsesRedAccents)
{
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        std::unique_ptr<OptionCard> card(makeCard(true, true));
        test::showInAppearance(*card, appearance);
        const QColor red = SystemColors::red().resolved(appearance);
        EXPECT_EQ(card->markColor(), red);
        EXPECT_EQ(card->titleColor(), red);
        // rgb() leaves out the alpha, so the hue is compared exactly here and the opacity on its
        // own below. The tolerance of 0.01 absorbs rounding to 8 bits: 0.1 stored as 26 of 255
        // reads back as 0.102.
        EXPECT_EQ(card->fillColor().rgb(), red.rgb());
        EXPECT_NEAR(card->fillColor().alphaF(), 0.1, 0.01);
        EXPECT_EQ(card->borderColor().rgb(), red.rgb());
        EXPECT_NEAR(card->borderColor().alphaF(), 0.55, 0.01);
        EXPECT_EQ(card->borderWidth(), 1.5);

        // Unselected: red title, secondary mark, ordinary border.
        card->setSelected(false);
        EXPECT_EQ(card->titleColor(), red);
        EXPECT_EQ(card->markColor(), SystemColors::secondaryLabel().resolved(appearance));
        EXPECT_EQ(card->borderColor(), Palette::border().resolved(appearance));
        EXPECT_EQ(card->borderWidth(), 1);
        EXPECT_EQ(card->fillColor().alpha(), 0);
    }
}

TEST(OptionCard, HoverFillsOnlyAnUnselectedCard)
{
    std::unique_ptr<OptionCard> card(makeCard(false, false));
    test::showInAppearance(*card, EffectiveAppearance::light);
    // Gives the card its natural height, so that the point (200, 20) used below lies on it.
    card->resize(400, card->heightForWidth(400));
    card->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card.get()));
    QTest::mouseMove(card.get(), QPoint(200, 20));
    EXPECT_TRUE(card->isHovering());
    EXPECT_EQ(card->fillColor(), Palette::subtleFill().light());
    EXPECT_EQ(card->titleColor(), SystemColors::primaryLabel().light());

    card->setSelected(true);
    // Taken while the pointer is still over the card. If hovering changed a selected card's fill,
    // the colour would differ once the hover is switched off.
    const QColor selectedFill = card->fillColor();
    card->setHovering(false);
    EXPECT_EQ(card->fillColor(), selectedFill);
    EXPECT_EQ(selectedFill.rgb(), Palette::accent().light().rgb());
}

TEST(OptionCard, TheWholeOutlineIsClickable)
{
    std::unique_ptr<OptionCard> card(makeCard(false, false));
    card->resize(500, card->heightForWidth(500));
    card->show();
    QSignalSpy selects(card.get(), &QAbstractButton::clicked);
    const int h = card->height();
    // Padding, the empty space right of the texts, the mark, the middle.
    for (const QPoint point : { QPoint(4, h / 2), QPoint(490, h / 2), QPoint(480, 6), QPoint(20, 20), QPoint(250, h - 3) })
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, point);
    // One click for each of the five points: none is missed and none counts twice.
    EXPECT_EQ(selects.count(), 5);
    EXPECT_FALSE(card->isSelected()); // the sheet decides
    QTest::mouseClick(card.get(), Qt::LeftButton, {}, QPoint(1, 1)); // outside the rounded corner
    EXPECT_EQ(selects.count(), 5);

    // The window gives its only control the focus.
    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card.get()));
    ASSERT_EQ(QApplication::focusWidget(), card.get());
    // The keyboard goes through the same clicked signal as the mouse, which brings the count from
    // 5 to 6.
    QTest::keyClick(card.get(), Qt::Key_Space);
    EXPECT_EQ(selects.count(), 6);
}

TEST(OptionCard, DetailLineNeedsBothPartsAndShortensItsValueInTheMiddle)
{
    std::unique_ptr<OptionCard> labelOnly(makeCard(false, false, QStringLiteral("Destination"), std::nullopt));
    std::unique_ptr<OptionCard> valueOnly(makeCard(false, false, std::nullopt, QStringLiteral("/home/a")));
    std::unique_ptr<OptionCard> none(makeCard(false, false));
    EXPECT_FALSE(labelOnly->hasDetailLine());
    EXPECT_FALSE(valueOnly->hasDetailLine());
    // A lone label is dropped altogether: it leaves no empty row that would make the card taller.
    EXPECT_EQ(labelOnly->heightForWidth(400), none->heightForWidth(400));

    // 236 characters, far too many for a card 400 wide. The two ends differ, so the checks below
    // can tell a cut in the middle from one at either end.
    const QString longPath = QStringLiteral("/home/someone/Downloads/Glimora/") + QString(200, QLatin1Char('x')) + "/end";
    std::unique_ptr<OptionCard> card(makeCard(false, false, QStringLiteral("Destination"), longPath));
    EXPECT_TRUE(card->hasDetailLine());
    EXPECT_GT(card->heightForWidth(400), none->heightForWidth(400));
    // How much of the value fits depends on the card's width, so the size has to be set before the
    // shown text is read.
    card->resize(400, card->heightForWidth(400));
    const QString shown = card->shownDetailValue();
    EXPECT_LT(shown.size(), longPath.size());
    EXPECT_TRUE(shown.startsWith("/home")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/end")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
}

TEST(OptionCard, LongDescriptionsWrapAndMakeTheCardTaller)
{
    OptionCard shortCard(QStringLiteral("Keep"), QStringLiteral("Short."), std::nullopt, std::nullopt, false, false);
    // Each of the 40 spaces becomes the ten characters "words and ", which makes a description of
    // 400 characters with plenty of places to break.
    OptionCard longCard(QStringLiteral("Keep"), QString(40, QLatin1Char(' ')).replace(QLatin1Char(' '), "words and "),
                        std::nullopt, std::nullopt, false, false);
    // The margin of 30 pixels asks for real extra lines, not a difference from rounding.
    EXPECT_GT(longCard.heightForWidth(300), shortCard.heightForWidth(300) + 30);
    // At twice the width the same text needs fewer lines, so the height has to come from the width
    // that is asked about and not from a fixed value.
    EXPECT_GT(longCard.heightForWidth(300), longCard.heightForWidth(600));
    EXPECT_TRUE(longCard.hasHeightForWidth());
    // Its height follows its content; a taller neighbour never stretches it.
    EXPECT_EQ(longCard.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(longCard.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The title and the description are joined into one name, so a screen reader gets both from
    // the card itself.
    EXPECT_EQ(shortCard.accessibleName(), "Keep, Short.");
}

} // namespace
