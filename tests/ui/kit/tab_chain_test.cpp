/*
 * Checks that Tab and Shift+Tab reach focus stops that lie inside other stops. A screen that
 * leaves focus moves to TabChain holds a text field above three rows, each with an actions button
 * of its own. The test tabs from the field through all of them and back round to it, then walks
 * the same path in reverse.
 */
#include "ui/kit_test_support.h"
#include "ui/kit/container_row.h"
#include "ui/kit/tab_chain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

// A screen whose Tab and Shift+Tab go through its chain, as the library
// window's do.
class ChainedScreen : public QWidget {
protected:
    // Qt passes true for Tab and false for Shift+Tab. The stops are collected afresh on each move,
    // so no stored list can go stale.
    bool focusNextPrevChild(bool next) override { return TabChain::moveFocus(TabChain::stops(this), next); }
};

TEST(TabChain, PassesThroughEveryStopNestedInAnotherBothWays)
{
    test::ScopedReduceMotion reduced(true);
    ChainedScreen screen;
    auto *layout = new QVBoxLayout(&screen);
    auto *field = new QLineEdit;
    layout->addWidget(field);
    QList<ContainerRow *> rows;
    for (const QString &name : { QStringLiteral("Travel"), QStringLiteral("Work"), QStringLiteral("Home") }) {
        rows.append(new ContainerRow(name, PhosphorIcon::folder, Palette::accent(), { 1, 0, std::nullopt }, std::nullopt,
                                     [](QMenu &) {}));
        layout->addWidget(rows.last());
    }
    screen.resize(500, 300);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field);

    // Each row, then its "…" button, then the next row; round to the field.
    const QList<QWidget *> forward{ rows[0], rows[0]->actionsButton(), rows[1], rows[1]->actionsButton(),
                                    rows[2], rows[2]->actionsButton(), field };
    for (QWidget *expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected);
    }
    // Focus now rests on the field, the last of seven entries, so the way back starts at index 5,
    // the third row's button, and ends at index 0, the first row.
    for (qsizetype at = forward.size() - 2; at >= 0; --at) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), forward[at]);
    }
}

} // namespace
