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
    // Chinese breaks between any two characters.
    const QString text = QStringLiteral("此操作无法撤销。所选的文件将会被移到废纸篓里面。");
    const qreal width = QFontMetricsF(font).horizontalAdvance(text.chopped(2)) + 1;
    ASSERT_EQ(balancedWrap::greedyLines(text, font, width).last(), QStringLiteral("面。"));
    EXPECT_EQ(balancedWrap::letterCount(QStringLiteral("面。")), 1);

    const qreal body = balancedWrap::bodyWidth(text, font, width);
    const QStringList lines = balancedWrap::greedyLines(text, font, body);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_GT(balancedWrap::letterCount(lines.last()), 1);
    // Narrowed only as far as needed: wider than the balanced lines.
    EXPECT_GT(body, balancedWrap::balancedWidth(text, font, width));

    for (const QString &kept : { QStringLiteral("Your files will not be changed."), QStringLiteral("短い文です。") })
        EXPECT_EQ(balancedWrap::bodyWidth(kept, font, 120), 120) << kept.toStdString();
}

// Japanese lines end between phrases: a word keeps its ending ("す。"
// never stands alone), and a compound is never broken ("置き場 / 所").
TEST(BalancedWrap, JapaneseBreaksBetweenPhrases)
{
    const QFont font = kitFont(13);
    const QString body = QStringLiteral("この操作は取り消せません。選んだファイルはゴミ箱に移動されます。");
    const qreal width = QFontMetricsF(font).horizontalAdvance(body.chopped(2)) + 1;
    EXPECT_EQ(balancedWrap::greedyLines(body, font, width).last(), QStringLiteral("移動されます。"));

    const QFont heading = kitFont(40, QFont::Bold);
    const QString title = QStringLiteral("Glimora の置き場所を選ぶ");
    const QFontMetricsF metrics(heading);
    for (const qreal titleWidth : {metrics.horizontalAdvance(title) - 10, metrics.horizontalAdvance(title.chopped(3)),
                                   metrics.horizontalAdvance(QStringLiteral("Glimora の置き場"))}) {
        const QStringList lines = balancedWrap::balancedLines(title, heading, titleWidth);
        ASSERT_GE(lines.size(), 2) << titleWidth;
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(title).remove(QLatin1Char(' ')));
        for (const QString &line : lines)
            EXPECT_TRUE(!line.endsWith(QStringLiteral("置き場")) && !line.endsWith(QStringLiteral("置き"))) << lines.join(" / ").toStdString();
    }
    // A phrase wider than the line still breaks, rather than run past it.
    const QString phrase = QStringLiteral("インデックスされていません");
    const qreal narrow = metrics.horizontalAdvance(phrase) / 2;
    for (const QString &line : balancedWrap::greedyLines(phrase, heading, narrow))
        EXPECT_LE(metrics.horizontalAdvance(line), narrow + 1) << line.toStdString();
}

} // namespace
} // namespace glimora
