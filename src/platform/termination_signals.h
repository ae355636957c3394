#pragma once

#include <QObject>

class QSocketNotifier;

namespace glimora {

// Turns SIGTERM, SIGHUP and SIGINT (a logout, `kill`, Ctrl+C) into a Qt signal on the GUI
// thread, so the application can quit its event loop and save like a normal
// quit instead of dying with unsaved stores. The signal handler only writes
// the signal number into a pipe; a socket notifier reads it in the event loop.
// One instance per process; it restores the previous handlers when destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Whether the handlers are installed (the pipe could be made).
    bool isActive() const { return notifier_ != nullptr; }

    // Emits terminationRequested now for the signals that arrived and were
    // not told yet. The event loop does this on its own; work that keeps it
    // from running (the quit's saves) asks here to learn of one at once.
    void deliverPending();

Q_SIGNALS:
    // One of the signals arrived; `signalNumber` says which.
    void terminationRequested(int signalNumber);

private:
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace glimora
