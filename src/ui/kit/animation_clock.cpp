/*
 * Gives the time since the first reading, or zero while paused, from one process-wide timer and
 * one atomic flag.
 */
#include "ui/kit/animation_clock.h"

#include <QElapsedTimer>
#include <atomic>

namespace glimora::AnimationClock {

namespace {

std::atomic<bool> paused{false};

const QElapsedTimer &startTime()
{
    // Started on first use, and the language makes this initialisation thread-safe.
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

} // namespace

qint64 elapsedMs()
{
    // Pausing does not stop the timer beneath, so after a pause the clock reads the full time
    // since its start.
    return paused.load(std::memory_order_relaxed) ? 0 : startTime().elapsed();
}

void setPaused(bool value)
{
    paused.store(value, std::memory_order_relaxed);
}

bool isPaused()
{
    return paused.load(std::memory_order_relaxed);
}

} // namespace glimora::AnimationClock
