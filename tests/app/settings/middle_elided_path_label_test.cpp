/*
 * Checks how a file path is fitted into at most two lines of a given pixel width, and how a
 * selection in the wrapped label turns back into the plain path. The first test calls the static
 * line breaker with ever longer paths and measures its output with the same font; the second
 * narrows a real label until it wraps and reads the selection back.
 */
#include "app/settings/middle_elided_path_label.h"
#include "ui/kit/kit_font.h"

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

TEST(MiddleElidedPathLabelTest, ShowsWholePathsOnTwoLinesAndElidesTheMiddleOfLongerOnes)
{
    const QFont font = kitFont(13);
    const QFontMetrics metrics(font);
    const QString shortPath = QStringLiteral("/home/someone/Downloads/Glimora");
    // Measured from the short path, so the cases hold for whatever font the machine supplies; the
    // 4 spare pixels keep that path on one line.
    const int width = metrics.horizontalAdvance(shortPath) + 4;

    EXPECT_EQ(MiddleElidedPathLabel::shownLines(shortPath, font, width), QStringList{ shortPath });

    // Two lines' worth: broken after a "/", nothing lost.
    const QString twoLines = shortPath + QStringLiteral("/Projects/Research");
    const QStringList wrapped = MiddleElidedPathLabel::shownLines(twoLines, font, width);
    ASSERT_EQ(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(QString()), twoLines);
    EXPECT_TRUE(wrapped.first().endsWith(QLatin1Char('/')));

    // Far too long: the start and the folder's name stay, the middle goes.
    const QString longPath = shortPath + QStringLiteral("/a/very/deep/chain/of/folders/that/goes/on/and/on/Final Folder");
    const QStringList elided = MiddleElidedPathLabel::shownLines(longPath, font, width);
    ASSERT_EQ(elided.size(), 2);
    const QString shown = elided.join(QString());
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Final Folder")));
    for (const QString &line : elided)
        EXPECT_LE(metrics.horizontalAdvance(line), width);

    // A name without any "/" still breaks, anywhere.
    const QString unbroken(200, QLatin1Char('x'));
    EXPECT_LE(MiddleElidedPathLabel::shownLines(unbroken, font, width).size(), 2);
}

TEST(MiddleElidedPathLabelTest, CopyingLeavesOutTheWrappingLineBreak)
{
    MiddleElidedPathLabel label;
    label.setFont(kitFont(13));
    const QString path = QStringLiteral("/home/someone/Downloads/Glimora/Projects/Research");
    label.setPath(path);
    // Room for the text up to "Downloads/" plus 8 pixels, so the full path has to wrap. The line
    // break is asserted first, because without one the copy check would prove nothing.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("/home/someone/Downloads/")) + 8, 60);
    label.show();
    ASSERT_TRUE(label.text().contains(QLatin1Char('\n')));
    label.setSelection(0, int(label.text().size()));
    EXPECT_EQ(label.selectedPathText(), path);
}

} // namespace
} // namespace glimora
