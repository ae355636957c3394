#pragma once

#include "model/capture.h"

#include <QSemaphore>
#include <atomic>
#include <functional>
#include <memory>

namespace glimora::test {

// Holds a project deletion part-way: its first `passing` captures move, then
// the deletion's thread waits before the next one until `release()` (or
// until this object is gone, or ten seconds passed, so that no test can
// leave a thread waiting for ever).
class HeldProjectDeletion {
public:
    explicit HeldProjectDeletion(int passing = 1)
        : state_(std::make_shared<State>())
    {
        state_->passing = passing;
    }
    ~HeldProjectDeletion() { release(); }
    HeldProjectDeletion(const HeldProjectDeletion &) = delete;
    HeldProjectDeletion &operator=(const HeldProjectDeletion &) = delete;

    // For LibraryViewModel::Dependencies::beforeDeletionMove.
    std::function<void(const Capture &)> hook() const
    {
        return [state = state_](const Capture &) {
            if (state->started.fetch_add(1) >= state->passing && !state->released.load())
                state->gate.tryAcquire(1, 10000);
        };
    }

    // How many captures have reached the hook: the held one is in hand once
    // this passes `passing`.
    int started() const { return state_->started.load(); }

    void release()
    {
        if (!state_->released.exchange(true))
            state_->gate.release(1 << 20);
    }

private:
    struct State {
        int passing = 1;
        std::atomic<int> started{0};
        std::atomic<bool> released{false};
        QSemaphore gate;
    };
    std::shared_ptr<State> state_;
};

} // namespace glimora::test
