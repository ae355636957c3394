// A store that still cannot save at quit: the user is told before the
// process ends; under a termination signal the log is.
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "library/library_view_model.h"
#include "services/collection_store.h"
#include "support/library_fixture.h"
#include "support/log_capture.h"
#include "support/scanned_library.h"
#include "ui/kit/confirmation_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace glimora {
namespace {

using test::LibraryFixture;

// A folder in the file's place: the write's final rename onto it fails, for
// root as well.
void breakFile(const QString &path)
{
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(QDir(path).filePath(QStringLiteral("in the way"))));
}

// The alert of the quit (a window of its own: the main window is gone) once
// it is on screen: its text, after the user pressed Return on it.
class QuitAlertReader : public QObject {
public:
    QuitAlertReader()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *alert = qobject_cast<ConfirmationDialog *>(window);
                if (alert && !alert->parentWidget() && alert->isVisible()) {
                    poll_.stop();
                    read = alert->message();
                    QTest::keyClick(alert, Qt::Key_Return);
                    return;
                }
            }
        });
        poll_.start(10);
    }
    std::optional<QString> read;

private:
    QTimer poll_;
};

struct QuitWithUnsavedCollections {
    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    AppDelegate delegate;
    std::unique_ptr<MainWindow> window;
    QString collections;

    QuitWithUnsavedCollections()
    {
        fixture.addCapture(QStringLiteral("a.png"));
        model = test::openScannedLibrary(fixture);
        window = std::make_unique<MainWindow>(*model, fixture.defaults());
        QObject::connect(window.get(), &MainWindow::contentDidAppear, &delegate,
                         [this] { delegate.windowDidAppear(*model); });
        window->show();
        collections = model->collectionStore().fileURL();
        breakFile(collections);
        // Asked for and quit at once: the quit's own save is the one that fails.
        model->createCollection(QStringLiteral("Not on disk"), {}, {});
    }
    ~QuitWithUnsavedCollections()
    {
        window.reset();
        model.reset();
        QDir(collections).removeRecursively();
    }
};

TEST(FailedSave, ASaveThatStillFailsAtQuitIsSaidThereBeforeTheAppEnds)
{
    QuitWithUnsavedCollections quit;
    ASSERT_EQ(quit.delegate.library(), quit.model.get());

    QuitAlertReader reader;
    quit.delegate.applicationWillTerminate();

    ASSERT_TRUE(reader.read.has_value()) << "the quit ended without a word";
    EXPECT_TRUE(reader.read->contains(QStringLiteral("“collections.json”"))) << reader.read->toStdString();
    EXPECT_TRUE(reader.read->contains(QStringLiteral("Is a directory"))) << reader.read->toStdString();
    // The quit says it, not the window's alert, which is gone with the window.
    EXPECT_EQ(quit.model->errorMessage(), std::nullopt);
}

TEST(FailedSave, UnderATerminationSignalTheQuitOnlyLogsWhatStaysUnsaved)
{
    QuitWithUnsavedCollections quit;
    test::LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Library"));

    QuitAlertReader reader;
    quit.delegate.terminationSignalled();
    quit.delegate.applicationWillTerminate();

    // An alert would have been read while the quit waited for it.
    EXPECT_FALSE(reader.read.has_value()) << "nobody is asked";
    const QStringList logged = log.messages().filter(QStringLiteral("changes not saved to"));
    ASSERT_EQ(logged.size(), 1) << log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged.first().contains(quit.collections));
}

} // namespace
} // namespace glimora
