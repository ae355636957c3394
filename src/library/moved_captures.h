#pragma once

#include "library/capture_columns.h"
#include "library/capture_rekeys.h"
#include "library/file_mark.h"
#include "model/capture.h"
#include "platform/file_identity.h"
#include "services/metadata_file_decoder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace glimora {

// Captures moved in bulk within the library (a move into a project) and
// what the model holds once each is listed at its new place, worked out
// off the GUI thread from what it held when the work started: the library
// list, the selection and, when they were at hand, the metadata records
// and the columns of the list. Taking them spares the GUI thread a pass per
// moved capture over the lists and the records; each is taken only while
// the model still holds the very value it was worked out from, else the
// model re-keys capture by capture as usual.
struct MovedCaptures {
    using Entries = MetadataFileContents::Entries;

    struct Move {
        QString from;
        QString to;
        // The file as listed at `from`, and as the mover read it at `to`.
        std::optional<FileMark> moved;
        std::optional<FileIdentity> arrived;
        // The rule marks its record takes at `to` (a rule run's move).
        QStringList marks = {};
    };

    std::vector<Move> moves;
    // The same moves as the model notes them: old id → new id, and for the
    // rekeys with the files' marks.
    QList<std::pair<QString, QString>> paths;
    std::vector<CaptureRekeys::Move> rekeys;
    // Each as it stood, and the same with the moved captures at their new
    // places (the same rows, in the same order).
    QList<Capture> library;
    QList<Capture> libraryAfter;
    QSet<QString> selection;
    QSet<QString> selectionAfter;
    std::optional<Entries> entries;
    Entries entriesAfter;
    // The columns of `libraryAfter` read from `entriesAfter`.
    std::optional<PreparedLibraryColumns> columns;

    // The Desktop list as it stood: none of its captures is at a path the
    // moves leave or take.
    QList<Capture> desktop;

    // Nothing when the moves are not a plain move of library captures to
    // paths no other capture of the lists holds or leaves (a file moved
    // twice, names swapped, a Desktop screenshot joining the library, a
    // capture listed twice, also in the Desktop list when the Desktop folder
    // lies in the library): the model works those out move by move.
    // `libraryFolder` decides each moved capture's project.
    static std::optional<MovedCaptures> of(std::vector<Move> moves, QList<Capture> library, QList<Capture> desktop,
                                           QSet<QString> selection, std::optional<Entries> entries,
                                           const QString &libraryFolder);
};

// `listed` as the scanner lists it once its file is at `newID`: its name,
// and within `libraryFolder` (standardized) its project, from the first
// folder below it.
Capture capturePlacedAt(const Capture &listed, const QString &newID, const std::optional<QString> &libraryFolder);

} // namespace glimora
