#include "app/app_delegate.h"

#include "app/dialogs/error_alert.h"
#include "app/updater_bridge.h"
#include "foundation/log.h"
#include "library/library_view_model.h"
#include "library/store_save_failures.h"
#include "ui/kit/confirmation_dialog.h"

#include <QApplication>
#include <QWidget>
#include <memory>

namespace glimora {

LibraryViewModel *AppDelegate::library() const
{
    return library_;
}

void AppDelegate::windowDidAppear(LibraryViewModel &library)
{
    library_ = &library;
    attachUpdater(library);
}

void AppDelegate::terminationSignalled()
{
    terminationSignalled_ = true;
    if (quitAlert_)
        quitAlert_->dismiss();
}

void AppDelegate::applicationWillTerminate()
{
    if (!library_)
        return;
    // The windows leave the screen first: with tens of thousands of captures
    // the saves take a moment, and the quit should look done at once. Ctrl+Q
    // has closed the window already; a logout or a signal has not. The
    // process still ends only once everything is written.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    library_->prepareForTermination();
    tellUnsavedChanges();
}

void AppDelegate::tellUnsavedChanges()
{
    // A copy: the alert's loop may hear of more failures while it is up.
    const QList<StoreSaveFailures::Failure> failing = library_->saveFailures().failing();
    if (failing.isEmpty())
        return;
    Q_EMIT aboutToAskAtQuit();
    if (!terminationSignalled_) {
        // The event loop has ended: the alert waits in one of its own, and
        // the process ends once the user has read it or a signal closed it.
        const std::unique_ptr<ConfirmationDialog> alert(ErrorAlert::makeDialog(nullptr));
        alert->setMessage(StoreSaveFailures::quitText(failing));
        alert->setWindowModality(Qt::ApplicationModal);
        quitAlert_ = alert.get();
        alert->exec();
    }
    if (!terminationSignalled_)
        return;
    for (const StoreSaveFailures::Failure &failure : failing) {
        qCCritical(Log::library, "Quitting on a signal with changes not saved to %s: %s",
                   qUtf8Printable(failure.filePath), qUtf8Printable(failure.reason));
    }
}

} // namespace glimora
