#pragma once

#include "model/capture.h"
#include "services/file_move_journal.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace glimora {

class CollectionStore;

// Finishes or undoes, at a launch, the moves across file systems (from a
// Desktop on another disk into the library) that a run ended by a kill left
// half done. Such a move copies the file beside its destination under a
// hidden temporary name (".glimora-move-" and 16 hexadecimal digits), syncs
// it, renames it into place without replacing anything, and only then
// removes the original. A kill leaves one of:
// - a hidden copy, whole or cut short, beside the original as it was: the
//   copy is removed, which undoes the move (the original keeps its record
//   and its collections);
// - the copy in place beside the original as it was: when the copy is whole
//   and equal to the original (the same size, modification time and
//   bytes), the original is removed, which completes the move, and its
//   record and collection memberships go to the copy;
// - the copy in place and the original gone: the move was done, and the
//   memberships the run had not saved go to the copy (the journal's replay
//   carries the record).
//
// Only what is proven the application's own copy of a file that is still
// in place is removed: a file named exactly as the temporary copies are, in
// a folder a journal page moved files into, beneath the library folder
// (reached without following links), on another file system than the noted
// original, whose bytes are those the original starts with; and an original
// only when its one copy in the destination is equal to it. Anything else
// stays as it is. Only moves across file systems are looked at: a move on
// one file system is a rename and leaves nothing behind.
struct UnfinishedMoveRecovery {
    using RecordLookup = std::function<bool(const QString &id)>;

    struct Outcome {
        int copiesRemoved = 0;
        int movesCompleted = 0;
        int membershipsFollowed = 0;
    };

    // `folders` are the folders whose files a page may name (the library
    // folder and the Desktop folder), standardized; `hasRecord` tells the
    // paths that hold a record. Memberships follow a copy only for the
    // pages not named in `membershipsSaved` (those the collections file
    // holds already); the caller saves them.
    static Outcome recover(const QList<FileMoveJournal::Page> &pages, const QString &libraryFolder,
                           const QStringList &folders, const RecordLookup &hasRecord, CollectionStore &collections,
                           const QSet<QString> &membershipsSaved = {});

    // Whether `name` is a name the moves give their temporary copies.
    static bool isTemporaryCopyName(const QString &name);
};

} // namespace glimora
