#include "ui/kit/minute_timer.h"

#include "foundation/clock.h"

namespace glimora {

MinuteTimer::MinuteTimer(const Clock &clock, QObject *parent) : QObject(parent), clock_(clock)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Armed again first: a view may stop the timer from the signal.
        start();
        Q_EMIT minutePassed();
    });
}

void MinuteTimer::start()
{
    timer_.start(millisecondsToNextMinute(clock_.now()));
}

void MinuteTimer::stop()
{
    timer_.stop();
}

} // namespace glimora
