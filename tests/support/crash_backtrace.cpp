// Every test and benchmark program links this file in (see tests/CMakeLists.txt
// and bench/CMakeLists.txt): when the program dies of a fatal signal, the
// crashing thread's stack goes to stderr before the signal takes its usual
// course, so a crash that shows once in a CI log says where it happened.
//
// Only async-signal-safe calls run in the handler (write, backtrace once
// loaded, backtrace_symbols_fd, raise). The programs are linked with
// -rdynamic, so the frames carry function names; a frame without one carries
// its offset in the program, for `addr2line -Cfie <program> <offset>`.
//
// Under AddressSanitizer or ThreadSanitizer the sanitizer's own report on a
// fatal signal is the better one, so nothing is installed there.

#include "crash_backtrace.h"

#include <csignal>
#include <cstdint>
#include <cstring>
#include <execinfo.h>
#include <iterator>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Room for the handler when the crash is a stack overflow of the main thread.
alignas(16) char alternateStack[64 * 1024];

void writeText(const char *text)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void writeHex(std::uintptr_t value)
{
    char text[2 + 2 * sizeof value + 1];
    char *end = text + sizeof text - 1;
    *end = '\0';
    char *at = end;
    do {
        *--at = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    } while (value != 0);
    *--at = 'x';
    *--at = '0';
    writeText(at);
}

void printBacktraceAndDie(int signal, siginfo_t *info, void *)
{
    writeText("\n*** ");
    writeText(signalName(signal));
    // A signal sent by another process (si_code <= 0) has no faulting address.
    if ((signal == SIGSEGV || signal == SIGBUS) && info->si_code > 0) {
        writeText(" at address ");
        writeHex(reinterpret_cast<std::uintptr_t>(info->si_addr));
    }
    writeText(" in thread ");
    writeHex(std::uintptr_t(::gettid()));
    writeText("; its stack:\n");
    void *frames[128];
    const int count = ::backtrace(frames, int(std::size(frames)));
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    writeText("*** end of stack\n");
    // The handler was reset on entry (SA_RESETHAND), so the signal raised
    // again ends the program as it would have, core dump and exit status alike.
    ::raise(signal);
}

struct CrashBacktrace {
    CrashBacktrace()
    {
        if (sanitized)
            return;
        // backtrace() loads its unwinder on first use, which allocates: do
        // that here, where allocating is safe.
        void *frame = nullptr;
        ::backtrace(&frame, 1);

        stack_t stack = {};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        ::sigaltstack(&stack, nullptr);

        struct sigaction action = {};
        action.sa_sigaction = printBacktraceAndDie;
        action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (const int signal : fatalSignals)
            ::sigaction(signal, &action, nullptr);
    }
};

const CrashBacktrace installed;

} // namespace

namespace glimora::test {

bool printsStackOnCrash()
{
    return !sanitized;
}

} // namespace glimora::test
