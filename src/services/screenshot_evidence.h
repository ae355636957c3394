#pragma once

#include "model/capture_format.h"
#include "model/capture_kind.h"

#include <QString>
#include <optional>

namespace glimora {

class CaptureFileReader;

// Why a Desktop file counts as a screenshot.
struct ScreenshotEvidence {
    enum class Kind {
        screenCapture,   // the screen-capture attribute says so; `screenshotType` when it names one
        fileNamePattern, // no attribute, but the name holds a screenshot's date and time
        none,            // not a screenshot
    };

    Kind kind = Kind::none;
    std::optional<QString> screenshotType;

    static ScreenshotEvidence screenCapture(std::optional<QString> type) { return {Kind::screenCapture, std::move(type)}; }
    static ScreenshotEvidence fileNamePattern() { return {Kind::fileNamePattern, std::nullopt}; }
    static ScreenshotEvidence none() { return {}; }

    friend bool operator==(const ScreenshotEvidence &, const ScreenshotEvidence &) = default;
};

// The evidence for one file: a true "kMDItemIsScreenCapture" attribute (any
// non-zero number counts) first; else, for files that are not PDFs, a name
// (without its extension) holding a screenshot date and time: the macOS
// forms "2024-05-01 … 10.22.33", GNOME's "2024-05-01 10-22-33" or KDE's
// "Screenshot_20240501_102233".
ScreenshotEvidence screenshotEvidence(const CaptureFileReader &reader, const QString &path, CaptureFormat format);

// Marks the open file as a screen capture with the attribute the evidence
// check reads first, so that its evidence no longer rests on its name: a
// Desktop screenshot renamed through the app stays one. A file that already
// carries the attribute keeps it (and its type). False when the file system
// refuses user attributes.
bool markAsScreenCapture(int descriptor);

// Whether a file name without its extension has screenshot date-time evidence.
bool hasScreenshotNamePattern(const QString &baseName);

// "display" is a desktop; "window" and "selection" are selected areas; any
// other evidence falls back to the pixel-size rule.
std::optional<CaptureKind> desktopScreenshotKind(const ScreenshotEvidence &evidence, std::optional<qint64> width,
                                                 std::optional<qint64> height);

} // namespace glimora
