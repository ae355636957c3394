#pragma once

#include "model/capture.h"
#include "services/file_move_journal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

// The file half of deleting a project: moving each of its captures to the
// top of the library folder, or to the Trash, in order, on a thread of its
// own so that the window stays responsive however many captures there are.
// It stops at the first capture that cannot be moved. The model applies the
// outcome (new paths, forgotten captures, the message) on its own thread.
class ProjectDeletionWork {
public:
    enum class Destination { libraryFolder, trash };

    struct Moved {
        Capture capture;
        QString path; // where the file is now; empty once trashed
    };
    struct Outcome {
        QList<Moved> moved;
        // The capture that could not be moved and why; nothing went after it.
        std::optional<Capture> failedCapture;
        QString failure;
    };

    // Called on the moving thread before each capture is moved; may be empty.
    using BeforeMove = std::function<void(const Capture &capture)>;

    // Runs the moves on a new thread; `progress` (how many are done) and
    // then `finished` are delivered on the thread of `receiver`, and not at
    // all once `receiver` is gone. Captures kept in the library folder are
    // noted in `journal` before the first one moves.
    static void start(Destination destination, QList<Capture> captures, QString libraryFolder, QString desktopFolder,
                      QObject *receiver, std::function<void(int done)> progress,
                      std::function<void(const Outcome &)> finished, BeforeMove beforeMove = {},
                      FileMoveJournal journal = {});

    // The moves themselves, on the calling thread; `progress` is called
    // after each capture.
    static Outcome run(Destination destination, const QList<Capture> &captures, const QString &libraryFolder,
                       const QString &desktopFolder, const std::function<void(int done)> &progress = {},
                       const BeforeMove &beforeMove = {}, const FileMoveJournal &journal = {});
};

} // namespace glimora
