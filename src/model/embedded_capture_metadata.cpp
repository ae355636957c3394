/*
 * Decodes, writes, describes and hashes the metadata document embedded in a capture. fromJson
 * checks the schema and version first, and errors there reach the caller; the remaining fields go
 * through the absorbing helpers, which turn a DecodingError into an absent field. The nested
 * decoders therefore throw freely and leave the choice of what to drop to their caller. toJson
 * writes the same keys back, and the label and kind methods work on the decoded values alone.
 */
#include "model/embedded_capture_metadata.h"

#include "model/capture_viewport.h"
#include "model/optional_hash.h"

#include <QHashFunctions>

namespace glimora {

using ::qHash;

namespace {

Json textJson(const QString &text)
{
    return Json(text.toStdString());
}

// Decodes one optional nested object; any failure inside it, or a value that
// is not an object, makes just this field absent.
template <typename T, typename Decode>
std::optional<T> absorbing(const Json &document, const char *key, Decode decode)
{
    const auto it = document.find(key);
    if (it == document.end() || it->is_null())
        return std::nullopt;
    try {
        const QString path = QString::fromUtf8(key);
        // The decoder gets a value already known to be an object. A throw discards everything it
        // had read, so a nested object is taken whole or not at all.
        return decode(json::requireObject(*it, path), path);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

// The counterpart of absorbing for plain texts: a number under "hostname", for instance, gives no
// hostname and no error.
std::optional<QString> absorbingText(const Json &document, const char *key)
{
    try {
        return json::decodeIfPresent<QString>(document, key);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

EmbeddedCaptureMetadata::Viewport decodeViewport(const Json &object, const QString &path)
{
    EmbeddedCaptureMetadata::Viewport viewport;
    viewport.preset = json::decodeIfPresent<QString>(object, "preset", path);
    viewport.label = json::decodeIfPresent<QString>(object, "label", path);
    // Both sizes are required. A viewport with a preset and width but no height throws here, and
    // absorbing then drops the preset as well.
    viewport.width = json::decode<qint64>(object, "width", path);
    viewport.height = json::decode<qint64>(object, "height", path);
    return viewport;
}

EmbeddedCaptureMetadata::Selection decodeSelection(const Json &value, const QString &path)
{
    // This decoder is called directly and not through absorbing, so it has to check for an object
    // itself.
    const Json &object = json::requireObject(value, path);
    EmbeddedCaptureMetadata::Selection selection;
    selection.x = json::decode<qint64>(object, "x", path);
    selection.y = json::decode<qint64>(object, "y", path);
    selection.width = json::decode<qint64>(object, "width", path);
    selection.height = json::decode<qint64>(object, "height", path);
    return selection;
}

EmbeddedCaptureMetadata::CaptureDetails decodeCaptureDetails(const Json &object, const QString &path)
{
    EmbeddedCaptureMetadata::CaptureDetails details;
    details.type = json::decodeIfPresent<QString>(object, "type", path);
    details.part = json::decodeIfPresent<qint64>(object, "part", path);
    details.totalParts = json::decodeIfPresent<qint64>(object, "totalParts", path);
    const auto selection = object.find("selection");
    // A missing or null selection is fine, but a malformed one throws and takes the whole
    // "capture" field with it, type and part numbers included. inferredKind then has only the
    // viewport to go by.
    if (selection != object.end() && !selection->is_null())
        details.selection = decodeSelection(*selection, json::joinPath(path, QStringLiteral("selection")));
    return details;
}

// The "extension" object only carries the writer's version.
std::optional<QString> decodeExtensionVersion(const Json &object, const QString &path)
{
    return json::decodeIfPresent<QString>(object, "version", path);
}

// Reads the scheme exactly as written: QUrl would lower-case it, but an
// upper-case "HTTPS" is not accepted here.
QString rawScheme(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Covers both no colon (-1) and a colon in first place (0), which leaves no scheme to read.
    if (colon <= 0)
        return {};
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text[i];
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool mark = c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!(letter || (i > 0 && (digit || mark))))
            return {};
    }
    return text.left(colon);
}

} // namespace

EmbeddedCaptureMetadata EmbeddedCaptureMetadata::fromJson(const Json &document)
{
    const Json &object = json::requireObject(document, {});

    const auto schema = json::decodeIfPresent<QString>(object, "schema");
    // Runs before any other field is read, because the absorbing steps below would accept almost
    // any object and return mostly empty metadata.
    if (!schema || *schema != QLatin1String(schemaName))
        throw DecodingError::dataCorrupted(QStringLiteral("Not Glimora metadata"), QStringLiteral("schema"));

    EmbeddedCaptureMetadata metadata;
    // A missing or null version counts as 1. The number is kept but doesn't change how the other
    // fields are read.
    metadata.version = json::decodeIfPresent<qint64>(object, "version").value_or(1);

    // Two steps can fail, reading the text and parsing it, and both leave the date empty.
    if (const auto text = absorbingText(object, "capturedAt"))
        metadata.capturedAt = parseDate(*text);
    if (const auto text = absorbingText(object, "pageUrl")) {
        // An address that webURL refuses is dropped, so pageURL set here has passed its scheme and
        // host checks.
        if (const auto url = webURL(*text))
            metadata.pageURL = WebAddress(*url);
    }
    metadata.hostname = absorbingText(object, "hostname");
    metadata.viewport = absorbing<Viewport>(object, "viewport", decodeViewport);
    metadata.capture = absorbing<CaptureDetails>(object, "capture", decodeCaptureDetails);
    // The result is an optional inside an optional: the outer is empty when the object is missing
    // or damaged, the inner when it merely lacks a version. Both end as an absent
    // extensionVersion.
    if (const auto extension = absorbing<std::optional<QString>>(object, "extension", decodeExtensionVersion))
        metadata.extensionVersion = *extension;
    return metadata;
}

EmbeddedCaptureMetadata EmbeddedCaptureMetadata::decode(const QByteArray &data)
{
    return fromJson(json::parse(data));
}

Json EmbeddedCaptureMetadata::toJson() const
{
    Json object = Json::object();
    // Needed for the result to be readable again, since fromJson rejects a document without this
    // exact name.
    object["schema"] = schemaName;
    object["version"] = version;
    if (capturedAt)
        object["capturedAt"] = textJson(capturedAt->iso8601WithFraction());
    if (pageURL)
        object["pageUrl"] = textJson(QString(pageURL->encoded()));
    if (hostname)
        object["hostname"] = textJson(*hostname);
    if (viewport) {
        Json value = Json::object();
        if (viewport->preset)
            value["preset"] = textJson(*viewport->preset);
        if (viewport->label)
            value["label"] = textJson(*viewport->label);
        // Written unconditionally because decodeViewport requires both.
        value["width"] = viewport->width;
        value["height"] = viewport->height;
        object["viewport"] = value;
    }
    if (capture) {
        // Starts as an object so that details with no fields set are written as {}. A null would
        // be read back as no capture at all.
        Json value = Json::object();
        if (capture->type)
            value["type"] = textJson(*capture->type);
        if (capture->part)
            value["part"] = *capture->part;
        if (capture->totalParts)
            value["totalParts"] = *capture->totalParts;
        if (capture->selection) {
            const Selection &s = *capture->selection;
            value["selection"] = Json{{"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height}};
        }
        object["capture"] = value;
    }
    Json extension = Json::object();
    // The object is added only with a version in it, as it has nothing else to carry.
    if (extensionVersion) {
        extension["version"] = textJson(*extensionVersion);
        object["extension"] = extension;
    }
    return object;
}

std::optional<Date> EmbeddedCaptureMetadata::parseDate(const QString &text)
{
    // The fractional form is tried first, which is the one toJson writes; text without a fraction
    // is left to the second parser.
    if (const auto date = Date::parseISO8601WithFraction(text))
        return date;
    return Date::parseISO8601(text);
}

std::optional<QUrl> EmbeddedCaptureMetadata::webURL(const QString &text)
{
    // The scheme is judged on the raw text before QUrl sees it, because QUrl's own scheme no
    // longer shows the original letter case.
    const QString scheme = rawScheme(text);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    // A web page is on some host: "https:javascript:…" or "https:///etc/…"
    // parse as valid URLs that name none.
    const QUrl url(text);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<CaptureKind> EmbeddedCaptureMetadata::inferredKind() const
{
    // An explicit selected area wins over any viewport size and needs no viewport. An empty type
    // compares unequal to the text, so it falls through to the size check.
    if (capture && capture->type == QStringLiteral("selected-area"))
        return CaptureKind::selectedArea;
    if (!viewport)
        return std::nullopt;
    return inferCaptureKind(viewport->width, viewport->height);
}

std::optional<QString> EmbeddedCaptureMetadata::partLabel() const
{
    // A total of 1 gives no label, so a capture in one piece isn't shown as "Part 1 of 1".
    if (!capture || !capture->part || !capture->totalParts || *capture->totalParts <= 1)
        return std::nullopt;
    return QStringLiteral("Part ") + QString::number(*capture->part) + QStringLiteral(" of ")
        + QString::number(*capture->totalParts);
}

QString EmbeddedCaptureMetadata::Viewport::displayName() const
{
    // A known preset ignores the stored label. For an unknown preset "foldable", a label "Fold"
    // gives "Fold" and no label gives "foldable".
    if (preset) {
        if (const auto known = fromRaw<CaptureViewport::Preset>(*preset))
            return plainTitle(*known);
        return label.value_or(*preset);
    }
    return label.value_or(QStringLiteral("Custom"));
}

QString EmbeddedCaptureMetadata::Viewport::displayLabel() const
{
    // A viewport of 1280 by 720 with neither preset nor label reads "Custom · 1280 × 720".
    return displayName() + QStringLiteral(" \u00B7 ") + QString::number(width) + QStringLiteral(" \u00D7 ")
        + QString::number(height);
}

QString EmbeddedCaptureMetadata::Selection::label() const
{
    return QString::number(width) + QStringLiteral(" \u00D7 ") + QString::number(height) + QStringLiteral(" at ")
        + QString::number(x) + QStringLiteral(", ") + QString::number(y);
}

// Each hash feeds its result on as the next seed and covers the fields that the defaulted equality
// compares. A field added to the struct should be added here too, or values differing only in it
// will collide.
size_t qHash(const EmbeddedCaptureMetadata::Viewport &value, size_t seed)
{
    seed = hashOptional(value.preset, seed);
    seed = hashOptional(value.label, seed);
    // qHashMulti depends on argument order, so 800 × 600 and 600 × 800 normally hash differently.
    return qHashMulti(seed, value.width, value.height);
}

size_t qHash(const EmbeddedCaptureMetadata::Selection &value, size_t seed)
{
    return qHashMulti(seed, value.x, value.y, value.width, value.height);
}

size_t qHash(const EmbeddedCaptureMetadata::CaptureDetails &value, size_t seed)
{
    seed = hashOptional(value.type, seed);
    seed = hashOptional(value.part, seed);
    seed = hashOptional(value.totalParts, seed);
    return hashOptional(value.selection, seed);
}

size_t qHash(const EmbeddedCaptureMetadata &value, size_t seed)
{
    seed = qHash(value.version, seed);
    // The leading true or false mixes in whether there is a date, so an absent one isn't treated
    // like a date at second 0.
    seed = value.capturedAt ? qHashMulti(seed, true, value.capturedAt->secondsSinceReferenceDate()) : qHash(false, seed);
    seed = hashOptional(value.pageURL, seed);
    seed = hashOptional(value.hostname, seed);
    seed = hashOptional(value.viewport, seed);
    seed = hashOptional(value.capture, seed);
    return hashOptional(value.extensionVersion, seed);
}

} // namespace glimora
