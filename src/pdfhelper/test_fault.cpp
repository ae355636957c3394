/*
 * Looks for the test marker in the first 1024 bytes and maps the name after it to a fault; an
 * unreadable or empty file, or an unknown name, gives none.
 */
#include "pdfhelper/test_fault.h"

#include <QByteArray>
#include <QByteArrayList>
#include <unistd.h>

namespace glimora {

TestFault requestedTestFault(int fileDescriptor)
{
    char head[1024];
    // Reads at offset 0 without moving the descriptor's own position.
    const ssize_t got = pread(fileDescriptor, head, sizeof head, 0);
    if (got <= 0)
        return TestFault::none;
    const QByteArray text(head, got);
    const QByteArray marker("%glimora-pdf-helper-test: ");
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return TestFault::none;
    // Trimming also drops the carriage return of a CRLF line.
    const QByteArray name = text.mid(at + marker.size()).split('\n').first().trimmed();
    if (name == "crash")
        return TestFault::crash;
    if (name == "exhaust-memory")
        return TestFault::exhaustMemory;
    if (name == "oversized-reply")
        return TestFault::oversizedReply;
    if (name == "mis-sized-reply")
        return TestFault::misSizedReply;
    return TestFault::none;
}

} // namespace glimora
