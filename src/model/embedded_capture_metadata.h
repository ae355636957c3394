#pragma once

#include "foundation/date.h"
#include "foundation/json.h"
#include "model/capture_kind.h"
#include "model/web_address.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

namespace glimora {

// What the browser extension embeds in a capture file (the JSON document with
// the schema "glimora-capture-metadata"). Decoding is tolerant field by field:
// only a wrong schema, a non-integer version or a document that is not an
// object fails as a whole; any other damage makes the affected top-level
// field absent.
struct EmbeddedCaptureMetadata {
    struct Viewport {
        std::optional<QString> preset;
        std::optional<QString> label;
        qint64 width = 0;
        qint64 height = 0;

        // The preset's plain title for the four known presets, else the
        // label, else the unknown preset text, else "Custom".
        QString displayName() const;
        // displayName() followed by " · width × height".
        QString displayLabel() const;

        friend bool operator==(const Viewport &, const Viewport &) = default;
    };

    struct Selection {
        qint64 x = 0;
        qint64 y = 0;
        qint64 width = 0;
        qint64 height = 0;

        // "640 × 480 at 10, 20": size first, origin second.
        QString label() const;

        friend bool operator==(const Selection &, const Selection &) = default;
    };

    struct CaptureDetails {
        std::optional<QString> type;
        std::optional<qint64> part;
        std::optional<qint64> totalParts;
        std::optional<Selection> selection;

        friend bool operator==(const CaptureDetails &, const CaptureDetails &) = default;
    };

    static constexpr const char *schemaName = "glimora-capture-metadata";

    qint64 version = 1;
    std::optional<Date> capturedAt;
    std::optional<WebAddress> pageURL;
    std::optional<QString> hostname;
    std::optional<Viewport> viewport;
    std::optional<CaptureDetails> capture;
    std::optional<QString> extensionVersion;

    // Decodes a parsed document; throws DecodingError when the whole document
    // fails. Logs nothing.
    static EmbeddedCaptureMetadata fromJson(const Json &document);
    // Parses and decodes raw JSON bytes; throws DecodingError.
    static EmbeddedCaptureMetadata decode(const QByteArray &data);
    // The inverse form; absent fields are omitted, the date keeps milliseconds.
    Json toJson() const;

    // Strict ISO-8601 with a time zone, with or without fractional seconds.
    // Safe to call from several threads at once.
    static std::optional<Date> parseDate(const QString &text);
    // A URL whose scheme is written exactly "http" or "https" and that names
    // a host.
    static std::optional<QUrl> webURL(const QString &text);

    // "selected-area" captures are selected areas; otherwise the viewport
    // size decides, with the same thresholds as inferCaptureKind.
    std::optional<CaptureKind> inferredKind() const;
    // "Part 2 of 3" when both numbers are present and the total exceeds 1.
    std::optional<QString> partLabel() const;

    friend bool operator==(const EmbeddedCaptureMetadata &, const EmbeddedCaptureMetadata &) = default;
};

size_t qHash(const EmbeddedCaptureMetadata::Viewport &value, size_t seed = 0);
size_t qHash(const EmbeddedCaptureMetadata::Selection &value, size_t seed = 0);
size_t qHash(const EmbeddedCaptureMetadata::CaptureDetails &value, size_t seed = 0);
size_t qHash(const EmbeddedCaptureMetadata &value, size_t seed = 0);

} // namespace glimora
