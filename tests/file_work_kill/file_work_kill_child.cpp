// The program the kill test kills: it launches a library model as the
// application does (its stores in the XDG folders it was started with, the
// library remembered in the user defaults file it is given) and, by the
// work named on its command line:
//   move    moves every loose capture into the project "Alpha", then
//           deletes the project "Beta" keeping its captures;
//   rule    saves a rule that moves every PNG capture into "Gamma";
//   rename  renames every capture, one after another, as a user would;
// and waits to be ended. A SIGTERM or SIGHUP ends it as it ends the
// application: the event loop quits and the model prepares for
// termination. It writes "working" once the work is asked for and "done"
// once it is applied.
//
// Each file waits a moment before it moves, so that the work lasts long
// enough for random kill points to land inside it.

#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QUuid>
#include <algorithm>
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
    const QString work = app.arguments().value(2);
    if (app.arguments().size() != 3
        || (work != QLatin1String("move") && work != QLatin1String("rule") && work != QLatin1String("rename"))) {
        std::fprintf(stderr, "usage: file_work_kill_child <user defaults file> move|rule|rename\n");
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

    enum class Stage { scanning, moving, deleting, ruleMoving, renaming, done } stage = Stage::scanning;
    const QString renamedPrefix = QStringLiteral("renamed-");
    int renamed = 0;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, &model, [&] {
        switch (stage) {
        case Stage::scanning: {
            if (!model.lastScanDate() || model.isScanning())
                return;
            if (work == QLatin1String("rule")) {
                CaptureRule rule;
                rule.id = QUuid::createUuid();
                rule.name = QStringLiteral("PNG");
                rule.condition = CaptureRule::Condition::formatIs(CaptureFormat::png);
                rule.action = CaptureRule::Action::moveToProject(QStringLiteral("Gamma"));
                model.applyRule(rule, CaptureRule::Scope::existingAndFuture, Date(), false);
                stage = Stage::ruleMoving;
                say("working");
                return;
            }
            if (work == QLatin1String("rename")) {
                stage = Stage::renaming;
                say("working");
                return;
            }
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
        case Stage::ruleMoving:
            if (model.isScanning()
                || std::any_of(model.captures().cbegin(), model.captures().cend(),
                               [](const Capture &capture) { return capture.projectName != QLatin1String("Gamma"); }))
                return;
            stage = Stage::done;
            say("done");
            return;
        case Stage::renaming: {
            // The next rename once the last one is listed.
            if (model.isScanning())
                return;
            const auto next = std::find_if(model.captures().cbegin(), model.captures().cend(), [&](const Capture &capture) {
                return !capture.filename.startsWith(renamedPrefix);
            });
            if (next == model.captures().cend()) {
                stage = Stage::done;
                say("done");
                return;
            }
            model.setCaptureToRename(*next);
            model.setRenameText(renamedPrefix + QString::number(++renamed));
            model.commitRename();
            return;
        }
        case Stage::done:
            return;
        }
    });
    step.start(2);

    model.launch();
    return app.exec();
}
