// SIGTERM, SIGHUP and SIGINT arrive as a Qt signal on the event loop, so the
// application can quit and save; the previous handlers come back afterwards.
#include "platform/termination_signals.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>

namespace glimora {
namespace {

volatile sig_atomic_t earlierHandlerRan = 0;
void earlierHandler(int) { earlierHandlerRan = 1; }

TEST(TerminationSignals, DeliversTermHupAndIntToTheEventLoopAndRestoresTheEarlierHandlers)
{
    struct sigaction earlier = {};
    earlier.sa_handler = earlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction savedTerm = {}, savedHup = {}, savedInt = {};
    ::sigaction(SIGTERM, &earlier, &savedTerm);
    ::sigaction(SIGHUP, &earlier, &savedHup);
    ::sigaction(SIGINT, &earlier, &savedInt);

    {
        TerminationSignals termination;
        ASSERT_TRUE(termination.isActive());
        QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
        for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
            ::raise(signalNumber);
            ASSERT_TRUE(requests.wait(2000));
            EXPECT_EQ(requests.takeFirst().at(0).toInt(), signalNumber);
        }
        EXPECT_EQ(earlierHandlerRan, 0);
    }

    ::raise(SIGTERM);
    EXPECT_EQ(earlierHandlerRan, 1);
    earlierHandlerRan = 0;
    ::raise(SIGINT);
    EXPECT_EQ(earlierHandlerRan, 1);
    ::sigaction(SIGTERM, &savedTerm, nullptr);
    ::sigaction(SIGHUP, &savedHup, nullptr);
    ::sigaction(SIGINT, &savedInt, nullptr);
}

} // namespace
} // namespace glimora
