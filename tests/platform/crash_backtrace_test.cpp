#include "support/crash_backtrace.h"

#include <csignal>
#include <gtest/gtest.h>

namespace glimora::test {

// Kept out of line and named, so that it shows in the stack by name.
[[gnu::noinline]] void writeThroughNullPointerOnPurpose()
{
    volatile int *volatile nowhere = nullptr;
    *nowhere = 1;
}

TEST(CrashBacktrace, AFatalSignalPrintsTheCrashingStackAndStillEndsTheProgramByIt)
{
    if (!printsStackOnCrash())
        GTEST_SKIP() << "a sanitizer reports fatal signals in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeThroughNullPointerOnPurpose(), ::testing::KilledBySignal(SIGSEGV),
                "\\*\\*\\* SIGSEGV at address 0x0 in thread 0x[0-9a-f]+; its stack:\n"
                ".*writeThroughNullPointerOnPurpose.*\\*\\*\\* end of stack");
    EXPECT_EXIT(std::abort(), ::testing::KilledBySignal(SIGABRT), "\\*\\*\\* SIGABRT in thread .*end of stack");
}

} // namespace glimora::test
