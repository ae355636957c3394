#pragma once

#include "platform/pdf_helper_protocol.h"

#include <QByteArray>
#include <optional>

namespace glimora {

// The helper's request loop: reads one framed request at a time from the
// channel, answers it, and returns when the client closes the channel.
class PdfHelperServer {
public:
    PdfHelperServer(int channel, bool testFaults);

    // Returns the process's exit code once the channel closes or breaks.
    int run();

private:
    QByteArray answer(const PdfHelperProtocol::Request &request);
    QByteArray answerFile(const PdfHelperProtocol::Request &request, int fileDescriptor);
    std::optional<QByteArray> readFrame();
    bool writeAll(const QByteArray &bytes);

    int channel_;
    bool testFaults_;
};

} // namespace glimora
