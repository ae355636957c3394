#include "ui/kit/balanced_wrap.h"
#include "ui/kit/kit_font.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// Body text runs its lines as full as they go, but a last line holding
// one letter and its full stop ("す。") gets company: the text takes as
// many lines, a little narrower. Text whose last line holds more keeps its
// width.
TEST(BalancedWrap, BodyTextLeavesNoLoneLetterOnItsLastLine)
{
    const QFont font = kitFont(13);
    const QString text = QStringLiteral("この操作は取り消せません。選んだファイルはゴミ箱に移動されます。");
    const qreal width = QFontMetricsF(font).horizontalAdvance(text.chopped(2)) + 1;
    ASSERT_EQ(balancedWrap::greedyLines(text, font, width).last(), QStringLiteral("す。"));
    EXPECT_EQ(balancedWrap::letterCount(QStringLiteral("す。")), 1);

    const qreal body = balancedWrap::bodyWidth(text, font, width);
    const QStringList lines = balancedWrap::greedyLines(text, font, body);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_GT(balancedWrap::letterCount(lines.last()), 1);
    // Narrowed only as far as needed: wider than the balanced lines.
    EXPECT_GT(body, balancedWrap::balancedWidth(text, font, width));

    for (const QString &kept : { QStringLiteral("Your files will not be changed."), QStringLiteral("短い文です。") })
        EXPECT_EQ(balancedWrap::bodyWidth(kept, font, 120), 120) << kept.toStdString();
}

} // namespace
} // namespace glimora
