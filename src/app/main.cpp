#include "app/appearance_applier.h"
#include "foundation/appearance_preference.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimora Pro"));

    // The stored appearance is applied before any window appears, and the
    // language tables are installed once the application exists.
    glimora::AppearanceApplier::shared().apply(glimora::storedAppearancePreference(glimora::UserDefaults::standard()));
    glimora::Localization::shared();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Glimora Pro"));
    window.setMinimumSize(1000, 640);
    window.resize(1400, 880);
    window.show();
    return app.exec();
}
