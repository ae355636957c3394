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
    // Any program may offer our type; a payload larger than this (far more
    // than the identifiers of a whole library) is refused without being parsed.
    static constexpr qsizetype maximumPayloadBytes = 16 * 1024 * 1024;

    QStringList captureIDs;

    // {"captureIDs": [...]}: the key is required and must hold an array of
    // strings; other keys are ignored. Throws DecodingError.
    static CaptureDragItem fromJson(const Json &value);
    Json toJson() const;

    // The drag's data: the compact JSON under `mimeType` first, then the
    // first capture's file URL for other applications.
    std::unique_ptr<QMimeData> toMimeData() const;
    // The item carried by dropped data; absent when the data holds no
    // capture payload (for example files dropped from another application)
    // or the payload is oversized or does not decode.
    static std::optional<CaptureDragItem> fromMimeData(const QMimeData *data);

    // Any program on the desktop can offer this type, so a receiver never
    // treats the identifiers as paths: it keeps, in order, only those that
    // name a capture it already knows (repeats are kept).
    static QStringList resolvedIDs(const QStringList &captureIDs, const QSet<QString> &knownIDs);
    static QStringList resolvedIDs(const QStringList &captureIDs, const QList<Capture> &knownCaptures);

    friend bool operator==(const CaptureDragItem &, const CaptureDragItem &) = default;
};

} // namespace glimora
