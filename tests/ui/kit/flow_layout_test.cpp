/*
 * Checks a layout that places items from left to right and starts a new line when the next one
 * does not fit. The line breaking is tested first on bare sizes without widgets, then through a
 * real layout with blocks of known size, and last with filter chips whose widths depend on the
 * font. The chip test therefore checks relations between neighbours instead of fixed positions.
 */
#include "ui/kit/filter_chip.h"
#include "ui/kit/flow_layout.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

using namespace glimora;

namespace {

// As a width this never runs out, so everything stays on one line.
constexpr qreal unlimited = std::numeric_limits<qreal>::infinity();

// The parts of a row as plain values, with an equality that whole lists can be compared with.
struct RowValues {
    std::vector<int> indices;
    qreal y, width, height;
    bool operator==(const RowValues &) const = default;
};

std::vector<RowValues> values(const std::vector<FlowLayout::Row> &rows)
{
    std::vector<RowValues> result;
    for (const FlowLayout::Row &row : rows)
        result.push_back({ row.indices, row.y, row.width, row.height });
    return result;
}

// A widget of a fixed ideal size.
class Block : public QWidget {
public:
    explicit Block(QSize size) : size_(size) {}
    QSize sizeHint() const override { return size_; }

private:
    QSize size_;
};

TEST(FlowLayoutRows, BreaksLinesOnlyWhenTheNextItemWouldNotFit)
{
    // With a spacing of 6 the first two take 50 + 6 + 60 = 116, and all three take 192. At 116 the
    // second still fits exactly, and the next line starts at 20 + 6 = 26.
    const std::vector<QSize> three { { 50, 20 }, { 60, 20 }, { 70, 20 } };
    const struct {
        const char *name;
        std::vector<QSize> sizes;
        qreal width;
        std::vector<RowValues> rows;
    } cases[] = {
        { "nothing", {}, 120, {} },
        { "third breaks", three, 120, { { { 0, 1 }, 0, 116, 20 }, { { 2 }, 26, 70, 20 } } },
        { "exact fit stays", three, 116, { { { 0, 1 }, 0, 116, 20 }, { { 2 }, 26, 70, 20 } } },
        { "no width: one line", three, unlimited, { { { 0, 1, 2 }, 0, 192, 20 } } },
        { "oversize takes its own line", { { 50, 20 }, { 200, 20 }, { 30, 20 } }, 120,
          { { { 0 }, 0, 50, 20 }, { { 1 }, 26, 200, 20 }, { { 2 }, 52, 30, 20 } } },
        { "oversize first", { { 200, 20 }, { 30, 20 } }, 120, { { { 0 }, 0, 200, 20 }, { { 1 }, 26, 30, 20 } } },
        { "tallest sets the line", { { 50, 20 }, { 50, 30 }, { 50, 10 } }, 110,
          { { { 0, 1 }, 0, 106, 30 }, { { 2 }, 36, 50, 10 } } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(values(FlowLayout::rows(c.sizes, 6, c.width)), c.rows) << c.name;
}

TEST(FlowLayout, ReportsHeightForWidthAndPlacesItemsAtTheirIdealSize)
{
    QWidget host;
    // The host is the layout's parent and becomes the parent of the blocks added to it, so it
    // deletes them all at the end of the test.
    auto *layout = new FlowLayout(6, &host);
    auto *first = new Block({ 50, 20 });
    auto *tall = new Block({ 60, 30 });
    auto *wide = new Block({ 200, 20 });
    auto *last = new Block({ 40, 20 });
    for (QWidget *block : { static_cast<QWidget *>(first), static_cast<QWidget *>(tall), static_cast<QWidget *>(wide),
                            static_cast<QWidget *>(last) })
        layout->addWidget(block);

    EXPECT_TRUE(layout->hasHeightForWidth());
    // Lines: [50, 60] (30 high), [200] overflowing, [40].
    EXPECT_EQ(layout->heightForWidth(120), 30 + 6 + 20 + 6 + 20);
    // The ideal size puts everything on a single line, as high as the tallest item.
    EXPECT_EQ(layout->sizeHint(), QSize(50 + 6 + 60 + 6 + 200 + 6 + 40, 30));

    // The rectangle starts at (10, 5), so these positions also show that its origin is added. The
    // second line lies at 5 + 30 + 6 = 41 and the third at 41 + 20 + 6 = 67.
    layout->setGeometry(QRect(10, 5, 120, 200));
    EXPECT_EQ(first->geometry(), QRect(10, 5, 50, 20));
    EXPECT_EQ(tall->geometry(), QRect(66, 5, 60, 30)); // shares the line's top edge
    EXPECT_EQ(wide->geometry(), QRect(10, 41, 120, 20)); // too wide for a line: takes the line
    EXPECT_EQ(last->geometry(), QRect(10, 67, 40, 20));

    // One that cannot shrink keeps its width, past the bounds; the layout's
    // minimum is the widest item's own.
    wide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->invalidate();
    layout->setGeometry(QRect(10, 5, 120, 200));
    EXPECT_EQ(wide->geometry(), QRect(10, 41, 200, 20));
    EXPECT_EQ(layout->minimumSize().width(), 200);

    // A hidden item takes no place, not even spacing; indices still count it.
    host.show();
    tall->hide();
    // Without the block of height 30 the first line is only 20 high, which moves the last one up
    // to 20 + 6 + 20 + 6 = 52.
    EXPECT_EQ(layout->heightForWidth(120), 20 + 6 + 20 + 6 + 20);
    layout->setGeometry(QRect(0, 0, 120, 200));
    EXPECT_EQ(last->geometry(), QRect(0, 52, 40, 20));
    const std::vector<FlowLayout::Row> lines = layout->rows(120);
    ASSERT_EQ(lines.size(), 3u);
    // The last block is still number 3, although only three are visible.
    EXPECT_EQ(lines[2].indices, std::vector<int> { 3 });
}

TEST(FlowLayout, EmptyLayoutHasNoHeight)
{
    QWidget host;
    auto *layout = new FlowLayout(6, &host);
    EXPECT_EQ(layout->heightForWidth(120), 0);
    EXPECT_EQ(layout->sizeHint(), QSize(0, 0));
}

TEST(FlowLayout, ChipsFlowIntoAGridOfLines)
{
    QWidget host;
    auto *layout = new FlowLayout(8, &host);
    std::vector<FilterChip *> chips;
    for (const QString &title : { QStringLiteral("Screenshots"), QStringLiteral("Favourites"), QStringLiteral("PDF"),
                                  QStringLiteral("Large files"), QStringLiteral("Older than 90 days"),
                                  QStringLiteral("Recently added") }) {
        chips.push_back(new FilterChip(title, QIcon(), 12, false));
        layout->addWidget(chips.back());
    }
    // Narrower than the six chips side by side, so they have to break into lines.
    const int width = 260;
    // The host gets exactly the height the layout asks for; the last check compares it with where
    // the chips end up.
    host.resize(width, layout->heightForWidth(width));
    layout->setGeometry(host.rect());

    int lines = 1;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const QRect chip = chips[i]->geometry();
        EXPECT_EQ(chip.size(), chips[i]->sizeHint()) << i;
        // QRect::right() is left + width - 1, the last pixel inside. That is why the limit is
        // width - 1 and why 1 is added wherever a neighbour's edge is used.
        EXPECT_LE(chip.right(), width - 1) << i; // no chip is wider than the host here
        if (i == 0)
            continue;
        const QRect before = chips[i - 1]->geometry();
        // An equal top edge means the same line, where the gap must be exactly the spacing of 8.
        if (chip.top() == before.top()) {
            EXPECT_EQ(chip.left(), before.right() + 1 + 8) << i;
        } else {
            ++lines;
            EXPECT_EQ(chip.left(), 0) << i;
            EXPECT_EQ(chip.top(), before.top() + chip.height() + 8) << i; // chips share one height
            // It went down only because it did not fit after its neighbour.
            EXPECT_GT(before.right() + 1 + 8 + chip.width(), width) << i;
        }
    }
    // Makes sure that at least one break happened and the branch above was really tested.
    EXPECT_GE(lines, 2);
    // The height announced beforehand and the placed chips must agree, with nothing cut off and no
    // space left below.
    EXPECT_EQ(host.height(), chips.back()->geometry().bottom() + 1);
}

} // namespace
