#pragma once

#include <QObject>
#include <QPointer>

namespace glimora {

class ConfirmationDialog;
class LibraryViewModel;

// What the application does around its window: it learns the model once the
// window's content is shown (and attaches the updater then), and at quit takes
// the windows off the screen and lets the model save, but only when the
// content was ever shown. It never keeps the model alive.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    LibraryViewModel *library() const;

    // The window's content came on screen.
    void windowDidAppear(LibraryViewModel &library);
    // A termination signal (a logout, `kill`) ends the run: nobody may be
    // there to answer a question at quit. The quit's alert, when it is up,
    // closes.
    void terminationSignalled();
    // The application is about to quit. Changes a store still could not
    // save are said in an alert the user acknowledges before the process
    // ends; after a termination signal they are only logged.
    void applicationWillTerminate();

Q_SIGNALS:
    // The quit is about to open its alert. Connected directly, whoever
    // tells termination signals tells the ones that came meanwhile now:
    // the alert then does not open.
    void aboutToAskAtQuit();

private:
    void tellUnsavedChanges();

    QPointer<LibraryViewModel> library_;
    bool terminationSignalled_ = false;
    QPointer<ConfirmationDialog> quitAlert_;
};

} // namespace glimora
