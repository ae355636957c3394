#pragma once

#include <QUrl>

namespace glimora {

// Hands files and folders to the rest of the desktop: opening them in their
// default application and showing them in the file manager. The model talks
// only to this interface so that it runs, and is tested, without a desktop.
class DesktopIntegration {
public:
    virtual ~DesktopIntegration() = default;
    // Opens a local file in its default application; false when that failed.
    virtual bool openFile(const QUrl &fileURL) = 0;
    // Shows a local file or folder selected in a file-manager window.
    virtual void revealFile(const QUrl &fileURL) = 0;
};

// The real desktop: the default application through the desktop services,
// the file manager through its D-Bus interface (opening the enclosing folder
// when no file manager answers).
class SystemDesktopIntegration final : public DesktopIntegration {
public:
    bool openFile(const QUrl &fileURL) override;
    void revealFile(const QUrl &fileURL) override;
};

} // namespace glimora
