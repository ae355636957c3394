#pragma once

#include "foundation/date.h"
#include "model/embedded_capture_metadata.h"

#include <QtGlobal>
#include <optional>

namespace glimora {

// The figures of the file a header was read for: its inode, size,
// modification date and status-change time.
struct CaptureHeaderKey {
    Date modifiedAt;
    qint64 fileSize = 0;
    quint64 inode = 0;
    qint64 changedSeconds = 0;
    quint32 changedNanoseconds = 0;

    friend bool operator==(const CaptureHeaderKey &, const CaptureHeaderKey &) = default;
};

// What the header readers learned of one capture file, with the inode, size,
// modification date and status-change time (ctime) the file had when it was
// read: the entry stays good while all of them stay exactly the same. The
// ctime catches what the others miss: every write moves it, also one that
// keeps the size and sets the old modification date back (`cp -p`,
// `touch -r`), and another file renamed into the place has its own inode.
struct CaptureHeaderInfo : CaptureHeaderKey {
    std::optional<qint64> pixelWidth;
    std::optional<qint64> pixelHeight;
    std::optional<int> pageCount;
    std::optional<WebAddress> downloadedFrom;
    std::optional<EmbeddedCaptureMetadata> embedded;

    const CaptureHeaderKey &key() const { return *this; }

    friend bool operator==(const CaptureHeaderInfo &, const CaptureHeaderInfo &) = default;
};

} // namespace glimora
