#pragma once

namespace glimora {

// Failures the helper stages on request, so that tests can show that a
// crash or a misbehaving helper costs one file only. Honoured only when the
// helper's environment sets PdfHelperProtocol::testFaultsVariable to "1".
enum class TestFault {
    none,
    crash,          // dies at once (SIGILL, as QtPdf does on a damaged file)
    exhaustMemory,  // asks for the whole memory limit at once
    oversizedReply, // answers with a frame longer than any reply may be
    misSizedReply,  // answers with an image one pixel wider than asked
};

// The fault a file asks for with a line "%glimora-pdf-helper-test: <name>"
// (crash, exhaust-memory, oversized-reply, mis-sized-reply) in its first
// kilobyte; a PDF comment, so the file stays a valid PDF.
TestFault requestedTestFault(int fileDescriptor);

} // namespace glimora
