// The program the kill test kills: it launches a library model as the
// application does (its stores in the XDG folders it was started with, the
// library remembered in the user defaults file it is given), moves every
// loose capture into the project "Alpha", then deletes the project "Beta"
// keeping its captures, and waits to be ended. A SIGTERM or SIGHUP ends it
// as it ends the application: the event loop quits and the model prepares
// for termination. It writes "working" once the move is asked for and
// "done" once both pieces of work are applied.
//
// Each file waits a moment before it moves, so that the work lasts long
// enough for random kill points to land inside it.

#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace glimora;

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: file_work_kill_child <user defaults file>\n");
        return 2;
    }

    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &app, &QCoreApplication::quit);

    UserDefaults defaults(app.arguments().at(1));
    LibraryViewModel::Dependencies dependencies;
    dependencies.defaults = &defaults;
    const auto pace = [](const Capture &) { std::this_thread::sleep_for(std::chrono::microseconds(700)); };
    dependencies.beforeCaptureMove = pace;
    dependencies.beforeDeletionMove = pace;
    LibraryViewModel model(dependencies);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &model, [&model] { model.prepareForTermination(); });

    enum class Stage { scanning, moving, deleting, done } stage = Stage::scanning;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, &model, [&] {
        switch (stage) {
        case Stage::scanning: {
            if (!model.lastScanDate() || model.isScanning())
                return;
            QStringList loose;
            for (const Capture &capture : model.captures()) {
                if (!capture.projectName)
                    loose.append(capture.id);
            }
            stage = Stage::moving;
            model.moveCaptures(loose, QStringLiteral("Alpha"));
            say("working");
            return;
        }
        case Stage::moving:
            if (model.captureMoveProgress())
                return;
            for (const Project &project : model.projects()) {
                if (project.name == QLatin1String("Beta"))
                    model.deleteProjectKeepingCaptures(project);
            }
            stage = Stage::deleting;
            return;
        case Stage::deleting:
            if (model.projectDeletionProgress() || model.isScanning())
                return;
            stage = Stage::done;
            say("done");
            return;
        case Stage::done:
            return;
        }
    });
    step.start(2);

    model.launch();
    return app.exec();
}
