#pragma once

#include "model/capture.h"
#include "services/file_move_journal.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

namespace glimora {

// Works out, at a launch, which records the move journal's pages carry and
// where: the records a run ended by a kill left under the paths its files
// left. Each noted file is looked for by its identity (device, inode, size,
// modification and birth time): among the captures listed, in the folder
// its work moved it into (a Desktop not listed yet), or there as the copy a
// move across file systems makes (size and modification time kept).
//
// A path the file left may hold another file since (a rename or a move
// into it, another program's save). The record there then goes with the
// file that left, unless it is the newcomer's own: the newcomer was noted
// moving in with its record (which no longer waits at its old path), or
// the file that left had none. Records move as one permutation, so files
// that took each other's paths each keep their own; a record under a new
// path stays unless it leaves too, or stood there for no file when the
// move was noted (a record left behind by a file another program deleted):
// the move replaces it, as it did in the run.
//
// Costs one file-system look-up per entry and one listing per folder that
// an entry's file is not listed in; nothing per capture.
struct MoveJournalReplay {
    struct Carry {
        QString from;
        QString to;
        friend bool operator==(const Carry &, const Carry &) = default;
    };
    using RecordLookup = std::function<bool(const QString &id)>;

    // `folders` are the folders whose files' records may be carried (the
    // library folder and the Desktop folder), standardized; `listed` the
    // captures listed in them. The pages named in `recordsSaved` are those
    // the records file holds already: their files are known by identity
    // (who moved into a path that was left), but no record of theirs is
    // carried again.
    static QList<Carry> plan(const QList<FileMoveJournal::Page> &pages, const QStringList &folders,
                             const QList<const QList<Capture> *> &listed, const RecordLookup &hasRecord,
                             const QSet<QString> &recordsSaved = {});
};

} // namespace glimora
