#pragma once

#include "platform/desktop_integration.h"
#include "platform/desktop_request_failures.h"

#include <QList>

namespace glimora::test {

// Records what the model asked the desktop to open or reveal; a request set
// to fail is reported as the real desktop reports one nothing took.
class FakeDesktopIntegration final : public DesktopIntegration {
public:
    bool openFile(const QUrl &fileURL) override
    {
        opened.append(fileURL);
        if (!openSucceeds)
            DesktopRequestFailures::report(DesktopRequestFailures::Request::open, fileURL);
        return openSucceeds;
    }
    void revealFile(const QUrl &fileURL) override
    {
        revealed.append(fileURL);
        if (!revealSucceeds)
            DesktopRequestFailures::report(DesktopRequestFailures::Request::reveal, fileURL);
    }

    bool openSucceeds = true;
    bool revealSucceeds = true;
    QList<QUrl> opened;
    QList<QUrl> revealed;
};

} // namespace glimora::test
