#pragma once

#include "library/capture_columns.h"
#include "library/project_digests.h"
#include "model/capture.h"
#include "services/metadata_file_decoder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace glimora {

// Captures leaving the model in bulk (moved to the Trash) and what the model
// holds without them, worked out off the GUI thread from what it held when
// the work started: the lists, the selection and, when they were at hand,
// the metadata records and the columns of the library list left. Taking
// them spares the GUI thread a pass over tens of thousands of captures; each
// is taken only while the model still holds the very value it was worked
// out from, else the model works it out as usual.
struct LeavingCaptures {
    using Entries = MetadataFileContents::Entries;

    QSet<QString> ids;
    // Each as it stood, and the same without `ids`.
    QList<Capture> library;
    QList<Capture> libraryLeft;
    QList<Capture> desktop;
    QList<Capture> desktopLeft;
    QSet<QString> selection;
    QSet<QString> selectionLeft;
    std::optional<Entries> entries;
    Entries entriesLeft;
    // The columns of `libraryLeft` read from `entriesLeft`.
    std::optional<PreparedLibraryColumns> columns;
    // The project digests of `libraryLeft`, newest captures as many per
    // project as `newestLimit`.
    std::optional<ProjectDigests> digestsLeft;

    static LeavingCaptures of(QSet<QString> ids, QList<Capture> library, QList<Capture> desktop,
                              QSet<QString> selection, std::optional<Entries> entries, int newestLimit);
};

} // namespace glimora
