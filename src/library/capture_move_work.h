#pragma once

#include "model/capture.h"
#include "platform/file_identity.h"
#include "services/file_move_journal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

class StoppableWorker;

// The file half of moving captures into a folder of the library: each
// capture's file is moved in order on a thread of its own, so that the
// window stays responsive however many are moved. A capture that cannot be
// moved is reported and the rest go on. The model applies the outcome (new
// paths, messages) on its own thread once the thread is done, or at once
// when the application quits (stop()).
class CaptureMoveWork {
public:
    struct Target {
        Capture capture;
        QString sourceFolder; // the folder the file is acted on beneath
        // The folder it goes into, when not the work's destination.
        std::optional<QString> destination = std::nullopt;
    };
    struct Result {
        Capture capture;
        QString path;                // where the file is now, when it moved
        std::optional<QString> error; // why it did not move
        // The moved file as it is at `path`, when it could be read.
        std::optional<FileIdentity> arrived;
        // Nothing was moved: the work could not start (its `error` says why).
        bool refused = false;
    };

    // Called on the moving thread before each capture is moved; may be empty.
    using BeforeMove = std::function<void(const Capture &capture)>;
    // Called on the moving thread with the results once the moves are done
    // (also when stopped): what the receiver works out from them ahead of
    // applying them; may be empty.
    using AfterMoves = std::function<void(const QList<Result> &results)>;
    // Called on the moving thread once the files are noted, before the
    // first one moves; may be empty. A text it returns refuses the work.
    using BeforeFirstMove = std::function<std::optional<QString>()>;

    // Starts moving `targets` into `destination`, a folder of `libraryFolder`.
    // `progress` (how many are done) and then `finished` are delivered on
    // the thread of `receiver`, and not at all once `receiver` or this work
    // is gone. The files are noted in `journal` before the first one moves;
    // when they cannot be, or `beforeFirstMove` refuses, nothing moves and
    // the first result says why.
    CaptureMoveWork(QList<Target> targets, QString destination, QString libraryFolder, QObject *receiver,
                    std::function<void(int done)> progress, std::function<void()> finished, BeforeMove beforeMove = {},
                    FileMoveJournal journal = {}, AfterMoves afterMoves = {}, BeforeFirstMove beforeFirstMove = {});
    // The same with the targets made on the moving thread by `makeTargets`
    // (`total` of them), so that tens of thousands of captures are not
    // copied on the caller's thread.
    using MakeTargets = std::function<QList<Target>()>;
    CaptureMoveWork(MakeTargets makeTargets, int total, QString destination, QString libraryFolder, QObject *receiver,
                    std::function<void(int done)> progress, std::function<void()> finished, BeforeMove beforeMove = {},
                    FileMoveJournal journal = {}, AfterMoves afterMoves = {}, BeforeFirstMove beforeFirstMove = {});
    // Stops after the capture in hand and waits for it.
    ~CaptureMoveWork();

    CaptureMoveWork(const CaptureMoveWork &) = delete;
    CaptureMoveWork &operator=(const CaptureMoveWork &) = delete;

    int total() const { return total_; }
    // Stops after the capture in hand and waits for it: the captures not
    // reached yet stay where they are and are left out of the results.
    void stop();
    // One result per capture attempted, in order; only once the work has
    // finished or been stopped.
    const QList<Result> &results() const;

    // The moves themselves, on the calling thread; `progress` is called
    // after each capture, `stopRequested` before each.
    static QList<Result> run(const QList<Target> &targets, const QString &destination, const QString &libraryFolder,
                             const std::function<void(int done)> &progress = {},
                             const std::function<bool()> &stopRequested = {}, const BeforeMove &beforeMove = {},
                             const FileMoveJournal &journal = {}, const BeforeFirstMove &beforeFirstMove = {});

private:
    // Written by the moving thread, read once it has ended.
    std::shared_ptr<QList<Result>> results_;
    std::unique_ptr<StoppableWorker> worker_;
    int total_ = 0;
};

} // namespace glimora
