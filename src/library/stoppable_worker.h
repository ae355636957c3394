#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QThread;

namespace glimora {

// A thread of its own for work over many items that can be stopped after
// the item in hand: the work reports how many items are done and asks
// before each whether to stop. The count reaches `progress`, and the end
// `finished`, on the thread of `receiver`; neither is called once
// `receiver` or this object is gone, and `finished` not after stop(), whose
// caller applies the outcome itself.
class StoppableWorker {
public:
    using Work = std::function<void(const std::function<void(int done)> &progress,
                                    const std::function<bool()> &stopRequested)>;

    StoppableWorker(Work work, QObject *receiver, std::function<void(int done)> progress,
                    std::function<void()> finished);
    // Stops after the item in hand and waits for it.
    ~StoppableWorker();

    StoppableWorker(const StoppableWorker &) = delete;
    StoppableWorker &operator=(const StoppableWorker &) = delete;

    // Asks the work to stop before its next item and waits until it ended.
    void stop();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> thread_;
};

} // namespace glimora
