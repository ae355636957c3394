/*
 * Tests the sidebar on top of a real view model and a library scanned from disk: row order and
 * counts, highlighting, mouse and keyboard selection, menus, drops, the projects hint and the
 * fading of removed rows. The fixture writes the files, scans them, clears the collections and
 * then builds the view, so a test starts with three captures and two projects. From there a test
 * either changes the model and reads the rows, or acts on a row and reads the model. Moves and
 * rescans finish later, so the tests that cause them wait before they check the result.
 */
#include "app/sidebar/sidebar_header.h"
#include "app/sidebar/sidebar_project_row.h"
#include "app/sidebar/sidebar_view.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/capture_drag_item.h"
#include "model/container_color.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"
#include "ui/kit/header_icon_button.h"
#include "ui/kit/interface_style.h"
#include "ui/kit/sidebar_add_button.h"
#include "ui/kit/sidebar_hint_card.h"
#include "ui/kit/sidebar_nav_row.h"
#include "ui/kit_test_support.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::openScannedLibrary;
using test::waitForScan;
using Modal = LibraryViewModel::Modal;

// A scanned library with two captures at the top, project "Alpha" holding
// one and the empty project "Beta", shown in a sidebar.
class SidebarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The files have to exist before the library is opened, since the scan is what brings them
        // into the model. The returned paths double as capture identifiers: the drop tests put
        // them into drag data unchanged.
        topA = fixture.addCapture(QStringLiteral("a.png"));
        topB = fixture.addCapture(QStringLiteral("b.png"));
        inAlpha = fixture.addCapture(QStringLiteral("c.png"), QStringLiteral("Alpha"));
        fixture.addProject(QStringLiteral("Beta"));
        model = openScannedLibrary(fixture);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use the
        // sidebar pointer that would still be null.
        ASSERT_EQ(model->projects().size(), 2);
        // The collection file lives in the process's data folder, which
        // earlier tests of this program may have filled.
        const QList<CaptureCollection> leftovers = model->collectionStore().collections();
        // The loop runs over its own copy of the list, because deleting changes the store it was
        // read from.
        for (const CaptureCollection &collection : leftovers)
            model->collectionStore().deleteCollection(collection.id);
        sidebar = std::make_unique<SidebarView>(*model);
        // Reveal requests end up in the fixture's desktop, whose `revealed` list the menu tests
        // read.
        sidebar->setDesktopIntegration(&fixture.desktop());
        sidebar->resize(290, 800);
    }

    // Looks the project up in the model's present list and returns a copy. Its capture count is
    // therefore that of the moment of the call, and a test has to call again after a scan to see
    // the new one.
    Project project(const QString &name) const
    {
        for (const Project &project : model->projects()) {
            if (project.name == name)
                return project;
        }
        // An ASSERT cannot be used in a function that returns a value. This records the failure
        // and lets the test go on with an empty project.
        ADD_FAILURE() << "no project " << name.toStdString();
        return {};
    }

    // Title and shown count of every visible row, in order.
    QStringList rowTexts() const
    {
        // The bar keeps a missing count apart from a zero: a row without a count reads "Desktop|",
        // one with nothing in it "Favorites|0".
        QStringList texts;
        for (SidebarNavRow *row : sidebar->navigationRows())
            texts << row->title() + QLatin1Char('|') + row->trailingText();
        return texts;
    }

    // Returns a list rather than a single title, so a comparison also fails when two rows are
    // highlighted at once or when none is.
    QStringList highlightedTitles() const
    {
        QStringList titles;
        for (SidebarNavRow *row : sidebar->navigationRows()) {
            if (row->isSelected())
                titles << row->title();
        }
        return titles;
    }

    static QStringList actionTexts(QMenu *menu)
    {
        // Separators appear as "---", which lets a comparison check their place among the items as
        // well.
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
        return texts;
    }

    // Finds a menu item by its localized text and triggers it, stopping at the first match; a key
    // without a match is recorded as a failure. Qt reads a single ampersand in an action's text as
    // the mark of a keyboard shortcut, so the menu holds it doubled and the title is doubled here
    // to match: "Edit Icon & Color…" is looked up as "Edit Icon && Color…".
    static void trigger(QMenu *menu, const QString &key)
    {
        QString title = localize(key);
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (QAction *action : menu->actions()) {
            if (action->text() == title) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << key.toStdString();
    }

    // Delivers a drop of `data` on `row` (after the drag entered it); whether
    // the row took it.
    static bool drop(QWidget *row, const QMimeData &data)
    {
        // The enter event takes whole pixels and the drop event fractions, so the centre is kept
        // as a QPointF and rounded for the first one.
        const QPointF centre = QRectF(row->rect()).center();
        QDragEnterEvent enter(centre.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() runs the handler before it returns. The events can therefore live on the
        // stack, and their state can be read straight afterwards.
        QApplication::sendEvent(row, &enter);
        QDropEvent dropped(centre, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &dropped);
        // Accepting the event is not enough: a row that accepts it but sets the action to ignore
        // has taken nothing.
        return dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
    }

    // Turns animation off for the tests of this class; the fade test switches it back on for
    // itself.
    test::ScopedReduceMotion reduceMotion{true};
    // The order of these members matters. They are destroyed in reverse, so the sidebar goes
    // before the model it was built on, and the model before the fixture.
    LibraryFixture fixture;
    QString topA, topB, inAlpha;
    std::unique_ptr<LibraryViewModel> model;
    std::unique_ptr<SidebarView> sidebar;
};

TEST_F(SidebarViewTest, ShowsEveryRowWithItsCountInOrder)
{
    // Read from the model instead of being written out, because which captures count as recent is
    // the model's decision.
    const QString recents = QString::number(model->recentCaptures());
    // All Captures includes the capture inside Alpha, which Alpha's own row counts as well. All
    // Projects counts projects, hence 2. Desktop and Smart show no number here.
    EXPECT_EQ(rowTexts(), (QStringList{
                              QStringLiteral("All Captures|3"),
                              QStringLiteral("Recents|") + recents,
                              QStringLiteral("Favorites|0"),
                              QStringLiteral("Desktop|"),
                              QStringLiteral("Smart|"),
                              QStringLiteral("Collections|0"),
                              QStringLiteral("All Projects|2"),
                              QStringLiteral("Alpha|1"),
                              QStringLiteral("Beta|0"),
                          }));
    EXPECT_EQ(sidebar->row(SidebarItem::smart(SmartSection::rules))->accessibleName(), QStringLiteral("Smart"));
    EXPECT_EQ(sidebar->row(SidebarItem::collections())->accessibleName(), QStringLiteral("Collections"));
}

TEST_F(SidebarViewTest, DesktopCountsOnlyWhileConnectedAndNeverInAllCaptures)
{
    Capture screenshot;
    screenshot.id = QStringLiteral("/desktop/Screenshot 2024-05-01 at 10.22.33.png");
    screenshot.filename = QStringLiteral("Screenshot 2024-05-01 at 10.22.33.png");
    screenshot.source = CaptureSource::desktop;
    model->setDesktopCaptures({screenshot});
    // As a favorite, the screenshot should raise Favorites to 1, while All Captures stays at the
    // three library files.
    model->metadata().toggleFavorite(screenshot.id);
    SidebarNavRow *desktop = sidebar->row(SidebarItem::desktopScreenshots());

    // The screenshot stays in the model throughout, so the connection state alone makes the
    // difference. Without a connection the count is absent rather than zero.
    for (const auto &waiting : {LibraryViewModel::DesktopConnection::disconnected(),
                                LibraryViewModel::DesktopConnection::needsReconnect(QStringLiteral("/desktop"),
                                                                                    QStringLiteral("gone"))}) {
        model->setDesktopConnection(waiting);
        EXPECT_EQ(desktop->count(), std::nullopt);
    }
    model->setDesktopConnection(LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(QStringLiteral("/desktop"))));
    EXPECT_EQ(desktop->count(), 1);
    EXPECT_EQ(sidebar->row(SidebarItem::favorites())->count(), 1);
    EXPECT_EQ(sidebar->row(SidebarItem::allCaptures())->count(), 3);
}

TEST_F(SidebarViewTest, HighlightsTheRowOfEachSelection)
{
    const QUuid collection = model->collectionStore().createCollection(QStringLiteral("Mood"), ContainerAppearance()).id;
    EXPECT_EQ(sidebar->row(SidebarItem::collections())->count(), 1);
    // Smart sections and sources share the Smart row, and a single collection highlights
    // Collections, since neither has a row of its own. A project does have one, so All Projects
    // stays unlit when Beta is selected. With no selection nothing is highlighted.
    const struct {
        std::optional<SidebarItem> selection;
        QStringList highlighted;
    } cases[] = {
        {SidebarItem::allCaptures(), {QStringLiteral("All Captures")}},
        {SidebarItem::favorites(), {QStringLiteral("Favorites")}},
        {SidebarItem::desktopScreenshots(), {QStringLiteral("Desktop")}},
        {SidebarItem::smart(SmartSection::duplicates), {QStringLiteral("Smart")}},
        {SidebarItem::source(SourceKey::host(QStringLiteral("example.com"))), {QStringLiteral("Smart")}},
        {SidebarItem::collections(), {QStringLiteral("Collections")}},
        {SidebarItem::collection(collection), {QStringLiteral("Collections")}},
        {SidebarItem::projects(), {QStringLiteral("All Projects")}},
        {SidebarItem::project(QStringLiteral("Beta")), {QStringLiteral("Beta")}},
        {std::nullopt, {}},
    };
    for (const auto &c : cases) {
        model->setSidebarSelection(c.selection);
        EXPECT_EQ(highlightedTitles(), c.highlighted);
    }
}

TEST_F(SidebarViewTest, RowClickSelectsTakesFocusAndSmartReturnsToItsLastTab)
{
    QTest::mouseClick(sidebar->row(SidebarItem::recents()), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::recents());
    EXPECT_TRUE(sidebar->isFocused());

    // Two steps on purpose: the source selected second also belongs to the Smart row but is not
    // one of its tabs, so it must not replace cleanup as the remembered one.
    model->setSidebarSelection(SidebarItem::smart(SmartSection::cleanup));
    model->setSidebarSelection(SidebarItem::source(SourceKey::desktop()));
    // Any of the smart sections used here finds the same Smart row. It is looked up through
    // unorganised, yet the click leads to cleanup, the tab selected last.
    QTest::mouseClick(sidebar->row(SidebarItem::smart(SmartSection::unorganised)), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::smart(SmartSection::cleanup));

    QTest::mouseClick(sidebar->row(SidebarItem::project(QStringLiteral("Alpha"))), Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(model->sidebarSelection(), SidebarItem::project(QStringLiteral("Alpha")));
}

TEST_F(SidebarViewTest, ArrowKeysWalkTheSidebarOrderWithoutWrapping)
{
    const QUuid collection = model->collectionStore().createCollection(QStringLiteral("Mood"), ContainerAppearance()).id;
    // At both ends the selection stays where it is: up from All Captures and down from Beta, the
    // last project, change nothing. A collection or a source has no row of its own and so no place
    // in the order; an arrow key then goes to All Captures, as it does with no selection at all.
    // This holds for the right key too, which leaves an ordinary row such as All Captures alone.
    const struct {
        std::optional<SidebarItem> from;
        Qt::Key key;
        std::optional<SidebarItem> to;
    } cases[] = {
        {SidebarItem::allCaptures(), Qt::Key_Up, SidebarItem::allCaptures()},
        {SidebarItem::allCaptures(), Qt::Key_Down, SidebarItem::recents()},
        {SidebarItem::allCaptures(), Qt::Key_Left, SidebarItem::allCaptures()},
        {SidebarItem::allCaptures(), Qt::Key_Right, SidebarItem::allCaptures()},
        {SidebarItem::desktopScreenshots(), Qt::Key_Down, SidebarItem::smart(SmartSection::unorganised)},
        {SidebarItem::projects(), Qt::Key_Down, SidebarItem::project(QStringLiteral("Alpha"))},
        {SidebarItem::project(QStringLiteral("Alpha")), Qt::Key_Up, SidebarItem::projects()},
        {SidebarItem::project(QStringLiteral("Beta")), Qt::Key_Down, SidebarItem::project(QStringLiteral("Beta"))},
        {SidebarItem::collection(collection), Qt::Key_Up, SidebarItem::allCaptures()},
        {SidebarItem::source(SourceKey::unknown()), Qt::Key_Right, SidebarItem::allCaptures()},
        {std::nullopt, Qt::Key_Down, SidebarItem::allCaptures()},
    };
    for (const auto &c : cases) {
        // Every case starts from the same smart tab. Otherwise the step down from Desktop,
        // expected to reach unorganised, would depend on what came before it.
        model->setSmartTab(SmartSection::unorganised);
        model->setSidebarSelection(c.from);
        QTest::keyClick(sidebar->rowList(), c.key);
        EXPECT_EQ(model->sidebarSelection(), c.to) << int(c.key);
    }
}

TEST_F(SidebarViewTest, ArrowKeysScrollTheSelectedRowIntoView)
{
    // Short enough that the project rows start below the visible list.
    sidebar->resize(290, 360);
    // Positions are settled only once the sidebar is shown and the pending layout events have run;
    // the mapping to the viewport below relies on them.
    sidebar->show();
    QApplication::processEvents();
    QScrollArea *list = sidebar->rowList();
    // Tells whether the whole row lies inside the visible part of the list; a row cut off at an
    // edge does not count. The row is looked up again on each call, and an item without a row
    // counts as out of view.
    const auto inView = [&](const SidebarItem &item) {
        SidebarNavRow *row = sidebar->row(item);
        if (!row)
            return false;
        const QRect shown(row->mapTo(list->viewport(), QPoint(0, 0)), row->size());
        return list->viewport()->rect().contains(shown);
    };
    const SidebarItem beta = SidebarItem::project(QStringLiteral("Beta"));
    // If Beta were in view from the start, walking down to it would show nothing about scrolling.
    ASSERT_FALSE(inView(beta));

    model->setSidebarSelection(SidebarItem::allCaptures());
    // Goes one key press at a time, so the rows on the way are checked as well as the last one.
    // The ASSERT inside guards the dereference that follows it.
    while (model->sidebarSelection() != beta) {
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_TRUE(model->sidebarSelection().has_value());
        EXPECT_TRUE(inView(*model->sidebarSelection())) << int(model->sidebarSelection()->kind());
    }
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    // The way back up covers the opposite direction, where rows come into view at the top edge.
    while (model->sidebarSelection() != SidebarItem::allCaptures()) {
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_TRUE(inView(*model->sidebarSelection())) << int(model->sidebarSelection()->kind());
    }
}

TEST_F(SidebarViewTest, DesktopMenuFollowsTheConnection)
{
    // The caller owns the menu. It reflects the connection at the time of the call, so the test
    // asks for a new one after connecting.
    std::unique_ptr<QMenu> menu(sidebar->desktopMenu());
    EXPECT_EQ(actionTexts(menu.get()), QStringList{localize(QStringLiteral("Connect Desktop…"))});
    // The picker has to know its answer before the item is triggered. Cancelling leaves one
    // recorded request and no connection.
    fixture.picker().willCancel();
    trigger(menu.get(), QStringLiteral("Connect Desktop…"));
    EXPECT_EQ(fixture.picker().requests().size(), 1);
    EXPECT_FALSE(model->desktopConnection().isConnected());

    model->setDesktopConnection(LibraryViewModel::DesktopConnection::connected(QUrl::fromLocalFile(fixture.makeFolder(QStringLiteral("Desk")))));
    menu.reset(sidebar->desktopMenu());
    EXPECT_EQ(actionTexts(menu.get()), (QStringList{localize(QStringLiteral("Sync Now")),
                                                     localize(QStringLiteral("Show Desktop in Finder")),
                                                     QStringLiteral("---"),
                                                     localize(QStringLiteral("Disconnect Desktop"))}));
    trigger(menu.get(), QStringLiteral("Show Desktop in Finder"));
    ASSERT_EQ(fixture.desktop().revealed.size(), 1);
    trigger(menu.get(), QStringLiteral("Disconnect Desktop"));
    EXPECT_EQ(model->desktopConnection().kind(), LibraryViewModel::DesktopConnection::Case::disconnected);
}

TEST_F(SidebarViewTest, ProjectMenuEditsRevealsAndDeletesByCaptureCount)
{
    const Project alpha = project(QStringLiteral("Alpha"));
    const Project beta = project(QStringLiteral("Beta"));
    std::unique_ptr<QMenu> menu(sidebar->projectMenu(alpha));
    QStringList expected{localize(QStringLiteral("Edit Icon & Color…")).replace(QLatin1Char('&'), QStringLiteral("&&")),
                         localize(QStringLiteral("Reveal in Finder")), QStringLiteral("---"),
                         localize(QStringLiteral("Delete Project…"))};
    EXPECT_EQ(actionTexts(menu.get()), expected);
    // Only deleting is drawn in the destructive colour.
    for (QAction *action : menu->actions())
        EXPECT_EQ(InterfaceStyle::isDestructive(*action), action == menu->actions().last()) << action->text().toStdString();

    trigger(menu.get(), QStringLiteral("Edit Icon & Color…"));
    EXPECT_EQ(model->activeModal(), Modal::editProject(alpha));
    // Closing the dialog between steps makes sure that the next check sees what its own step
    // opened, not something left over.
    model->closeModal();

    trigger(menu.get(), QStringLiteral("Reveal in Finder"));
    EXPECT_EQ(fixture.desktop().revealed, QList<QUrl>{alpha.url});

    trigger(menu.get(), QStringLiteral("Delete Project…"));
    // Alpha holds a capture, so deleting it goes through a dialog of its own.
    EXPECT_EQ(model->activeModal(), Modal::deleteProject(alpha));
    EXPECT_EQ(model->projectToDelete(), std::nullopt);
    model->closeModal();

    menu.reset(sidebar->projectMenu(beta));
    trigger(menu.get(), QStringLiteral("Delete Project…"));
    // Beta is empty and takes the other way, through projectToDelete(). For both projects the test
    // also checks that the way not taken was left alone.
    EXPECT_EQ(model->projectToDelete(), beta);
    EXPECT_EQ(model->activeModal(), std::nullopt);
}

TEST_F(SidebarViewTest, DropOnAProjectRowMovesTheKnownCaptures)
{
    // This pointer is used for the drop alone; the later checks look the row up again, after the
    // library has changed.
    SidebarNavRow *beta = sidebar->row(SidebarItem::project(QStringLiteral("Beta")));
    ASSERT_NE(beta, nullptr);
    // One identifier the library does not know rides along and is dropped
    // (a drag carries at most as many identifiers as the library has captures).
    const auto data = CaptureDragItem{{topA, QStringLiteral("/elsewhere/x.png"), inAlpha}}.toMimeData();
    // Three identifiers are just within the limit, as the library holds three captures. Two of
    // them are known, so Beta goes from 0 to 2 and Alpha from 1 to 0.
    EXPECT_TRUE(drop(beta, *data));
    // The files move off the window's thread: the row shows the count once
    // the library lists them there.
    ASSERT_TRUE(test::waitUntil([&] { return sidebar->row(SidebarItem::project(QStringLiteral("Beta")))->count() == 2; }));
    // The count may show before the scan is over; the project list and the disk are read after it
    // has ended.
    ASSERT_TRUE(waitForScan(*model));
    EXPECT_EQ(project(QStringLiteral("Beta")).captureCount, 2);
    EXPECT_EQ(project(QStringLiteral("Alpha")).captureCount, 0);
    EXPECT_TRUE(QFileInfo::exists(QDir(fixture.libraryPath()).filePath(QStringLiteral("Beta/a.png"))));
    EXPECT_EQ(sidebar->row(SidebarItem::project(QStringLiteral("Beta")))->count(), 2);
}

TEST_F(SidebarViewTest, RefusesForeignMalformedOversizedAndUnknownDrops)
{
    SidebarNavRow *beta = sidebar->row(SidebarItem::project(QStringLiteral("Beta")));
    const QString type = QString::fromLatin1(CaptureDragItem::mimeType);
    QByteArray oversized = R"({"captureIDs":[")" + topA.toUtf8() + R"("],"pad":")";
    // The size limit grows with the number of captures, library and desktop together. Here that is
    // 3 + 0 = 3.
    const qsizetype libraryCaptures = model->captures().size() + model->desktopCaptures().size();
    // The JSON is well formed and names a known capture. The padding alone is as long as the
    // limit, so the text around it takes the whole past it.
    oversized += QByteArray(CaptureDragItem::maximumPayloadBytes(libraryCaptures), 'x') + R"("})";
    // More identifiers than the library holds, each of them known.
    QStringList repeated;
    // Running up to and including the count gives one identifier too many: four copies for three
    // captures.
    for (qsizetype i = 0; i <= libraryCaptures; ++i)
        repeated.append(topA);
    const auto tooMany = CaptureDragItem{repeated}.toMimeData();
    const struct {
        const char *what;
        // QMimeData cannot be copied, so a case holds a function that fills a fresh object instead
        // of holding the data itself.
        std::function<void(QMimeData &)> fill;
    } cases[] = {
        {"a file from another program", [&](QMimeData &data) { data.setUrls({QUrl::fromLocalFile(topA)}); }},
        {"plain text", [&](QMimeData &data) { data.setText(topA); }},
        {"not JSON", [&](QMimeData &data) { data.setData(type, "{captureIDs"); }},
        {"wrong shape", [&](QMimeData &data) { data.setData(type, R"({"captureIDs":"a"})"); }},
        {"unknown identifiers", [&](QMimeData &data) { data.setData(type, R"({"captureIDs":["/etc/passwd"]})"); }},
        {"oversized", [&](QMimeData &data) { data.setData(type, oversized); }},
        {"nested", [&](QMimeData &data) { data.setData(type, R"({"captureIDs":[[")" + topA.toUtf8() + R"("]]})"); }},
        {"more identifiers than captures", [&](QMimeData &data) { data.setData(type, tooMany->data(type)); }},
    };
    for (const auto &c : cases) {
        QMimeData data;
        c.fill(data);
        EXPECT_FALSE(drop(beta, data)) << c.what;
    }
    // A drop that had been taken after all would show up here as a running scan or as a changed
    // count.
    EXPECT_FALSE(model->isScanning());
    EXPECT_EQ(project(QStringLiteral("Beta")).captureCount, 0);
    // Only project rows take drops.
    const auto ours = CaptureDragItem{{topA}}.toMimeData();
    // The identifier is a known one and the payload is in order, so it is the kind of row that
    // makes the difference.
    EXPECT_FALSE(drop(sidebar->row(SidebarItem::projects()), *ours));
}

TEST_F(SidebarViewTest, ProjectRowsShowTheirAppearance)
{
    // The cast is unchecked and relies on project items having a SidebarProjectRow; it would be
    // wrong for the other kinds of item.
    auto *alpha = static_cast<SidebarProjectRow *>(sidebar->row(SidebarItem::project(QStringLiteral("Alpha"))));
    EXPECT_EQ(alpha->icon(), PhosphorIcon::folder);
    // Without a chosen appearance the color is something other than the blue accent. This gives
    // the check after the change its meaning, since blue is what gets set.
    EXPECT_NE(alpha->iconColor(), accentColor(ContainerColor::blue).resolved(Palette::appearanceOf(alpha->palette())));

    // The appearance is stored under the project's URL. The same row pointer is read before and
    // after, so the existing row has to pick up the change by itself.
    model->metadata().setAppearanceForProject(ContainerAppearance{ContainerIcon::rocket, ContainerColor::blue},
                                              project(QStringLiteral("Alpha")).url);
    EXPECT_EQ(alpha->icon(), PhosphorIcon::rocket);
    EXPECT_EQ(alpha->iconColor(), accentColor(ContainerColor::blue).resolved(Palette::appearanceOf(alpha->palette())));
}

TEST_F(SidebarViewTest, ProjectsHintFollowsCountScanningAndDismissal)
{
    sidebar->show();
    EXPECT_TRUE(sidebar->showsProjectsHint());
    ASSERT_NE(sidebar->hintCard(), nullptr);
    EXPECT_EQ(sidebar->hintCard()->text(), QStringLiteral("Folders inside Glimora become projects automatically."));

    // The flag is set by hand, so no real scan runs. A hidden hint shows as a null card, and the
    // card returns once the flag is cleared.
    model->setIsScanning(true);
    EXPECT_EQ(sidebar->hintCard(), nullptr);
    model->setIsScanning(false);
    EXPECT_NE(sidebar->hintCard(), nullptr);

    // Two projects left the hint visible; the third one hides it, and an empty list brings it
    // back.
    QList<Project> three = model->projects();
    // Only the model changes, so no rescan of the folder interferes.
    three.append(Project{QStringLiteral("Gamma"), QUrl::fromLocalFile(QStringLiteral("/nowhere/Gamma"))});
    model->setProjects(three);
    EXPECT_EQ(sidebar->hintCard(), nullptr);
    model->setProjects({});
    ASSERT_NE(sidebar->hintCard(), nullptr);
    EXPECT_EQ(rowTexts().last(), QStringLiteral("All Projects|0"));

    QTest::mouseClick(sidebar->hintCard()->dismissButton(), Qt::LeftButton);
    EXPECT_EQ(sidebar->hintCard(), nullptr);
    // The dismissal is written to the defaults and so outlives this view.
    EXPECT_TRUE(fixture.defaults().boolValue(QStringLiteral("projectsHintDismissed")));
    // A later sidebar (a relaunch) keeps it hidden.
    SidebarView later(*model);
    EXPECT_FALSE(later.showsProjectsHint());
}

TEST_F(SidebarViewTest, HeaderButtonsOpenSettingsAndNewProjectOnlyInTheLibrary)
{
    sidebar->header()->settingsButton()->click();
    EXPECT_EQ(model->activeModal(), Modal::settings());
    EXPECT_EQ(sidebar->header()->settingsButton()->accessibleName(), localize(QStringLiteral("Settings")));
    model->closeModal();

    sidebar->addButton()->click();
    EXPECT_EQ(model->activeModal(), Modal::newProject());
    // Closed first, so that the last check finds no dialog unless the click during onboarding
    // opens one.
    model->closeModal();
    model->setPhase(LibraryViewModel::Phase::onboarding);
    sidebar->addButton()->click();
    EXPECT_EQ(model->activeModal(), std::nullopt);
}

TEST_F(SidebarViewTest, ProjectRowsFadeOutInPlaceWhenMotionIsOn)
{
    // Replaces the fixture's reduced motion inside this test; without animation there would be no
    // fading row to observe.
    test::ScopedReduceMotion motion(false);
    sidebar->show();
    const Project alpha = project(QStringLiteral("Alpha"));
    const Project beta = project(QStringLiteral("Beta"));
    // Only the model changes: the folders on disk stay as they are, so no rescan interferes.
    const Project gamma{QStringLiteral("Gamma"), QUrl::fromLocalFile(QStringLiteral("/nowhere/Gamma"))};
    model->setProjects({alpha, beta, gamma});
    // Seven fixed rows, from All Captures to All Projects, come before the projects; mid(7) skips
    // them.
    const auto projectTitles = [&] { return rowTexts().mid(7); };
    EXPECT_EQ(projectTitles(), (QStringList{QStringLiteral("Alpha|1"), QStringLiteral("Beta|0"), QStringLiteral("Gamma|0")}));

    model->setProjects({alpha, gamma});
    // Beta fades where it was and takes no drops meanwhile.
    EXPECT_EQ(projectTitles(), (QStringList{QStringLiteral("Alpha|1"), QStringLiteral("Beta|0"), QStringLiteral("Gamma|0")}));
    // The fading row is still listed among the navigation rows, but looking it up by its item no
    // longer finds it.
    EXPECT_EQ(sidebar->row(SidebarItem::project(QStringLiteral("Beta"))), nullptr);
    // The row leaves the list at the end of the fade, so the test has to let the animation run
    // before it compares again.
    ASSERT_TRUE(test::waitUntil([&] { return projectTitles().size() == 2; }, 2000));
    EXPECT_EQ(projectTitles(), (QStringList{QStringLiteral("Alpha|1"), QStringLiteral("Gamma|0")}));
}

TEST_F(SidebarViewTest, SelectionFallsBackToAllCapturesWhenItsProjectGoes)
{
    model->setSidebarSelection(SidebarItem::project(QStringLiteral("Beta")));
    // The folder vanishes without the model being told; the rescan below is what finds out. If
    // removal failed, that scan would find Beta again, hence the ASSERT.
    ASSERT_TRUE(QDir(QDir(fixture.libraryPath()).filePath(QStringLiteral("Beta"))).removeRecursively());
    model->rescanLibrary(ScanTrigger::manual);
    ASSERT_TRUE(waitForScan(*model));
    // Beta was selected and has no row any more, so the highlight has to have moved rather than
    // disappeared.
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("All Captures")});
    EXPECT_EQ(sidebar->row(SidebarItem::project(QStringLiteral("Beta"))), nullptr);
}

} // namespace
} // namespace glimora
