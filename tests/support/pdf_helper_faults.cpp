/*
 * Switches the staged failures on for the object's lifetime; both ends change the environment
 * before stopping the shared helper, because a running process keeps the environment it started
 * with.
 */
#include "support/pdf_helper_faults.h"

namespace glimora::test {

PdfHelperFaults::PdfHelperFaults(std::chrono::milliseconds timeLimit)
    : previousLimit_(PdfHelperClient::shared().timeLimit())
{
    qputenv(PdfHelperProtocol::testFaultsVariable, "1");
    PdfHelperClient::shared().stop();
    PdfHelperClient::shared().setTimeLimit(timeLimit);
}

PdfHelperFaults::~PdfHelperFaults()
{
    qunsetenv(PdfHelperProtocol::testFaultsVariable);
    PdfHelperClient::shared().stop();
    PdfHelperClient::shared().setTimeLimit(previousLimit_);
}

} // namespace glimora::test
