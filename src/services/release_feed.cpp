/*
 * Turns the bytes of a fetched feed into its highest-numbered release or a ReleaseFeedError.
 * Parsing happens twice: first the outer envelope, whose two base64 fields are decoded, then, once
 * the key accepts the signature, the decoded document itself. The helpers report a missing or
 * ill-typed field as nullopt, which newestRelease turns into malformed, so a single bad release
 * refuses the whole feed.
 */
#include "services/release_feed.h"

#include "foundation/localization.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace glimora {

QString description(ReleaseFeedError error)
{
    switch (error) {
    case ReleaseFeedError::malformed:
        return localize(QStringLiteral("The update feed could not be read."));
    case ReleaseFeedError::signatureInvalid:
        return localize(QStringLiteral("The update feed is not signed with this app’s key."));
    }
    return {};
}

namespace ReleaseFeed {

namespace {

using nlohmann::json;

std::optional<QByteArray> base64Field(const json &object, const char *name)
{
    const auto field = object.find(name);
    if (field == object.end() || !field->is_string())
        return std::nullopt;
    // Without this option Qt skips illegal characters, and damaged text would decode to other
    // bytes instead of being refused here.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(field->get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<QString> stringField(const json &object, const char *name)
{
    const auto field = object.find(name);
    if (field == object.end() || !field->is_string())
        return std::nullopt;
    return QString::fromStdString(field->get<std::string>());
}

std::optional<ReleaseFeedEntry> release(const json &object)
{
    if (!object.is_object())
        return std::nullopt;
    const auto versionText = stringField(object, "version");
    const auto pageText = stringField(object, "page");
    if (!versionText || !pageText)
        return std::nullopt;
    const auto version = ReleaseVersion::parse(*versionText);
    // QUrl lower-cases the scheme, so the scheme is read from the text itself.
    if (!version || !pageText->startsWith(QLatin1String("https://")))
        return std::nullopt;
    const QUrl page(*pageText, QUrl::StrictMode);
    if (!page.isValid() || page.host().isEmpty())
        return std::nullopt;
    return ReleaseFeedEntry{*version, page};
}

} // namespace

std::variant<ReleaseFeedEntry, ReleaseFeedError> newestRelease(const QByteArray &file, const FeedSignatureKey &key)
{
    // The final false turns exceptions off: bad JSON gives a discarded value, which is not an
    // object and so ends as malformed.
    const json envelope = json::parse(file.constData(), file.constData() + file.size(), nullptr, false);
    if (!envelope.is_object())
        return ReleaseFeedError::malformed;
    const auto document = base64Field(envelope, "feed");
    const auto signature = base64Field(envelope, "signature");
    if (!document || !signature)
        return ReleaseFeedError::malformed;
    // Nothing of the document is read before its signature holds.
    if (!key.verifies(*document, *signature))
        return ReleaseFeedError::signatureInvalid;

    const json feed = json::parse(document->constData(), document->constData() + document->size(), nullptr, false);
    if (!feed.is_object())
        return ReleaseFeedError::malformed;
    const auto releases = feed.find("releases");
    if (releases == feed.end() || !releases->is_array() || releases->empty())
        return ReleaseFeedError::malformed;
    std::optional<ReleaseFeedEntry> newest;
    for (const json &item : *releases) {
        auto entry = release(item);
        if (!entry)
            return ReleaseFeedError::malformed;
        // Strictly less, so of two equal versions such as 1.4 and 1.4.0 the one listed first
        // stays, while 1.10 replaces 1.9.
        if (!newest || newest->version < entry->version)
            newest = std::move(entry);
    }
    // Always set here: the list was not empty, and an entry that failed to parse has already
    // returned.
    return *newest;
}

} // namespace ReleaseFeed

} // namespace glimora
