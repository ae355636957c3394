/*
 * Builds the card menu and its project and collection submenus over a library model, then checks
 * their labels, which entries are enabled and what triggering them does to the model. The card and
 * project menus act on the whole selection when the clicked capture belongs to it, and on the
 * clicked capture alone otherwise, so a test sets the selection before it builds a menu. Entries
 * are found by their visible text, and the results are read back from the model, its metadata and
 * its collection store. The fixture supplies three captures at the top of the library and one in a
 * project whose name holds an ampersand.
 */
#include "ui/browser/capture_actions_menu.h"

#include "ui/browser/browser_test_support.h"
#include "model/container_appearance.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "ui/browser/add_to_collection_menu.h"
#include "ui/browser/move_to_project_menu.h"
#include "ui/kit/scrolling_menu_column.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::BrowserFixture;

// A submenu's entry is matched by the title of its menu as well as by its own text, so "Move to
// Project" finds the opener. The first match wins, and null means there is none, which some tests
// expect.
QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text || (action->menu() && action->menu()->title() == text))
            return action;
    }
    return nullptr;
}

// Flattens a menu into its labels from top to bottom, with "-" for a divider and the title for a
// submenu, so one comparison covers wording, order and grouping.
QStringList texts(const QMenu &menu)
{
    QStringList result;
    for (QAction *action : menu.actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->menu() ? action->menu()->title() : action->text());
    return result;
}

class CaptureActionsMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        captures = browser.addCaptures(3);
        // addCaptures() returns the whole list with the new captures at its end, so last() is the
        // one just added, "c3.png" inside the project.
        inAlpha = browser.addCaptures(1, QStringLiteral("A&B")).last();
        // The ampersand matters: Qt menus read a single one as a shortcut marker, so the project
        // submenu has to escape this name.
        browser.model->setProjects({ Project{ QStringLiteral("A&B"), QUrl::fromLocalFile(browser.fixture.libraryPath() + "/A&B"), 1 } });
        // Read back from the model so that id(0) to id(2) are the captures at the top of the
        // library and index 3 is the one in the project.
        captures = browser.model->captures();
    }

    QString id(int index) const { return captures[index].id; }

    BrowserFixture browser;
    QList<Capture> captures;
    Capture inAlpha;
};

TEST_F(CaptureActionsMenuTest, OneTargetHasTheSingularLabels)
{
    // The selection holds captures 1 and 2 but the menu is opened on capture 0, so the selection
    // must be ignored and 0 be the single target.
    browser.select({ id(1), id(2) }, id(1));
    CaptureActionsMenu menu(*browser.model, captures[0]);
    EXPECT_EQ(texts(menu), (QStringList{ "Open", "Show in File Manager", "-", "Add to Favorites", "Add Tag…", "Rename…",
                                         "Move to Project", "Add to Collection", "Copy File Path", "-",
                                         "Move to Trash…" }));
    EXPECT_TRUE(actionNamed(menu, "Rename…")->isEnabled());
    EXPECT_EQ(menu.targets(), QStringList{ id(0) });

    actionNamed(menu, "Rename…")->trigger();
    // The rename text starts without the extension: "c0" for "c0.png".
    EXPECT_EQ(browser.model->renameText(), QStringLiteral("c0"));
    EXPECT_EQ(browser.model->captureToRename()->id, id(0));
}

TEST_F(CaptureActionsMenuTest, ThreeTargetsHaveCountedLabels)
{
    // Two of the three targets are favorites. A mixed selection still offers to add, and the entry
    // turns to removing once all three are favorites.
    browser.model->metadata().setFavorite(true, id(0));
    browser.model->metadata().setFavorite(true, id(1));
    browser.select({ id(0), id(1), id(2) }, id(0));
    CaptureActionsMenu menu(*browser.model, captures[1]);
    EXPECT_EQ(texts(menu), (QStringList{ "Open", "Show in File Manager", "-", "Add 3 Captures to Favorites",
                                         "Add Tag to 3 Captures…", "Rename…", "Move 3 Captures to Project",
                                         "Add 3 Captures to Collection", "Copy File Path", "-",
                                         "Move 3 Captures to Trash…" }));
    EXPECT_FALSE(actionNamed(menu, "Rename…")->isEnabled());

    actionNamed(menu, "Add 3 Captures to Favorites")->trigger();
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(browser.model->metadata().metadataFor(id(index)).isFavorite);
    // The new wording is looked for in a freshly built menu; the first one stays in use for the
    // tag, Trash and copy entries below.
    CaptureActionsMenu again(*browser.model, captures[1]);
    EXPECT_NE(actionNamed(again, "Remove 3 Captures from Favorites"), nullptr);

    // Text from an earlier tag entry is planted first, so the empty field afterwards proves that
    // the action cleared it.
    browser.model->setTagText(QStringLiteral("left over"));
    actionNamed(menu, "Add Tag to 3 Captures…")->trigger();
    EXPECT_EQ(browser.model->tagText(), QString());
    EXPECT_EQ(browser.model->tagTargets().size(), 3);

    actionNamed(menu, "Move 3 Captures to Trash…")->trigger();
    EXPECT_EQ(browser.model->trashTargets().size(), 3);

    // Copy File Path copies the clicked capture alone.
    actionNamed(menu, "Copy File Path")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), captures[1].url().path());
}

TEST_F(CaptureActionsMenuTest, RemoveFromCollectionOnlyInACollection)
{
    // A result that tests true would stand for a failed creation, hence ASSERT_FALSE.
    ASSERT_FALSE(browser.model->createCollection(QStringLiteral("Refs"), ContainerAppearance(), { id(0) }));
    // BrowserFixture deletes the collections it finds when it is built, so first() is the one
    // created here.
    const CaptureCollection collection = browser.model->collectionStore().collections().first();
    {
        CaptureActionsMenu menu(*browser.model, captures[0]);
        EXPECT_EQ(actionNamed(menu, "Remove from Collection"), nullptr);
    }
    browser.model->setSidebarSelection(SidebarItem::collection(collection.id));
    CaptureActionsMenu menu(*browser.model, captures[0]);
    QAction *remove = actionNamed(menu, "Remove from Collection");
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_EQ(browser.model->collectionStore().membership({ id(0) }, collection.id), CollectionMembership::none);
}

TEST_F(CaptureActionsMenuTest, ProjectItemsFollowTheTargets)
{
    // A capture in the project: its own project disabled, the folder enabled.
    MoveToProjectMenu own(*browser.model, inAlpha);
    // The ampersand is doubled so that Qt draws one. The entries sit at 0 for the project, 1 for
    // the divider, 2 for the folder and 3 for "New Project…", which the indexes below rely on.
    EXPECT_EQ(texts(own), (QStringList{ "A&&B", "-", "Glimora Folder (No Project)", "New Project…" }));
    EXPECT_FALSE(own.actions()[0]->isEnabled());
    EXPECT_TRUE(own.actions()[2]->isEnabled());

    // At the top of the library: the folder disabled; a Desktop capture: enabled.
    MoveToProjectMenu top(*browser.model, captures[0]);
    EXPECT_TRUE(top.actions()[0]->isEnabled());
    EXPECT_FALSE(top.actions()[2]->isEnabled());
    Capture desktop = captures[0];
    // The copy keeps the id and path of captures[0], so the source alone makes the folder entry
    // available.
    desktop.source = CaptureSource::desktop;
    MoveToProjectMenu fromDesktop(*browser.model, desktop);
    EXPECT_TRUE(fromDesktop.actions()[2]->isEnabled());

    // Several targets: everything but "New Project…".
    browser.select({ inAlpha.id, id(0) }, id(0));
    // One target lies in the project and the other does not, so both destinations would move
    // something and stay enabled.
    MoveToProjectMenu several(*browser.model, inAlpha);
    EXPECT_EQ(several.title(), QStringLiteral("Move 2 Captures to Project"));
    EXPECT_TRUE(several.actions()[0]->isEnabled());
    EXPECT_TRUE(several.actions()[2]->isEnabled());
    EXPECT_FALSE(several.actions()[3]->isEnabled());

    // Without projects: no divider.
    browser.model->setProjects({});
    MoveToProjectMenu none(*browser.model, captures[0]);
    EXPECT_EQ(texts(none), (QStringList{ "Glimora Folder (No Project)", "New Project…" }));
}

// 300 projects outgrow the screen: the card menu's project submenu shows
// them in one column that scrolls, the whole menu on the screen, and its
// fixed items stay in view and in reach of the keys and the pointer.
TEST_F(CaptureActionsMenuTest, ManyProjectsScrollInOneColumnThatFitsTheScreen)
{
    QList<Project> projects;
    // These replace "A&B", so none of the 300 is the project inAlpha lies in, while the folder
    // entry stays enabled because the capture does lie in a project.
    for (int index = 0; index < 300; ++index) {
        const QString name = QStringLiteral("Client project %1").arg(index);
        projects.append(Project{ name, QUrl::fromLocalFile(browser.fixture.libraryPath() + "/" + name), 0 });
    }
    browser.model->setProjects(projects);
    CaptureActionsMenu menu(*browser.model, inAlpha);
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QAction *opener = actionNamed(menu, "Move to Project");
    ASSERT_NE(opener, nullptr);
    // The submenu is opened with the Right key and not the pointer, because the highlighted first
    // project checked below belongs to opening it by keyboard.
    menu.setActiveAction(opener);
    QTest::keyClick(&menu, Qt::Key_Right);
    QMenu *submenu = opener->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return submenu->isVisible(); }));

    const QRect screen = submenu->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(submenu->geometry())) << "the menu leaves the screen";
    // The projects are items of this column, whereas the two fixed entries are found among the
    // submenu's own actions.
    auto *column = submenu->findChild<ScrollingMenuColumn *>();
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->items().size(), 300);
    QAction *folder = actionNamed(*submenu, "Glimora Folder (No Project)");
    QAction *newProject = actionNamed(*submenu, "New Project…");
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(newProject, nullptr);
    for (QAction *fixed : { folder, newProject })
        EXPECT_TRUE(submenu->rect().contains(submenu->actionGeometry(fixed))) << fixed->text().toStdString();

    // Opened from the keyboard, the first project is highlighted; Up wraps
    // to the fixed items, and on up into the column at its last project.
    EXPECT_EQ(column->currentItem(), column->items().first());
    QTest::keyClick(submenu, Qt::Key_Up);
    EXPECT_EQ(submenu->activeAction(), newProject);
    QTest::keyClick(submenu, Qt::Key_Up);
    EXPECT_EQ(submenu->activeAction(), folder);
    QTest::keyClick(submenu, Qt::Key_Up);
    ASSERT_NE(column->currentItem(), nullptr);
    EXPECT_EQ(column->currentItem()->text(), QStringLiteral("Client project 299"));
    EXPECT_TRUE(column->viewport()->rect().contains(column->itemRect(column->currentItem())));
    // The mirror of the last Up: Down on the last project leaves the column for the first fixed
    // entry.
    QTest::keyClick(column, Qt::Key_Down);
    EXPECT_EQ(submenu->activeAction(), folder);

    // A project further down, scrolled to and clicked: it moves the capture
    // and every menu closes.
    QScrollBar *bar = column->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    QAction *target = nullptr;
    // Picks the first project that lies wholly inside the viewport. At the end of the scroll range
    // that cannot be index 0 unless the column stayed where it was.
    for (QAction *item : column->items())
        if (!target && column->viewport()->rect().contains(column->itemRect(item)))
            target = item;
    ASSERT_NE(target, nullptr);
    EXPECT_GT(column->items().indexOf(target), 0) << "the column did not scroll";
    // The spy is attached before the click so that the one trigger is counted; a count of 2 would
    // mean the capture is moved twice.
    QSignalSpy chosen(target, &QAction::triggered);
    const QPoint at = column->itemRect(target).center();
    QTest::mouseMove(column->viewport(), at);
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(submenu->isVisible());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(CaptureActionsMenuTest, CollectionTogglesAreOnOnlyWhenEveryTargetIsAMember)
{
    {
        // With no collections there is neither a toggle nor a divider. The scope ends this menu
        // before the collections are created.
        AddToCollectionMenu empty(*browser.model, { id(0) });
        EXPECT_EQ(texts(empty), QStringList{ "New Collection…" });
    }
    ASSERT_FALSE(browser.model->createCollection(QStringLiteral("Some"), ContainerAppearance(), { id(0) }));
    ASSERT_FALSE(browser.model->createCollection(QStringLiteral("All"), ContainerAppearance(), { id(0), id(1), id(2) }));
    const QStringList three{ id(0), id(1), id(2) };
    AddToCollectionMenu menu(*browser.model, three);
    // mid(1) drops the title from the expected list, leaving four entries. "All" stands before
    // "Some" although it was created after it.
    EXPECT_EQ(texts(menu), (QStringList{ "Add 3 Captures to Collection", "All", "Some", "-", "New Collection…" }).mid(1));
    EXPECT_EQ(menu.title(), QStringLiteral("Add 3 Captures to Collection"));
    QAction *all = actionNamed(menu, "All");
    QAction *some = actionNamed(menu, "Some");
    EXPECT_TRUE(all->isChecked());
    EXPECT_FALSE(some->isChecked());

    // "Some" holds one of the three targets and is unchecked, so toggling it adds the missing two.
    // "All" holds all three, so toggling it below takes them out.
    some->trigger();
    // Finds a collection's id by name at the time of the call, and gives a null id when no
    // collection has that name.
    const auto collectionNamed = [&](const QString &name) {
        for (const CaptureCollection &collection : browser.model->collectionStore().collections())
            if (collection.name == name)
                return collection.id;
        return QUuid();
    };
    EXPECT_EQ(browser.model->collectionStore().membership(three, collectionNamed("Some")), CollectionMembership::all);
    all->trigger();
    EXPECT_EQ(browser.model->collectionStore().membership(three, collectionNamed("All")), CollectionMembership::none);
}

} // namespace
} // namespace glimora
