#pragma once

#include "foundation/date.h"
#include "model/capture.h"
#include "model/project.h"

#include <QList>
#include <QUrl>

namespace glimora {

// What a complete library scan found.
struct ScanResult {
    QUrl rootURL;             // the folder as it was passed in
    QList<Project> projects;  // sorted by name, numerically, in the user's locale
    QList<Capture> captures;  // loose and project captures, in the order found
    qint64 folderSizeBytes = 0; // every regular file visited, captures or not
    Date scannedAt;

    friend bool operator==(const ScanResult &, const ScanResult &) = default;
};

} // namespace glimora
