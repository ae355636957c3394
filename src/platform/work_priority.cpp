#include "platform/work_priority.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace glimora {

namespace {

constexpr int lowestNiceValue = 19;

// The step in nice values: at 5 a thread weighs about a third of one at the
// window's value when both want a core.
int niceIncrement(WorkPriority priority)
{
    switch (priority) {
    case WorkPriority::userInitiated:
        return 5;
    }
    return 0;
}

std::optional<int> niceValueOf(id_t thread)
{
    errno = 0;
    const int value = getpriority(PRIO_PROCESS, thread);
    if (errno != 0)
        return std::nullopt;
    return value;
}

// The window's nice value: the main thread's (its id is the process's),
// read once. The main thread is never stepped (see below), so this is the
// value the process was started at, whichever thread asks first.
std::optional<int> windowNiceValue()
{
    static const std::optional<int> value = niceValueOf(id_t(getpid()));
    return value;
}

} // namespace

int niceValueFor(WorkPriority priority, int windowNice)
{
    return std::min(windowNice + niceIncrement(priority), lowestNiceValue);
}

void runCurrentThreadAt(WorkPriority priority)
{
    // The nice value belongs to each thread on Linux, and a new thread takes
    // its creator's: a scan's walk threads are made by its stepped thread,
    // and their header threads by them. The step is therefore measured from
    // the window, never from the value the thread found.
    thread_local std::optional<int> settledAt;
    const std::optional<int> window = windowNiceValue();
    if (!window)
        return;
    const int wanted = niceValueFor(priority, *window);
    if (settledAt && *settledAt >= wanted)
        return;
    const id_t thread = id_t(gettid());
    // Work run on the window's own thread is the window's: it keeps its value.
    if (thread == id_t(getpid()))
        return;
    const std::optional<int> current = niceValueOf(thread);
    if (!current)
        return;
    if (*current >= wanted || setpriority(PRIO_PROCESS, thread, wanted) == 0)
        settledAt = std::max(*current, wanted);
}

} // namespace glimora
