#pragma once

#include "model/capture.h"

#include <QList>
#include <QString>

namespace glimora {

// Captures whose files are byte-for-byte identical: at least two, oldest
// first. The shared digest is also the group's identity.
struct DuplicateGroup {
    QString hash;
    QList<Capture> captures;

    const QString &id() const { return hash; }
    // What deleting all but one file would free.
    qint64 reclaimableBytes() const
    {
        return captures.isEmpty() ? 0 : qint64(captures.size() - 1) * captures.first().fileSize;
    }

    friend bool operator==(const DuplicateGroup &, const DuplicateGroup &) = default;
};

} // namespace glimora
