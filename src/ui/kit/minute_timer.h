#pragma once

#include <QObject>
#include <QTimer>

namespace glimora {

class Clock;

// Tells views that show relative times ("3 minutes ago") when the minute of
// the model's clock turns, so their texts never go stale. Armed for the next
// whole minute each time (midnight is one, for day-relative texts too).
class MinuteTimer : public QObject {
    Q_OBJECT
public:
    explicit MinuteTimer(const Clock &clock, QObject *parent = nullptr);

    // Starts (or restarts) ticking from now; ticks until stopped.
    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }

Q_SIGNALS:
    void minutePassed();

private:
    const Clock &clock_;
    QTimer timer_;
};

} // namespace glimora
