/*
 * Checks which widget a wheel turn reaches when the pointer is over a guarded control in a scroll
 * area: the area while the control lacks focus, the control once it has it. Each test builds the
 * same form, turns the wheel one notch down and compares the scroll position and the control's
 * value with those before.
 */
#include "ui/kit/wheel_guard.h"

#include "ui/kit_test_support.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// A tall form in a scroll area with a picker and a spin box on it.
struct Form {
    Form()
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        for (QWidget *control : std::initializer_list<QWidget *>{ picker, spin }) {
            column->addWidget(control);
            WheelGuard::install(*control);
        }
        picker->addItems({ "one", "two", "three" });
        // The middle item, like the 5 below, leaves room both ways, so a control that wrongly took
        // the wheel would show a change.
        picker->setCurrentIndex(1);
        spin->setValue(5);
        column->addSpacing(2000);
        // The content is filled first because the area sizes it from its layout at this point.
        area.setWidget(content);
        area.resize(300, 200);
        area.show();
    }
    QScrollArea area;
    QComboBox *picker = new QComboBox;
    QSpinBox *spin = new QSpinBox;
};

TEST(WheelGuard, AControlWithoutFocusPassesTheWheelToWhatHoldsIt)
{
    Form form;
    EXPECT_TRUE(WheelGuard::isInstalled(*form.picker));
    QSignalSpy activated(form.picker, &QComboBox::activated);
    for (QWidget *control : std::initializer_list<QWidget *>{ form.picker, form.spin }) {
        // Read anew for each control, as the first turn has already scrolled the area.
        const int before = form.area.verticalScrollBar()->value();
        test::turnWheelOver(control);
        EXPECT_GT(form.area.verticalScrollBar()->value(), before);
        EXPECT_FALSE(control->hasFocus()) << "the wheel gives no focus";
    }
    EXPECT_EQ(form.picker->currentIndex(), 1);
    EXPECT_EQ(form.spin->value(), 5);
    EXPECT_EQ(activated.count(), 0);
}

TEST(WheelGuard, AFocusedControlTakesTheWheel)
{
    Form form;
    form.area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.area));
    // Tabbed to, as from the keyboard.
    for (int tab = 0; tab < 3 && !form.picker->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form.area, Qt::Key_Tab);
    ASSERT_TRUE(form.picker->hasFocus());
    const int before = form.area.verticalScrollBar()->value();
    test::turnWheelOver(form.picker);
    // One notch down moves the picker from index 1 to 2, and the area must not scroll as well.
    EXPECT_EQ(form.picker->currentIndex(), 2);
    EXPECT_EQ(form.area.verticalScrollBar()->value(), before);
}

} // namespace
} // namespace glimora
