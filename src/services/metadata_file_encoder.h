#pragma once

#include "foundation/atomic_file.h"
#include "services/metadata_file_decoder.h"

#include <QByteArray>

namespace glimora::MetadataFileEncoder {

// The bytes of "library-metadata.json" for the given state: exactly what
// encoding MetadataStore::fileContents as a pretty document gives (sorted
// keys, two-space indent, escaped slashes), written straight as text.
// Building the document tree first costs several times more at tens of
// thousands of records, and the quit-time save waits for this.
QByteArray encode(const MetadataFileContents::Entries &entries,
                  const MetadataFileContents::ProjectAppearances &appearances, int version,
                  const IncludedJournalPages &includedJournalPages = {});
// The same bytes handed to `append` in pieces as they are made, for a save
// that writes them out without holding the whole file; false when an
// append failed.
bool encode(const MetadataFileContents::Entries &entries, const MetadataFileContents::ProjectAppearances &appearances,
            int version, const AtomicFile::Append &append, const IncludedJournalPages &includedJournalPages = {});

} // namespace glimora::MetadataFileEncoder
