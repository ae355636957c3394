#include "services/metadata_file_encoder.h"

#include "foundation/text_enum.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glimora::MetadataFileEncoder {

namespace {

// The UTF-8 form of a UTF-16 unit that is neither ASCII nor part of a
// surrogate pair: two or three bytes.
char *putMultiByte(char *out, char16_t c)
{
    if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
        return out;
    }
    *out++ = char(0xE0 | (c >> 12));
    *out++ = char(0x80 | ((c >> 6) & 0x3F));
    *out++ = char(0x80 | (c & 0x3F));
    return out;
}

bool isSurrogate(char16_t c)
{
    return c >= 0xD800 && c < 0xE000;
}

// The UTF-8 forms of many texts, one after the other in one buffer, each as
// QString::toUtf8 gives it: a text with a surrogate (a pair, or one alone,
// which the conversion replaces) goes through toUtf8 itself. No UTF-16 unit
// takes more than three bytes, so room for the given number of units is
// reserved once.
class Utf8Texts {
public:
    explicit Utf8Texts(qsizetype units)
        : bytes_(new char[std::size_t(units) * 3 + 1])
    {
    }

    // Adds the text and returns where its bytes start.
    std::size_t add(const QString &text)
    {
        const std::size_t start = size_;
        char *out = bytes_.get() + start;
        for (const QChar qc : text) {
            const char16_t c = qc.unicode();
            if (c < 0x80) {
                *out++ = char(c);
            } else if (isSurrogate(c)) {
                const QByteArray utf8 = text.toUtf8();
                std::memcpy(bytes_.get() + start, utf8.constData(), std::size_t(utf8.size()));
                size_ = start + std::size_t(utf8.size());
                return start;
            } else {
                out = putMultiByte(out, c);
            }
        }
        size_ = std::size_t(out - bytes_.get());
        return start;
    }

    std::size_t size() const { return size_; }
    std::string_view view(std::size_t start, std::size_t end) const
    {
        return std::string_view(bytes_.get() + start, end - start);
    }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

// Writes JSON text the way the document encoder lays it out, in pieces of
// a fixed size handed on as they fill. A file of 50,000 records is millions
// of short pieces of text: each is written through a pointer into room
// reserved once for it, and texts go from UTF-16 to escaped UTF-8 in one
// pass, without a converted copy of each. The one small buffer, used again
// for every piece, stays in the processor's cache; growing a buffer for the
// whole file cost more in copies and fresh pages than the encoding itself.
class Writer {
public:
    explicit Writer(const AtomicFile::Append &append)
        : append_(append)
        , buffer_(std::size_t(pieceSize))
    {
    }

    // Hands on the rest; false when a piece could not be handed on.
    bool finish()
    {
        flush();
        return !failed_;
    }

    void raw(std::string_view text)
    {
        char *out = room(qsizetype(text.size()));
        std::memcpy(out, text.data(), text.size());
        size_ += qsizetype(text.size());
    }
    void newLine(int level)
    {
        char *out = room(1 + qsizetype(level) * 2);
        *out = '\n';
        std::memset(out + 1, ' ', std::size_t(level) * 2);
        size_ += 1 + qsizetype(level) * 2;
    }

    // Text already in UTF-8 (valid, as from a QString), which the document
    // encoder copies as it is; it escapes quotes, backslashes and control
    // characters, and every slash is written escaped as well.
    void string(std::string_view utf8)
    {
        char *const start = room(qsizetype(utf8.size()) * maximumEscapeLength + 2);
        char *out = start;
        *out++ = '"';
        for (const char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            if (needsEscape(byte))
                out = escape(out, byte);
            else
                *out++ = c;
        }
        *out++ = '"';
        size_ += out - start;
    }

    // The same for a QString, converted as QString::toUtf8 converts it. Any
    // text with a surrogate (a pair, or one alone, which the conversion
    // replaces) goes through that conversion itself; every other character
    // has exactly one UTF-8 form, written here.
    void string(const QString &text)
    {
        const qsizetype length = text.size();
        // At most six bytes per UTF-16 unit: an escaped control character.
        char *const start = room(length * maximumEscapeLength + 2);
        char *out = start;
        *out++ = '"';
        const auto *unit = reinterpret_cast<const char16_t *>(text.constData());
        const char16_t *const end = unit + length;
        for (; unit != end; ++unit) {
            const char16_t c = *unit;
            if (c < 0x80) {
                if (needsEscape(c))
                    out = escape(out, c);
                else
                    *out++ = char(c);
            } else if (isSurrogate(c)) {
                const QByteArray utf8 = text.toUtf8();
                string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
                return;
            } else {
                out = putMultiByte(out, c);
            }
        }
        *out++ = '"';
        size_ += out - start;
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
        // The keys' bytes in one buffer, so that sorting compares texts that
        // lie close together rather than one allocation each.
        struct Item {
            std::size_t start;
            std::size_t end;
            const Value *value;
        };
        qsizetype keyUnits = 0;
        for (auto it = items.constBegin(); it != items.constEnd(); ++it)
            keyUnits += it.key().size();
        Utf8Texts keys(keyUnits);
        std::vector<Item> sorted;
        sorted.reserve(std::size_t(items.size()));
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            const std::size_t start = keys.add(it.key());
            sorted.push_back({start, keys.size(), &it.value()});
        }
        const auto view = [&](const Item &item) { return keys.view(item.start, item.end); };
        // Equal keys keep the map's order (their place in the buffer), so the
        // first of them is the one kept.
        std::sort(sorted.begin(), sorted.end(), [&](const Item &a, const Item &b) {
            const int order = view(a).compare(view(b));
            return order < 0 || (order == 0 && a.start < b.start);
        });
        sorted.erase(std::unique(sorted.begin(), sorted.end(),
                                 [&](const Item &a, const Item &b) { return view(a) == view(b); }),
                     sorted.end());
        raw("{");
        bool first = true;
        for (const Item &item : sorted) {
            if (failed_)
                return;
            if (!first)
                raw(",");
            first = false;
            key(level + 1, view(item));
            writeValue(level + 1, *item.value);
        }
        newLine(level);
        raw("}");
    }

private:
    static constexpr qsizetype maximumEscapeLength = 6; // \u00XX

    static bool needsEscape(unsigned c) { return c < 0x20 || c == '"' || c == '\\' || c == '/'; }

    // The escape of an ASCII character that needs one.
    static char *escape(char *out, unsigned c)
    {
        const auto pair = [&](char second) {
            *out++ = '\\';
            *out++ = second;
            return out;
        };
        switch (c) {
        case '"': return pair('"');
        case '\\': return pair('\\');
        case '/': return pair('/');
        case '\b': return pair('b');
        case '\f': return pair('f');
        case '\n': return pair('n');
        case '\r': return pair('r');
        case '\t': return pair('t');
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            std::memcpy(out, escaped, sizeof escaped);
            return out + sizeof escaped;
        }
        }
    }

    // Room for `count` more bytes at the end of the text, where the caller
    // writes. A full piece is handed on first; a text longer than a piece
    // gets a buffer of its size.
    char *room(qsizetype count)
    {
        if (size_ + count > qsizetype(buffer_.size())) {
            flush();
            if (count > qsizetype(buffer_.size()))
                buffer_.resize(std::size_t(count));
        }
        return buffer_.data() + size_;
    }

    void flush()
    {
        if (size_ > 0 && !failed_)
            failed_ = !append_(buffer_.data(), size_);
        size_ = 0;
    }

    static constexpr qsizetype pieceSize = 256 * 1024;

    const AtomicFile::Append &append_;
    std::vector<char> buffer_;
    qsizetype size_ = 0;
    bool failed_ = false;
};

} // namespace

bool encode(const MetadataFileContents::Entries &entries, const MetadataFileContents::ProjectAppearances &appearances,
            int version, const AtomicFile::Append &append, const IncludedJournalPages &includedJournalPages)
{
    Writer writer(append);
    writer.raw("{");
    writer.key(1, "captures");
    writer.object(1, entries, [&](int level, const CaptureMetadata &record) { writer.record(level, record); });
    writer.raw(",");
    if (!includedJournalPages.isEmpty()) {
        writer.key(1, IncludedJournalPages::key);
        writer.strings(1, includedJournalPages.names());
        writer.raw(",");
    }
    writer.key(1, "projects");
    writer.object(1, appearances,
                  [&](int level, const ContainerAppearance &appearance) { writer.appearance(level, appearance); });
    writer.raw(",");
    writer.key(1, "version");
    writer.raw(std::to_string(version));
    writer.newLine(0);
    writer.raw("}");
    return writer.finish();
}

QByteArray encode(const MetadataFileContents::Entries &entries,
                  const MetadataFileContents::ProjectAppearances &appearances, int version,
                  const IncludedJournalPages &includedJournalPages)
{
    QByteArray bytes;
    encode(
        entries, appearances, version,
        [&](const char *data, qsizetype size) {
            bytes.append(data, size);
            return true;
        },
        includedJournalPages);
    return bytes;
}

} // namespace glimora::MetadataFileEncoder
