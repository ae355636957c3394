// A store that still cannot save at quit: the user is told before the
// process ends; under a termination signal, also one that comes in the
// middle of the quit, the log is.
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "app/quit_wiring.h"
#include "library/library_view_model.h"
#include "platform/termination_signals.h"
#include "services/collection_store.h"
#include "support/library_fixture.h"
#include "support/log_capture.h"
#include "support/scanned_library.h"
#include "ui/kit/confirmation_dialog.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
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

// The alert of the quit (a window of its own: the main window is gone)
// while it is on screen.
ConfirmationDialog *openQuitAlert()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *alert = qobject_cast<ConfirmationDialog *>(window);
        if (alert && !alert->parentWidget() && alert->isVisible())
            return alert;
    }
    return nullptr;
}

// The quit's alert once it is on screen: its text, after the user pressed
// Return on it.
class QuitAlertReader : public QObject {
public:
    QuitAlertReader()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (ConfirmationDialog *const alert = openQuitAlert()) {
                poll_.stop();
                read = alert->message();
                QTest::keyClick(alert, Qt::Key_Return);
            }
        });
        poll_.start(10);
    }
    std::optional<QString> read;

private:
    QTimer poll_;
};

// Calls `shown` as the quit's alert comes on screen.
class QuitAlertShown : public QObject {
public:
    explicit QuitAlertShown(std::function<void(ConfirmationDialog &)> shown)
        : shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *alert = qobject_cast<ConfirmationDialog *>(watched);
        if (event->type() == QEvent::Show && alert && !alert->parentWidget())
            shown_(*alert);
        return false;
    }

private:
    std::function<void(ConfirmationDialog &)> shown_;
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

// The user quits with the collections still unsaved; a logout's SIGTERM (or
// a SIGHUP, a Ctrl+C) comes during the quit's saves or while its alert
// waits for an answer. Through main()'s own wiring, the quit ends at once
// without anyone's answer and the log says what stays unsaved.
TEST(FailedSave, a_termination_signal_ends_the_quit)
{
    enum class When { duringTheSaves, whileTheAlertIsUp };
    for (const When when : {When::duringTheSaves, When::whileTheAlertIsUp}) {
        for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(testing::Message() << (when == When::duringTheSaves ? "during the saves" : "while asking")
                                            << ", signal " << signalNumber);
            QuitWithUnsavedCollections quit;
            // The quit's own save is the one that fails, not a delayed one before it.
            quit.model->collectionStore().cancelPendingSave();
            TerminationSignals terminationSignals;
            ASSERT_TRUE(terminationSignals.isActive());
            wireQuit(*qApp, terminationSignals, quit.delegate);
            test::LogCapture log(QStringLiteral("com.tessoma.GlimoraPro.Library"));

            if (when == When::duringTheSaves) {
                QObject::connect(&quit.model->collectionStore(), &CollectionStore::saveFailed, &quit.delegate,
                                 [signalNumber] { ::raise(signalNumber); });
            }
            // Seen as it opens, however briefly it stays.
            bool asked = false;
            QuitAlertShown shown([&](ConfirmationDialog &alert) {
                asked = true;
                if (when == When::whileTheAlertIsUp)
                    ::raise(signalNumber);
                else
                    QMetaObject::invokeMethod(&alert, &ConfirmationDialog::confirm, Qt::QueuedConnection);
            });
            // Nobody answers the alert a signal should have closed: the
            // test fails rather than waiting for ever.
            bool leftWaiting = false;
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [&] {
                if (ConfirmationDialog *const alert = openQuitAlert()) {
                    leftWaiting = true;
                    alert->confirm();
                }
            });
            guard.start(10000);

            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->exec();

            EXPECT_EQ(asked, when == When::whileTheAlertIsUp);
            EXPECT_FALSE(leftWaiting) << "the signal left the alert waiting for an answer";
            const QStringList logged = log.messages().filter(QStringLiteral("changes not saved to"));
            ASSERT_EQ(logged.size(), 1) << log.messages().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(logged.first().contains(quit.collections));
        }
    }
}

} // namespace
} // namespace glimora
