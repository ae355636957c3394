/*
 * Drives a push button through synthetic mouse, keyboard and hover input and checks what it
 * reports: opacity, fill, border and label colours, focus and click count. Expected colours come
 * from the palette resolved for the same appearance, apart from the hover alphas, which are
 * written out as numbers. The fixture reduces motion, so an opacity can be read straight after the
 * event that changes it; the one test about the animation turns motion back on for itself. Tests
 * that depend on a moving pointer or on keyboard focus first wait until their window is exposed or
 * active.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/system_colors.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace glimora;
using Kind = GlimoraButtonStyle::Kind;

namespace {

class GlimoraButtonTest : public ::testing::Test {
protected:
    // As a member it is in force before the test body starts and until after it ends. Without it,
    // a read right after a press could catch an opacity still on its way.
    test::ScopedReduceMotion reduced { true };
};

TEST_F(GlimoraButtonTest, PressAndDisableSetTheWholeButtonsOpacity)
{
    GlimoraButton button(QStringLiteral("Save"), { Kind::primary, 32 });
    button.resize(200, 32);
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    EXPECT_EQ(button.opacity(), 1.0);

    // Press and release are sent apart so that the opacity can be read while the button is down.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(100, 16));
    EXPECT_EQ(button.opacity(), GlimoraButton::pressedOpacity);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(100, 16));
    EXPECT_EQ(button.opacity(), 1.0);
    EXPECT_EQ(clicks.count(), 1);

    // Disabled: 0.45 whether pressed or not, and no click.
    button.setEnabled(false);
    EXPECT_EQ(button.opacity(), GlimoraButton::disabledOpacity);
    // setDown changes the pressed state without a mouse event, which a disabled widget would not
    // act on. The disabled opacity has to replace the pressed one, not combine with it.
    button.setDown(true);
    EXPECT_EQ(button.opacity(), GlimoraButton::disabledOpacity);
    button.setDown(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(100, 16));
    // Still the one click from before the button was disabled; the spy is not cleared, so its
    // counts add up.
    EXPECT_EQ(clicks.count(), 1);

    // A container's disabled state reaches the button.
    QWidget container;
    GlimoraButton inner(QStringLiteral("Save"), { Kind::secondary, 32 }, &container);
    // Only the parent is disabled here. Qt passes the state down to its children, so the opacity
    // has to follow the effective state and not just calls made on the button itself.
    container.setEnabled(false);
    EXPECT_EQ(inner.opacity(), GlimoraButton::disabledOpacity);
}

TEST_F(GlimoraButtonTest, PressAnimatesAlongThePressCurve)
{
    test::ScopedReduceMotion full(false);
    GlimoraButton button(QStringLiteral("Save"), { Kind::secondary, 32 });
    button.resize(200, 32);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(100, 16));
    // Read at once, before the event loop has run, so an opacity that jumped straight to its end
    // value fails here.
    EXPECT_GT(button.opacity(), GlimoraButton::pressedOpacity);
    // Retries while running the event loop, which the animation needs in order to advance.
    QTRY_COMPARE_WITH_TIMEOUT(button.opacity(), GlimoraButton::pressedOpacity, 1000);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(100, 16));
}

TEST_F(GlimoraButtonTest, FillsFollowTheKindAndTheHover)
{
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        const QColor accent = Palette::accent().resolved(appearance);
        const QColor subtle = Palette::subtleFill().resolved(appearance);
        GlimoraButton primary(QStringLiteral("Create"), { Kind::primary, 32 });
        GlimoraButton secondary(QStringLiteral("Cancel"), { Kind::secondary, 32 });
        GlimoraButton destructive(QStringLiteral("Delete"), { Kind::destructive, 32 });
        for (GlimoraButton *button : { &primary, &secondary, &destructive })
            test::showInAppearance(*button, appearance);

        EXPECT_EQ(primary.fillColor(), accent);
        // Only the alpha counts: with no border to see, its red, green and blue do not matter.
        EXPECT_EQ(primary.borderColor().alpha(), 0);
        EXPECT_EQ(primary.textColor(), Palette::onAccent().resolved(appearance));
        EXPECT_EQ(secondary.fillColor(), subtle);
        EXPECT_EQ(secondary.borderColor(), Palette::border().resolved(appearance));
        EXPECT_EQ(secondary.textColor(), SystemColors::primaryLabel().resolved(appearance));
        // Destructive: a red label over the secondary fill and border.
        EXPECT_EQ(destructive.fillColor(), subtle);
        EXPECT_EQ(destructive.borderColor(), Palette::border().resolved(appearance));
        EXPECT_EQ(destructive.textColor(), SystemColors::red().resolved(appearance));

        primary.setHovering(true);
        secondary.setHovering(true);
        // rgb() leaves the alpha out, so hue and strength are checked apart: hovering may change
        // only the alpha. The tolerance of 0.01 is about two and a half steps of an 8-bit alpha.
        EXPECT_EQ(primary.fillColor().rgb(), accent.rgb());
        EXPECT_NEAR(primary.fillColor().alphaF(), accent.alphaF() * 0.9, 0.01);
        EXPECT_EQ(secondary.fillColor().rgb(), subtle.rgb());
        EXPECT_NEAR(secondary.fillColor().alphaF(), appearance == EffectiveAppearance::light ? 0.08 : 0.10, 0.01);
    }
}

TEST_F(GlimoraButtonTest, HoverFollowsThePointerAndStaysWhileDisabled)
{
    QWidget window;
    test::showInAppearance(window, EffectiveAppearance::light);
    auto *button = new GlimoraButton(QStringLiteral("Create"), { Kind::primary, 32 }, &window);
    // Covers x 10 to 209 and y 10 to 41 of the window, so (100, 26) is over the button and (250,
    // 80) is outside it in both directions.
    button->setGeometry(10, 10, 200, 32);
    window.resize(300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(button->isHovering());
    QTest::mouseMove(&window, QPoint(100, 26));
    EXPECT_TRUE(button->isHovering());
    button->setEnabled(false);
    // Disabling does not end the hover: the fill keeps its hovered alpha, and the fading shows in
    // the opacity alone.
    EXPECT_NEAR(button->fillColor().alphaF(), 0.9, 0.01);
    EXPECT_EQ(button->opacity(), GlimoraButton::disabledOpacity);
    button->setEnabled(true);
    QTest::mouseMove(&window, QPoint(250, 80));
    EXPECT_FALSE(button->isHovering());
    EXPECT_EQ(button->fillColor(), Palette::accent().light());
}

TEST_F(GlimoraButtonTest, TabFocusesAButtonWithARingAndSpaceOrReturnPressesIt)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Leaves 12 pixels of window round the button, room for a ring drawn outside it.
    layout->setContentsMargins(12, 12, 12, 12);
    auto *first = new QLineEdit;
    auto *button = new GlimoraButton(QStringLiteral("Save"), { Kind::primary, 32 });
    layout->addWidget(first);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window; being exposed is not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A precondition: the picture taken next must show the button without focus, and Tab must
    // start from the field ahead of it.
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QImage before = window.grab().toImage();

    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    // The ring lies just outside the pill, so the pill looks as before.
    const QImage focused = window.grab().toImage();
    // Two pixels above the middle of the top edge, within the margin.
    const QPoint outside = button->geometry().topLeft() + QPoint(button->width() / 2, -2);
    EXPECT_NE(focused.pixel(outside), before.pixel(outside));
    // Near the right end at mid height. For a width of 100 the centre is column 49, and 49 + 46
    // gives column 95 of 0 to 99.
    const QPoint inside = button->geometry().center() + QPoint(button->width() / 2 - 4, 0);
    EXPECT_EQ(focused.pixel(inside), before.pixel(inside));

    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    // Return and the keypad's Enter are different keys to Qt, so each is tried.
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 3);

    // A click presses the button but leaves the focus where it was.
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), first);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(clicks.count(), 4);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_FALSE(FocusRing::of(button)->isVisible());
}

TEST_F(GlimoraButtonTest, StretchesAcrossItsContainerAndTakesClicksOnlyInsideThePill)
{
    QWidget container;
    auto *layout = new QHBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new GlimoraButton(QStringLiteral("OK"), { Kind::secondary, 40 });
    layout->addWidget(button);
    // Taller than the button, so that the fixed height shows: the width grows to 400 while the
    // height stays at 40.
    container.resize(400, 60);
    container.show();
    EXPECT_EQ(button->width(), 400);
    EXPECT_EQ(button->height(), 40);
    EXPECT_GE(button->sizeHint().width(), QFontMetrics(button->font()).horizontalAdvance("OK") + 24);

    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // With ends of radius 20, the left one is centred on (20, 20): the point (1, 1) is about 27
    // away and misses, while (3, 20) is 17 away and hits.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1)); // the cut-off corner (a null point would mean the centre)
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 20));
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
