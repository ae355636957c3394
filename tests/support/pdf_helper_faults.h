#pragma once

#include "platform/pdf_helper_client.h"

#include <chrono>

namespace glimora::test {

// While alive, PDF helpers started by this process honour the staged
// failures of PdfFixture::withHelperFault, and the shared client gives each
// document `timeLimit` (short enough to cut hangs quickly, long enough for a
// good document on a loaded machine). The shared client's helper is restarted on entry
// and on exit, so that it sees the changed environment.
class PdfHelperFaults {
public:
    explicit PdfHelperFaults(std::chrono::milliseconds timeLimit = std::chrono::seconds(6));
    ~PdfHelperFaults();

    PdfHelperFaults(const PdfHelperFaults &) = delete;
    PdfHelperFaults &operator=(const PdfHelperFaults &) = delete;

private:
    std::chrono::milliseconds previousLimit_;
};

} // namespace glimora::test
