// glimora-pdf-helper: reads PDF headers and renders PDF thumbnails for
// glimora, which starts it on demand (see PdfHelperClient). QtPdf runs only
// here, so a damaged document that crashes it, loops for ever or eats memory
// takes this process down instead of the library.

#include "pdfhelper/pdf_helper_server.h"
#include "platform/pdf_helper_protocol.h"

#include <QThreadPool>
#include <QtGlobal>
#include <chrono>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace glimora;

namespace {

// Frames travel on a copy of standard input; standard input and output
// then point at /dev/null, so that nothing a library prints can mix with
// them.
int takeChannel()
{
    const int channel = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    return channel;
}

void limitResources()
{
    // Address space is what the limit counts. Qt spreads large image
    // conversions over one thread per core, and glibc reserves 64 MiB of
    // address space for each thread's own heap: on a machine with many cores
    // that alone would exceed the limit. One document at a time needs
    // neither.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    mallopt(M_ARENA_MAX, 1);
    // A build with AddressSanitizer or ThreadSanitizer reserves terabytes of
    // address space for its shadow memory: under the limit not even a
    // thread could start, so such a build goes without it.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const rlimit memory{PdfHelperProtocol::memoryLimitBytes, PdfHelperProtocol::memoryLimitBytes};
    setrlimit(RLIMIT_AS, &memory);
#endif
    // A crash on a hostile file is expected here; it leaves no core dump.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

// The client kills a helper that overruns a document; if the client itself
// dies, this ends a helper that is stuck inside QtPdf and would never read
// the closed channel.
void exitWithParent()
{
    const pid_t parent = getppid();
    std::thread([parent] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (getppid() != parent)
                _exit(0);
        }
    }).detach();
}

} // namespace

int main()
{
    const int channel = takeChannel();
    if (channel < 0)
        return 1;
    limitResources();
    exitWithParent();
    const bool testFaults = qgetenv(PdfHelperProtocol::testFaultsVariable) == "1";
    return PdfHelperServer(channel, testFaults).run();
}
