// The inset below the browser: the room its view needs while revealed, none
// while hidden, growing along the reveal animation.
#include "app/reveal_inset.h"
#include "ui/kit_test_support.h"
#include "support/library_fixture.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

QWidget *fixedContent(int height)
{
    auto *content = new QLabel(QStringLiteral("Notice"));
    content->setFixedHeight(height);
    return content;
}

TEST(RevealInset, TakesNoRoomWhileHiddenAndTheContentsHeightWhileRevealed)
{
    test::ScopedReduceMotion reduced(true);
    RevealInset inset(fixedContent(40));
    inset.resize(600, 100);
    inset.show();
    EXPECT_EQ(inset.height(), 0);
    EXPECT_EQ(inset.sizeHint().height(), 0);

    inset.setRevealed(true);
    EXPECT_EQ(inset.height(), 40);
    EXPECT_EQ(inset.content()->geometry(), QRect(0, 0, 600, 40));

    // The content's own height is followed while revealed.
    inset.content()->setFixedHeight(56);
    QCoreApplication::processEvents();
    EXPECT_EQ(inset.height(), 56);

    inset.setRevealed(false);
    EXPECT_EQ(inset.height(), 0);
}

TEST(RevealInset, GrowsAlongTheRevealAnimation)
{
    test::ScopedReduceMotion full(false);
    RevealInset inset(fixedContent(40));
    inset.resize(600, 40);
    inset.show();
    inset.setRevealed(true);
    ASSERT_TRUE(test::waitUntil([&] { return inset.height() > 0 && inset.height() < 40; }, 1000));
    EXPECT_TRUE(test::waitUntil([&] { return inset.height() == 40; }, 2000));
}

} // namespace
} // namespace glimora
