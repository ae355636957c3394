#include "app/app_delegate.h"
#include "app/appearance_applier.h"
#include "app/dialog_folder_picker.h"
#include "app/main_window.h"
#include "app/quit_wiring.h"
#include "foundation/app_language.h"
#include "foundation/appearance_preference.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "ui/kit/interface_font.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

int main(int argc, char **argv)
{
    using namespace glimora;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimora Pro"));

    // One copy per data folder: a second one hands over to the first.
    const QString lockFile = SingleInstance::defaultLockFilePath();
    SingleInstance instance(lockFile, SingleInstance::serverNameFor(lockFile));
    if (instance.claim() == SingleInstance::Claim::secondary) {
        if (instance.activateRunningInstance())
            return 0;
        std::fprintf(stderr, "Glimora Pro is already running and did not answer.\n");
        return 1;
    }

    // A logout, `kill` or Ctrl+C ends the event loop like a quit, so the model
    // saves (a signal waits in the pipe until the event loop runs).
    TerminationSignals terminationSignals;

    // The stored appearance is applied before any window appears, and the
    // language tables (and QLocale's default) are installed once the
    // application exists, before any other thread starts.
    AppearanceApplier::shared().apply(storedAppearancePreference(UserDefaults::standard()));
    Localization::shared();
    applyInterfaceFont(locale(storedAppLanguage(UserDefaults::standard())).language());

    DialogFolderPicker folderPicker;
    LibraryViewModel::Dependencies dependencies;
    dependencies.folderPicker = &folderPicker;
    LibraryViewModel library(dependencies);

    AppDelegate delegate;
    MainWindow window(library, UserDefaults::standard());
    folderPicker.setParentWindow(&window);
    QObject::connect(&window, &MainWindow::contentDidAppear, &delegate, [&] { delegate.windowDidAppear(library); });
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &MainWindow::bringToFront);
    // Last: at quit the window keeps its geometry before the quit's saves run.
    wireQuit(app, terminationSignals, delegate);

    window.show();
    return app.exec();
}
