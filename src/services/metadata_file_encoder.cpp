#include "services/metadata_file_encoder.h"

#include "foundation/text_enum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glimora::MetadataFileEncoder {

namespace {

// Appends JSON text the way the document encoder lays it out. The text
// grows in a std::string: a file of 50,000 records takes millions of small
// appends, and QByteArray's append goes through its general insert each
// time, which made up most of a save.
class Writer {
public:
    explicit Writer(qsizetype expectedSize) { out_.reserve(std::size_t(expectedSize)); }

    QByteArray take() const { return QByteArray(out_.data(), qsizetype(out_.size())); }

    void raw(std::string_view text) { out_.append(text); }
    void newLine(int level)
    {
        out_.push_back('\n');
        out_.append(std::size_t(level) * 2, ' ');
    }

    // Text from a QString is always valid UTF-8, which the document encoder
    // copies as it is; it escapes quotes, backslashes and control characters,
    // and every slash is written escaped as well.
    void string(std::string_view utf8)
    {
        out_.push_back('"');
        std::size_t runStart = 0;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            if (byte >= 0x20 && byte != '"' && byte != '\\' && byte != '/')
                continue;
            raw(utf8.substr(runStart, i - runStart));
            runStart = i + 1;
            switch (byte) {
            case '"': raw("\\\""); break;
            case '\\': raw("\\\\"); break;
            case '/': raw("\\/"); break;
            case '\b': raw("\\b"); break;
            case '\f': raw("\\f"); break;
            case '\n': raw("\\n"); break;
            case '\r': raw("\\r"); break;
            case '\t': raw("\\t"); break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                const char escaped[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
                raw(std::string_view(escaped, sizeof escaped));
            }
            }
        }
        raw(utf8.substr(runStart));
        out_.push_back('"');
    }
    void string(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }

    void key(int level, std::string_view name)
    {
        newLine(level);
        string(name);
        raw(": ");
    }

    void number(double value)
    {
        if (!std::isfinite(value)) {
            raw("null");
            return;
        }
        std::array<char, 64> buffer{};
        char *end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        raw(std::string_view(buffer.data(), std::size_t(end - buffer.data())));
    }

    void strings(int level, const QStringList &list)
    {
        if (list.isEmpty()) {
            raw("[]");
            return;
        }
        raw("[");
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                raw(",");
            newLine(level + 1);
            string(list[i]);
        }
        newLine(level);
        raw("]");
    }

    // The record's keys in sorted order, as the document encoder writes them.
    void record(int level, const CaptureMetadata &record)
    {
        raw("{");
        key(level + 1, "appliedRuleIDs");
        strings(level + 1, record.appliedRuleIDs);
        raw(",");
        key(level + 1, "isFavorite");
        raw(record.isFavorite ? "true" : "false");
        raw(",");
        if (record.kind) {
            key(level + 1, "kind");
            string(rawValue(*record.kind));
            raw(",");
        }
        if (record.lastViewedAt) {
            key(level + 1, "lastViewedAt");
            number(record.lastViewedAt->secondsSinceReferenceDate());
            raw(",");
        }
        key(level + 1, "notes");
        string(record.notes);
        raw(",");
        key(level + 1, "sourceURL");
        string(record.sourceURL);
        raw(",");
        key(level + 1, "tags");
        strings(level + 1, record.tags);
        raw(",");
        key(level + 1, "viewport");
        string(record.viewport);
        newLine(level);
        raw("}");
    }

    void appearance(int level, const ContainerAppearance &appearance)
    {
        raw("{");
        key(level + 1, "color");
        string(rawValue(appearance.color));
        raw(",");
        key(level + 1, "icon");
        string(rawValue(appearance.icon));
        newLine(level);
        raw("}");
    }

    // An object of `items` under their UTF-8 keys, sorted by their bytes. Of
    // keys that come out equal (texts that differ only in what UTF-8 cannot
    // hold), the first in the map's order is kept, as the document keeps it.
    template <typename Map, typename WriteValue>
    void object(int level, const Map &items, WriteValue writeValue)
    {
        if (items.isEmpty()) {
            raw("{}");
            return;
        }
        using Value = std::remove_cvref_t<decltype(items.constBegin().value())>;
        std::vector<std::pair<QByteArray, const Value *>> sorted;
        sorted.reserve(std::size_t(items.size()));
        for (auto it = items.constBegin(); it != items.constEnd(); ++it)
            sorted.emplace_back(it.key().toUtf8(), &it.value());
        const auto view = [](const QByteArray &bytes) {
            return std::string_view(bytes.constData(), std::size_t(bytes.size()));
        };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const auto &a, const auto &b) { return view(a.first) < view(b.first); });
        sorted.erase(std::unique(sorted.begin(), sorted.end(),
                                 [&](const auto &a, const auto &b) { return view(a.first) == view(b.first); }),
                     sorted.end());
        raw("{");
        bool first = true;
        for (const auto &[name, value] : sorted) {
            if (!first)
                raw(",");
            first = false;
            key(level + 1, view(name));
            writeValue(level + 1, *value);
        }
        newLine(level);
        raw("}");
    }

private:
    std::string out_;
};

// About what one record takes in the file, to size the buffer once.
constexpr qsizetype expectedRecordBytes = 400;

} // namespace

QByteArray encode(const MetadataFileContents::Entries &entries,
                  const MetadataFileContents::ProjectAppearances &appearances, int version)
{
    Writer writer(entries.size() * expectedRecordBytes + 64);
    writer.raw("{");
    writer.key(1, "captures");
    writer.object(1, entries, [&](int level, const CaptureMetadata &record) { writer.record(level, record); });
    writer.raw(",");
    writer.key(1, "projects");
    writer.object(1, appearances,
                  [&](int level, const ContainerAppearance &appearance) { writer.appearance(level, appearance); });
    writer.raw(",");
    writer.key(1, "version");
    writer.raw(std::to_string(version));
    writer.newLine(0);
    writer.raw("}");
    return writer.take();
}

} // namespace glimora::MetadataFileEncoder
