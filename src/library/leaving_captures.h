#pragma once

#include "model/capture.h"

#include <QList>
#include <QSet>
#include <QString>

namespace glimora {

// Captures leaving the model's lists in bulk (moved to the Trash) and the
// lists without them, worked out off the GUI thread from the lists as they
// stood when the work started. Taking them spares the GUI thread a copy of
// every capture that stays; they are taken only while the lists are still
// the ones they were worked out from.
struct LeavingCaptures {
    QSet<QString> ids;
    // The lists as they stood, and the same without `ids`.
    QList<Capture> library;
    QList<Capture> desktop;
    QList<Capture> libraryLeft;
    QList<Capture> desktopLeft;

    static LeavingCaptures of(QSet<QString> ids, QList<Capture> library, QList<Capture> desktop);
};

} // namespace glimora
