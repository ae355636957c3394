// Every value of the inspector's details is taken as a user takes text: a
// drag across it, along a line of it or back from its end selects what it
// went over, a double click selects a word, and what is selected and copied
// is the value's own text, whatever lines, break points or no-break spaces
// it is shown with.
#include "ui/inspector/inspector_test_support.h"
#include "ui/kit_test_support.h"
#include "foundation/formatters.h"
#include "ui/inspector/inspector_copyable_value.h"
#include "ui/inspector/inspector_details_section.h"
#include "ui/inspector/inspector_view.h"
#include "ui/kit/breakable_label.h"
#include "ui/kit/plain_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::InspectorFixture;
using test::copiedWithKeys;

// A value as the window shows it: its label, the text behind it and the
// text the label shows (with its line ends and break points).
struct ShownValue {
    QLabel *label = nullptr;
    QString text;

    QString shown() const { return label->text(); }
    QStringList lines() const { return shown().split(QChar::LineSeparator); }
    QString firstLine() const { return lines().constFirst(); }

    // Where, in the window, the boundary before shown character `index` of
    // line `line` lies, half way down that line.
    QPoint boundary(qsizetype index, int line = 0) const
    {
        const QFontMetricsF metrics(label->font());
        const QRect area = label->contentsRect();
        // The label centres its lines in its height.
        const qreal linesHeight = lines().size() * metrics.lineSpacing();
        const qreal top = area.top() + std::max<qreal>((area.height() - linesHeight) / 2, 0);
        const QPointF at(area.left() + metrics.horizontalAdvance(lines().at(line).left(index)),
                         top + (line + 0.5) * metrics.lineSpacing());
        return label->mapTo(label->window(), at.toPoint());
    }
    QPoint end() const
    {
        const QRect area = label->contentsRect();
        return label->mapTo(label->window(), QPoint(area.right(), area.bottom() - 2));
    }
};

ShownValue valueIn(const InspectorDetailsSection &details, const QString &row)
{
    QWidget *widget = details.rowValueWidget(row);
    if (auto *copyable = qobject_cast<CopyableValue *>(widget))
        return { copyable->findChild<BreakableLabel *>(), copyable->text() };
    auto *label = qobject_cast<QLabel *>(widget);
    return { label, label ? withPlainSpaces(label->text()) : QString() };
}

void drag(QWindow *window, QPoint from, QPoint to)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from + (to - from) / 3);
    QTest::mouseMove(window, from + (to - from) * 2 / 3);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

class a_value_selects_by_dragging : public ::testing::Test {
protected:
    void SetUp() override
    {
        capture = browser.make("Quarterly report draft.png")
                      .inProject("Client Work/Spring Launch Campaign")
                      .size(2'456'789)
                      .created(Date::fromUnixSeconds(1'760'000'000));
        browser.setCaptures({ capture });
        browser.inspect(capture);
        view.resize(356, 900);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.refresh();
        details = view.findChild<InspectorDetailsSection *>();
        ASSERT_NE(details, nullptr);
        window = view.windowHandle();
    }

    InspectorFixture browser;
    Capture capture;
    InspectorView view{ *browser.model };
    InspectorDetailsSection *details = nullptr;
    QWindow *window = nullptr;
};

// The values a user reads and takes, with a word of each.
const struct {
    const char *row;
    const char *word;
} values[] = {
    { "Filename", "report" },
    { "Location", "Client" },
    { "Created", "2025" },
    { "Size", "MB" },
};

TEST_F(a_value_selects_by_dragging, AcrossAlongOneLineAndBackwards)
{
    for (const auto &row : values) {
        const ShownValue value = valueIn(*details, QString::fromLatin1(row.row));
        ASSERT_NE(value.label, nullptr) << row.row;
        ASSERT_FALSE(value.text.isEmpty()) << row.row;
        const QString line = value.firstLine();
        ASSERT_GE(line.size(), 4) << row.row;

        struct Drag {
            const char *name;
            QPoint from;
            QPoint to;
            QString selected;
        };
        const qsizetype quarter = line.size() / 4;
        const QString middle = BreakableLabel::withoutBreaks(line.mid(quarter, line.size() - 2 * quarter));
        const Drag drags[] = {
            { "across", value.boundary(0), value.end(), value.text },
            { "along one line", value.boundary(quarter), value.boundary(line.size() - quarter), withPlainSpaces(middle) },
            { "right to left", value.boundary(line.size() - quarter), value.boundary(quarter), withPlainSpaces(middle) },
            { "back from the end", value.end(), value.boundary(0), value.text },
        };
        for (const Drag &each : drags) {
            const std::string where = std::string(row.row) + ", " + each.name;
            drag(window, each.from, each.to);
            ASSERT_TRUE(value.label->hasSelectedText()) << where;
            EXPECT_EQ(PlainSelection::plainSelectedText(*value.label), each.selected) << where;
            EXPECT_EQ(copiedWithKeys(*value.label), each.selected) << where;
            if (QApplication::clipboard()->supportsSelection())
                EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection), each.selected) << where;
        }
    }
}

TEST_F(a_value_selects_by_dragging, ADoubleClickSelectsAWord)
{
    for (const auto &row : values) {
        const ShownValue value = valueIn(*details, QString::fromLatin1(row.row));
        ASSERT_NE(value.label, nullptr) << row.row;
        const QString word = QString::fromLatin1(row.word);
        const QStringList lines = value.lines();
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &each) { return each.contains(word); });
        ASSERT_NE(line, lines.cend()) << row.row << ": " << value.shown().toStdString();
        const int lineIndex = int(line - lines.cbegin());
        const qsizetype at = line->indexOf(word);
        // Clear of the press that would start a triple click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseDClick(window, Qt::LeftButton, {},
                           (value.boundary(at, lineIndex) + value.boundary(at + word.size(), lineIndex)) / 2);
        EXPECT_EQ(PlainSelection::plainSelectedText(*value.label), word) << row.row;
        EXPECT_EQ(copiedWithKeys(*value.label), word) << row.row;
    }
}

// A value laid out anew, its lines and break points moved by a narrower or
// wider column, keeps what the user selected in it, as a resized label does.
TEST_F(a_value_selects_by_dragging, ASelectionOutlastsANewLayout)
{
    for (const char *row : { "Filename", "Location" }) {
        const ShownValue value = valueIn(*details, QString::fromLatin1(row));
        ASSERT_NE(value.label, nullptr) << row;
        const QString line = value.firstLine();
        const qsizetype quarter = line.size() / 4;
        drag(window, value.boundary(quarter), value.boundary(line.size() - quarter));
        const QString selected = PlainSelection::plainSelectedText(*value.label);
        ASSERT_FALSE(selected.isEmpty()) << row;
        const QString before = value.shown();
        for (const int width : { 260, 420, 356 }) {
            view.resize(width, view.height());
            QApplication::processEvents();
            const QString kept = PlainSelection::plainSelectedText(*value.label);
            if (width == 260) {
                // Narrower, part of it may lie behind the ellipsis, which
                // selected stands for all it leaves out.
                EXPECT_NE(value.shown(), before) << row << ": laid out as before";
                EXPECT_TRUE(kept.contains(selected)) << row << ": " << kept.toStdString();
            } else {
                EXPECT_EQ(kept, selected) << row << " at " << width;
            }
        }
    }
}

} // namespace
} // namespace glimora
