#pragma once

#include "model/capture.h"

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

namespace glimora {

// The per-capture columns of one capture list that depend on nothing but the
// list: each capture's place, date and the positions by id. Building them for
// a library of tens of thousands of captures takes milliseconds, so a scan
// result has them built on a worker thread and the capture columns adopt them
// when that list is installed, instead of building them on the GUI thread.
// Immutable once built; safe to read from any thread.
struct CaptureIndex {
    // The list described; holding it keeps the captures below in place.
    QList<Capture> captures;
    std::vector<const Capture *> pointers;
    // Seconds since the reference date.
    std::vector<double> dates;
    // The first capture with an id answers for it.
    QHash<QString, qsizetype> indexOfID;
    // The same positions keyed by the id's character storage.
    QHash<const QChar *, qsizetype> indexOfIDStorage;
    bool hasRepeatedIDs = false;
    // The last position of each id that occurs more than once.
    QHash<QString, qsizetype> lastIndexOfRepeatedID;

    static CaptureIndex of(const QList<Capture> &captures);

    // Appends one capture at the next position.
    void append(const Capture &capture);
    bool describes(const QList<Capture> &list) const
    {
        return captures.isSharedWith(list) && captures.size() == list.size();
    }
};

} // namespace glimora
