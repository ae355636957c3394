#pragma once

#include "foundation/date.h"
#include "model/embedded_capture_metadata.h"

#include <QUrl>
#include <QtGlobal>
#include <optional>

namespace glimora {

// What the header readers learned of one capture file, with the size and
// modification date the file had when it was read: the entry stays good
// while both stay exactly the same.
struct CaptureHeaderInfo {
    Date modifiedAt;
    qint64 fileSize = 0;
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<int> pageCount;
    std::optional<QUrl> downloadedFrom;
    std::optional<EmbeddedCaptureMetadata> embedded;

    friend bool operator==(const CaptureHeaderInfo &, const CaptureHeaderInfo &) = default;
};

} // namespace glimora
