#include "platform/work_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace glimora;

namespace {

int niceOf(pid_t thread)
{
    return getpriority(PRIO_PROCESS, id_t(thread));
}

int niceOfThisThread()
{
    return niceOf(gettid());
}

// The tests' main thread is their window's.
int windowNice()
{
    return niceOf(getpid());
}

} // namespace

// The arithmetic alone, which holds whatever nice value the tests run at:
// the threads below can only show it while the window is below 14, as a
// step and a step taken twice both end at 19 from there on.
TEST(WorkPriorityTest, AStepBelowTheWindowStopsAtTheLowestValue)
{
    const std::pair<int, int> cases[] = {{-20, -15}, {-3, 2}, {0, 5}, {4, 9}, {13, 18}, {14, 19}, {17, 19}, {19, 19}};
    for (const auto &[window, stepped] : cases)
        EXPECT_EQ(niceValueFor(WorkPriority::userInitiated, window), stepped) << "window at " << window;
}

// A worker steps once below the window; the threads it makes start where it
// is, and asking again there or twice anywhere goes no deeper.
TEST(WorkPriorityTest, ThreadsMadeByASteppedThreadStayAtTheStep)
{
    const int window = windowNice();
    const int step = niceValueFor(WorkPriority::userInitiated, window);
    int worker = 0;
    int workerAgain = 0;
    int madeByWorker = 0;
    int madeByWorkerAsking = 0;
    int madeTwoDown = 0;
    std::thread([&] {
        runCurrentThreadAt(WorkPriority::userInitiated);
        worker = niceOfThisThread();
        runCurrentThreadAt(WorkPriority::userInitiated);
        workerAgain = niceOfThisThread();
        std::thread([&] { madeByWorker = niceOfThisThread(); }).join();
        std::thread([&] {
            runCurrentThreadAt(WorkPriority::userInitiated);
            madeByWorkerAsking = niceOfThisThread();
            std::thread([&] {
                runCurrentThreadAt(WorkPriority::userInitiated);
                madeTwoDown = niceOfThisThread();
            }).join();
        }).join();
    }).join();
    EXPECT_EQ(worker, step);
    EXPECT_EQ(workerAgain, step);
    EXPECT_EQ(madeByWorker, step);
    EXPECT_EQ(madeByWorkerAsking, step);
    EXPECT_EQ(madeTwoDown, step);
    EXPECT_EQ(windowNice(), window);
}

// Raising a thread back up needs a privilege: one already below the step
// stays where it is.
TEST(WorkPriorityTest, AThreadBelowTheStepStaysThere)
{
    int after = 0;
    std::thread([&] {
        setpriority(PRIO_PROCESS, id_t(gettid()), 19);
        runCurrentThreadAt(WorkPriority::userInitiated);
        after = niceOfThisThread();
    }).join();
    EXPECT_EQ(after, 19);
}

// Work that runs on the window's own thread leaves the window where it is.
TEST(WorkPriorityTest, TheWindowsOwnThreadKeepsItsValue)
{
    const int window = windowNice();
    runCurrentThreadAt(WorkPriority::userInitiated);
    EXPECT_EQ(niceOfThisThread(), window);
}
