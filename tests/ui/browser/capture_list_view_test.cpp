/*
 * Drives a CaptureListView with synthetic mouse, wheel and key events, then checks what the table
 * shows, what the browser model holds selected and which captures each command reaches. In both
 * fixtures the captures list runs in table order, so a test names a capture by its row number; a
 * test that reorders one without the other has to allow for the shift. Most selection checks read
 * the model rather than the table, because the two must agree. One fixture fills its list in
 * SetUp, the other has none until a test calls make.
 */
#include "ui/browser/capture_list_view.h"

#include "ui/browser/browser_test_support.h"
#include "services/metadata_store.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_opening.h"
#include "model/capture_drag_item.h"
#include "ui/kit/confirmation_dialog.h"
#include "ui/kit_test_support.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QScrollBar>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::BrowserFixture;

// Starts each test with five rows: 0 to 2 have no project, 3 and 4 belong to Alpha.
class CaptureListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        captures = browser.addCaptures(3);
        // addCaptures returns everything added so far, so mid(3) keeps just the two Alpha
        // captures. Appending the whole result would list the first three twice.
        captures += browser.addCaptures(2, QStringLiteral("Alpha")).mid(3);
        list = std::make_unique<CaptureListView>(*browser.model, &browser.thumbnails.service());
        list->resize(1000, 400);
        list->setCaptures(captures);
        list->show();
    }

    QString text(int row, int column) const
    {
        return list->itemModel().index(row, column).data().toString();
    }
    // The point is in viewport coordinates, as visualRect gives them, so mouse events aimed with
    // it must go to the viewport and not to the list.
    QPoint centreOf(int row) const
    {
        return list->visualRect(list->itemModel().index(row, CaptureItemModel::projectColumn)).center();
    }
    QString id(int row) const { return captures[row].id; }

    test::ScopedReduceMotion noMotion{ true };
    BrowserFixture browser;
    QList<Capture> captures;
    // Declared after the browser, so it is destroyed first: the view is built on the browser's
    // model and thumbnail service and must not outlive them.
    std::unique_ptr<CaptureListView> list;
};

TEST_F(CaptureListViewTest, SixColumnsWithPlaceholdersAndKinds)
{
    QHeaderView *header = list->horizontalHeader();
    // Asserted, not just expected, since the checks below index all six columns.
    ASSERT_EQ(list->itemModel().columnCount(), 6);
    const QStringList titles{ "Name", "Project", "Type", "Format", "Size", "Captured" };
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(list->itemModel().headerData(column, Qt::Horizontal).toString(), titles[column]);
    // The name takes what the other columns leave, and never less than 200.
    EXPECT_EQ(header->sectionResizeMode(CaptureItemModel::nameColumn), QHeaderView::Stretch);
    EXPECT_GE(header->sectionSize(CaptureItemModel::nameColumn), 200);
    // The Format column is 50 wide, or as wide as its title where that is longer.
    EXPECT_EQ(header->sectionSize(CaptureItemModel::formatColumn),
              std::max(50, header->sectionSizeHint(CaptureItemModel::formatColumn)));
    EXPECT_EQ(header->sectionResizeMode(CaptureItemModel::formatColumn), QHeaderView::Fixed);

    EXPECT_EQ(text(0, CaptureItemModel::nameColumn), QStringLiteral("c0"));
    EXPECT_EQ(text(0, CaptureItemModel::projectColumn), QStringLiteral("None"));
    EXPECT_TRUE(list->itemModel().index(0, CaptureItemModel::projectColumn).data(CaptureItemModel::placeholderRole).toBool());
    EXPECT_EQ(text(3, CaptureItemModel::projectColumn), QStringLiteral("Alpha"));
    EXPECT_FALSE(list->itemModel().index(3, CaptureItemModel::projectColumn).data(CaptureItemModel::placeholderRole).toBool());
    EXPECT_EQ(text(0, CaptureItemModel::typeColumn), QStringLiteral("Unknown"));
    EXPECT_EQ(text(0, CaptureItemModel::formatColumn), QStringLiteral("PNG"));

    // A stored kind wins over the inferred one.
    Capture inferred = captures[1];
    inferred.inferredKind = CaptureKind::mobile;
    captures[1] = inferred;
    // The ids and their order are unchanged, so the row reads Mobile only if the list takes up a
    // changed field of a capture it already shows.
    list->setCaptures(captures);
    EXPECT_EQ(text(1, CaptureItemModel::typeColumn), QStringLiteral("Mobile"));
    browser.model->metadata().setKind(CaptureKind::selectedArea, inferred.id);
    // No setCaptures call comes between, so the cell has to follow the metadata store by itself.
    // The capture still carries the inferred mobile kind, which shows that the stored one takes
    // precedence.
    EXPECT_EQ(text(1, CaptureItemModel::typeColumn), QStringLiteral("Selected Area"));
}

TEST_F(CaptureListViewTest, SelectionIsTheModels)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(0));
    EXPECT_EQ(browser.model->selectedCaptureIDs(), QSet<QString>{ id(0) });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(2));
    // Shift extends from the row clicked first: rows 0, 1 and 2.
    EXPECT_EQ(browser.model->selectedCaptureIDs().size(), 3);
    // Ctrl-clicking a fourth row in makes it the primary.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(4));
    EXPECT_EQ(browser.model->selectedCaptureIDs().size(), 4);
    EXPECT_EQ(browser.model->primarySelectionID(), id(4));

    // A selection made elsewhere shows at once.
    browser.select({ id(1) }, id(1));
    // The table must drop the four rows selected before, not just add the new one.
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().first().row(), 1);
}

TEST_F(CaptureListViewTest, DeleteAsksOnlyForTheInspectedCapture)
{
    browser.select({ id(0), id(1) }, id(0));
    // Keys go to the list itself, while mouse events go to its viewport.
    QTest::keyClick(list.get(), Qt::Key_Delete);
    // With two captures selected the key asks nothing, not even for the primary one, row 0.
    EXPECT_TRUE(browser.model->trashTargets().isEmpty());
    browser.select({ id(2) }, id(2));
    QTest::keyClick(list.get(), Qt::Key_Delete);
    ASSERT_EQ(browser.model->trashTargets().size(), 1);
    EXPECT_EQ(browser.model->trashTargets().first().id, id(2));
}

TEST_F(CaptureListViewTest, DoubleClickOpensEveryCaptureOfTheSet)
{
    browser.select({ id(0), id(1), id(2) }, id(0));
    // Asks for the targets directly, so nothing is opened. Row 1 is in the selected set without
    // being its primary, and the whole set still comes back, row 0 first.
    const QList<Capture> targets = list->primaryActionTargets(1);
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(targets[0].id, id(0));
    // Row 3 is outside the set, so it yields a single capture instead of three.
    EXPECT_EQ(list->primaryActionTargets(3).size(), 1);
}

TEST_F(CaptureListViewTest, ContextMenuActsOnTheClickedRow)
{
    browser.select({ id(0), id(1), id(2) }, id(0));
    const QPoint point = centreOf(2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
    // sendEvent returns after the event is handled, so the menu can be looked up on the next line.
    QApplication::sendEvent(list->viewport(), &event);
    CaptureActionsMenu *menu = list->findChild<CaptureActionsMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->targets().size(), 3);
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Copy File Path"))
            action->trigger();
    }
    // The menu targets all three captures, but this item copies one path. Row 0 is the primary and
    // row 2 was clicked, so the clipboard shows that the clicked row decides.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), captures[2].url().path());
    menu->close();
}

// A list of `count` captures tall enough to show 20 rows, driven by the
// mouse and keys as a user would.
class CaptureListSelectionTest : public ::testing::Test {
protected:
    // Must come first in a test: list is null until then.
    void make(int count)
    {
        captures = browser.addCaptures(count);
        list = std::make_unique<CaptureListView>(*browser.model, &browser.thumbnails.service());
        // The header takes its height out of the widget, so its size hint is added to leave the
        // viewport room for the 20 rows.
        list->resize(1000, 20 * CaptureListView::rowHeight + list->horizontalHeader()->sizeHint().height());
        list->setCaptures(captures);
        list->show();
    }
    // Usable for clicks only while the row is scrolled into view; otherwise the point falls
    // outside the viewport.
    QPoint centreOf(int row) const
    {
        return list->visualRect(list->itemModel().index(row, CaptureItemModel::projectColumn)).center();
    }
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(row));
    }
    // Looks the rows up in captures as it stands at the call, so after captures arrive the same
    // number names another capture.
    QSet<QString> ids(std::initializer_list<int> rows) const
    {
        QSet<QString> result;
        for (int row : rows)
            result.insert(captures[row].id);
        return result;
    }
    QSet<QString> selection() const { return browser.model->selectedCaptureIDs(); }
    // The question the list asks now, if any.
    ConfirmationDialog *openQuestion() const
    {
        // An answered dialog may still be a child of the list, so a plain findChild could return
        // the old question. Settled ones are skipped.
        for (ConfirmationDialog *dialog : list->findChildren<ConfirmationDialog *>()) {
            if (!dialog->isSettled())
                return dialog;
        }
        return nullptr;
    }
    QList<int> tableRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : list->selectionModel()->selectedRows())
            rows.append(index.row());
        // selectedRows does not promise top-to-bottom order, so the rows are sorted before a test
        // compares them.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    test::ScopedReduceMotion noMotion{ true };
    BrowserFixture browser;
    QList<Capture> captures;
    std::unique_ptr<CaptureListView> list;
};

TEST_F(CaptureListSelectionTest, ClicksAndKeysKeepTheTablesOwnAnchor)
{
    make(30);
    click(0);
    click(2, Qt::ShiftModifier);
    click(5, Qt::ControlModifier);
    // The Ctrl-click moved the anchor to row 5, so this adds 5 to 7 and keeps 0 to 2. An anchor
    // still at row 0 would have selected 3 and 4 as well.
    click(7, Qt::ShiftModifier);
    EXPECT_EQ(selection(), ids({ 0, 1, 2, 5, 6, 7 }));

    click(10);
    click(15, Qt::ShiftModifier);
    EXPECT_EQ(selection(), ids({ 10, 11, 12, 13, 14, 15 }));
    // Down moves from the current row, 15, where the Shift-click ended. Starting from the anchor,
    // row 10, it would reach 11.
    QTest::keyClick(list.get(), Qt::Key_Down);
    EXPECT_EQ(selection(), ids({ 16 }));
    EXPECT_EQ(browser.model->primarySelectionID(), captures[16].id);
}

TEST_F(CaptureListSelectionTest, SelectAllLeavesTheListWhereItIs)
{
    make(300);
    click(0);
    QTest::keySequence(list.get(), QKeySequence::SelectAll);
    EXPECT_EQ(selection().size(), 300);
    // Only about 20 of the 300 rows fit, so scrolling to the last selected row would show here.
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

TEST_F(CaptureListSelectionTest, CapturesArrivingAboveLeaveTheSelectedOrFirstRowInViewInPlace)
{
    make(300);
    // Newest first, as the browser sorts them: what arrives goes on top.
    const auto arrive = [&](int count) {
        const QList<Capture> grown = browser.addCaptures(count);
        // The new captures are at the end of what addCaptures returns: with 300 present and 2
        // arriving, mid(300) takes those two, which then go in front. captures is updated before
        // the list so that row lookups match the table.
        captures = grown.mid(grown.size() - count) + captures;
        list->setCaptures(captures);
    };
    // Looks the row up by id, because each arrival shifts the row numbers.
    const auto place = [&](const QString &id) { return list->rowViewportPosition(list->itemModel().rowOf(id)); };

    // At the very top the new rows show.
    arrive(2);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(list->rowAt(0), 0);

    // Scrolled down with nothing selected: the first row in view stays.
    test::turnWheelOver(list->viewport(), -10);
    // If the wheel had not scrolled, the checks below would repeat the case at the very top, where
    // new rows do show.
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    const QString first = captures[list->rowAt(0)].id;
    const int firstPlace = place(first);
    arrive(3);
    EXPECT_EQ(captures[list->rowAt(0)].id, first);
    // The top row may be partly scrolled out, so its pixel position is compared too. Its row
    // number has grown by 3 while its place has not changed.
    EXPECT_EQ(place(first), firstPlace);

    // A selected row in view stays, the first row in view moving on.
    const int row = list->rowAt(0) + 6;
    const QString chosen = captures[row].id;
    click(row);
    ASSERT_EQ(browser.model->primarySelectionID(), chosen);
    const int chosenPlace = place(chosen);
    arrive(1);
    EXPECT_EQ(place(chosen), chosenPlace);
    EXPECT_EQ(selection(), QSet<QString>{ chosen });
}

TEST_F(CaptureListSelectionTest, ASearchKeepsHiddenCapturesSelectedUntilTheUserSelectsInTheList)
{
    make(8);
    click(1);
    click(5, Qt::ControlModifier);
    // A search hides c5: the list changing selects nothing anew.
    QList<Capture> narrowed = captures;
    // Removing row 5 leaves rows 0 to 4 with their numbers, so a click on row 2 still hits
    // captures[2].
    narrowed.removeAt(5);
    list->setCaptures(narrowed);
    EXPECT_EQ(selection(), ids({ 1, 5 }));
    // A selection the user makes in the list is the list's own: what it
    // shows selected, nothing it hides.
    click(2, Qt::ControlModifier);
    EXPECT_EQ(selection(), ids({ 1, 2 }));
    list->setCaptures(captures);
    // c5 is back in the list but stays unselected in both the table and the model: the Ctrl-click
    // dropped it for good.
    EXPECT_EQ(tableRows(), (QList<int>{ 1, 2 }));
    EXPECT_EQ(selection(), ids({ 1, 2 }));
}

TEST_F(CaptureListSelectionTest, ARightClickKeepsTheSelectionAndActsOnTheRowAlone)
{
    make(6);
    click(1);
    click(2, Qt::ShiftModifier);
    // The button events go first, as with a real right click, because the press alone could
    // already change a table's selection.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, centreOf(4));
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, centreOf(4));
    const QPoint point = centreOf(4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
    QApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(selection(), ids({ 1, 2 }));
    CaptureActionsMenu *menu = list->findChild<CaptureActionsMenu *>();
    ASSERT_NE(menu, nullptr);
    // Row 4 is outside the selection, so the menu takes that row alone and not the selected pair.
    EXPECT_EQ(menu->targets(), QStringList{ captures[4].id });
    menu->close();
}

TEST_F(CaptureListSelectionTest, ADragCarriesThePressedCaptureWhereverARescanMovedIt)
{
    make(6);
    click(3);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centreOf(3));
    // A new capture arrives above: the pressed row moves down one.
    QList<Capture> arrived = captures;
    Capture fresh = captures[0];
    // The copy needs an id of its own, or two rows would stand for the same capture.
    fresh.id += QStringLiteral(".new.png");
    fresh.filename = QStringLiteral("new.png");
    arrived.prepend(fresh);
    // captures is left as it was, so captures[3] still names the pressed capture, which the table
    // now shows in row 4.
    list->setCaptures(arrived);
    // The table turns the first move into a drag and starts it on the next.
    for (const QPoint to : { centreOf(4) + QPoint(30, 0), centreOf(4) + QPoint(60, 0) }) {
        // A move has no button of its own; the held left button goes in the buttons argument, and
        // without it the table would see no drag.
        QMouseEvent move(QEvent::MouseMove, to, list->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &move);
    }
    const QList<QDrag *> drags = list->findChildren<QDrag *>();
    ASSERT_FALSE(drags.isEmpty());
    // Row 3 now shows captures[2], so a drag that remembered the pressed row number would carry
    // the wrong capture.
    EXPECT_EQ(CaptureDragItem::fromMimeData(drags.last()->mimeData(), 20)->captureIDs, QStringList{ captures[3].id });
    EXPECT_EQ(drags.last()->supportedActions(), Qt::CopyAction | Qt::LinkAction);
}

TEST_F(CaptureListSelectionTest, OpeningMoreThanTenAsksFirstAndOpensOnlyWhatWasAsked)
{
    make(14);
    for (const Capture &capture : captures)
        browser.fixture.addCapture(capture.filename);
    test::FakeDesktopIntegration &desktop = browser.fixture.desktop();

    // Ten open at once.
    click(0);
    // Rows 0 to 9 are exactly ten, the most that open without a question.
    click(9, Qt::ShiftModifier);
    QTest::keyClick(list.get(), Qt::Key_Return);
    EXPECT_EQ(desktop.opened.size(), 10);
    EXPECT_EQ(list->findChild<ConfirmationDialog *>(), nullptr);

    // Twelve ask; cancelling opens nothing.
    desktop.opened.clear();
    // The anchor is still row 0, so the selection becomes rows 0 to 11, twelve captures.
    click(11, Qt::ShiftModifier);
    QTest::keyClick(list.get(), Qt::Key_Return);
    ConfirmationDialog *dialog = openQuestion();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title(), QStringLiteral("Open 12 captures?"));
    EXPECT_TRUE(desktop.opened.isEmpty());
    dialog->cancel();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(openQuestion(), nullptr);

    // Confirming opens the twelve asked about, though the selection grew.
    QTest::keyClick(list.get(), Qt::Key_Return);
    // Fetched again, because the second Return asks a new question and the cancelled dialog is
    // done with.
    dialog = openQuestion();
    ASSERT_NE(dialog, nullptr);
    QTest::keySequence(list.get(), QKeySequence::SelectAll);
    dialog->confirm();
    // All 14 rows are selected by now, and cancelling added nothing to the cleared list. Twelve
    // shows that the targets were fixed when the question was asked.
    EXPECT_EQ(desktop.opened.size(), 12);
}

} // namespace
} // namespace glimora
