#pragma once

#include "model/capture.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace glimora::CaptureRowLookup {

// Each capture's row in a list, by id (the last row of a repeated id).
using Rows = QHash<QString, int>;

// Any thread.
Rows of(const QList<Capture> &captures);

// What a view looks up of the list it shows.
struct Lookup {
    Rows rows;
    QSet<QString> ids;
};

// A list about to be shown, worked out on a worker, has its rows and its set
// of ids looked up there too: hashing tens of thousands of ids would
// otherwise hold up the GUI thread when the view takes the list, or when the
// user selects all of it. The few latest are kept, each
// with its list, which keeps the list's storage and so its identity.
void prepare(const QList<Capture> &captures);
// The rows and ids prepared for this very list (sharing its storage), taken
// out.
std::optional<Lookup> take(const QList<Capture> &captures);
// Drops what was prepared for this very list, when it is not going to be
// taken (a result overtaken before it was shown, or a list a view adopts
// without looking its rows up again): the entry would otherwise keep the
// whole list alive after the view let it go. Freed on a worker. Rows a view
// handed back stay: they are dropped once nobody else holds their list.
void forget(const QList<Capture> &captures);
// The rows and ids of a long list a view looked up and now lets go of (its
// section closes), kept as prepared ones are: a section that shows this very
// list again (the library keeps its sorted lists) takes them rather than
// hashing every id anew on the GUI thread.
void handBack(const QList<Capture> &captures, Lookup lookup);

// Lists shorter than this are looked up where they are shown.
inline constexpr qsizetype preparedFrom = 2'000;

} // namespace glimora::CaptureRowLookup
