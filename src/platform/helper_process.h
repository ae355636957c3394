#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <sys/types.h>

namespace glimora {

// A child process of ours that answers framed requests (see
// PdfHelperProtocol) over its standard input and output, which are both one
// end of a socket pair. Every exchange has a deadline; a child that misses it,
// dies, or says something malformed is killed and reaped, and the next
// start() runs a fresh one.
//
// Not thread-safe: the owner serialises calls. Nothing here uses Qt's event
// loop, so any thread may make the calls.
class HelperProcess {
public:
    using Clock = std::chrono::steady_clock;

    HelperProcess();
    // Kills the child if it still runs.
    ~HelperProcess();

    HelperProcess(const HelperProcess &) = delete;
    HelperProcess &operator=(const HelperProcess &) = delete;

    // Spawns `program` with `arguments` and this process's environment;
    // false when it cannot be started. The child gets no other descriptor of
    // ours than the socket and standard error.
    bool start(const QString &program, const QStringList &arguments);
    // True while a child runs that has not died or been stopped.
    bool isRunning();

    // Writes a whole frame; false (and the child stopped) when the child is
    // gone or does not take it before the deadline.
    bool send(const QByteArray &frame, Clock::time_point deadline);
    // Reads one frame's payload; nothing (and the child stopped) when the
    // child dies, misses the deadline, or announces more than `maximumBytes`.
    std::optional<QByteArray> receive(quint32 maximumBytes, Clock::time_point deadline);

    // Kills the child (SIGKILL) and reaps it; nothing when none runs.
    void stop();

    // The one call that any thread may make at any time: the exchange under
    // way, and every later one, fails at once (and stops the child), so
    // that an owner being destroyed need not wait out a deadline.
    void interrupt();

    // The child's process id while one runs, else -1.
    pid_t processId() const { return pid_; }

private:
    bool readExactly(char *buffer, size_t size, Clock::time_point deadline);

    bool waitFor(short events, Clock::time_point deadline) const;

    pid_t pid_ = -1;
    int socket_ = -1;
    // Readable once interrupt() was called (an eventfd).
    int interrupted_ = -1;
};

} // namespace glimora
