#pragma once

#include "foundation/date.h"
#include "model/capture.h"

#include <QList>
#include <QUrl>

namespace glimora {

// What a complete Desktop scan found.
struct DesktopScanResult {
    QUrl folderURL;              // the folder as it was passed in
    QList<Capture> screenshots;  // in the order of the folder listing
    Date scannedAt;

    friend bool operator==(const DesktopScanResult &, const DesktopScanResult &) = default;
};

} // namespace glimora
