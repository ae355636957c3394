#pragma once

#include "foundation/json.h"
#include "model/capture.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

class QMimeData;

namespace glimora {

// What a drag of captures carries: their identifiers, in the order the drag
// source gave them. Inside the application drop targets read the JSON form
// under `mimeType`; other applications get the first capture's file URL.
struct CaptureDragItem {
    // The application's own exported drag type.
    static constexpr const char *mimeType = "com.tessoma.GlimoraPro.captures";
    // Any program may offer our type. A payload is refused unread when it is
    // larger than an own drag of the whole library could be: a base plus, per
    // capture, the longest path fully escaped. Receivers that cannot tell how
    // many captures the library holds assume this many.
    static constexpr qsizetype assumedLibraryCaptures = 1'000'000;
    static qsizetype maximumPayloadBytes(qsizetype libraryCaptures);

    QStringList captureIDs;

    // {"captureIDs": [...]}: the key is required and must hold an array of
    // strings; other keys are ignored. Throws DecodingError.
    static CaptureDragItem fromJson(const Json &value);
    Json toJson() const;

    // The drag's data: the compact JSON under `mimeType` first, then the
    // first capture's file URL for other applications.
    std::unique_ptr<QMimeData> toMimeData() const;
    // Whether dropped data may carry captures, told from its type and size
    // alone (cheap enough for every pointer move while hovering).
    static bool mayCarryCaptures(const QMimeData *data, qsizetype libraryCaptures);
    // The item carried by dropped data, read once on drop: absent when the
    // data holds no capture payload (for example files dropped from another
    // application), is oversized, or is not an object whose "captureIDs" is
    // a flat array of at most `libraryCaptures` strings. The reader stops at
    // the first thing out of that shape, so nested or huge arrays cost
    // nothing beyond the bytes before them.
    static std::optional<CaptureDragItem> fromMimeData(const QMimeData *data, qsizetype libraryCaptures);

    // The identifiers in order, each once (at its first place).
    static QStringList withoutRepeats(const QStringList &captureIDs);
    // Any program on the desktop can offer this type, so a receiver never
    // treats the identifiers as paths: it keeps, in order and each once, only
    // those that name a capture it already knows.
    static QStringList resolvedIDs(const QStringList &captureIDs, const QSet<QString> &knownIDs);
    static QStringList resolvedIDs(const QStringList &captureIDs, const QList<Capture> &knownCaptures);

    friend bool operator==(const CaptureDragItem &, const CaptureDragItem &) = default;
};

} // namespace glimora
