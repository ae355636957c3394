/*
 * Drives a CaptureGridView the way a user would and checks what comes out in the shared browser
 * model, the scroll bar and the painted pixels. Captures come from a BrowserFixture and go into
 * the grid through setCaptures; clicks and keys sent to the grid or its viewport then change the
 * selection held by the model, which the tests read back. Geometry comes from cellRect in content
 * coordinates, so the scroll value has to be subtracted before a point is used on the viewport.
 * Tests of end positions turn motion reduction on, while tests of the animations themselves turn
 * it off and wait for them to finish.
 */
#include "ui/browser/capture_grid_view.h"

#include "ui/browser/browser_test_support.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "model/capture_drag_item.h"
#include "services/metadata_store.h"
#include "support/png_fixture.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_drag.h"
#include "ui/browser/capture_drag_preview.h"
#include "ui/browser/capture_item_model.h"
#include "ui/kit_test_support.h"

#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::BrowserFixture;

// columnCount is called without a grid instance, so the rule can be checked at exact widths that
// no window has to be resized to.
TEST(CaptureGridColumns, FollowTheColumnRule)
{
    struct Case {
        qreal width;
        LibraryViewMode mode;
        int columns;
    };
    // The widths come in pairs one point apart around the step to a second column: 465 gives one
    // grid column and 466 gives two, while large cards step between 905 and 906. Widths of 48 and
    // 30 still give one column, so the count does not reach zero when there is no room for a card.
    const Case cases[] = {
        { 1000, LibraryViewMode::grid, 4 },      { 1000, LibraryViewMode::largeGrid, 2 },
        { 48, LibraryViewMode::grid, 1 },        { 30, LibraryViewMode::grid, 1 },
        { 48 + 417, LibraryViewMode::grid, 1 },  { 48 + 418, LibraryViewMode::grid, 2 },
        { 48 + 857, LibraryViewMode::largeGrid, 1 }, { 48 + 858, LibraryViewMode::largeGrid, 2 },
        { 1600, LibraryViewMode::grid, 7 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptureGridView::columnCount(c.width, c.mode), c.columns) << c.width;
}

// Shows 10 captures in a grid 1000 wide, which makes four columns: rows 0 to 3, 4 to 7, and a
// short last line of 8 and 9. A row here is a capture's index in the list, not a line of cards.
// The expected numbers in the tests below depend on this layout.
class CaptureGridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        captures = browser.addCaptures(10);
        grid = std::make_unique<CaptureGridView>(*browser.model, &browser.thumbnails.service());
        grid->resize(1000, 700);
        grid->setCaptures(captures);
        grid->show();
        // Brings the visible rows up to date directly, so a test body does not have to run the
        // event loop first.
        grid->updateVisibleRows();
    }

    QPoint centreOf(int row) const
    {
        // cellRect does not know about scrolling; taking the scroll value off its y gives the
        // point where the card is on the viewport, which is what the mouse helpers expect.
        return grid->cellRect(row).translated(0, -grid->verticalScrollBar()->value()).center().toPoint();
    }
    QString id(int row) const { return captures[row].id; }
    QSet<QString> selection() const { return browser.model->selectedCaptureIDs(); }

    // The order of these members matters. They are destroyed in reverse, so the grid goes before
    // the browser whose model and thumbnail service it was built on, and the motion setting is put
    // back last.
    test::ScopedReduceMotion noMotion{ true };
    BrowserFixture browser;
    QList<Capture> captures;
    std::unique_ptr<CaptureGridView> grid;
};

TEST_F(CaptureGridViewTest, ClicksSelectToggleAndExtend)
{
    // The remaining steps rely on cards 1 and 3 sharing a line of four, so a different column
    // count ends the test here.
    ASSERT_EQ(grid->columnCount(), 4);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(selection(), QSet<QString>{ id(1) });
    EXPECT_EQ(browser.model->primarySelectionID(), id(1));
    // focusWidget() names the widget that would have the focus in its window, so this holds even
    // if the test window is not the active one, where hasFocus() would fail.
    EXPECT_EQ(grid->focusWidget(), grid.get());

    // Shift extends from the primary to the clicked card, both included, and leaves the primary at
    // 1 as the anchor for a further extension.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(3));
    EXPECT_EQ(selection(), (QSet<QString>{ id(1), id(2), id(3) }));
    EXPECT_EQ(browser.model->primarySelectionID(), id(1));

    // Ctrl adds card 5 to the three already selected, making four, and unlike Shift it moves the
    // primary to the clicked card.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(5));
    EXPECT_EQ(selection().size(), 4);
    EXPECT_EQ(browser.model->primarySelectionID(), id(5));

    // Ctrl-click on the only selected capture empties the selection.
    browser.select({ id(7) }, id(7));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(7));
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_FALSE(browser.model->primarySelectionID());
}

// A Shift-click needs an anchor. With no primary, or with one whose capture is not in this grid,
// there is no range to span, so the click has to act like a plain one and also replace the stale
// primary.
TEST_F(CaptureGridViewTest, ShiftClickWithoutAPrimaryInTheGridSelectsTheCaptureAlone)
{
    for (const std::optional<QString> &primary : { std::optional<QString>(), std::optional<QString>(QStringLiteral("/elsewhere.png")) }) {
        browser.select(primary ? QStringList{ *primary } : QStringList{}, primary);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(6));
        EXPECT_EQ(selection(), QSet<QString>{ id(6) });
        EXPECT_EQ(browser.model->primarySelectionID(), id(6));
    }
}

TEST_F(CaptureGridViewTest, DoubleClickSelectsThenOpens)
{
    // A capture's id is used as its file path, so this puts a real image where the capture to be
    // opened is expected.
    ASSERT_TRUE(test::PngFixture(4, 3).write(id(2)));
    // Watches the whole gesture: the first click changes the selection once, and the double-click
    // that follows must not announce it again.
    QSignalSpy selectionSpy(browser.model.get(), &LibraryViewModel::selectedCaptureIDsChanged);
    // What the window system delivers: press, release, double-click, release.
    const QPointF point = centreOf(2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point.toPoint());
    // Sent by hand because the sequence has to hold exactly one plain click before the
    // double-click, with the left button both as the cause and as held down.
    QMouseEvent second(QEvent::MouseButtonDblClick, point, grid->viewport()->mapToGlobal(point), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &second);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, point.toPoint());
    EXPECT_EQ(selectionSpy.count(), 1);
    EXPECT_EQ(selection(), QSet<QString>{ id(2) });
    EXPECT_EQ(browser.fixture.desktop().opened, QList<QUrl>{ captures[2].url() });
}

// At an edge the primary stays put: it neither wraps to the other side nor jumps to the nearest
// card. From 7, Down would lead to 11, which does not exist among 10 captures, so the primary
// stays at 7 and does not fall back to 9.
TEST_F(CaptureGridViewTest, ArrowKeysMoveWithoutWrapping)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // 10 captures in 4 columns.
    const Case cases[] = {
        { 5, Qt::Key_Right, 6 }, { 5, Qt::Key_Left, 4 }, { 5, Qt::Key_Down, 9 }, { 5, Qt::Key_Up, 1 },
        { 1, Qt::Key_Up, 1 },    { 7, Qt::Key_Down, 7 }, { 0, Qt::Key_Left, 0 }, { 9, Qt::Key_Right, 9 },
    };
    for (const Case &c : cases) {
        // Each case starts from its own selection, so a failure in one does not shift the starting
        // point of the next.
        browser.select({ id(c.from) }, id(c.from));
        QTest::keyClick(grid.get(), c.key);
        EXPECT_EQ(browser.model->primarySelectionID(), id(c.to)) << c.from << " " << c.key;
        EXPECT_EQ(selection(), QSet<QString>{ id(c.to) });
    }
    // No primary, or one the grid does not show: the first capture.
    for (const std::optional<QString> &primary : { std::optional<QString>(), std::optional<QString>(QStringLiteral("/hidden.png")) }) {
        browser.select({}, primary);
        QTest::keyClick(grid.get(), Qt::Key_Up);
        EXPECT_EQ(browser.model->primarySelectionID(), id(0));
    }
}

TEST_F(CaptureGridViewTest, ReturnDeleteSelectAllAndEscape)
{
    // Two selected: Return is left to the window, Delete asks for nothing.
    browser.select({ id(0), id(1) }, id(0));
    // Built by hand because the test has to read the accepted flag afterwards. A key event starts
    // out accepted, so the grid must ignore it explicitly for the window to get a chance at it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    EXPECT_TRUE(browser.model->trashTargets().isEmpty());

    // With a single capture selected, Backspace does the same as Delete and names that capture as
    // the one to be trashed.
    browser.select({ id(4) }, id(4));
    QTest::keyClick(grid.get(), Qt::Key_Backspace);
    ASSERT_EQ(browser.model->trashTargets().size(), 1);
    EXPECT_EQ(browser.model->trashTargets().first().id, id(4));
    // Clears the pending request so that it cannot affect the keys tested next.
    browser.model->setTrashTargets({});

    // Select All widens the selection to the 10 captures but keeps the primary at 4, so the arrows
    // would still go on from there.
    QTest::keyClick(grid.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection().size(), 10);
    EXPECT_EQ(browser.model->primarySelectionID(), id(4));

    QTest::keyClick(grid.get(), Qt::Key_Escape);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_FALSE(browser.model->primarySelectionID());

    // Nothing selected: Escape tells nobody.
    QSignalSpy selectionSpy(browser.model.get(), &LibraryViewModel::selectedCaptureIDsChanged);
    // Both spies are created after the Escape that cleared the selection, so they count only what
    // the second one emits.
    QSignalSpy primarySpy(browser.model.get(), &LibraryViewModel::primarySelectionIDChanged);
    QTest::keyClick(grid.get(), Qt::Key_Escape);
    EXPECT_EQ(selectionSpy.count(), 0);
    EXPECT_EQ(primarySpy.count(), 0);
}

// Checks where a scroll ends as well as that it is animated. Going down, the card's bottom edge
// meets the bottom of the viewport; going up, its top edge meets the top. In both cases room is
// left for the selection ring.
TEST(CaptureGridScrolling, ArrowKeysScrollTheLeastToThePrimaryWithAnEasedRestartingAnimation)
{
    // Motion is left on here, since with it reduced there would be no running scroll for
    // isScrolling to report.
    test::ScopedReduceMotion motion(false);
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(200);
    CaptureGridView grid(*browser.model, &browser.thumbnails.service());
    grid.resize(1000, 600);
    grid.setCaptures(captures);
    grid.show();

    browser.select({ captures[195].id }, captures[195].id);
    // The selection was set through the model rather than by a key, so the scroll is asked for
    // explicitly.
    grid.scrollToPrimary();
    EXPECT_TRUE(grid.isScrolling());
    const QRectF last = grid.cellRect(195);
    // The card's bottom (with its ring) meets the viewport's bottom.
    EXPECT_NEAR(grid.scrollTarget(), last.bottom() + CaptureCard::ringOutset - grid.viewport()->height(), 1.0);
    // The wait runs the event loop, which the animation needs to advance; the position is compared
    // only after it has come to rest.
    ASSERT_TRUE(test::waitUntil([&] { return !grid.isScrolling(); }, 2000));
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.scrollTarget());

    // Key repeat: each press restarts from where the scroll is.
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    // The row is looked up from the primary rather than assumed. Six presses of Up in four columns
    // lead from 195 to 195 - 24 = 171, so no press may be lost while a scroll is under way.
    const int row = grid.itemModel().rowOf(*browser.model->primarySelectionID());
    EXPECT_EQ(row, 195 - 6 * 4);
    ASSERT_TRUE(test::waitUntil([&] { return !grid.isScrolling(); }, 2000));
    EXPECT_NEAR(grid.verticalScrollBar()->value(), grid.cellRect(row).top() - CaptureCard::ringOutset, 1.0);

    // An arrow that changes nothing still brings the primary back into view.
    grid.verticalScrollBar()->setValue(0);
    browser.select({ captures[199].id }, captures[199].id);
    QTest::keyClick(&grid, Qt::Key_Right);
    // Either state will do: the animation may be running without having moved the bar yet, or may
    // already have moved it.
    EXPECT_TRUE(grid.isScrolling() || grid.verticalScrollBar()->value() > 0);
}

// With 2000 captures, loading them all would be plain to see. The bound is six lines of four
// cards, 24 thumbnails, and it must hold at the top as well as at the end of the list.
TEST(CaptureGridThumbnails, LoadOnlyTheRowsInViewAndDropThoseScrolledAway)
{
    test::ScopedReduceMotion noMotion(true);
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(2000);
    CaptureGridView grid(*browser.model, &browser.thumbnails.service());
    grid.resize(1000, 600);
    grid.setCaptures(captures);
    grid.show();
    grid.updateVisibleRows();
    const QStringList first = grid.loadedIDs();
    EXPECT_GT(first.size(), 0);
    EXPECT_LE(first.size(), 4 * 6);
    EXPECT_TRUE(first.contains(captures[0].id));

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    // Updates the rows for the new scroll position before they are read, as no event loop runs
    // between the two steps.
    grid.updateVisibleRows();
    const QStringList last = grid.loadedIDs();
    EXPECT_TRUE(last.contains(captures.last().id));
    EXPECT_FALSE(last.contains(captures[0].id));
    EXPECT_LE(last.size(), 4 * 6);
}

// The edits leave the row under test where it is: removing 399 happens behind it, and moving 0 to
// 5 only reorders the first six. 399 captures still fill 100 lines of four, so the content keeps
// its height and the scroll value of 2000 stays in range.
TEST(CaptureGridList, ANewListKeepsTheScrollPositionAndSelection)
{
    test::ScopedReduceMotion noMotion(true);
    BrowserFixture browser;
    QList<Capture> captures = browser.addCaptures(400);
    CaptureGridView grid(*browser.model, &browser.thumbnails.service());
    grid.resize(1000, 600);
    grid.setCaptures(captures);
    grid.show();
    grid.verticalScrollBar()->setValue(2000);
    browser.select({ captures[100].id }, captures[100].id);
    captures.removeAt(399);
    captures.move(0, 5);
    grid.setCaptures(captures);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 2000);
    EXPECT_EQ(grid.itemModel().rowOf(captures[100].id), 100);
    EXPECT_EQ(browser.model->primarySelectionID(), captures[100].id);
}

// Where a capture's card shows now, in the grid's viewport.
QRectF onScreen(const CaptureGridView &grid, const QString &id)
{
    // The row is looked up on each call, so the result follows a capture that a new list has
    // moved. This is what lets the tests compare a card's place before and after an arrival.
    return grid.cellRect(grid.itemModel().rowOf(id)).translated(0, -grid.verticalScrollBar()->value());
}

// The first card whose top (with its selection ring) is in view.
QString firstInView(const CaptureGridView &grid)
{
    // Cards in a line share their top edge, so going up through the rows finds the leftmost card
    // of the first line that is not cut off at the top. The result is empty when no card
    // qualifies.
    for (int row = 0; row < grid.captures().size(); ++row)
        if (grid.cellRect(row).top() - CaptureCard::ringOutset >= grid.verticalScrollBar()->value())
            return grid.captures()[row].id;
    return {};
}

// Keeping the scroll value unchanged would let the cards slide down when new ones arrive on top.
// The grid has to move the scroll position by as much as the card it holds on to has moved, except
// at the very top, where the new cards should be seen.
TEST(CaptureGridList, CapturesArrivingAboveLeaveTheSelectedOrFirstCardInViewInPlace)
{
    test::ScopedReduceMotion noMotion(true);
    BrowserFixture browser;
    QList<Capture> captures = browser.addCaptures(400);
    CaptureGridView grid(*browser.model, &browser.thumbnails.service());
    grid.resize(1000, 600);
    grid.setCaptures(captures);
    grid.show();
    ASSERT_EQ(grid.columnCount(), 4);
    // Newest first, as the browser sorts them: what arrives goes on top.
    const auto arrive = [&](int count) {
        // addCaptures returns the whole grown list with the new captures at its end. Taking the
        // last `count` of them and putting them in front gives the order in which the browser
        // would show them.
        const QList<Capture> grown = browser.addCaptures(count);
        captures = grown.mid(grown.size() - count) + captures;
        grid.setCaptures(captures);
    };

    // At the very top the new cards show.
    arrive(1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(firstInView(grid), captures[0].id);

    // Scrolled down with nothing selected: the first card in view stays.
    test::turnWheelOver(grid.viewport(), -12);
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    const QString first = firstInView(grid);
    const QRectF firstPlace = onScreen(grid, first);
    // Four arrivals fill exactly one line, so a card at row r goes to r + 4: same column, one line
    // further down. Only the vertical position has to be made up for.
    arrive(4);
    EXPECT_EQ(firstInView(grid), first);
    EXPECT_NEAR(onScreen(grid, first).top(), firstPlace.top(), 1.0);

    // A selected card in view stays, here the last of its line, which the
    // next arrival moves to the start of the next line.
    const int row = grid.itemModel().rowOf(first) + 4 + 3;
    const QString chosen = captures[row].id;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, onScreen(grid, chosen).center().toPoint());
    ASSERT_EQ(browser.model->primarySelectionID(), chosen);
    const QRectF chosenPlace = onScreen(grid, chosen);
    arrive(1);
    EXPECT_NEAR(onScreen(grid, chosen).top(), chosenPlace.top(), 1.0);
    // Row 0 is in the first column, so its left edge shows that the chosen card really did change
    // lines.
    EXPECT_EQ(onScreen(grid, chosen).left(), onScreen(grid, captures[0].id).left());
}

// The keyboard's way into the grid: a field before it in the window.
struct GridAfterAField {
    // Owns the field and the grid as child widgets, so both go when the window does. The field is
    // created first, which puts it before the grid in the tab order.
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    CaptureGridView *grid;
    explicit GridAfterAField(BrowserFixture &browser, const QList<Capture> &captures)
        : grid(new CaptureGridView(*browser.model, &browser.thumbnails.service(), &window))
    {
        field->setGeometry(0, 0, 200, 30);
        grid->setGeometry(0, 40, 1000, 600);
        grid->setCaptures(captures);
        window.resize(1000, 640);
        window.show();
        // Keyboard focus is only given inside the active window, so the Tab tests cannot start
        // until this one is.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    bool inView(const QString &id) const
    {
        // The whole card has to be within the viewport; one that is cut off at an edge does not
        // count as in view.
        return QRectF(grid->viewport()->rect()).contains(onScreen(*grid, id));
    }
    void scrollAwayAndLeave()
    {
        // The wheel moves the view without touching the selection. The click then takes the focus
        // to the field, so that the next Tab enters the grid afresh.
        test::turnWheelOver(grid->viewport(), -40);
        QTest::mouseClick(field, Qt::LeftButton);
    }
};

TEST(CaptureGridFocus, TabBringsTheCurrentCardIntoViewAndTheArrowsGoOnFromIt)
{
    test::ScopedReduceMotion noMotion(true);
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(200);
    GridAfterAField screen(browser, captures);
    QTest::mouseClick(screen.grid->viewport(), Qt::LeftButton, {}, onScreen(*screen.grid, captures[1].id).center().toPoint());
    ASSERT_EQ(browser.model->primarySelectionID(), captures[1].id);

    // Tab, and Shift+Tab round the window, bring the selected card back.
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        // Done again for each key, because the previous pass left the card in view and the focus
        // in the grid.
        screen.scrollAwayAndLeave();
        ASSERT_FALSE(screen.inView(captures[1].id));
        // The field is the first stop in the window, so going backwards from it wraps round to the
        // grid. Shift is sent along with Backtab, as a keyboard would do.
        QTest::keyClick(screen.field, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), screen.grid);
        EXPECT_TRUE(screen.inView(captures[1].id)) << key;
    }
    // Down from card 1 in four columns leads to 5, which shows that the arrows go on from the
    // selected card and not from the top of the view.
    QTest::keyClick(screen.grid, Qt::Key_Down);
    EXPECT_EQ(browser.model->primarySelectionID(), captures[1 + 4].id);
    EXPECT_TRUE(screen.inView(captures[1 + 4].id));
}

// Entering the grid with nothing selected must not scroll it or select anything by jumping to the
// first capture. The first card in view only takes the focus, and the first arrow key then selects
// that card rather than its neighbour.
TEST(CaptureGridFocus, WithNoCurrentCardTheFirstInViewBecomesCurrent)
{
    test::ScopedReduceMotion noMotion(true);
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(200);
    GridAfterAField screen(browser, captures);
    screen.scrollAwayAndLeave();
    const int value = screen.grid->verticalScrollBar()->value();
    const QString first = firstInView(*screen.grid);
    // Makes sure that the view really has left the top; otherwise the first card in view and the
    // first capture would be the same and the test would prove nothing.
    ASSERT_NE(first, captures[0].id);

    QTest::keyClick(screen.field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen.grid);
    EXPECT_EQ(screen.grid->verticalScrollBar()->value(), value);
    // The arrow chooses the card the focus shows, where it is.
    QTest::keyClick(screen.grid, Qt::Key_Right);
    EXPECT_EQ(browser.model->primarySelectionID(), first);
    EXPECT_EQ(screen.grid->verticalScrollBar()->value(), value);
}

// A drag that starts on a selected card takes the whole selection along, in list order, whichever
// card was grabbed and whichever is primary. One that starts on an unselected card takes only that
// card.
TEST(CaptureGridDrag, CarriesTheTargetsAndTheFirstFile)
{
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(5);
    browser.select({ captures[1].id, captures[2].id, captures[3].id }, captures[2].id);

    // An unselected capture is dragged alone.
    EXPECT_EQ(CaptureDrag::draggedIDs(*browser.model, captures[0]), QStringList{ captures[0].id });
    // A drag of one capture has nothing to count, so its badge has no area.
    EXPECT_TRUE(CaptureDragPreview::badgeRect(1).isEmpty());

    const QStringList ids = CaptureDrag::draggedIDs(*browser.model, captures[3]);
    EXPECT_EQ(ids, (QStringList{ captures[1].id, captures[2].id, captures[3].id }));
    const std::unique_ptr<QMimeData> data = CaptureDrag::mimeData(ids);
    ASSERT_TRUE(CaptureDragItem::fromMimeData(data.get(), ids.size()));
    // The ids make the round trip through the mime data in full, while its list of URLs holds just
    // the first capture's file.
    EXPECT_EQ(CaptureDragItem::fromMimeData(data.get(), ids.size())->captureIDs, ids);
    EXPECT_EQ(data->urls(), QList<QUrl>{ captures[1].url() });
}

// The badge counts as the chosen language writes numbers.
TEST(CaptureDragPreviewTest, TheBadgeCountsInTheChosenLanguage)
{
    // The language is shared by the whole process, so it is put back to English on leaving the
    // test, however it ends, for the tests that run after it.
    auto english = qScopeGuard([] { Localization::shared().applyLanguage(AppLanguage::english); });
    Localization::shared().applyLanguage(AppLanguage::english);
    EXPECT_EQ(CaptureDragPreview::badgeText(1604), QStringLiteral("1,604"));
    Localization::shared().applyLanguage(AppLanguage::german);
    EXPECT_EQ(CaptureDragPreview::badgeText(1604), QStringLiteral("1.604"));
    EXPECT_EQ(CaptureDragPreview::badgeText(12), QStringLiteral("12"));
}

TEST(CaptureDragPreviewTest, ShowsTheCountBadgeInTheAccentColour)
{
    const QPalette light = Palette::interfacePalette(EffectiveAppearance::light);
    const Capture capture = test::FakeThumbnails::capture(QStringLiteral("red.png"));
    // At scale 1 the pixmap's size in pixels equals the preview's logical size, so the two can be
    // compared directly.
    const QPixmap single = CaptureDragPreview::render(capture, 1, 1, light);
    EXPECT_EQ(single.size(), CaptureDragPreview::size().toSize());

    const QPixmap three = CaptureDragPreview::render(capture, 3, 2, light);
    const QRectF badge = CaptureDragPreview::badgeRect(3);
    EXPECT_GE(badge.width(), CaptureDragPreview::badgeMinimumSide);
    // The badge sits 8 right and 8 up of the thumbnail's top-trailing corner.
    EXPECT_NEAR(badge.center().x(), CaptureDragPreview::padding + 120 + 8, 0.5);
    EXPECT_NEAR(badge.center().y(), CaptureDragPreview::padding - 8, 0.5);
    // Sample the badge's left edge, away from the digit.
    const QRectF bounds = QRectF(QPointF(0, 0), CaptureDragPreview::size()).united(badge);
    const QPointF sample = QPointF(badge.left() + 4, badge.center().y()) - bounds.topLeft();
    const QColor colour = three.toImage().pixelColor((sample * 2).toPoint());
    EXPECT_EQ(colour.rgb(), Palette::accent().resolved(EffectiveAppearance::light).rgb());
}

namespace {

// The number of shared card images once none has been made for a while.
int sharedImagesOnceIdle()
{
    // Starts at a value no count can have, so the loop runs at least once. It ends when two
    // readings 100 ms apart agree; the wait runs the event loop, which lets work the grid does
    // while idle go on in between.
    int before = -1;
    while (before != CaptureCard::sharedImageCount()) {
        before = CaptureCard::sharedImageCount();
        QTest::qWait(100);
    }
    return before;
}

// A grid of `captures` shown at `width`: a width no other test uses gives
// cards whose size is new to the shared images.
std::unique_ptr<CaptureGridView> shownGrid(BrowserFixture &browser, const QList<Capture> &captures, int width)
{
    auto grid = std::make_unique<CaptureGridView>(*browser.model, &browser.thumbnails.service());
    grid->resize(width, 700);
    grid->setCaptures(captures);
    grid->show();
    return grid;
}

// Select All, and whether its animation made no shell of its own.
void expectSelectAllAnimatesFromShellsMadeAhead(BrowserFixture &browser, CaptureGridView &grid)
{
    // This first call also gives the grid the time to make its shells ahead. The second one lasts
    // until the count is steady again after the key, so an image made during the animation would
    // show up as a difference.
    const int shells = sharedImagesOnceIdle();
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(browser.model->selectedCaptureIDs().size(), grid.itemModel().rowCount());
    EXPECT_EQ(sharedImagesOnceIdle(), shells) << "the animation made shells of its own";
}

} // namespace

// Select All turns every card in view at once: the shells of the
// selection's animation are made while the grid is idle before it, so that
// none is rasterised during its frames.
TEST(CaptureGridSelectionLooks, TheFirstSelectionAnimatesFromShellsMadeAhead)
{
    // The shells are there for the selection's animation, so motion has to be on.
    test::ScopedReduceMotion motion{ false };
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(10);
    // Width 937 belongs to this test and 941 to the next. Sharing one would let a test find images
    // that the other had already made.
    const std::unique_ptr<CaptureGridView> grid = shownGrid(browser, captures, 937);
    expectSelectAllAnimatesFromShellsMadeAhead(browser, *grid);
}

// A window closed right after it first drew its cards leaves the rest of
// the shells to the next grid of the same cards.
TEST(CaptureGridSelectionLooks, AGridClosedMidwayLeavesTheRestToTheNext)
{
    test::ScopedReduceMotion motion{ false };
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(10);
    {
        const int before = CaptureCard::sharedImageCount();
        const std::unique_ptr<CaptureGridView> first = shownGrid(browser, captures, 941);
        // Runs events only until the first new shared image appears. The grid then goes out of
        // scope with the rest of its work still undone.
        while (CaptureCard::sharedImageCount() == before)
            QCoreApplication::processEvents();
    }
    // The same width as before on purpose: the cards have the same size, so the images already
    // made fit this grid too and only the missing ones are left to make.
    const std::unique_ptr<CaptureGridView> grid = shownGrid(browser, captures, 941);
    expectSelectAllAnimatesFromShellsMadeAhead(browser, *grid);
}

TEST_F(CaptureGridViewTest, SelectedCardsHaveAnAccentBorderAndOthersDoNot)
{
    grid->setPalette(Palette::interfacePalette(EffectiveAppearance::light));
    browser.select({ id(0) }, id(0));
    const QImage image = grid->viewport()->grab().toImage();
    // The grid is at the top, so cellRect's coordinates can be used on the grabbed image without
    // taking off a scroll value.
    const QRectF selected = grid->cellRect(0);
    const QRectF plain = grid->cellRect(1);
    const QColor accent = Palette::accent().resolved(EffectiveAppearance::light);
    // The middle of the left edge, inside the 2-point border.
    const QColor edge = image.pixelColor(QPoint(int(selected.left()) + 1, int(selected.center().y())));
    EXPECT_EQ(edge.rgb(), accent.rgb());
    const QColor other = image.pixelColor(QPoint(int(plain.left()) + 1, int(plain.center().y())));
    EXPECT_NE(other.rgb(), accent.rgb());
}

// Also checks that a file name holding markup is kept letter for letter in the title and the
// accessible text, with only the extension dropped.
TEST_F(CaptureGridViewTest, StarTogglesTheFavouriteAndNamesShowAsPlainText)
{
    // The star lies inside the card, so this click could just as well have selected card 3; the
    // star has to take it first.
    const QRectF star = CaptureCard::starRect(grid->cellRect(3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, star.center().toPoint());
    EXPECT_TRUE(browser.model->metadata().metadataFor(id(3)).isFavorite);
    // A star click selects nothing.
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_TRUE(grid->cardContent(3).isFavorite);

    Capture odd = captures[0];
    odd.filename = QStringLiteral("<b>x</b>&amp;.png");
    grid->setCaptures({ odd });
    EXPECT_EQ(grid->cardContent(0).title, QStringLiteral("<b>x</b>&amp;"));
    // The title is 13 characters long, so the first 14 take in the comma after it and prove that
    // the name is neither cut short nor altered.
    EXPECT_EQ(CaptureCard::accessibleText(grid->cardContent(0)).left(14), QStringLiteral("<b>x</b>&amp;,"));
}

TEST(CaptureGridPainting, ACardRepaintsWhenItsThumbnailTitleOrStarChanges)
{
    test::ScopedReduceMotion noMotion{ true };
    BrowserFixture browser;
    // Holds the thumbnails back so that the placeholder can be grabbed before the real image
    // replaces it.
    browser.thumbnails.hold();
    QList<Capture> captures = browser.addCaptures(2);
    CaptureGridView grid(*browser.model, &browser.thumbnails.service());
    grid.setPalette(Palette::interfacePalette(EffectiveAppearance::light));
    grid.resize(1000, 700);
    grid.setCaptures(captures);
    grid.show();
    const QRectF card = grid.cellRect(0);
    // Pulled in by 12 on each side to compare the inside of the thumbnail only, away from its
    // edges.
    const QRect thumbnail = CaptureCard::thumbnailRect(card).toAlignedRect().adjusted(12, 12, -12, -12);
    const QRect star = CaptureCard::starRect(card).toAlignedRect();
    const QRect title(int(card.left()), int(CaptureCard::thumbnailRect(card).bottom()) + 4, int(card.width()), 18);
    // Grabs the viewport anew on each call. Each baseline is taken right before its own change, so
    // a difference comes from that change and not from an earlier one.
    const auto shown = [&](const QRect &area) { return grid.viewport()->grab().toImage().copy(area); };

    // Cached pieces must not hide what changed: the thumbnail arriving...
    const QImage placeholder = shown(thumbnail);
    browser.thumbnails.release(4);
    ASSERT_TRUE(test::waitUntil([&] { return shown(thumbnail) != placeholder; }, 2000));
    // ...the title (its elided line is kept per text)...
    const QImage firstTitle = shown(title);
    captures[0].filename = QStringLiteral("Renamed.png");
    // The capture keeps its id and its place and only its name differs, so a card drawn from
    // pieces kept by id alone would still show the old title.
    grid.setCaptures(captures);
    EXPECT_EQ(grid.cardContent(0).title, QStringLiteral("Renamed"));
    EXPECT_NE(shown(title), firstTitle);
    // ...and the star.
    const QImage plainStar = shown(star);
    // The favourite is changed through the model and not by a click, so the grid has to notice it
    // by itself.
    browser.model->toggleFavourite(captures[0]);
    EXPECT_NE(shown(star), plainStar);
}

} // namespace
} // namespace glimora

namespace glimora {
namespace {

// The viewport promises to paint every pixel itself (nothing beneath it is
// painted first): the gaps, the rounded corners and the cards all get their
// colour, in either appearance, with cards selected and one lifted by the
// pointer.
TEST(CaptureGridPainting, EveryPixelOfTheViewportIsPainted)
{
    test::ScopedReduceMotion noMotion(true);
    BrowserFixture browser;
    const QList<Capture> captures = browser.addCaptures(40);
    for (const EffectiveAppearance appearance : { EffectiveAppearance::light, EffectiveAppearance::dark }) {
        CaptureGridView grid(*browser.model, &browser.thumbnails.service());
        grid.setPalette(Palette::interfacePalette(appearance));
        grid.resize(1000, 600);
        grid.setCaptures(captures);
        grid.show();
        // Scrolled part of the way, so that the painting does not start at the top of the content.
        grid.verticalScrollBar()->setValue(137);
        browser.select({ captures[5].id, captures[6].id }, captures[5].id);
        // Card 7 is next to the selected 5 and 6 but not selected itself, so plain, selected and
        // lifted cards are painted together. The 137 is the scroll value set above.
        const QPointF pointer = grid.cellRect(7).translated(0, -137).center();
        // No button is held, which makes this a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, pointer, grid.viewport()->mapToGlobal(pointer), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
        QImage image(grid.viewport()->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        // Magenta marks what has not been painted: a pixel that still has exactly this colour
        // afterwards was left untouched.
        image.fill(Qt::magenta);
        // Passing DrawChildren alone leaves out DrawWindowBackground, which render would otherwise
        // include; a background filled in beforehand would hide the gaps this test looks for.
        grid.viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int unpainted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                unpainted += image.pixel(x, y) == QColor(Qt::magenta).rgba();
        EXPECT_EQ(unpainted, 0) << int(appearance);
    }
}

} // namespace
} // namespace glimora

namespace glimora {
namespace {

// A move with the left button held, as the pointer sends while dragging.
void dragTo(QWidget *viewport, QPoint point)
{
    // In a move event the button that caused it is NoButton; the held left button is given in the
    // set of pressed buttons instead.
    QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
}

// The drag a view started last, before the event loop deletes it.
QDrag *startedDrag(QWidget *source)
{
    // A QDrag is a child of the widget it was started from, so it can be found there. The result
    // is null when no drag has begun.
    const QList<QDrag *> drags = source->findChildren<QDrag *>();
    return drags.isEmpty() ? nullptr : drags.last();
}

// A press has to remember the capture and not the row, because a new list can put another capture
// under the pointer before the release.
TEST_F(CaptureGridViewTest, APressFollowsItsCaptureWhenARescanMovesOrRemovesIt)
{
    // c5's star pressed, then a new capture arrives ahead of it: the release
    // over the same spot (now c4's star) favourites neither.
    const QPoint star = CaptureCard::starRect(grid->cellRect(5)).center().toPoint();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, star);
    QList<Capture> arrived = captures;
    Capture fresh = captures[0];
    // A changed id makes this a capture of its own; with the same id the list would hold
    // captures[0] twice.
    fresh.id += QStringLiteral(".new.png");
    fresh.filename = QStringLiteral("new.png");
    arrived.prepend(fresh);
    grid->setCaptures(arrived);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, star);
    EXPECT_FALSE(browser.model->metadata().metadataFor(id(4)).isFavorite);
    EXPECT_FALSE(browser.model->metadata().metadataFor(id(5)).isFavorite);

    // A card pressed and then removed by a rescan is neither clicked nor
    // dragged: the capture now in its place is not the one pressed.
    grid->setCaptures(captures);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centreOf(9));
    // Leaves rows 0 to 8, so the pressed capture is gone and nothing takes its place.
    grid->setCaptures(captures.mid(0, 9));
    // 40 points is well past the usual distance at which a press turns into a drag, so only the
    // missing capture can keep a drag from starting.
    dragTo(grid->viewport(), centreOf(9) + QPoint(0, 40));
    EXPECT_EQ(startedDrag(grid.get()), nullptr);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centreOf(9));
    EXPECT_TRUE(selection().isEmpty());

    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centreOf(5));
    QList<Capture> without = captures.mid(0, 9);
    // Here another capture does move in: with 5 gone, 6 is at row 5, right under the pointer, and
    // the release must not select it.
    without.removeAt(5);
    grid->setCaptures(without);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centreOf(5));
    EXPECT_TRUE(selection().isEmpty());

    // A press on a card that only moved still acts on its own capture.
    grid->setCaptures(captures);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centreOf(2));
    // The new capture in front moves capture 2 to row 3 and puts capture 1 at row 2, where the
    // press was made. The drag must carry 2, and it carries it alone because nothing is selected.
    grid->setCaptures(arrived);
    dragTo(grid->viewport(), centreOf(2) + QPoint(0, 40));
    QDrag *drag = startedDrag(grid.get());
    // Stops the test here if no drag has started, as the next line reads from it.
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(CaptureDragItem::fromMimeData(drag->mimeData(), 20)->captureIDs, QStringList{ id(2) });
}

// Leaving out the move action means that no receiving application is offered a drop that would
// take the file out of the library.
TEST_F(CaptureGridViewTest, DragsOfferOtherApplicationsACopyOrALinkNeverAMove)
{
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centreOf(1));
    dragTo(grid->viewport(), centreOf(1) + QPoint(0, 40));
    QDrag *drag = startedDrag(grid.get());
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->supportedActions(), Qt::CopyAction | Qt::LinkAction);
    EXPECT_EQ(drag->defaultAction(), Qt::CopyAction);
    // Other applications get the file itself.
    ASSERT_EQ(drag->mimeData()->urls().size(), 1);
    EXPECT_EQ(drag->mimeData()->urls().first(), captures[1].url());
}

} // namespace
} // namespace glimora
