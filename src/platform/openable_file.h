#pragma once

#include <QString>

namespace glimora {

// Whether a capture file may be handed to the desktop's default application.
// The desktop picks the handler by the file's name and content, and some
// desktops run ".desktop" entries and scripts; a file put in a capture's place
// (a renamed launcher, a link to somewhere else, a FIFO) must never reach it.
// Only a regular file, not a symbolic link, with a capture extension (png,
// jpg, jpeg, pdf) whose content starts like a PNG, JPEG or PDF passes.
enum class OpenableFile {
    openable,
    notRegularFile, // missing, a link, a FIFO, a folder or a device
    notCaptureContent,
};

OpenableFile checkOpenableFile(const QString &path);

} // namespace glimora
