#include "ui/browser/capture_list_view.h"

#include "ui/browser/browser_test_support.h"
#include "services/metadata_store.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_item_model.h"
#include "ui/kit_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::BrowserFixture;

class CaptureListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        captures = browser.addCaptures(3);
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
    QPoint centreOf(int row) const
    {
        return list->visualRect(list->itemModel().index(row, CaptureItemModel::projectColumn)).center();
    }
    QString id(int row) const { return captures[row].id; }

    test::ScopedReduceMotion noMotion{ true };
    BrowserFixture browser;
    QList<Capture> captures;
    std::unique_ptr<CaptureListView> list;
};

TEST_F(CaptureListViewTest, SixColumnsWithPlaceholdersAndKinds)
{
    QHeaderView *header = list->horizontalHeader();
    ASSERT_EQ(list->itemModel().columnCount(), 6);
    const QStringList titles{ "Name", "Project", "Type", "Format", "Size", "Captured" };
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(list->itemModel().headerData(column, Qt::Horizontal).toString(), titles[column]);
    EXPECT_EQ(header->sectionSize(CaptureItemModel::nameColumn), 300);
    EXPECT_EQ(header->sectionSize(CaptureItemModel::formatColumn), 50);
    EXPECT_EQ(header->sectionResizeMode(CaptureItemModel::formatColumn), QHeaderView::Fixed);
    header->resizeSection(CaptureItemModel::nameColumn, 50);
    EXPECT_EQ(header->sectionSize(CaptureItemModel::nameColumn), 200);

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
    list->setCaptures(captures);
    EXPECT_EQ(text(1, CaptureItemModel::typeColumn), QStringLiteral("Mobile"));
    browser.model->metadata().setKind(CaptureKind::selectedArea, inferred.id);
    EXPECT_EQ(text(1, CaptureItemModel::typeColumn), QStringLiteral("Selected Area"));
}

TEST_F(CaptureListViewTest, SelectionIsTheModels)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(0));
    EXPECT_EQ(browser.model->selectedCaptureIDs(), QSet<QString>{ id(0) });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(2));
    EXPECT_EQ(browser.model->selectedCaptureIDs().size(), 3);
    // Ctrl-clicking a fourth row in makes it the primary.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(4));
    EXPECT_EQ(browser.model->selectedCaptureIDs().size(), 4);
    EXPECT_EQ(browser.model->primarySelectionID(), id(4));

    // A selection made elsewhere shows at once.
    browser.select({ id(1) }, id(1));
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().first().row(), 1);
}

TEST_F(CaptureListViewTest, DeleteAsksOnlyForTheInspectedCapture)
{
    browser.select({ id(0), id(1) }, id(0));
    QTest::keyClick(list.get(), Qt::Key_Delete);
    EXPECT_TRUE(browser.model->trashTargets().isEmpty());
    browser.select({ id(2) }, id(2));
    QTest::keyClick(list.get(), Qt::Key_Delete);
    ASSERT_EQ(browser.model->trashTargets().size(), 1);
    EXPECT_EQ(browser.model->trashTargets().first().id, id(2));
}

TEST_F(CaptureListViewTest, DoubleClickOpensEveryCaptureOfTheSet)
{
    browser.select({ id(0), id(1), id(2) }, id(0));
    const QList<Capture> targets = list->primaryActionTargets(1);
    ASSERT_EQ(targets.size(), 3);
    EXPECT_EQ(targets[0].id, id(0));
    EXPECT_EQ(list->primaryActionTargets(3).size(), 1);
}

TEST_F(CaptureListViewTest, ContextMenuActsOnTheClickedRow)
{
    browser.select({ id(0), id(1), id(2) }, id(0));
    const QPoint point = centreOf(2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
    QApplication::sendEvent(list->viewport(), &event);
    CaptureActionsMenu *menu = list->findChild<CaptureActionsMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->targets().size(), 3);
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Copy File Path"))
            action->trigger();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), captures[2].url.path());
    menu->close();
}

} // namespace
} // namespace glimora
