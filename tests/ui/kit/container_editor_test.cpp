/*
 * Builds the container editor's widgets directly, drives them with Qt test events, and reads back
 * geometry, colours, accessible state, focus and signal counts. The pickers, the preview and the
 * name field are first tried alone; EditorWindow then puts header, field and footer in one panel
 * inside a modal host, so a key press can be traced to the callback it reaches. Each test builds
 * its own widgets and shares only the constant hostileName. Tests that depend on focus must show
 * and activate their window and wait for it before sending keys, since Qt reports no focus widget
 * while no window is active.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/color_swatch_button.h"
#include "ui/kit/container_color_picker.h"
#include "ui/kit/container_editor_footer.h"
#include "ui/kit/container_editor_header.h"
#include "ui/kit/container_editor_panel.h"
#include "ui/kit/container_editor_preview.h"
#include "ui/kit/container_icon_picker.h"
#include "ui/kit/container_name_field.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/glimora_text_field.h"
#include "ui/kit/icon_option_button.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/system_colors.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace glimora;

namespace {

// Holds two things Qt can interpret: a tag, which a QLabel in automatic format would render as
// bold, and an ampersand, which button text normally treats as a mnemonic marker. A test that
// reads the string back unchanged shows that neither happened.
const QString hostileName = QStringLiteral("<b>x</b> & y");

TEST(ContainerIconPicker, LaysNineteenIconsOutInRowsOfNineNineAndOne)
{
    // The picker is never shown, so the buttons must already have their final positions when the
    // constructor returns.
    ContainerIconPicker picker(ContainerIcon::heart, ContainerColor::pink, ContainerIconPicker::editorColumns());
    ASSERT_EQ(picker.buttons().size(), 19u);
    // The map sorts by top edge, so the loop below meets the rows from top to bottom; within a row
    // the lefts keep the order of buttons().
    std::map<int, std::vector<int>> rows; // top → lefts
    for (const IconOptionButton *button : picker.buttons()) {
        EXPECT_EQ(button->size(), QSize(38, 38));
        rows[button->y()].push_back(button->x());
    }
    ASSERT_EQ(rows.size(), 3u);
    // Lefts advance by 46: a 38 pixel button plus a gap of 8. The ninth button starts at 8 * 46 =
    // 368 and ends at 368 + 38 = 406, the grid width expected below.
    const std::vector<std::vector<int>> expected { { 0, 46, 92, 138, 184, 230, 276, 322, 368 },
                                                   { 0, 46, 92, 138, 184, 230, 276, 322, 368 },
                                                   { 0 } };
    int index = 0;
    for (const auto &[top, lefts] : rows) {
        EXPECT_EQ(top, index * 46);
        EXPECT_EQ(lefts, expected[index]);
        ++index;
    }
    EXPECT_EQ(picker.grid()->width(), 406);
    // The grid must fit between the panel's two side margins, so a wider button, gap or column
    // count has to be weighed against panelWidth.
    EXPECT_LE(picker.grid()->width(), ContainerEditorPanel::panelWidth - 2 * ContainerEditorPanel::margin);
    // Declaration order, row by row.
    EXPECT_EQ(picker.buttons().front()->icon(), ContainerIcon::bookmark);
    EXPECT_EQ(picker.buttons().back()->icon(), ContainerIcon::buildings);
}

TEST(ContainerIconPicker, OneSelectionTintedWithTheChosenColour)
{
    ContainerIconPicker picker(ContainerIcon::folder, ContainerColor::teal, ContainerIconPicker::editorColumns());
    test::showInAppearance(picker, EffectiveAppearance::light);
    QSignalSpy changes(&picker, &ContainerIconPicker::iconChanged);
    // Index 12 is the fourth button of the second row (9 + 3). The assertion on its icon guards
    // the index, so reordering the icons fails here and not in a confusing way further down.
    IconOptionButton *star = picker.buttons().at(12);
    ASSERT_EQ(star->icon(), ContainerIcon::star);
    star->click();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<ContainerIcon>(), ContainerIcon::star);
    EXPECT_EQ(picker.icon(), ContainerIcon::star);
    for (IconOptionButton *button : picker.buttons()) {
        // Checks every button, so a previous choice left selected fails as surely as a missing new
        // one. The accessible checked state has to agree with what is painted.
        EXPECT_EQ(button->isSelected(), button == star);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->state().checked, button == star);
    }

    IconOptionButton *folder = picker.buttons().at(1);
    // Taken before setColor, so the later comparison shows that recolouring the picker leaves an
    // unselected button as it was.
    const QColor restingGlyph = folder->glyphColor();
    const QColor restingFill = folder->fillColor();
    picker.setColor(ContainerColor::orange);
    const QColor orange = accentColor(ContainerColor::orange).light();
    EXPECT_EQ(star->glyphColor(), orange);
    EXPECT_EQ(star->borderColor(), orange);
    EXPECT_EQ(star->borderWidth(), 1.5);
    // rgb() leaves out the alpha, so this compares only the hue of the tint; its opacity is
    // checked on the next line, with a tolerance because QColor stores alpha as an integer.
    EXPECT_EQ(star->fillColor().rgb(), orange.rgb());
    EXPECT_NEAR(star->fillColor().alphaF(), 0.16, 0.01);
    // Unselected buttons do not use the colour at all.
    EXPECT_EQ(folder->glyphColor(), restingGlyph);
    EXPECT_EQ(folder->fillColor(), restingFill);
    EXPECT_EQ(folder->borderColor(), Palette::border().light());

    // Hover strengthens only an unselected button's fill.
    folder->setHovering(true);
    EXPECT_EQ(folder->fillColor(), withOpacity(Palette::subtleFill().light(), 2));
    // Star is still the selected button, so its fill before and after hovering must be identical.
    const QColor selectedFill = star->fillColor();
    star->setHovering(true);
    EXPECT_EQ(star->fillColor(), selectedFill);
}

TEST(ContainerColorPicker, EightSwatchesWithOneSelected)
{
    ContainerColorPicker picker(ContainerColor::teal);
    ASSERT_EQ(picker.swatches().size(), 8u);
    // Eight swatches of 28 make 224; the other 70 pixels are seven gaps of 10.
    EXPECT_EQ(picker.row()->width(), 294);
    EXPECT_EQ(picker.swatches().at(0)->size(), QSize(28, 28));
    QSignalSpy changes(&picker, &ContainerColorPicker::colorChanged);
    ColorSwatchButton *grey = picker.swatches().back();
    grey->click();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(picker.color(), ContainerColor::grey);
    for (ColorSwatchButton *swatch : picker.swatches()) {
        EXPECT_EQ(swatch->isSelected(), swatch == grey);
        // An unselected swatch still has a ring colour, but a fully transparent one, so alpha
        // tells whether the ring shows.
        EXPECT_EQ(swatch->ringColor().alpha() > 0, swatch == grey);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(swatch)->state().checked, swatch == grey);
    }
    EXPECT_EQ(grey->toolTip(), QStringLiteral("Grey"));
    EXPECT_EQ(grey->accessibleName(), QStringLiteral("Grey"));
}

TEST(ContainerPickers, EachIsOneTabStopWhoseArrowsChooseAsARadioGroupDoes)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    auto *icons = new ContainerIconPicker(ContainerIcon::folder, ContainerColor::teal, ContainerIconPicker::editorColumns());
    auto *colors = new ContainerColorPicker(ContainerColor::teal);
    auto *after = new QLineEdit;
    for (QWidget *widget : std::initializer_list<QWidget *>{ before, icons, colors, after })
        layout->addWidget(widget);
    window.show();
    QApplication::setActiveWindow(&window);
    // An assertion, not an expectation: without an active window focused() would be null and press
    // would have no widget to send keys to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Looked up again on each call, so every key goes to the widget the previous key moved focus
    // to.
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    };
    // Gives the tab sequence a known start, whatever widget got focus when the window was shown.
    QTest::mouseClick(before, Qt::LeftButton);

    // Tab: the chosen icon, the chosen colour, the next field.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), icons->buttons().at(1));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), colors->swatches().at(0));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);

    // In the icon grid: Right and Left step and wrap, Up and Down move a
    // line and stay in the grid, Home and End; the choice follows the focus.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), icons->buttons().at(1));
    // Created only now, so it counts the arrow steps and nothing from the tabbing before them.
    QSignalSpy iconChanges(icons, &ContainerIconPicker::iconChanged);
    // Each pair is a key and the index expected after it, starting from 1. Down adds a row of
    // nine, so 2 goes to 11; a second Down would need 20, past the last index 18, and stays put.
    // Left from 0 wraps to 18, and Up from 18 gives 9.
    const std::pair<int, int> iconSteps[] = {
        { Qt::Key_Right, 2 }, { Qt::Key_Down, 11 }, { Qt::Key_Down, 11 }, { Qt::Key_Up, 2 },
        { Qt::Key_Up, 2 }, { Qt::Key_Home, 0 }, { Qt::Key_Left, 18 }, { Qt::Key_Right, 0 }, { Qt::Key_End, 18 },
        { Qt::Key_Up, 9 },
    };
    for (const auto &[key, index] : iconSteps) {
        press(key);
        EXPECT_EQ(focused(), icons->buttons().at(size_t(index))) << key;
        EXPECT_EQ(icons->icon(), icons->buttons().at(size_t(index))->icon()) << key;
    }
    // Ten keys but eight changes: the second Down and the second Up do not move, and a choice that
    // stays the same must not emit.
    EXPECT_EQ(iconChanges.count(), 8);
    // The group stays one stop, now at the new choice, both ways.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), colors->swatches().at(0));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), icons->buttons().at(9));

    // In the colour row every arrow steps, wrapping at the ends.
    press(Qt::Key_Tab);
    // Starts at 0, so Left wraps to 7 and Down wraps back to 0. With a single row, Down acts as
    // Right and Up as Left.
    const std::pair<int, int> colorSteps[] = {
        { Qt::Key_Left, 7 }, { Qt::Key_Down, 0 }, { Qt::Key_Down, 1 }, { Qt::Key_Right, 2 }, { Qt::Key_Up, 1 },
    };
    for (const auto &[key, index] : colorSteps) {
        press(key);
        EXPECT_EQ(focused(), colors->swatches().at(size_t(index))) << key;
        EXPECT_EQ(colors->color(), colors->swatches().at(size_t(index))->color()) << key;
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), colors->swatches().at(1));
    // A click moves the stop too.
    QTest::mouseClick(colors->swatches().at(5), Qt::LeftButton);
    // Leaves the row and comes back, because focus right after the click would not prove that the
    // tab stop itself moved from 1 to 5.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), colors->swatches().at(5));
}

TEST(IconOptionButton, TitlesAsTooltips)
{
    const std::pair<ContainerIcon, const char *> cases[] = { { ContainerIcon::shoppingBag, "Shopping Bag" },
                                                             { ContainerIcon::gameController, "Game Controller" },
                                                             { ContainerIcon::lightbulb, "Lightbulb" } };
    for (const auto &[icon, text] : cases) {
        IconOptionButton button(icon, ContainerColor::teal, false);
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(text));
        EXPECT_EQ(button.accessibleName(), QString::fromUtf8(text));
    }
}

TEST(ContainerEditorPreview, PlaceholderStandsInForAnEmptyName)
{
    ContainerEditorPreview preview({}, {}, QStringLiteral("Project name"), QStringLiteral("Downloads/Glimora"));
    test::showInAppearance(preview, EffectiveAppearance::dark);
    EXPECT_TRUE(preview.showsPlaceholder());
    EXPECT_EQ(preview.shownName(), QStringLiteral("Project name"));
    EXPECT_EQ(preview.nameColor(), SystemColors::tertiaryLabel().dark());
    EXPECT_EQ(preview.accessibleName(), QStringLiteral("Preview: Project name"));
    preview.setName(QStringLiteral("R"));
    EXPECT_EQ(preview.nameColor(), SystemColors::primaryLabel().dark());
    EXPECT_EQ(preview.accessibleName(), QStringLiteral("Preview: R"));
    // Only an empty name brings up the placeholder. Spaces count as a name and are shown
    // untrimmed.
    preview.setName(QStringLiteral("  "));
    EXPECT_EQ(preview.shownName(), QStringLiteral("  "));
}

TEST(ContainerEditorPreview, ShortensTheNameInItsMiddleAndTheDetailAtItsStart)
{
    ContainerEditorPreview preview({}, QStringLiteral("Start of a very long project name that will not fit here at all End"),
                                   {}, QStringLiteral("/home/someone/Downloads/Glimora/a/deep/folder/Final"));
    // Narrow enough that neither text fits. The ellipsis then goes in the middle of the name,
    // keeping both ends, and at the front of the path, keeping the final folder.
    preview.resize(260, preview.sizeHint().height());
    EXPECT_TRUE(preview.elidedName().startsWith(QStringLiteral("Start")));
    EXPECT_TRUE(preview.elidedName().endsWith(QStringLiteral("End")));
    EXPECT_TRUE(preview.elidedName().contains(QChar(0x2026)));
    EXPECT_TRUE(preview.elidedDetail().startsWith(QChar(0x2026)));
    EXPECT_TRUE(preview.elidedDetail().endsWith(QStringLiteral("Final")));
}

TEST(ContainerNameField, FocusBorderAndInlineError)
{
    QWidget window;
    test::showInAppearance(window, EffectiveAppearance::light);
    auto *field = new ContainerNameField({}, QStringLiteral("Project name"), std::nullopt, &window);
    auto *other = new QLineEdit(&window);
    // No layout manages these children, so the second field is moved down to keep it clear of the
    // name field and able to receive clicks.
    other->move(0, 200);
    window.resize(422, 300);
    field->resize(422, field->sizeHint().height());
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Moves focus away first, so the resting border is what gets read and the spy below starts
    // from an unfocused field.
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    // isVisible() is false for any child of a hidden window, so this check means something only
    // because the window is already shown.
    EXPECT_FALSE(field->errorRow()->isVisible());
    EXPECT_EQ(field->textField()->borderColor(), Palette::border().light());
    QSignalSpy focusChanges(field, &ContainerNameField::focusedChanged);
    field->setFocused(true);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->textField()->borderColor(), withOpacity(Palette::accent().light(), 0.7));
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->textField()->borderColor(), Palette::border().light());
    // One change for gaining focus and one for losing it; a repeated signal would raise the count.
    EXPECT_EQ(focusChanges.count(), 2);

    const QString longError = hostileName + QStringLiteral(" cannot be used: a name cannot contain a slash, ") +
                              QStringLiteral("a colon or start with a dot. Choose another name and try again.");
    field->setErrorMessage(longError);
    // The field must be resized by hand to make room for the wrapped message. heightForWidth() is
    // not positive when a widget has no width-dependent height, and then the size hint is used.
    field->resize(422, field->heightForWidth(422) > 0 ? field->heightForWidth(422) : field->sizeHint().height());
    EXPECT_TRUE(field->errorRow()->isVisible());
    EXPECT_EQ(field->errorLabel()->text(), longError);
    EXPECT_EQ(field->errorLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(field->errorLabel()->wordWrap());
    // At 390 pixels the message must take at least two lines of the label's font, which shows that
    // it wraps and is not cut off.
    EXPECT_GE(field->errorLabel()->heightForWidth(390), 2 * QFontMetrics(field->errorLabel()->font()).height());
    EXPECT_EQ(field->errorLabel()->palette().color(QPalette::WindowText), SystemColors::red().light());
    field->setErrorMessage(std::nullopt);
    EXPECT_FALSE(field->errorRow()->isVisible());
}

// An editor panel in a modal host, as the project and collection editors
// build it.
struct EditorWindow {
    QWidget window;
    ModalHost *host = nullptr;
    ContainerNameField *field = nullptr;
    ContainerEditorFooter *footer = nullptr;
    // Cancelling is counted in two places, the footer's callback and the host's own, so a test can
    // tell which of them handled Escape.
    int cancels = 0;
    int confirms = 0;
    int hostCancels = 0;

    explicit EditorWindow(bool confirmDisabled)
    {
        host = new ModalHost(new QWidget, &window);
        auto *panel = new ContainerEditorPanel;
        panel->addSection(new ContainerEditorHeader(hostileName, QStringLiteral("Explanation")));
        field = new ContainerNameField(hostileName, QStringLiteral("Name"), std::nullopt);
        panel->addSection(field);
        // The callbacks capture this. The QWidget member makes the struct impossible to copy, so
        // the counters stay at the address the callbacks hold.
        footer = new ContainerEditorFooter(QStringLiteral("Create Project"), 150, confirmDisabled, [this] { ++cancels; },
                                           [this] { ++confirms; });
        panel->addSection(footer);
        host->setModal(panel);
        host->setOnCancel([this] { ++hostCancels; });
        window.resize(700, 600);
        host->resize(700, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        // gtest's ASSERT macros cannot be used in a constructor, so a failure here marks the test
        // as failed but construction goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        host->setPresented(true);
    }

    // Sends the key to the window and not to a chosen widget, so Qt decides whether a shortcut or
    // the focused widget gets it. windowHandle() is usable because the constructor has already
    // shown the window.
    void key(int key) { QTest::keyClick(window.windowHandle(), Qt::Key(key)); }
    // A button's shortcut presses it visibly, so its click comes a moment later.
    bool waitFor(const int &counter, int expected)
    {
        // Polls for up to a second, then waits 150 ms and compares again, so a surplus late click
        // also fails. If the counter already has the expected value, the poll passes at once and
        // the 150 ms serve to show that nothing more arrives.
        return QTest::qWaitFor([&] { return counter == expected; }, 1000) && (QTest::qWait(150), counter == expected);
    }
};

TEST(ContainerEditorFooter, EscCancelsAndReturnConfirms)
{
    // Declared before the editor, so it is in place while the editor is built and is destroyed
    // after it.
    test::ScopedReduceMotion reduced(true);
    EditorWindow w(false);
    EXPECT_EQ(w.footer->cancelButton()->width(), 96);
    EXPECT_EQ(w.footer->confirmButton()->width(), 150);
    EXPECT_EQ(w.footer->cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(w.host->isModalFocused());

    w.key(Qt::Key_Return);
    EXPECT_TRUE(w.waitFor(w.confirms, 1));
    // Qt reports the main Return key and the keypad's Enter as different keys, and both have to
    // confirm.
    w.key(Qt::Key_Enter);
    EXPECT_TRUE(w.waitFor(w.confirms, 2));
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(w.waitFor(w.cancels, 1));
    EXPECT_EQ(w.hostCancels, 0); // the Cancel button took it

    // Return in the name field submits the field, not the panel.
    QSignalSpy submits(w.field, &ContainerNameField::submitted);
    w.field->setFocused(true);
    w.key(Qt::Key_Return);
    // Read without waiting: the field emits while the key is being delivered, unlike a button
    // pressed through its shortcut.
    EXPECT_EQ(submits.count(), 1);
    // The count was already 2, so this checks that the Return handled by the field does not also
    // reach the confirm button.
    EXPECT_TRUE(w.waitFor(w.confirms, 2));
    w.key(Qt::Key_Escape); // Esc still cancels from the field
    EXPECT_TRUE(w.waitFor(w.cancels, 2));
}

TEST(ContainerEditorFooter, ADisabledConfirmIgnoresReturnAndClicks)
{
    test::ScopedReduceMotion reduced(true);
    EditorWindow w(true);
    w.key(Qt::Key_Return);
    QTest::mouseClick(w.footer->confirmButton(), Qt::LeftButton);
    // Covers both the key and the click above; expecting 0 means watching for 150 ms that neither
    // gets through.
    EXPECT_TRUE(w.waitFor(w.confirms, 0));
    w.footer->setConfirmDisabled(false);
    QTest::mouseClick(w.footer->confirmButton(), Qt::LeftButton, {}, QPoint(20, 16));
    // A mouse click runs the callback before mouseClick returns, so no wait is needed. The count
    // of exactly 1 also shows that the earlier attempts were dropped, not held until the button
    // was enabled.
    EXPECT_EQ(w.confirms, 1);
}

TEST(ContainerEditor, OutsideTextShowsLiterally)
{
    ContainerEditorHeader header(hostileName, hostileName);
    EXPECT_EQ(header.titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(header.explanationLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(header.titleLabel()->text(), hostileName);
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(header.titleLabel());
    EXPECT_EQ(title->role(), QAccessible::Heading);
    EXPECT_EQ(title->text(QAccessible::Name), hostileName);

    ContainerEditorPreview preview({}, hostileName, {}, hostileName);
    // Wide enough for the whole string, so the elided texts must equal the input with no ellipsis.
    preview.resize(422, preview.sizeHint().height());
    EXPECT_EQ(preview.elidedName(), hostileName);
    EXPECT_EQ(preview.elidedDetail(), hostileName);
    EXPECT_EQ(preview.accessibleName(), QStringLiteral("Preview: ") + hostileName);

    // The same string serves as name, placeholder and initial error, so the error label is covered
    // without a call to setErrorMessage.
    ContainerNameField field(hostileName, hostileName, hostileName);
    EXPECT_EQ(field.name(), hostileName);
    EXPECT_EQ(field.errorLabel()->textFormat(), Qt::PlainText);
    // Empty callbacks are enough here because neither button is pressed.
    ContainerEditorFooter footer(hostileName, 150, false, {}, {});
    EXPECT_EQ(footer.confirmButton()->text(), hostileName); // painted, never parsed
}

} // namespace
