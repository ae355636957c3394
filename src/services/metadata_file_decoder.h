#pragma once

#include "foundation/json.h"
#include "foundation/sharded_hash.h"
#include "model/capture_metadata.h"
#include "model/container_appearance.h"
#include "services/included_journal_pages.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace glimora {

// What "library-metadata.json" holds: one record per capture id, one
// appearance per project folder, and the move journal's pages the records
// follow already.
struct MetadataFileContents {
    using Entries = ShardedHash<QString, CaptureMetadata>;
    using ProjectAppearances = QHash<QString, ContainerAppearance>;

    Entries entries;
    ProjectAppearances projectAppearances;
    IncludedJournalPages includedJournalPages;
};

// Reading the metadata file. The store loads it on the GUI thread at launch,
// where tens of thousands of records must not cost a noticeable pause, so
// the usual file goes through a fast parser. Anything that parser does not
// take as plainly valid (a syntax error, a wrong type, a duplicate key, a
// number out of its range) goes through the reference decoding instead,
// which alone decides what such a file yields and what its error says.
namespace MetadataFileDecoder {

// The contents of the file's bytes. Throws DecodingError (or another
// std::exception) exactly as decodeDocument(json::parse(bytes)) does.
MetadataFileContents decode(const QByteArray &bytes);

// The reference: every rule of the file format on a parsed document. The
// root must be an object; "version" an integer when present; "captures" an
// object of records that all decode; a "projects" value that is not an
// object of objects costs only the appearances.
MetadataFileContents decodeDocument(const Json &root);

// The fast path alone: the contents of a valid file of the usual shape, and
// nothing for any file that needs the reference to judge it.
std::optional<MetadataFileContents> decodeQuickly(const QByteArray &bytes);

} // namespace MetadataFileDecoder
} // namespace glimora
