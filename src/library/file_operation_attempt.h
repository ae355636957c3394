#pragma once

#include "model/capture.h"
#include "services/file_operations.h"

#include <QString>
#include <QUrl>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace glimora {

// The outcome of one file operation as the view model reports it: where the
// item is afterwards, or the user text of the failure.
struct FileOperationAttempt {
    QString path;
    std::optional<QString> error;

    bool succeeded() const { return !error.has_value(); }
};

// Runs `operation` (a FileOperations call returning a path, or nothing) and
// turns whatever it throws into the text to show, so that no operation of the
// model ever throws.
template <typename Operation>
FileOperationAttempt attemptFileOperation(Operation &&operation)
{
    try {
        if constexpr (std::is_void_v<decltype(operation())>) {
            std::forward<Operation>(operation)();
            return {};
        } else {
            return {std::forward<Operation>(operation)(), std::nullopt};
        }
    } catch (const FileOperationFailure &failure) {
        return {{}, failure.description()};
    } catch (const std::exception &other) {
        return {{}, QString::fromLocal8Bit(other.what())};
    }
}

// The folder a capture's file is acted on beneath: the Desktop folder for a
// Desktop screenshot, else the library folder; empty when there is none,
// which the file operations refuse.
inline QString sourceFolderOf(const Capture &capture, const QString &libraryFolder, const QString &desktopFolder)
{
    return capture.source == CaptureSource::desktop ? desktopFolder : libraryFolder;
}

inline QString sourceFolderOf(const Capture &capture, const std::optional<QUrl> &libraryFolder,
                              const std::optional<QUrl> &desktopFolder)
{
    const std::optional<QUrl> &folder = capture.source == CaptureSource::desktop ? desktopFolder : libraryFolder;
    return folder ? folder->toLocalFile() : QString();
}

} // namespace glimora
