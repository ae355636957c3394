#include "services/metadata_file_decoder.h"

#include "foundation/decoded_date.h"

#include <simdjson.h>
#include <string_view>
#include <unordered_map>

namespace glimora::MetadataFileDecoder {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// The fast path never decides a failure: every reader below returns false
// for what it does not take as plainly valid, and the whole file then goes
// through the reference decoding, which gives the result or the error.

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Tags, viewport labels and rule ids repeat across thousands of records:
// one shared QString per distinct short text saves an allocation and a
// conversion per repeat. The views point into the parser's own strings,
// which live as long as the decoding.
class TextPool {
public:
    QString text(std::string_view raw)
    {
        if (raw.size() > maxPooledBytes)
            return textOf(raw);
        if (const auto found = pool_.find(raw); found != pool_.end())
            return found->second;
        QString text = textOf(raw);
        if (pool_.size() < maxPooledTexts)
            pool_.emplace(raw, text);
        return text;
    }

private:
    static constexpr size_t maxPooledBytes = 64;
    static constexpr size_t maxPooledTexts = 4096;
    std::unordered_map<std::string_view, QString> pool_;
};

// Null reads as the empty text, as an absent key does.
bool readText(element value, QString &text)
{
    std::string_view raw;
    if (value.is_null()) {
        text = QString();
        return true;
    }
    if (value.get_string().get(raw))
        return false;
    text = textOf(raw);
    return true;
}

bool readTextList(element value, QStringList &list, TextPool &pool)
{
    list = QStringList();
    if (value.is_null())
        return true;
    simdjson::dom::array array;
    if (value.get_array().get(array))
        return false;
    list.reserve(qsizetype(array.size()));
    for (element item : array) {
        std::string_view raw;
        if (item.get_string().get(raw))
            return false;
        list.append(pool.text(raw));
    }
    return true;
}

// Any JSON number within the decodable range is a number of seconds;
// integers are converted as the reference converts them. A date out of range
// is left to the reference, which refuses it.
bool readSeconds(element value, std::optional<Date> &date)
{
    std::optional<Date> decoded;
    switch (value.type()) {
    case element_type::NULL_VALUE:
        date.reset();
        return true;
    case element_type::INT64:
        decoded = decodedReferenceDate(double(value.get_int64().value_unsafe()));
        break;
    case element_type::UINT64:
        decoded = decodedReferenceDate(double(value.get_uint64().value_unsafe()));
        break;
    case element_type::DOUBLE: {
        // "-0" is an integer zero to the reference but -0.0 here.
        const double seconds = value.get_double().value_unsafe();
        if (seconds == 0)
            return false;
        decoded = decodedReferenceDate(seconds);
        break;
    }
    default:
        return false;
    }
    if (!decoded)
        return false;
    date = decoded;
    return true;
}

// Marks a key as seen; false when it was seen before. The reference keeps
// the last of duplicate keys and decodes only that one, so such files are
// left to it.
bool firstSight(unsigned &seen, unsigned bit)
{
    if (seen & bit)
        return false;
    seen |= bit;
    return true;
}

bool readRecord(element value, CaptureMetadata &record, TextPool &pool)
{
    simdjson::dom::object object;
    if (value.get_object().get(object))
        return false;
    unsigned seen = 0;
    for (const simdjson::dom::key_value_pair field : object) {
        const std::string_view key = field.key;
        bool read = true;
        if (key == "isFavorite") {
            read = firstSight(seen, 1u << 0);
            if (read && !field.value.is_null())
                read = !field.value.get_bool().get(record.isFavorite);
        } else if (key == "tags") {
            read = firstSight(seen, 1u << 1) && readTextList(field.value, record.tags, pool);
        } else if (key == "notes") {
            read = firstSight(seen, 1u << 2) && readText(field.value, record.notes);
        } else if (key == "sourceURL") {
            read = firstSight(seen, 1u << 3) && readText(field.value, record.sourceURL);
        } else if (key == "viewport") {
            read = firstSight(seen, 1u << 4);
            std::string_view raw;
            if (read && !field.value.is_null()) {
                read = !field.value.get_string().get(raw);
                if (read)
                    record.viewport = pool.text(raw);
            }
        } else if (key == "kind") {
            // Any value that is not a known kind reads as none.
            read = firstSight(seen, 1u << 5);
            std::string_view raw;
            if (read && !field.value.get_string().get(raw))
                record.kind = fromRaw<CaptureKind>(textOf(raw));
        } else if (key == "lastViewedAt") {
            read = firstSight(seen, 1u << 6) && readSeconds(field.value, record.lastViewedAt);
        } else if (key == "appliedRuleIDs") {
            read = firstSight(seen, 1u << 7) && readTextList(field.value, record.appliedRuleIDs, pool);
        }
        if (!read)
            return false;
    }
    return true;
}

template <typename E>
E choiceOr(element value, E fallback)
{
    std::string_view raw;
    if (value.get_string().get(raw))
        return fallback;
    return fromRaw<E>(textOf(raw)).value_or(fallback);
}

bool readAppearance(element value, ContainerAppearance &appearance)
{
    simdjson::dom::object object;
    if (value.get_object().get(object))
        return false;
    unsigned seen = 0;
    for (const simdjson::dom::key_value_pair field : object) {
        if (field.key == "icon") {
            if (!firstSight(seen, 1u << 0))
                return false;
            appearance.icon = choiceOr(field.value, ContainerIcon::folder);
        } else if (field.key == "color") {
            if (!firstSight(seen, 1u << 1))
                return false;
            appearance.color = choiceOr(field.value, ContainerColor::teal);
        }
    }
    return true;
}

bool readCaptures(element value, MetadataFileContents::Entries &entries)
{
    if (value.is_null())
        return true;
    simdjson::dom::object object;
    if (value.get_object().get(object))
        return false;
    entries.reserve(qsizetype(object.size()));
    TextPool pool;
    for (const simdjson::dom::key_value_pair field : object) {
        CaptureMetadata record;
        if (!readRecord(field.value, record, pool))
            return false;
        // A repeated id replaces the earlier record, as in the reference.
        entries.insert(textOf(field.key), record);
    }
    return true;
}

bool readProjects(element value, MetadataFileContents::ProjectAppearances &appearances)
{
    if (value.is_null())
        return true;
    simdjson::dom::object object;
    if (value.get_object().get(object))
        return false;
    for (const simdjson::dom::key_value_pair field : object) {
        ContainerAppearance appearance;
        if (!readAppearance(field.value, appearance))
            return false;
        appearances.insert(textOf(field.key), appearance);
    }
    return true;
}

// Only a plain list of names is taken here; anything else is the
// reference's to judge.
bool readJournalPages(element value, IncludedJournalPages &included)
{
    QStringList names;
    TextPool pool;
    if (value.is_null() || !readTextList(value, names, pool))
        return false;
    included.add(names);
    return true;
}

// The reference takes any integer in range and whole numbers written as
// fractions; only the plain form is taken here.
bool readVersion(element value)
{
    return value.is_null() || value.type() == element_type::INT64;
}

} // namespace

std::optional<MetadataFileContents> decodeQuickly(const QByteArray &bytes)
{
    simdjson::dom::parser parser;
    element root;
    // The parser reads a little past the end: bytes read with that room
    // after them are parsed in place, others copied first. Its validation
    // covers the whole document, unknown keys too.
    const bool padded = bytes.capacity() - bytes.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    if (parser.parse(bytes.constData(), size_t(bytes.size()), !padded).get(root))
        return std::nullopt;
    simdjson::dom::object object;
    if (root.get_object().get(object))
        return std::nullopt;

    MetadataFileContents contents;
    unsigned seen = 0;
    for (const simdjson::dom::key_value_pair field : object) {
        bool read = true;
        if (field.key == "version")
            read = firstSight(seen, 1u << 0) && readVersion(field.value);
        else if (field.key == "captures")
            read = firstSight(seen, 1u << 1) && readCaptures(field.value, contents.entries);
        else if (field.key == "projects")
            read = firstSight(seen, 1u << 2) && readProjects(field.value, contents.projectAppearances);
        else if (field.key == IncludedJournalPages::key)
            read = firstSight(seen, 1u << 3) && readJournalPages(field.value, contents.includedJournalPages);
        if (!read)
            return std::nullopt;
    }
    return contents;
}

MetadataFileContents decodeDocument(const Json &root)
{
    MetadataFileContents contents;
    json::requireObject(root, {});
    // Nothing depends on the version, but it must be an integer.
    json::decodeIfPresent<qint64>(root, "version");
    if (const auto it = root.find("captures"); it != root.end() && !it->is_null()) {
        json::requireObject(*it, QStringLiteral("captures"));
        contents.entries.reserve(qsizetype(it->size()));
        for (const auto &[key, value] : it->items()) {
            const QString id = QString::fromStdString(key);
            contents.entries.insert(
                id, CaptureMetadata::fromJson(value, json::joinPath(QStringLiteral("captures"), id)));
        }
    }
    // A bad "projects" value costs only the project appearances.
    if (const auto it = root.find("projects"); it != root.end() && !it->is_null()) {
        try {
            json::requireObject(*it, QStringLiteral("projects"));
            for (const auto &[key, value] : it->items())
                contents.projectAppearances.insert(QString::fromStdString(key), ContainerAppearance::fromJson(value));
        } catch (const DecodingError &) {
            contents.projectAppearances.clear();
        }
    }
    contents.includedJournalPages = IncludedJournalPages::readFrom(root);
    return contents;
}

MetadataFileContents decode(const QByteArray &bytes)
{
    if (auto quick = decodeQuickly(bytes))
        return std::move(*quick);
    return decodeDocument(json::parse(bytes));
}

} // namespace glimora::MetadataFileDecoder
