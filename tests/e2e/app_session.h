#pragma once

#include "app/app_delegate.h"
#include "foundation/user_defaults.h"
#include "model/capture.h"
#include "model/sidebar_item.h"
#include "support/fake_desktop_integration.h"
#include "support/fake_folder_picker.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

namespace glimora {
class CaptureBrowserView;
class CaptureGridView;
class CaptureInspector;
class InspectorView;
class LibraryViewModel;
class MainWindow;
class SidebarNavRow;
class SidebarView;
} // namespace glimora

namespace glimora::e2e {

// One run of the program as main() puts it together: the preferences file
// of the private HOME, the model with its real stores and services and the
// product's timings, the delegate and the main window. Only the folder
// chooser answers from a script and the desktop (open, reveal) only records.
// Destroying a session after quit() is the end of the process; a new
// session over the same HOME is the next launch.
class AppSession {
public:
    AppSession(test::FakeFolderPicker &picker, test::FakeDesktopIntegration &desktop);
    ~AppSession();

    // Shows the window and waits until it is active, as the window manager
    // would make it.
    bool show();
    // What the user's Quit does: Ctrl+Q closes the window, and the
    // application's about-to-quit lets the delegate save the model.
    void quit();

    UserDefaults &defaults() { return *defaults_; }
    LibraryViewModel &model() { return *model_; }
    MainWindow &window() { return *window_; }

    // ---- What is on screen ----

    SidebarView *sidebar() const;
    SidebarNavRow *sidebarRow(const SidebarItem &item) const;
    CaptureBrowserView *browser() const;
    // The grid of the browser's section; null while it shows no captures.
    CaptureGridView *grid() const;
    QStringList gridNames() const;
    // The grid row of the capture named `filename`, else -1.
    int gridRow(const QString &filename) const;
    // The centre of a card, or of a part of it, in the grid's viewport.
    QPoint cardCentre(int row) const;
    QPoint starCentre(int row) const;
    QPoint menuButtonCentre(int row) const;
    InspectorView *inspector() const;
    // The inspector's pane while it shows the one capture named `filename`.
    CaptureInspector *inspectorPane(const QString &filename) const;

    // ---- The library's state ----

    // The library capture named `filename` (top or in a project).
    std::optional<Capture> capture(const QString &filename) const;
    // Runs the event loop until no scan runs and the capture list has
    // `filename` (or, with `present` false, no longer has it).
    bool waitForCapture(const QString &filename, bool present = true) const;

    // ---- Input ----

    // What the window manager does once a menu or dialog has closed: the
    // window is active again. Does nothing while another window is.
    void restoreActivation() const;

    void click(QWidget *widget, QPoint position = {}, Qt::KeyboardModifiers modifiers = {}) const;
    // A key as the focused widget of the window gets it (shortcuts first).
    void key(int key, Qt::KeyboardModifiers modifiers = {}) const;
    void type(const QString &text) const;
    // Clicks a text control and types `text` into it. The keys go to the
    // control itself: a dialog's window may not be active yet when it is
    // typed into.
    void typeInto(QWidget *field, const QString &text) const;
    // The "Not Now" answer to the usage statistics prompt, if it is up.
    void answerStatisticsPrompt() const;

private:
    QRectF visibleCell(int row) const;

    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<LibraryViewModel> model_;
    AppDelegate delegate_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace glimora::e2e
