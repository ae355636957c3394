/*
 * Runs one child process at a time and exchanges length-prefixed frames with it over a socket
 * pair, under absolute deadlines. Sending and reading share one pattern: waitFor() polls the
 * socket together with an eventfd, then a non-blocking call moves what it can, until the whole
 * count is done. A failed exchange ends in stop(), which leaves neither socket nor pid, so a new
 * start() is needed before the next one. The eventfd is written by interrupt() and never read
 * here, so it stays readable and an interruption is permanent.
 */
#include "platform/helper_process.h"

#include "platform/pdf_helper_protocol.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace glimora {

namespace {

// Milliseconds left until the deadline, rounded up, for poll().
int remainingMilliseconds(HelperProcess::Clock::time_point deadline)
{
    const auto left = deadline - HelperProcess::Clock::now();
    if (left <= HelperProcess::Clock::duration::zero())
        return 0;
    // With 0.4 ms left this gives 1; rounding down would give 0, and poll() would report a timeout
    // before the deadline.
    return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace

HelperProcess::HelperProcess()
    : interrupted_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

HelperProcess::~HelperProcess()
{
    stop();
    if (interrupted_ >= 0)
        close(interrupted_);
}

void HelperProcess::interrupt()
{
    const quint64 one = 1;
    if (interrupted_ >= 0)
        (void)!write(interrupted_, &one, sizeof one);
}

// Waits until the socket is ready for `events`; false on timeout, error,
// hang-up without data, or an interruption.
bool HelperProcess::waitFor(short events, Clock::time_point deadline) const
{
    for (;;) {
        pollfd entries[2] = {{socket_, events, 0}, {interrupted_, POLLIN, 0}};
        // The time left is worked out again after EINTR, so signals cannot stretch the deadline.
        // Without an eventfd only the socket is polled, and entries[1].revents keeps its initial
        // 0.
        const int ready = poll(entries, interrupted_ >= 0 ? 2 : 1, remainingMilliseconds(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || entries[1].revents != 0)
            return false;
        // A closed peer with data still buffered reads that data first.
        return (entries[0].revents & events) != 0;
    }
}

bool HelperProcess::start(const QString &program, const QStringList &arguments)
{
    stop();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies, so only these survive exec.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Descriptors of ours opened without close-on-exec stay behind too.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The calling thread may block or ignore signals (SIGPIPE); the child
    // starts with the defaults.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // Owns the bytes that argv points into, so it is filled completely first and must outlive the
    // posix_spawn call.
    std::vector<QByteArray> encoded;
    encoded.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        encoded.push_back(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int failure = posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The child holds its own copies. If this end stayed open here, the child's exit would not
    // show up as end of stream in recv().
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        return false;
    }
    pid_ = pid;
    socket_ = ends[0];
    return true;
}

bool HelperProcess::isRunning()
{
    if (pid_ <= 0)
        return false;
    int status = 0;
    pid_t result;
    do {
        result = waitpid(pid_, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0)
        return true;
    // Exited (and now reaped), or not ours any more.
    pid_ = -1;
    // With pid_ already cleared, this only closes the socket; it cannot signal a reaped pid that
    // the system may have given to another process.
    stop();
    return false;
}

bool HelperProcess::send(const QByteArray &frame, Clock::time_point deadline)
{
    const char *data = frame.constData();
    size_t left = size_t(frame.size());
    while (left > 0) {
        if (socket_ < 0 || !waitFor(POLLOUT, deadline)) {
            stop();
            return false;
        }
        // MSG_NOSIGNAL: a dead child must not take this process down with
        // SIGPIPE.
        const ssize_t written = ::send(socket_, data, left, MSG_NOSIGNAL | MSG_DONTWAIT);
        // Going back to waitFor() keeps all waiting in the one place that watches the deadline and
        // the interruption.
        if (written < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (written <= 0) {
            stop();
            return false;
        }
        // A send may be partial: if 4 bytes of a 10-byte frame are taken, the next round sends the
        // remaining 6.
        data += written;
        left -= size_t(written);
    }
    return true;
}

std::optional<QByteArray> HelperProcess::receive(quint32 maximumBytes, Clock::time_point deadline)
{
    char header[PdfHelperProtocol::frameHeaderBytes];
    if (!readExactly(header, sizeof header, deadline))
        return std::nullopt;
    const quint32 length = PdfHelperProtocol::frameLength(header);
    // Tested before allocating, since the child chooses this number. The payload stays unread, so
    // the stream could not be used for another frame.
    if (length > maximumBytes) {
        stop();
        return std::nullopt;
    }
    QByteArray payload(qsizetype(length), Qt::Uninitialized);
    // Header and payload share one deadline. A length of 0 reads nothing and yields an empty
    // array, which differs from nullopt.
    if (!readExactly(payload.data(), length, deadline))
        return std::nullopt;
    return payload;
}

bool HelperProcess::readExactly(char *buffer, size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        if (socket_ < 0 || !waitFor(POLLIN, deadline)) {
            stop();
            return false;
        }
        const ssize_t got = recv(socket_, buffer, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0) { // 0: the child closed its end, most likely by dying
            stop();
            return false;
        }
        buffer += got;
        size -= size_t(got);
    }
    return true;
}

void HelperProcess::stop()
{
    if (socket_ >= 0) {
        close(socket_);
        socket_ = -1;
    }
    if (pid_ > 0) {
        // A child cannot catch or ignore SIGKILL, so the wait below needs no deadline; it reaps
        // the child so that no zombie remains.
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
}

} // namespace glimora
