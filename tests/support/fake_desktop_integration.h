#pragma once

#include "platform/desktop_integration.h"

#include <QList>

namespace glimora::test {

// Records what the model asked the desktop to open or reveal.
class FakeDesktopIntegration final : public DesktopIntegration {
public:
    bool openFile(const QUrl &fileURL) override
    {
        opened.append(fileURL);
        return openSucceeds;
    }
    void revealFile(const QUrl &fileURL) override { revealed.append(fileURL); }

    bool openSucceeds = true;
    QList<QUrl> opened;
    QList<QUrl> revealed;
};

} // namespace glimora::test
