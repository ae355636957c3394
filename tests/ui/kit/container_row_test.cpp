/*
 * Exercises the container rows, the card grid and the overview that switches between the two,
 * using real widgets. The row tests read a row's text, colours and menu directly and feed it
 * hand-made drag events. The grid tests count how often the card factory runs, so that scrolling
 * shows whether cards are built only for the part in view and reused when a rebinder is set. The
 * overview test changes the view mode on one object and reads back which of grid or rows exists.
 */
#include "foundation/clock.h"
#include "ui/kit_test_support.h"
#include "model/capture_drag_item.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"
#include "ui/kit/system_colors.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QToolButton>
#include <QApplication>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

class ContainerRowTest : public ::testing::Test {
protected:
    // Held for the whole of each test, because hover and opacity are read right after they are
    // set, with no wait in between.
    test::ScopedReduceMotion reduced{ true };
    // Rows get the address of this clock through setClock(). As a fixture member it outlives the
    // rows, which are locals of the test bodies.
    ManualClock clock{ Date::fromReferenceSeconds(800000000) };
};

TEST_F(ContainerRowTest, SummaryJoinsCountSizeAndUpdate)
{
    // A size of zero and a missing date add nothing to the summary, not even a separator, so only
    // the count is left.
    ContainerRow bare(QStringLiteral("Inbox"), PhosphorIcon::tray, Palette::accent(), { 4, 0, std::nullopt }, std::nullopt, nullptr);
    bare.setClock(&clock);
    EXPECT_EQ(bare.summaryText(), QStringLiteral("4 captures"));
    EXPECT_EQ(bare.accessibleName(), QStringLiteral("Inbox, 4 captures"));

    // The date lies 120 seconds before the fixture's clock, so the age does not depend on when the
    // test runs.
    ContainerRow full(QStringLiteral("Inbox"), PhosphorIcon::tray, Palette::accent(), { 4, 5000, clock.now().addingSeconds(-120) },
                      std::nullopt, nullptr);
    full.setClock(&clock);
    // Splitting at the separator gives one entry for each part. Only the start of the last one is
    // compared, which leaves its relative wording free.
    const QStringList parts = full.summaryText().split(QStringLiteral(" · "));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("4 captures"));
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("updated ")));
}

TEST_F(ContainerRowTest, DropsNeedAClosureAndOurOwnDragType)
{
    const auto data = CaptureDragItem{ { QStringLiteral("/a.png"), QStringLiteral("/b.png") } }.toMimeData();
    // Plays a drag in the order Qt delivers it, enter first and then drop, and returns whether the
    // row took the drop.
    const auto deliver = [&](ContainerRow &row, const QMimeData &mime) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&row, &enter);
        // A widget that refuses the enter gets no drop from Qt, so the helper stops here too.
        if (!enter.isAccepted())
            return false;
        EXPECT_TRUE(row.isTargeted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&row, &drop);
        return drop.isAccepted();
    };
    // The drag has the right type, but without a drop action the row must refuse it at the enter
    // and stay untargeted.
    ContainerRow closed(QStringLiteral("Source"), PhosphorIcon::globe, Palette::accent(), {}, std::nullopt, nullptr);
    EXPECT_FALSE(deliver(closed, *data));
    EXPECT_FALSE(closed.isTargeted());

    QStringList received;
    ContainerRow open(QStringLiteral("Project"), PhosphorIcon::folder, Palette::accent(), {},
                      ContainerRow::DropAction([&](const QStringList &ids) {
                          // The ids must arrive in the order they were dragged. The true returned
                          // below is what makes the row accept the drop.
                          received = ids;
                          return true;
                      }),
                      nullptr);
    EXPECT_TRUE(deliver(open, *data));
    EXPECT_EQ(received, (QStringList{ QStringLiteral("/a.png"), QStringLiteral("/b.png") }));
    // Plain text holding one of the same paths is refused even by the row that takes drops: the
    // type of the data decides, not its content.
    QMimeData text;
    text.setText(QStringLiteral("/a.png"));
    EXPECT_FALSE(deliver(open, text));
}

TEST_F(ContainerRowTest, HoverChangesOnlyTheFillAndTheMenuOpacity)
{
    ContainerRow row(QStringLiteral("Inbox"), PhosphorIcon::tray, DynamicColor(Qt::red, Qt::red), {}, std::nullopt, [](QMenu &menu) {
        menu.addAction(QStringLiteral("Rename"));
        menu.addAction(QStringLiteral("Delete"));
    });
    // Read before hovering starts, to be compared with the border afterwards.
    const QColor border = row.borderColor();
    EXPECT_DOUBLE_EQ(row.menuOpacity(), 0.45);
    row.setHovering(true);
    // The expected fill is resolved for the appearance of the row's own palette, so the check
    // holds in light and dark alike.
    EXPECT_EQ(row.fillColor().rgba(), Palette::subtleFill().resolved(Palette::appearanceOf(row.palette())).rgba());
    EXPECT_EQ(row.borderColor().rgba(), border.rgba());
    EXPECT_DOUBLE_EQ(row.menuOpacity(), 1);
    // The actions menu and the context menu share their items.
    QMenu menu;
    row.buildMenu(menu);
    EXPECT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(row.actionsButton()->popupMode(), QToolButton::InstantPopup);
}

TEST(OverviewGridTest, ColumnsFollowTheWidth)
{
    // Each further column needs 224 more: 206 for the card and 18 beside it, on top of a fixed 48.
    // Two columns start at 2 * 206 + 18 + 48 = 478 and three at 702. Widths with no room for even
    // one card still give one column, never zero.
    const struct {
        qreal width;
        int columns;
    } cases[] = { { 0, 1 }, { 48, 1 }, { 477, 1 }, { 478, 2 }, { 701, 2 }, { 702, 3 }, { 926, 4 } };
    for (const auto &c : cases)
        EXPECT_EQ(OverviewGrid::columnCount(c.width, 206), c.columns) << c.width;
    // With cards of 340 the second column needs 2 * 340 + 18 + 48 = 746, which lies between these
    // two widths.
    EXPECT_EQ(OverviewGrid::columnCount(702, 340), 1);
    EXPECT_EQ(OverviewGrid::columnCount(764, 340), 2);
}

TEST(OverviewGridTest, BuildsOnlyTheCardsInViewAndKeepsCellsAColumnWide)
{
    test::ScopedReduceMotion reduced(true);
    // Counts calls of the factory, while builtCardCount() tells how many cards the grid holds at
    // the moment.
    int built = 0;
    OverviewGrid grid(500, 206, [&](int) {
        ++built;
        auto *card = new QWidget;
        card->setFixedHeight(100);
        return card;
    });
    // 926 is the smallest width that gives four columns of 206.
    grid.resize(926, 600);
    grid.show();
    // Lays out at once, so the counts can be read without running the event loop.
    grid.layoutCards();
    EXPECT_EQ(grid.columnCount(), 4);
    // Six rows of cards 100 high already fill the height of 600, so a grid that builds only what
    // is in view stays within 24 of the 500.
    EXPECT_LE(grid.builtCardCount(), 4 * 6);
    EXPECT_GT(grid.builtCardCount(), 0);
    const int before = built;
    // Jumping to the end must build the last card and let go of the first, while the number held
    // stays within the same limit.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    EXPECT_LE(grid.builtCardCount(), 4 * 6);
    EXPECT_NE(grid.cardAt(499), nullptr);
    EXPECT_EQ(grid.cardAt(0), nullptr);
    EXPECT_GT(built, before);

    // A lone item keeps the width of one of the four columns instead of stretching over all 926.
    OverviewGrid single(1, 206, [](int) { return new QWidget; });
    single.resize(926, 400);
    single.show();
    single.layoutCards();
    EXPECT_LT(single.cellRect(0).width(), 300);
}

TEST(OverviewGridTest, ReusesCardsThatScrolledAwayWithARebinder)
{
    test::ScopedReduceMotion reduced(true);
    int built = 0;
    OverviewGrid grid(500, 206, [&](int index) {
        ++built;
        auto *card = new QWidget;
        card->setObjectName(QString::number(index));
        card->setFixedHeight(100);
        return card;
    });
    // The rebinder writes the new index into the same object name the factory uses. A card moved
    // to another item without this call would keep its old name and fail the comparison below.
    grid.setCardRebinder([](QWidget *card, int index) {
        card->setObjectName(QString::number(index));
        return true;
    });
    grid.resize(926, 600);
    grid.show();
    grid.layoutCards();
    const int before = built;
    // Scrolling a screen at a time builds only for the partly shown rows a
    // scrolled view has beyond the first screen's; every card in view shows
    // its own item at its own cell.
    for (int step = 0; step < 8; ++step)
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->value() + grid.viewport()->height());
    // Without reuse each of the eight steps would build about a screenful of new cards. Two rows,
    // here eight cards, is all that is allowed on top.
    EXPECT_LE(built, before + 2 * grid.columnCount());
    EXPECT_EQ(grid.cardAt(0), nullptr);
    int shown = 0;
    // Asks for all 500 items, since cardAt() gives null for those without a card.
    for (int index = 0; index < grid.itemCount(); ++index)
        if (QWidget *card = grid.cardAt(index)) {
            ++shown;
            EXPECT_EQ(card->objectName(), QString::number(index));
            EXPECT_TRUE(card->isVisible());
            // Cells have fractional edges, and the card takes the smallest whole-pixel rectangle
            // around its cell.
            EXPECT_EQ(card->geometry(), grid.cellRect(index).toAlignedRect());
        }
    // Equal counts mean that no card is held beyond those found by index. The check after it keeps
    // the loop from passing with nothing found.
    EXPECT_EQ(shown, grid.builtCardCount());
    EXPECT_GT(shown, 0);
}

TEST(ContainerOverviewTest, ViewModeChoosesGridWidthsOrRows)
{
    test::ScopedReduceMotion reduced(true);
    // The first factory makes the grid's cards and the second the list's rows, named by index so
    // their order can be checked.
    ContainerOverview overview(3, LibraryViewMode::largeGrid, [](int) { return new QWidget; },
                               [](int index) {
                                   auto *row = new QWidget;
                                   row->setObjectName(QString::number(index));
                                   return row;
                               });
    // The grid is asked for again after each change of mode instead of being kept, because in list
    // mode there is none.
    ASSERT_NE(overview.grid(), nullptr);
    EXPECT_EQ(overview.grid()->minimumCardWidth(), 340);
    overview.setViewMode(LibraryViewMode::grid);
    EXPECT_EQ(overview.grid()->minimumCardWidth(), 206);
    overview.setViewMode(LibraryViewMode::list);
    EXPECT_EQ(overview.grid(), nullptr);
    // Rows are made for the part of the list in view.
    overview.resize(600, 400);
    overview.show();
    // Showing only queues events, so they are run here before the rows are counted.
    QApplication::processEvents();
    ASSERT_EQ(overview.rows().size(), 3);
    EXPECT_EQ(overview.rows()[2]->objectName(), QStringLiteral("2"));
    overview.setItems(0);
    EXPECT_TRUE(overview.rows().isEmpty());
}

} // namespace
