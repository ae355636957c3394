/*
 * Builds the window's menu bar and keeps its commands in step with the library model. The
 * constructor creates the menus and actions, fills in their texts and then connects model signals
 * to refresh(), which recomputes enabled states, visibility and the favourite label from the
 * model's current values. A triggered action calls straight into the model, closes the window or
 * runs one of the small operations further down. Those set a modal, rename or trash state on the
 * model and show no dialog themselves. Creating a collection also needs the selected captures in
 * the order the user sees them, which the last two methods work out.
 */
#include "app/app_commands.h"

#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "model/capture_sort.h"
#include "services/metadata_store.h"
#include "services/software_update_controller.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace glimora {

namespace {

CaptureSort storedSort(const UserDefaults &defaults)
{
    // A missing value and one that matches no known sort both end up as newest, so callers always
    // get a usable order.
    return fromRaw<CaptureSort>(defaults.value(QStringLiteral("sortOrder")).toString()).value_or(CaptureSort::newest);
}

} // namespace

AppCommands::AppCommands(LibraryViewModel &library, QMainWindow *window)
    : QObject(window), library_(library), window_(window)
{
    // buildMenus() has to come first: the other two calls dereference the menus and actions it
    // creates.
    buildMenus();
    retranslate();
    refresh();

    // Every value the labels and enabled states read.
    for (auto signal : {&LibraryViewModel::phaseChanged, &LibraryViewModel::activeModalChanged,
                        &LibraryViewModel::rootURLChanged, &LibraryViewModel::selectedCaptureIDsChanged,
                        &LibraryViewModel::primarySelectionIDChanged, &LibraryViewModel::capturesChanged,
                        &LibraryViewModel::desktopCapturesChanged})
        connect(&library_, signal, this, &AppCommands::refresh);
    // The favourite label is read from the metadata entries, so a change there has to reach
    // refresh() as well as changes to the selection.
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, &AppCommands::refresh);
    // Opening a menu recomputes everything too. This also picks up the update controller's state,
    // which none of the connections above follow.
    for (QMenu *menu : {fileMenu_, editMenu_, libraryMenu_, captureMenu_, helpMenu_})
        connect(menu, &QMenu::aboutToShow, this, &AppCommands::refresh);
    // The filter lets this object see the window's language change, which eventFilter() turns into
    // new texts.
    window_->installEventFilter(this);
}

void AppCommands::setVisibleCaptures(std::function<QList<Capture>()> visibleCaptures)
{
    // An empty function is allowed: visibleCaptures() then works the order out from the model.
    visibleCaptures_ = std::move(visibleCaptures);
}

// Creates an action owned by the window and returns it without a text, which retranslate() or
// refresh() sets later. An empty shortcut leaves the command reachable from its menu only. The
// connection has this object as its context, so it ends when this object is destroyed.
QAction *AppCommands::addCommand(QMenu *menu, const QKeySequence &shortcut, std::function<void()> run)
{
    auto *action = new QAction(window_);
    action->setShortcut(shortcut);
    // On the window as well as in its menu, so the shortcut fires with the
    // menus closed.
    window_->addAction(action);
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

void AppCommands::buildMenus()
{
    QMenuBar *bar = window_->menuBar();
    fileMenu_ = bar->addMenu(QString());
    editMenu_ = bar->addMenu(QString());
    libraryMenu_ = bar->addMenu(QString());
    captureMenu_ = bar->addMenu(QString());
    helpMenu_ = bar->addMenu(QString());

    newProject_ = addCommand(fileMenu_, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N), [this] { newProject(); });
    newCollection_ = addCommand(fileMenu_, QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_N), [this] { newCollection(); });
    fileMenu_->addSeparator();
    // Quitting goes through the window's close(), so its close event is delivered and can still be
    // refused there.
    quit_ = addCommand(fileMenu_, QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { window_->close(); });
    // On macOS, Qt uses the role to move the item into the application menu; the Settings role
    // below works the same way.
    quit_->setMenuRole(QAction::QuitRole);

    findCaptures_ = addCommand(editMenu_, QKeySequence(Qt::CTRL | Qt::Key_F), [this] { findCaptures(); });
    editMenu_->addSeparator();
    settings_ = addCommand(editMenu_, QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] { library_.openSettings(); });
    settings_->setMenuRole(QAction::PreferencesRole);

    rescanLibrary_ = addCommand(libraryMenu_, QKeySequence(Qt::CTRL | Qt::Key_R),
                                [this] { library_.rescanLibrary(ScanTrigger::manual); });
    revealLibraryFolder_ = addCommand(libraryMenu_, QKeySequence(), [this] { library_.revealLibraryFolder(); });
    libraryMenu_->addSeparator();
    chooseLibraryFolder_ = addCommand(libraryMenu_, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O),
                                      [this] { library_.chooseLibraryFolder(); });

    // The five capture commands act on the capture inspected when they run,
    // which is the one their enabled state was computed from.
    // The command holds the model, not `this`: built with the sanitizers
    // (GCC 12), the `this` captured by this inner lambda was read back
    // wrong and the call went astray.
    const auto withInspected = [this](void (LibraryViewModel::*operation)(const Capture &)) {
        // The capture is looked up when the command runs, not when the menu is built, and the
        // local copy stays alive for the whole call. With nothing inspected the command does
        // nothing.
        return [&library = library_, operation] {
            if (const std::optional<Capture> capture = library.inspectedCapture())
                (library.*operation)(*capture);
        };
    };
    openCapture_ = addCommand(captureMenu_, QKeySequence(Qt::CTRL | Qt::Key_O),
                              withInspected(&LibraryViewModel::openCapture));
    revealCapture_ = addCommand(captureMenu_, QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_R),
                                withInspected(&LibraryViewModel::revealCapture));
    captureMenu_->addSeparator();
    favourite_ = addCommand(captureMenu_, QKeySequence(), withInspected(&LibraryViewModel::toggleFavourite));
    rename_ = addCommand(captureMenu_, QKeySequence(), [this] { renameInspected(); });
    captureMenu_->addSeparator();
    trash_ = addCommand(captureMenu_, QKeySequence(), [this] { trashInspected(); });

    checkForUpdates_ = addCommand(helpMenu_, QKeySequence(), [this] { library_.updates().checkForUpdates(); });
}

// Sets every fixed text. The favourite item is left out because its wording depends on the
// inspected capture, so the closing refresh() translates it.
void AppCommands::retranslate()
{
    fileMenu_->setTitle(localize(QStringLiteral("File")));
    editMenu_->setTitle(localize(QStringLiteral("Edit")));
    libraryMenu_->setTitle(localize(QStringLiteral("Library")));
    captureMenu_->setTitle(localize(QStringLiteral("Capture")));
    helpMenu_->setTitle(localize(QStringLiteral("Help")));

    checkForUpdates_->setText(localize(QStringLiteral("Check for Updates…")));
    settings_->setText(localize(QStringLiteral("Settings…")));
    quit_->setText(localize(QStringLiteral("Quit")));
    newProject_->setText(localize(QStringLiteral("New Project…")));
    newCollection_->setText(localize(QStringLiteral("New Collection…")));
    findCaptures_->setText(localize(QStringLiteral("Find Captures…")));
    rescanLibrary_->setText(localize(QStringLiteral("Rescan Library")));
    revealLibraryFolder_->setText(localize(QStringLiteral("Reveal Glimora Folder in Finder")));
    chooseLibraryFolder_->setText(localize(QStringLiteral("Choose Glimora Folder…")));
    openCapture_->setText(localize(QStringLiteral("Open")));
    revealCapture_->setText(localize(QStringLiteral("Reveal in Finder")));
    rename_->setText(localize(QStringLiteral("Rename…")));
    trash_->setText(localize(QStringLiteral("Move to Trash…")));
    refresh();
}

// Derives everything from current state and keeps nothing between calls, so any signal may trigger
// it, in any order and as often as needed.
void AppCommands::refresh()
{
    const bool inLibrary = library_.phase() == LibraryViewModel::Phase::library;
    // An open modal blocks the commands that would open another one or move the focus to the
    // search.
    const bool canCreate = inLibrary && !library_.activeModal().has_value();
    newProject_->setEnabled(canCreate);
    newCollection_->setEnabled(canCreate);
    findCaptures_->setEnabled(canCreate);
    rescanLibrary_->setEnabled(inLibrary);
    revealLibraryFolder_->setEnabled(library_.rootURL().has_value());

    const std::optional<Capture> inspected = library_.inspectedCapture();
    for (QAction *action : {openCapture_, revealCapture_, favourite_, rename_, trash_})
        action->setEnabled(inspected.has_value());
    // The test for an inspected capture must stay first, as the rest dereferences it. A capture
    // without a metadata entry counts as not a favourite.
    const bool isFavourite = inspected && library_.metadata().entries().contains(inspected->id)
        && library_.metadata().metadataFor(inspected->id).isFavorite;
    favourite_->setText(isFavourite ? localize(QStringLiteral("Remove from Favorites"))
                                    : localize(QStringLiteral("Add to Favorites")));

    const SoftwareUpdateController &updates = library_.updates();
    const bool showsUpdates = updates.showsCheckForUpdates();
    checkForUpdates_->setVisible(showsUpdates);
    checkForUpdates_->setEnabled(showsUpdates && updates.canCheckForUpdates());
    // Help holds nothing else here, so it disappears with the item.
    helpMenu_->menuAction()->setVisible(showsUpdates);
}

bool AppCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is passed on, not consumed, so the window still handles its own language change.
    return QObject::eventFilter(watched, event);
}

// ---- The commands' operations ---------------------------------------------------

void AppCommands::newProject()
{
    // Checked again here because the action's enabled state is only as recent as the last
    // refresh().
    if (library_.phase() != LibraryViewModel::Phase::library)
        return;
    library_.setActiveModal(LibraryViewModel::Modal::newProject());
}

void AppCommands::newCollection()
{
    if (library_.phase() != LibraryViewModel::Phase::library)
        return;
    // The editor lists its first members in the order they are handed over.
    library_.setActiveModal(LibraryViewModel::Modal::newCollection(selectionInVisibleOrder()));
}

void AppCommands::findCaptures()
{
    library_.requestSearchFocus();
}

void AppCommands::renameInspected()
{
    const std::optional<Capture> capture = library_.inspectedCapture();
    if (!capture)
        return;
    // The prompt's text is set before the prompt is asked for.
    library_.setRenameText(QFileInfo(capture->filename).completeBaseName());
    // Only the last suffix is dropped from the suggested name: "shot.v2.png" is offered as
    // "shot.v2".
    library_.setCaptureToRename(capture);
}

void AppCommands::trashInspected()
{
    const std::optional<Capture> capture = library_.inspectedCapture();
    // With nothing inspected this hands over an empty list instead of returning early.
    library_.setTrashTargets(capture ? QList<Capture>{*capture} : QList<Capture>{});
}

// ---- Selection order ------------------------------------------------------------

QList<Capture> AppCommands::visibleCaptures() const
{
    if (visibleCaptures_)
        return visibleCaptures_();
    // Filters and refinements only leave captures out, so the section's
    // captures in the stored order are the order the browser shows.
    return library_.sortCaptures(library_.visibleCaptures(library_.sidebarSelection(), library_.searchText()),
                                 storedSort(library_.defaults()));
}

QStringList AppCommands::selectionInVisibleOrder() const
{
    // Holds the identifiers not yet placed. With a, b, c and z selected, c and a visible in that
    // order, and a and b returned as selected captures, the result is c, a, b, z.
    QSet<QString> remaining = library_.selectedCaptureIDs();
    QStringList ordered;
    if (remaining.isEmpty())
        return ordered;
    const auto take = [&](const QList<Capture> &list) {
        for (const Capture &capture : list) {
            // remove() succeeds only the first time, so a capture found in both lists is added
            // once, at its visible position.
            if (remaining.remove(capture.id))
                ordered.append(capture.id);
        }
    };
    take(visibleCaptures());
    take(library_.selectedCaptures());
    // Identifiers that name no capture any more keep a stable order too.
    QStringList rest(remaining.cbegin(), remaining.cend());
    // A QSet has no defined iteration order, so without the sort these could come out differently
    // from run to run.
    std::sort(rest.begin(), rest.end());
    return ordered + rest;
}

} // namespace glimora
