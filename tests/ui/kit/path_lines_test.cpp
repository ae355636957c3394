// A path broken into lines where a person would: after a "/" wherever one
// fits, inside a name only when that name alone is wider than a line.
#include "ui/kit/kit_font.h"
#include "ui/kit/path_lines.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// One row of the table: pathLines gets `path` and a width measured from `fitting`, and must return
// exactly `lines`; `what` names the row in a failure message.
struct PathCase {
    const char *what;
    QString path;
    QString fitting;  // the line is as wide as this, plus a point
    QStringList lines;
};

// In the first row the line has room up to "Glimora/Pr", yet the break goes back to just after
// "Glimora/" and the folder name moves down whole. Where the name itself is too wide, the break
// falls at the space inside it instead.
TEST(PathLines, BreakAfterASeparatorAndInsideANameOnlyWhenItIsWiderThanALine)
{
    const QFont font = kitFont(12);
    // Must measure the same font that pathLines is given, so that the widths hold whatever font
    // the machine supplies.
    const QFontMetricsF metrics(font);
    const QString project = QStringLiteral("Kundenbeziehungsmanagement Auswertungen");
    const PathCase cases[] = {
        { "a folder's first letters fit after the last separator",
          QStringLiteral("/home/user/Downloads/Glimora/Project 281 Research"),
          QStringLiteral("/home/user/Downloads/Glimora/Pr"),
          { QStringLiteral("/home/user/Downloads/Glimora/"), QStringLiteral("Project 281 Research") } },
        { "several lines, each ending after its last separator",
          QStringLiteral("/homes/de/Downloads/Glimora/Research"), QStringLiteral("Downloads/"),
          { QStringLiteral("/homes/de/"), QStringLiteral("Downloads/"), QStringLiteral("Glimora/"),
            QStringLiteral("Research") } },
        { "a path in the home folder breaks after \" / \"",
          QStringLiteral("Downloads / Glimora / ") + project, project,
          { QStringLiteral("Downloads / Glimora / "), project } },
        { "a name wider than the line breaks between its words",
          project + QStringLiteral("/Capture.png"), QStringLiteral("Kundenbeziehungsmanagement Ausw"),
          { QStringLiteral("Kundenbeziehungsmanagement "), QStringLiteral("Auswertungen/Capture.png") } },
        { "a name that fits without its separator leaves that to the next line",
          QStringLiteral("Glimora/img"), QStringLiteral("Glimora"),
          { QStringLiteral("Glimora"), QStringLiteral("/img") } },
        { "Japanese names break between folders too",
          QStringLiteral("/ホーム/ダウンロード/スクリーンショット整理"), QStringLiteral("/ホーム/ダウンロード/スクリー"),
          { QStringLiteral("/ホーム/ダウンロード/"), QStringLiteral("スクリーンショット整理") } },
    };
    for (const PathCase &c : cases) {
        // The extra point is slack, so that text exactly as wide as `fitting` is not turned away
        // over a rounded fraction.
        const qreal width = metrics.horizontalAdvance(c.fitting) + 1;
        const QStringList lines = pathLines(c.path, font, width);
        EXPECT_EQ(lines, c.lines) << c.what << ": " << lines.join(QStringLiteral(" | ")).toStdString();
        // Joined with nothing between them, the lines give the path back: a break drops no space
        // or separator and adds no hyphen.
        EXPECT_EQ(lines.join(QString()), c.path) << c.what;
    }
}

TEST(PathLines, ANameWithoutSpacesWiderThanTheLineBreaksBetweenCharacters)
{
    const QFont font = kitFont(12);
    const QString name(60, QLatin1Char('n'));
    const qreal width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("nnnnnnnnnn")) + 1;
    const QStringList lines = pathLines(QStringLiteral("/a/") + name, font, width);
    // Sixty letters at ten to a line make six lines, and the "/a/" before them keeps a line to
    // itself: 6 + 1 = 7.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.first(), "/a/");
    for (qsizetype index = 1; index < lines.size(); ++index)
        EXPECT_EQ(lines.at(index), QString(10, QLatin1Char('n')));
}

} // namespace
} // namespace glimora
