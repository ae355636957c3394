/*
 * Checks three header controls: an icon button, a switch with one button for each offered view
 * mode, and a search field. The icon button's look follows from its emphasis and its active,
 * hovered and enabled states, and a click only runs the caller's callback. The switch keeps its
 * own mode instead: a click or an arrow key changes it, and the lit button follows. The search
 * field takes Escape for itself before a window shortcut can. Tests of focus wait for an active
 * window first, since without one no widget holds the focus.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/header_icon_button.h"
#include "ui/kit/library_search_field.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/view_mode_switch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace glimora;
using Emphasis = HeaderIconButton::Emphasis;

namespace {

class HeaderControlsTest : public ::testing::Test {
protected:
    test::ScopedReduceMotion reduced { true };
    const QColor accent = Palette::accent().resolved(EffectiveAppearance::light);
    // The table below expects this fill both for a hovered, inactive toggle and for an action at
    // rest.
    const QColor strongFill = withOpacity(Palette::subtleFill().resolved(EffectiveAppearance::light), 2.2);
};

TEST_F(HeaderControlsTest, ButtonColoursFollowEmphasisActiveStateHoverAndEnabledState)
{
    // The first four fields are inputs, the last three the look expected from them.
    struct Case {
        Emphasis emphasis;
        bool active, hovered, enabled;
        QColor content, background;
        qreal opacity;
    };
    const QColor primary = SystemColors::primaryLabel().resolved(EffectiveAppearance::light);
    const QColor secondary = SystemColors::secondaryLabel().resolved(EffectiveAppearance::light);
    const QColor onAccent = Palette::onAccent().resolved(EffectiveAppearance::light);
    const QColor strong = Palette::strongForeground().resolved(EffectiveAppearance::light);
    // An active toggle keeps its accent content, and hovering only raises its fill from 0.14 to
    // 0.22 of the accent. An inactive toggle has no fill until it is hovered. An action turns to
    // the accent only when it is both hovered and enabled.
    const Case cases[] = {
        { Emphasis::toggle, true, false, true, accent, withOpacity(accent, 0.14), 1.0 },
        { Emphasis::toggle, true, true, true, accent, withOpacity(accent, 0.22), 1.0 },
        { Emphasis::toggle, false, true, true, primary, strongFill, 1.0 },
        { Emphasis::toggle, false, false, true, secondary, Qt::transparent, 1.0 },
        // A disabled toggle under the pointer: primary content, no fill, faded.
        { Emphasis::toggle, false, true, false, primary, Qt::transparent, 0.45 },
        { Emphasis::action, false, true, true, onAccent, accent, 1.0 },
        { Emphasis::action, false, false, true, strong, strongFill, 1.0 },
        // A disabled action keeps its resting look and full opacity, hovered or not.
        { Emphasis::action, false, true, false, strong, strongFill, 1.0 },
    };
    for (const Case &c : cases) {
        HeaderIconButton button(QStringLiteral("square.grid.2x2"), QStringLiteral("Help"), c.active, false, c.emphasis, {});
        test::showInAppearance(button, EffectiveAppearance::light);
        button.setEnabled(c.enabled);
        // Set by hand after the enabled state, so the disabled rows really test a button with the
        // hover still on.
        button.setHovering(c.hovered);
        // The rows share their assertions, so a failure has to name the inputs; the emphasis
        // prints as its number.
        SCOPED_TRACE(testing::Message() << int(c.emphasis) << c.active << c.hovered << c.enabled);
        // rgba() compares 8 bits a channel, so two colours that QColor holds in different forms
        // still match.
        EXPECT_EQ(button.contentColor().rgba(), c.content.rgba());
        EXPECT_EQ(button.backgroundColor().alpha(), c.background.alpha());
        // Qt::transparent is black with an alpha of 0. Where no fill is expected, a transparent
        // colour of another hue looks the same, so only the alpha is compared.
        if (c.background.alpha() > 0)
            EXPECT_EQ(button.backgroundColor().rgba(), c.background.rgba());
        EXPECT_EQ(button.opacity(), c.opacity);
    }
}

TEST_F(HeaderControlsTest, BusyButtonKeepsItsFrameAndStillRunsItsAction)
{
    int runs = 0;
    HeaderIconButton button(PhosphorIcon::gearSix, QStringLiteral("Settings"), false, true, Emphasis::action, [&] { ++runs; });
    button.show();
    // The busy state must not change the size, or the controls beside it would shift. Clicks at
    // (16, 15) land in the middle of this frame.
    EXPECT_EQ(button.size(), QSize(32, 30));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(16, 15));
    EXPECT_EQ(runs, 1);
    // Clicking never toggles the caller's state.
    HeaderIconButton toggle(QStringLiteral("list.bullet"), QStringLiteral("List"), false, false, Emphasis::toggle, [&] { ++runs; });
    toggle.show();
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(16, 15));
    EXPECT_EQ(runs, 2);
    // The active state belongs to the caller and Qt's own checked state stays out of use, so a
    // click may flip neither.
    EXPECT_FALSE(toggle.isActive());
    EXPECT_FALSE(toggle.isChecked());
    toggle.setEnabled(false);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(16, 15));
    // Both buttons share this counter: one run from the busy button, one from the toggle, and none
    // from the click while disabled.
    EXPECT_EQ(runs, 2);
}

TEST_F(HeaderControlsTest, ViewModeSwitchStoresTheClickedModeAndLightsOnlyTheCurrentOne)
{
    ViewModeSwitch modes(LibraryViewMode::grid, { LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list });
    modes.show();
    // Attached before the click, so the count below is that of the click alone.
    QSignalSpy changes(&modes, &ViewModeSwitch::modeChanged);
    EXPECT_TRUE(modes.buttonFor(LibraryViewMode::grid)->isActive());
    EXPECT_EQ(modes.buttonFor(LibraryViewMode::list)->help(), QStringLiteral("Show as List"));
    QTest::mouseClick(modes.buttonFor(LibraryViewMode::list), Qt::LeftButton, {}, QPoint(16, 15));
    EXPECT_EQ(modes.mode(), LibraryViewMode::list);
    ASSERT_EQ(changes.count(), 1);
    // Both buttons are checked, since lighting the new mode without clearing the old one would
    // leave two lit.
    EXPECT_TRUE(modes.buttonFor(LibraryViewMode::list)->isActive());
    EXPECT_FALSE(modes.buttonFor(LibraryViewMode::grid)->isActive());

    // A current mode that is not offered lights no button.
    ViewModeSwitch partial(LibraryViewMode::list, { LibraryViewMode::largeGrid, LibraryViewMode::grid });
    EXPECT_FALSE(partial.buttonFor(LibraryViewMode::largeGrid)->isActive());
    EXPECT_FALSE(partial.buttonFor(LibraryViewMode::grid)->isActive());
}

TEST_F(HeaderControlsTest, ViewModeSwitchIsOneTabStopWhoseArrowsChoose)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    // A field on each side gives Tab and Shift+Tab somewhere to land outside the switch.
    auto *before = new QLineEdit;
    auto *modes = new ViewModeSwitch(LibraryViewMode::grid, { LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list });
    auto *after = new QLineEdit;
    row->addWidget(before);
    row->addWidget(modes);
    row->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Starts from a known place, whichever widget got the focus when the window became active.
    QTest::mouseClick(before, Qt::LeftButton);

    // Tab lands on the lit mode, with its ring, and leaves the row at once.
    QTest::keyClick(before, Qt::Key_Tab);
    // Only the current mode's button is a tab stop. If all three were, Tab would land on the large
    // grid first and need several presses to get past the row.
    ASSERT_EQ(QApplication::focusWidget(), modes->buttonFor(LibraryViewMode::grid));
    EXPECT_TRUE(FocusRing::of(modes->buttonFor(LibraryViewMode::grid))->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);

    // Back in, the arrows choose and wrap, the focus going with the choice.
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    // Each step starts where the one before it ended, so their order matters. The modes are
    // offered as large grid, grid, list: from grid, Right gives list, Right wraps to large grid,
    // Left wraps back to list, Home goes to the first, and Down moves on like Right, to grid.
    const struct {
        Qt::Key key;
        LibraryViewMode chosen;
    } steps[] = { { Qt::Key_Right, LibraryViewMode::list },  { Qt::Key_Right, LibraryViewMode::largeGrid },
                  { Qt::Key_Left, LibraryViewMode::list },   { Qt::Key_Home, LibraryViewMode::largeGrid },
                  { Qt::Key_Down, LibraryViewMode::grid } };
    for (const auto &step : steps) {
        // Sent to whichever widget has the focus now, as the focus moves with each choice.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(modes->mode(), step.chosen) << step.key;
        EXPECT_EQ(QApplication::focusWidget(), modes->buttonFor(step.chosen));
    }
    // From the new choice, Tab and Shift+Tab still pass the row in one stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    // The last step chose grid, so that button has to be the tab stop again after leaving the row.
    EXPECT_EQ(QApplication::focusWidget(), modes->buttonFor(LibraryViewMode::grid));
}

TEST_F(HeaderControlsTest, EscClearsTheSearchTextKeepsTheFocusAndReachesNoShortcut)
{
    QWidget window;
    auto *field = new LibrarySearchField(&window);
    field->resize(260, 30);
    int windowEscapes = 0;
    // Qt offers a key to the focused widget as a shortcut override before it matches shortcuts.
    // Unless the field accepts Escape at that point, this shortcut takes the key and the counter
    // rises.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, [&] { ++windowEscapes; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy focus(field, &LibrarySearchField::focusChanged);
    QSignalSpy texts(field, &LibrarySearchField::textChanged);

    field->setFocused(true);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->textField()->hasFocus());
    // A baseline, not a fixed number: however many reports taking the focus made, clearing the
    // text must add none.
    const int focusReports = focus.count();
    EXPECT_EQ(field->borderColor().rgba(), withOpacity(accent, 0.7).rgba());

    // An empty field stays empty.
    QTest::keyClick(field->textField(), Qt::Key_Escape);
    EXPECT_EQ(field->text(), QString());
    // Clearing a field that is already empty must not be reported as a change.
    EXPECT_EQ(texts.count(), 0);

    QTest::keyClicks(field->textField(), QStringLiteral("tag"));
    EXPECT_EQ(field->text(), QStringLiteral("tag"));
    EXPECT_TRUE(field->clearButton()->isVisible());
    QTest::keyClick(field->textField(), Qt::Key_Escape);
    EXPECT_EQ(field->text(), QString());
    // The latest report has to carry the empty text, so that listeners learn of the clearing too.
    EXPECT_EQ(texts.last().first().toString(), QString());
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->textField()->hasFocus());
    EXPECT_FALSE(field->clearButton()->isVisible());
    // Covers both presses of Escape, the one on the empty field included.
    EXPECT_EQ(windowEscapes, 0);
    EXPECT_EQ(focus.count(), focusReports);

    // A lone space counts as text; the clear button empties it.
    field->setText(QStringLiteral(" "));
    // Stops the test here if it fails, as a click on a hidden button would prove nothing.
    ASSERT_TRUE(field->clearButton()->isVisible());
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), QString());

    // Focus leaves: the border returns to the plain border colour.
    field->setFocused(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(focus.last().first().toBool(), false);
    // Resolved for whichever appearance the field's palette has, since this test sets none on its
    // window.
    EXPECT_EQ(field->borderColor().rgba(), Palette::border().resolved(Palette::appearanceOf(field->palette())).rgba());
    // A click on the field's rim (outside the text) focuses it.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, 15));
    EXPECT_TRUE(field->isFocused());
}

TEST_F(HeaderControlsTest, HelpTextShowsLiterally)
{
    const QString help = QStringLiteral("<b>x</b> & y");
    HeaderIconButton button(PhosphorIcon::gearSix, help, false, false, Emphasis::action, {});
    // The tip is read as HTML and turned back into plain text, as a rich text tool tip would show
    // it. Without escaping, the tags would count as formatting and only "x & y" would come back.
    QTextDocument tip;
    tip.setHtml(button.toolTip());
    EXPECT_EQ(tip.toPlainText(), help);
    // The accessible name is plain text, so it holds the help unescaped.
    EXPECT_EQ(button.accessibleName(), help);
}

} // namespace
