#pragma once

#include "model/capture.h"
#include "services/file_move_journal.h"

#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

class StoppableWorker;

// The file half of deleting a project: moving each of its captures to the
// top of the library folder, or to the Trash, in order, on a thread of its
// own so that the window stays responsive however many captures there are.
// It stops at the first capture that cannot be moved. The model applies the
// outcome (new paths, forgotten captures, the message) on its own thread
// once the thread is done, or at once when the application quits (stop()).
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

        // The ids of the captures moved.
        QSet<QString> movedIDs() const;
    };

    // Called on the moving thread before each capture is moved; may be empty.
    using BeforeMove = std::function<void(const Capture &capture)>;
    // Called on the moving thread with the outcome once the moves ended
    // (also when stopped), before `finished`: what the receiver works out
    // from the outcome ahead of applying it; may be empty.
    using AfterMoves = std::function<void(const Outcome &outcome)>;

    // Starts the moves on a new thread; `progress` (how many are done) and
    // then `finished` are delivered on the thread of `receiver`, and not at
    // all once `receiver` or this work is gone, or once it was stopped.
    // Captures kept in the library folder are noted in `journal` before the
    // first one moves; when they cannot be, nothing moves and the outcome
    // names the first capture as failed, with the reason.
    ProjectDeletionWork(Destination destination, QList<Capture> captures, QString libraryFolder, QString desktopFolder,
                        QObject *receiver, std::function<void(int done)> progress, std::function<void()> finished,
                        BeforeMove beforeMove = {}, FileMoveJournal journal = {}, AfterMoves afterMoves = {});
    // Stops after the capture in hand and waits for it.
    ~ProjectDeletionWork();

    ProjectDeletionWork(const ProjectDeletionWork &) = delete;
    ProjectDeletionWork &operator=(const ProjectDeletionWork &) = delete;

    Destination destination() const { return destination_; }
    int total() const { return total_; }
    // Stops after the capture in hand and waits for it: the captures not
    // reached yet stay where they are and are left out of the outcome.
    void stop();
    // What was done; only once the work has finished or been stopped.
    const Outcome &outcome() const;

    // The moves themselves, on the calling thread; `progress` is called
    // after each capture, `stopRequested` before each.
    static Outcome run(Destination destination, const QList<Capture> &captures, const QString &libraryFolder,
                       const QString &desktopFolder, const std::function<void(int done)> &progress = {},
                       const BeforeMove &beforeMove = {}, const std::function<bool()> &stopRequested = {},
                       const FileMoveJournal &journal = {});

private:
    // Written by the moving thread, read once it has ended.
    std::shared_ptr<Outcome> outcome_;
    std::unique_ptr<StoppableWorker> worker_;
    Destination destination_;
    int total_ = 0;
};

} // namespace glimora
