#pragma once

#include "model/capture.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace glimora {

class LibraryViewModel;

// The menu bar of the main window and its shortcuts, acting on the one model.
//
// The menus follow the Linux habit: File (new project and collection, Quit),
// Edit (Find Captures, Settings), Library, Capture and Help (Check for
// Updates). Every action also sits on the window itself, so its shortcut
// works while the menus are closed; an action's enabled state and label are
// recomputed whenever a model value it reads changes, and again before a menu
// opens (the update controller has no signals of its own).
class AppCommands : public QObject {
    Q_OBJECT
public:
    AppCommands(LibraryViewModel &library, QMainWindow *window);

    // The order of the captures the browser shows, used to keep the visible
    // order of a selection. Without one the model's list of the sidebar
    // selection and search text is used, in the stored sort order.
    void setVisibleCaptures(std::function<QList<Capture>()> visibleCaptures);

    // The commands' own operations.
    void newProject();
    void newCollection();
    void findCaptures();
    void renameInspected();
    void trashInspected();

    // The selected identifiers in the order the browser shows them; selected
    // captures it does not show follow in the library's list order.
    QStringList selectionInVisibleOrder() const;

    // Recomputes every label and enabled state from the model.
    void refresh();

    QAction *checkForUpdatesAction() const { return checkForUpdates_; }
    QAction *settingsAction() const { return settings_; }
    QAction *quitAction() const { return quit_; }
    QAction *newProjectAction() const { return newProject_; }
    QAction *newCollectionAction() const { return newCollection_; }
    QAction *findCapturesAction() const { return findCaptures_; }
    QAction *rescanLibraryAction() const { return rescanLibrary_; }
    QAction *revealLibraryFolderAction() const { return revealLibraryFolder_; }
    QAction *chooseLibraryFolderAction() const { return chooseLibraryFolder_; }
    QAction *openCaptureAction() const { return openCapture_; }
    QAction *revealCaptureAction() const { return revealCapture_; }
    QAction *favouriteAction() const { return favourite_; }
    QAction *renameAction() const { return rename_; }
    QAction *trashAction() const { return trash_; }
    QMenu *fileMenu() const { return fileMenu_; }
    QMenu *editMenu() const { return editMenu_; }
    QMenu *libraryMenu() const { return libraryMenu_; }
    QMenu *captureMenu() const { return captureMenu_; }
    QMenu *helpMenu() const { return helpMenu_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addCommand(QMenu *menu, const QKeySequence &shortcut, std::function<void()> run);
    void buildMenus();
    void retranslate();
    QList<Capture> visibleCaptures() const;

    LibraryViewModel &library_;
    QMainWindow *window_;
    std::function<QList<Capture>()> visibleCaptures_;

    QMenu *fileMenu_ = nullptr;
    QMenu *editMenu_ = nullptr;
    QMenu *libraryMenu_ = nullptr;
    QMenu *captureMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *checkForUpdates_ = nullptr;
    QAction *settings_ = nullptr;
    QAction *quit_ = nullptr;
    QAction *newProject_ = nullptr;
    QAction *newCollection_ = nullptr;
    QAction *findCaptures_ = nullptr;
    QAction *rescanLibrary_ = nullptr;
    QAction *revealLibraryFolder_ = nullptr;
    QAction *chooseLibraryFolder_ = nullptr;
    QAction *openCapture_ = nullptr;
    QAction *revealCapture_ = nullptr;
    QAction *favourite_ = nullptr;
    QAction *rename_ = nullptr;
    QAction *trash_ = nullptr;
};

} // namespace glimora
