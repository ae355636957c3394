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

    // True when `captures` is this result's own list (shared, not merely
    // equal). A scanner that found no capture changed hands out the capture
    // list of its previous result again, and the project list too when no
    // project changed either, so whoever installed that result can tell in
    // constant time that there is nothing to apply.
    bool sharesCapturesWith(const QList<Capture> &otherCaptures) const
    {
        return captures.size() == otherCaptures.size() && captures.constData() == otherCaptures.constData();
    }
    bool sharesListsWith(const QList<Capture> &otherCaptures, const QList<Project> &otherProjects) const
    {
        return sharesCapturesWith(otherCaptures) && projects.size() == otherProjects.size()
               && projects.constData() == otherProjects.constData();
    }

    friend bool operator==(const ScanResult &, const ScanResult &) = default;
};

} // namespace glimora
