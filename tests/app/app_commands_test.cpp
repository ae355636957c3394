/*
 * Checks the application's menu commands: which items the menus hold, when each can be used, and
 * what using it does to the model. A test builds a library fixture, adds its captures before the
 * library is opened and scanned, and puts a window with the commands over the resulting model.
 * From there it either changes the model and reads the actions, or triggers actions and keys and
 * reads the model. The fixture is declared first in every test, so it outlives the window and
 * model built from it.
 */
#include "app/app_commands.h"
#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "support/library_fixture.h"
#include "support/scanned_library.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace glimora {
namespace {

using test::LibraryFixture;
using test::openScannedLibrary;
using Model = LibraryViewModel;
using Phase = LibraryViewModel::Phase;

// The main window with its menus over a model of the fixture's library.
struct CommandsWindow {
    // Declared before the window: members go in reverse order, so the model, which the commands
    // are given by reference, is destroyed after the window.
    std::unique_ptr<Model> model;
    QMainWindow window;
    AppCommands *commands = nullptr;

    explicit CommandsWindow(std::unique_ptr<Model> library) : model(std::move(library))
    {
        // Built in the body, when both the model and the window already exist.
        commands = new AppCommands(*model, &window);
        window.resize(800, 600);
    }

    // Needed before key(): shortcuts are matched against the active window. A failed ASSERT_TRUE
    // returns from this helper only, not from the test that called it.
    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The window handle exists only once the native window has been created, which showing the
        // window does.
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    // Sets both the selection and its primary member, since the capture commands need a single
    // selected capture and not just a primary one.
    void selectOnly(const QString &id)
    {
        model->setSelectedCaptureIDs({id});
        model->setPrimarySelectionID(id);
    }

    // The actions expected to switch on and off together.
    QList<QAction *> captureActions() const
    {
        return {commands->openCaptureAction(), commands->revealCaptureAction(), commands->favouriteAction(),
                commands->renameAction(), commands->trashAction()};
    }
};

TEST(AppCommands, MenuBarHoldsTheCommandsInTheirMenus)
{
    // The menus are the same whatever the library holds, so this model is used without captures.
    LibraryFixture fixture;
    CommandsWindow commands(fixture.makeModel());
    const QList<QAction *> menus = commands.window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    QStringList titles;
    for (QAction *menu : menus)
        titles.append(menu->text());
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Library", "Capture", "Help"}));

    // Separators appear as a dash, so the comparisons below also fix where the groups divide.
    const auto texts = [](QMenu *menu) {
        QStringList result;
        for (QAction *action : menu->actions())
            result.append(action->isSeparator() ? QStringLiteral("—") : action->text());
        return result;
    };
    EXPECT_EQ(texts(commands.commands->fileMenu()), (QStringList{"New Project…", "New Collection…", "—", "Quit"}));
    EXPECT_EQ(texts(commands.commands->editMenu()), (QStringList{"Find Captures…", "—", "Settings…"}));
    EXPECT_EQ(texts(commands.commands->libraryMenu()),
              (QStringList{"Rescan Library", "Show Glimora Folder in File Manager", "—", "Choose Glimora Folder…"}));
    EXPECT_EQ(texts(commands.commands->captureMenu()),
              (QStringList{"Open", "Show in File Manager", "—", "Add to Favorites", "Rename…", "—", "Move to Trash…"}));

    EXPECT_EQ(commands.commands->settingsAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(commands.commands->newProjectAction()->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(commands.commands->newCollectionAction()->shortcut(), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(commands.commands->revealCaptureAction()->shortcut(), QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_R));

    // Without an update feed and key there is no update item, and Help,
    // which holds nothing else, is not shown.
    EXPECT_FALSE(commands.commands->checkForUpdatesAction()->isVisible());
    EXPECT_FALSE(commands.commands->helpMenu()->menuAction()->isVisible());
}

TEST(AppCommands, CreationAndScanCommandsNeedTheLibraryPhase)
{
    LibraryFixture fixture;
    CommandsWindow commands(openScannedLibrary(fixture));
    AppCommands &c = *commands.commands;
    struct Case {
        Phase phase;
        bool enabled;
    };
    // One model passes through the phases in turn, so the actions have to follow each change and
    // not just start out right. The library phase comes last, which shows that they come back on.
    for (const Case &row : {Case{Phase::launching, false}, Case{Phase::onboarding, false},
                            Case{Phase::folderUnavailable, false}, Case{Phase::library, true}}) {
        commands.model->setPhase(row.phase);
        SCOPED_TRACE(int(row.phase));
        EXPECT_EQ(c.newProjectAction()->isEnabled(), row.enabled);
        EXPECT_EQ(c.newCollectionAction()->isEnabled(), row.enabled);
        EXPECT_EQ(c.findCapturesAction()->isEnabled(), row.enabled);
        EXPECT_EQ(c.rescanLibraryAction()->isEnabled(), row.enabled);
        // These three stay usable in every phase tried here.
        EXPECT_TRUE(c.settingsAction()->isEnabled());
        EXPECT_TRUE(c.chooseLibraryFolderAction()->isEnabled());
        EXPECT_TRUE(c.quitAction()->isEnabled());
    }

    // New Project outside the library phase does nothing even when called.
    commands.model->setPhase(Phase::onboarding);
    // Calling the methods directly goes past the disabled actions, so the methods must check the
    // phase themselves.
    c.newProject();
    c.newCollection();
    EXPECT_FALSE(commands.model->activeModal().has_value());

    // The folder item follows the open folder.
    EXPECT_TRUE(c.revealLibraryFolderAction()->isEnabled());
    // The phase is still onboarding here, yet the item was enabled above: only the loss of the
    // root folder turns it off.
    commands.model->setRootURL(std::nullopt);
    EXPECT_FALSE(c.revealLibraryFolderAction()->isEnabled());
}

TEST(AppCommands, AnOpenModalDisablesCreationAndSettingsReplacesIt)
{
    LibraryFixture fixture;
    CommandsWindow commands(openScannedLibrary(fixture));
    AppCommands &c = *commands.commands;

    c.newProjectAction()->trigger();
    ASSERT_TRUE(commands.model->activeModal().has_value());
    EXPECT_EQ(commands.model->activeModal()->kind(), Model::Modal::Case::newProject);
    // A project started from the menu has no captures to move into it.
    EXPECT_FALSE(commands.model->activeModal()->moving().has_value());
    EXPECT_FALSE(c.newProjectAction()->isEnabled());
    EXPECT_FALSE(c.newCollectionAction()->isEnabled());
    EXPECT_FALSE(c.findCapturesAction()->isEnabled());
    // Rescanning and the settings do not depend on the modal, unlike creating and finding.
    EXPECT_TRUE(c.rescanLibraryAction()->isEnabled());
    EXPECT_TRUE(c.settingsAction()->isEnabled());

    // Triggered without closing the first modal, so the settings take its place and creation stays
    // disabled until closeModal().
    c.settingsAction()->trigger();
    EXPECT_EQ(commands.model->activeModal()->kind(), Model::Modal::Case::settings);
    EXPECT_FALSE(c.newProjectAction()->isEnabled());

    commands.model->closeModal();
    EXPECT_TRUE(c.newProjectAction()->isEnabled());
}

TEST(AppCommands, CaptureCommandsFollowTheInspectedCapture)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    const QString b = fixture.addCapture(QStringLiteral("b.png"));
    CommandsWindow commands(openScannedLibrary(fixture));
    AppCommands &c = *commands.commands;

    const auto expectEnabled = [&](bool enabled) {
        for (QAction *action : commands.captureActions())
            EXPECT_EQ(action->isEnabled(), enabled) << action->text().toStdString();
    };
    // Nothing is selected yet.
    expectEnabled(false);
    EXPECT_EQ(c.favouriteAction()->text(), QStringLiteral("Add to Favorites"));

    // The primary capture is made a favourite while two are selected. The label still has to read
    // "Add to Favorites", which shows that it ignores the primary capture unless that is the whole
    // selection.
    commands.model->metadata().setFavorite(true, a);
    commands.model->setSelectedCaptureIDs({a, b});
    commands.model->setPrimarySelectionID(a);
    expectEnabled(false);
    EXPECT_EQ(c.favouriteAction()->text(), QStringLiteral("Add to Favorites"));

    commands.selectOnly(a);
    expectEnabled(true);
    EXPECT_EQ(c.favouriteAction()->text(), QStringLiteral("Remove from Favorites"));
    // The same action now takes the mark away, and its label must change without a new selection.
    c.favouriteAction()->trigger();
    EXPECT_FALSE(commands.model->metadata().metadataFor(a).isFavorite);
    EXPECT_EQ(c.favouriteAction()->text(), QStringLiteral("Add to Favorites"));

    // Triggering only records what is to be trashed; the file must still be there afterwards.
    c.trashAction()->trigger();
    ASSERT_EQ(commands.model->trashTargets().size(), 1);
    EXPECT_EQ(commands.model->trashTargets().first().id, a);
    EXPECT_TRUE(QFile::exists(a)) << "the command only asks";
}

TEST(AppCommands, RenameFillsTheNameWithoutItsLastExtension)
{
    LibraryFixture fixture;
    const QString plain = fixture.addCapture(QStringLiteral("Checkout page.png"));
    // Two dots tell the last extension from the first: cutting at the first dot would leave "a"
    // instead of "a.b".
    const QString doubled = fixture.addCapture(QStringLiteral("a.b.png"));
    CommandsWindow commands(openScannedLibrary(fixture));
    struct Case {
        QString id;
        QString expected;
    };
    for (const Case &row : {Case{plain, QStringLiteral("Checkout page")}, Case{doubled, QStringLiteral("a.b")}}) {
        // Cleared for each row, so the check below cannot pass on the capture left by the row
        // before.
        commands.model->setCaptureToRename(std::nullopt);
        commands.selectOnly(row.id);
        commands.commands->renameAction()->trigger();
        EXPECT_EQ(commands.model->renameText(), row.expected);
        ASSERT_TRUE(commands.model->captureToRename().has_value());
        EXPECT_EQ(commands.model->captureToRename()->id, row.id);
    }
}

// A set's iteration order is not the order on screen; the collection editor
// must list the selection as the browser shows it.
TEST(AppCommands, NewCollectionKeepsTheVisibleOrderOfTheSelection)
{
    LibraryFixture fixture;
    QStringList ids;
    // Ten names added out of alphabetical order, so neither the order of adding nor a set's order
    // is likely to match the sorted one by chance.
    for (const char *name : {"k.png", "d.png", "x.png", "a.png", "q.png", "m.png", "f.png", "b.png", "t.png", "h.png"})
        ids.append(fixture.addCapture(QString::fromLatin1(name)));
    // Stored before the library is opened, so the setting is already there when the model is
    // created.
    fixture.defaults().setString(QStringLiteral("sortOrder"), QStringLiteral("name"));
    CommandsWindow commands(openScannedLibrary(fixture));
    AppCommands &c = *commands.commands;

    c.newCollectionAction()->trigger();
    ASSERT_TRUE(commands.model->activeModal().has_value());
    EXPECT_TRUE(commands.model->activeModal()->adding().isEmpty()) << "nothing selected: an empty list";
    commands.model->closeModal();

    // The expected order comes from the model's own sort by name, not from a list written out
    // here.
    QStringList byName;
    for (const Capture &capture : commands.model->sortCaptures(commands.model->captures(), CaptureSort::name))
        byName.append(capture.id);
    // Stops the test if the scan missed a capture, since the loop below indexes into this list.
    ASSERT_EQ(byName.size(), ids.size());
    // Going through a set drops the order, so the command has to restore it.
    commands.model->setSelectedCaptureIDs(QSet<QString>(ids.cbegin(), ids.cend()));
    c.newCollectionAction()->trigger();
    ASSERT_TRUE(commands.model->activeModal().has_value());
    EXPECT_EQ(commands.model->activeModal()->kind(), Model::Modal::Case::newCollection);
    EXPECT_EQ(commands.model->activeModal()->adding(), byName);
    commands.model->closeModal();

    // The browser's own list wins; selected captures it does not show follow
    // in list order.
    QList<Capture> shown;
    // Runs from index 9 down to 2: the visible list is the name order reversed, without its first
    // two captures. Those two stay selected but not shown.
    for (qsizetype index = byName.size() - 1; index >= 2; --index)
        shown.append(commands.model->presentCaptures({byName[index]}));
    // The function reads `shown` by reference each time it is called, so the list has to outlive
    // its use by the commands.
    c.setVisibleCaptures([&] { return shown; });
    QStringList expected;
    for (const Capture &capture : shown)
        expected.append(capture.id);
    // Adds the two captures that are not shown, in the order selectedCaptures() gives them, after
    // the eight that are.
    for (const Capture &capture : commands.model->selectedCaptures()) {
        if (!expected.contains(capture.id))
            expected.append(capture.id);
    }
    c.newCollectionAction()->trigger();
    EXPECT_EQ(commands.model->activeModal()->adding(), expected);
}

TEST(AppCommands, ShortcutsFireWithTheMenusClosed)
{
    LibraryFixture fixture;
    const QString a = fixture.addCapture(QStringLiteral("a.png"));
    CommandsWindow commands(openScannedLibrary(fixture));
    commands.showActive();
    Model &model = *commands.model;

    // The counter is compared with its value at the start, so earlier requests do not matter.
    const int focusRequests = model.searchFocusRequest();
    commands.key(Qt::Key_F, Qt::ControlModifier);
    commands.key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(model.searchFocusRequest(), focusRequests + 2) << "Find twice asks twice";

    commands.key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(model.activeModal().has_value());
    EXPECT_EQ(model.activeModal()->kind(), Model::Modal::Case::newProject);
    // The new project modal is still open, so this key press must leave the counter alone.
    commands.key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(model.searchFocusRequest(), focusRequests + 2) << "disabled while a modal is open";
    // The settings shortcut works over the open modal and replaces it, as the menu item does.
    commands.key(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(model.activeModal()->kind(), Model::Modal::Case::settings);
    model.closeModal();

    commands.key(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(model.activeModal().has_value());
    EXPECT_EQ(model.activeModal()->kind(), Model::Modal::Case::newCollection);
    model.closeModal();

    // Pressed first without a selection, so that the single entry expected further down can only
    // come from the second press.
    commands.key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(fixture.desktop().opened.isEmpty()) << "nothing inspected";
    commands.selectOnly(a);
    commands.key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(fixture.desktop().opened, QList<QUrl>{QUrl::fromLocalFile(a)});
    commands.key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(fixture.desktop().revealed, QList<QUrl>{QUrl::fromLocalFile(a)});

    // A scan still running could move the generation, so the count is read only once the model is
    // idle.
    ASSERT_TRUE(test::waitForScan(model));
    const quint64 scans = model.scanGeneration();
    commands.key(Qt::Key_R, Qt::ControlModifier);
    // Read straight after the key press: the generation rises by one when the scan is asked for,
    // not when it finishes.
    EXPECT_EQ(model.scanGeneration(), scans + 1);
    // Lets the scan finish before the window is closed and the fixture goes.
    ASSERT_TRUE(test::waitForScan(model));

    // Comes last because it closes the window the other shortcuts need.
    commands.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(commands.window.isVisible());
}

} // namespace
} // namespace glimora
