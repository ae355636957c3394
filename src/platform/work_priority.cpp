#include "platform/work_priority.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace glimora {

namespace {

// The step in nice values: at 5 a thread weighs about a third of one at the
// process's own value when both want a core.
int niceIncrement(WorkPriority priority)
{
    switch (priority) {
    case WorkPriority::userInitiated:
        return 5;
    }
    return 0;
}

} // namespace

void runCurrentThreadAt(WorkPriority priority)
{
    // The nice value belongs to each thread on Linux, and a new thread takes
    // its creator's, which for a pool's threads is the GUI thread's.
    thread_local int loweredBy = 0;
    const int increment = niceIncrement(priority);
    if (increment <= loweredBy)
        return;
    const id_t thread = id_t(gettid());
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, thread);
    if (errno != 0)
        return;
    if (setpriority(PRIO_PROCESS, thread, current - loweredBy + increment) == 0)
        loweredBy = increment;
}

} // namespace glimora
