/*
 * Carries termination signals from the handler to Qt code through one process-wide socket pair.
 * The handler writes the signal's number to one end; a notifier on the other end calls
 * deliverPending(), which drains it and emits. The constructor builds this path from the reading
 * side up before installing any handler, and the destructor takes the handlers away before it
 * tears the path down.
 */
#include "platform/termination_signals.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace glimora {

namespace {

Q_LOGGING_CATEGORY(signalsLog, "com.tessoma.GlimoraPro.Instance")

// Ctrl+C in a terminal (SIGINT) ends the app as a logout or `kill` does.
constexpr int handledSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int handledCount = int(std::size(handledSignals));

// The write end is read by the handler, which may run at any moment.
volatile sig_atomic_t writeDescriptor = -1;
int descriptors[2] = {-1, -1};
struct sigaction previousActions[handledCount];

// Saves and restores errno because the handler can interrupt code between a failed call and its
// look at errno.
void handleSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Async-signal-safe: one write; a full pipe already carries a request.
    [[maybe_unused]] const ssize_t written = ::write(writeDescriptor, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // Non-blocking on both ends: the handler can't hang on a full buffer, and the read loop in
    // deliverPending() ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, descriptors) != 0) {
        qCWarning(signalsLog) << "Cannot watch for termination signals:" << strerror(errno);
        return;
    }
    writeDescriptor = descriptors[0];
    notifier_ = new QSocketNotifier(descriptors[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::deliverPending);

    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < handledCount; ++i)
        ::sigaction(handledSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals()
{
    // No notifier means the socket pair failed, so no handlers were replaced and there is nothing
    // to restore.
    if (!notifier_)
        return;
    for (int i = 0; i < handledCount; ++i)
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    writeDescriptor = -1;
    delete notifier_;
    notifier_ = nullptr;
    ::close(descriptors[0]);
    ::close(descriptors[1]);
    descriptors[0] = descriptors[1] = -1;
}

void TerminationSignals::deliverPending()
{
    if (!notifier_)
        return;
    unsigned char byte = 0;
    while (::read(descriptors[1], &byte, 1) == 1)
        Q_EMIT terminationRequested(int(byte));
}

} // namespace glimora
