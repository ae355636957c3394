#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace glimora {

// Tells its owner that something changed somewhere inside one folder tree,
// so it can rescan; it never says what. Watches every folder of the tree
// with inotify, set up and read on a worker thread (new sub-folders are
// added as they appear; a change made while the watches were being set up
// is reported once they are) and the folder's own name through its parent, so renaming or
// deleting the watched folder counts too. A watched folder that is a link to
// a folder has the folder it points to watched (as the scanner lists it),
// and the link's own name through its parent. A lost-event overflow counts
// as a change.
//
// Bursts are coalesced: the first change after a quiet period is reported
// at once, later ones at most once per latency. Reports arrive on the thread
// the watcher lives on (the GUI thread), as `changed()` and through the
// optional callback; nothing that happened before `start` is reported.
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    struct Timings {
        std::chrono::milliseconds latency{1000};
        // Called on the worker thread for each folder the set-up watches
        // (tests slow a set-up down with it to stop it midway).
        std::function<void()> folderWatched;
    };

    explicit FolderWatcher(std::function<void()> onChange = {}, QObject *parent = nullptr);
    FolderWatcher(std::function<void()> onChange, Timings timings, QObject *parent = nullptr);
    ~FolderWatcher() override;

    // Watches the tree at `folderURL`, replacing any earlier watch. Never
    // fails to the caller: a watch that cannot be set up is logged.
    void start(const QString &folderURL);
    // `start` in two steps, for a caller with other work to do while the
    // file system's clock moves on: `beginStart` returns at once, and what
    // `start` promises for the changes after it returns holds for the
    // changes after `finishStart` returns. Nothing that happened before
    // `beginStart` is reported.
    void beginStart(const QString &folderURL);
    void finishStart();
    // Stops watching; nothing more is reported until the next `start`. A
    // set-up still walking the tree stops at the next folder.
    void stop();
    bool isWatching() const;

Q_SIGNALS:
    void changed();

private:
    class Worker;

    void deliver(quint64 generation);

    std::function<void()> onChange_;
    Timings timings_;
    std::unique_ptr<Worker> worker_;
    quint64 generation_ = 0;
};

} // namespace glimora
