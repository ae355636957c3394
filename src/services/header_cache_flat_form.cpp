#include "services/header_cache_flat_form.h"

#include "foundation/decoded_date.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace glimora::HeaderCacheFlatForm {

namespace {

// The records are copied to and from memory as they are: the file is read
// only by the machine that wrote it, a cache of that machine's files.
static_assert(std::endian::native == std::endian::little);

// A text: where it starts in the text area and how long it is (UTF-8
// bytes); `absent` as its length for an absent optional.
struct FlatText {
    quint32 offset = 0;
    quint32 length = 0;
};
constexpr quint32 absent = std::numeric_limits<quint32>::max();

// Which optionals of the record are present.
enum Present : quint32 {
    pixelWidth = 1u << 0,
    pixelHeight = 1u << 1,
    pageCount = 1u << 2,
    embedded = 1u << 3,
    capturedAt = 1u << 4,
    viewport = 1u << 5,
    capture = 1u << 6,
    part = 1u << 7,
    totalParts = 1u << 8,
    selection = 1u << 9,
    allKnown = (1u << 10) - 1,
};

struct FlatRecord {
    quint64 inode;
    double modifiedAt;
    qint64 fileSize;
    qint64 changedSeconds;
    qint64 pixelWidth;
    qint64 pixelHeight;
    qint64 embeddedVersion;
    double capturedAt;
    qint64 viewportWidth;
    qint64 viewportHeight;
    qint64 part;
    qint64 totalParts;
    qint64 selectionX;
    qint64 selectionY;
    qint64 selectionWidth;
    qint64 selectionHeight;
    qint32 pageCount;
    quint32 changedNanoseconds;
    quint32 present;
    quint32 reserved;
    FlatText path;
    FlatText downloadedFrom;
    FlatText pageURL;
    FlatText hostname;
    FlatText viewportPreset;
    FlatText viewportLabel;
    FlatText captureType;
    FlatText extensionVersion;
};
static_assert(sizeof(FlatRecord) == 16 * 8 + 4 * 4 + 8 * 8, "no padding: the bytes on disk are the struct");

// Before the records: the folder path's text, then the entry count.
struct FlatHeader {
    FlatText rootPath;
    quint64 count;
};

class TextWriter {
public:
    FlatText add(const QByteArray &bytes)
    {
        const FlatText text{quint32(area_.size()), quint32(bytes.size())};
        area_.append(bytes);
        return text;
    }
    FlatText add(const std::optional<QString> &value) { return value ? add(value->toUtf8()) : FlatText{0, absent}; }
    FlatText add(const std::optional<QUrl> &value) { return value ? add(value->toEncoded()) : FlatText{0, absent}; }
    const QByteArray &area() const { return area_; }

private:
    QByteArray area_;
};

FlatRecord recordOf(const QByteArray &path, const CaptureHeaderInfo &header, TextWriter &texts)
{
    FlatRecord record{};
    record.inode = header.inode;
    record.modifiedAt = header.modifiedAt.secondsSinceReferenceDate();
    record.fileSize = header.fileSize;
    record.changedSeconds = header.changedSeconds;
    record.changedNanoseconds = header.changedNanoseconds;
    record.path = texts.add(path);
    record.downloadedFrom = texts.add(header.downloadedFrom);
    const auto flag = [&record](bool has, Present bit) {
        if (has)
            record.present |= bit;
    };
    flag(header.pixelWidth.has_value(), pixelWidth);
    record.pixelWidth = header.pixelWidth.value_or(0);
    flag(header.pixelHeight.has_value(), pixelHeight);
    record.pixelHeight = header.pixelHeight.value_or(0);
    flag(header.pageCount.has_value(), pageCount);
    record.pageCount = header.pageCount.value_or(0);
    record.pageURL = record.hostname = record.viewportPreset = record.viewportLabel = record.captureType =
        record.extensionVersion = FlatText{0, absent};
    if (!header.embedded)
        return record;
    const EmbeddedCaptureMetadata &metadata = *header.embedded;
    record.present |= embedded;
    record.embeddedVersion = metadata.version;
    flag(metadata.capturedAt.has_value(), capturedAt);
    record.capturedAt = metadata.capturedAt ? metadata.capturedAt->secondsSinceReferenceDate() : 0;
    record.pageURL = texts.add(metadata.pageURL);
    record.hostname = texts.add(metadata.hostname);
    record.extensionVersion = texts.add(metadata.extensionVersion);
    if (metadata.viewport) {
        record.present |= viewport;
        record.viewportPreset = texts.add(metadata.viewport->preset);
        record.viewportLabel = texts.add(metadata.viewport->label);
        record.viewportWidth = metadata.viewport->width;
        record.viewportHeight = metadata.viewport->height;
    }
    if (metadata.capture) {
        const EmbeddedCaptureMetadata::CaptureDetails &details = *metadata.capture;
        record.present |= capture;
        record.captureType = texts.add(details.type);
        flag(details.part.has_value(), part);
        record.part = details.part.value_or(0);
        flag(details.totalParts.has_value(), totalParts);
        record.totalParts = details.totalParts.value_or(0);
        if (details.selection) {
            record.present |= selection;
            record.selectionX = details.selection->x;
            record.selectionY = details.selection->y;
            record.selectionWidth = details.selection->width;
            record.selectionHeight = details.selection->height;
        }
    }
    return record;
}

// Reads one record against the text area; false when anything in it is out
// of place.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView area) : area_(area) {}

    bool read(const FlatRecord &record, QByteArray &path, CaptureHeaderInfo &header) const
    {
        if ((record.present & ~quint32(allKnown)) != 0 || record.reserved != 0)
            return false;
        const auto modified = decodedReferenceDate(record.modifiedAt);
        if (!modified || !bytes(record.path, path))
            return false;
        header.modifiedAt = *modified;
        header.inode = record.inode;
        header.fileSize = record.fileSize;
        header.changedSeconds = record.changedSeconds;
        header.changedNanoseconds = record.changedNanoseconds;
        if (record.present & pixelWidth)
            header.pixelWidth = record.pixelWidth;
        if (record.present & pixelHeight)
            header.pixelHeight = record.pixelHeight;
        if (record.present & pageCount)
            header.pageCount = record.pageCount;
        if (!url(record.downloadedFrom, header.downloadedFrom))
            return false;
        const quint32 embeddedOnly = capturedAt | viewport | capture | part | totalParts | selection;
        if (!(record.present & embedded))
            return (record.present & embeddedOnly) == 0 && allAbsent(record);
        EmbeddedCaptureMetadata &metadata = header.embedded.emplace();
        metadata.version = record.embeddedVersion;
        if (record.present & capturedAt) {
            const auto date = decodedReferenceDate(record.capturedAt);
            if (!date)
                return false;
            metadata.capturedAt = *date;
        }
        if (!url(record.pageURL, metadata.pageURL) || !text(record.hostname, metadata.hostname)
            || !text(record.extensionVersion, metadata.extensionVersion))
            return false;
        if (record.present & viewport) {
            EmbeddedCaptureMetadata::Viewport &view = metadata.viewport.emplace();
            if (!text(record.viewportPreset, view.preset) || !text(record.viewportLabel, view.label))
                return false;
            view.width = record.viewportWidth;
            view.height = record.viewportHeight;
        } else if (record.viewportPreset.length != absent || record.viewportLabel.length != absent) {
            return false;
        }
        if (!(record.present & capture))
            return (record.present & (part | totalParts | selection)) == 0 && record.captureType.length == absent;
        EmbeddedCaptureMetadata::CaptureDetails &details = metadata.capture.emplace();
        if (!text(record.captureType, details.type))
            return false;
        if (record.present & part)
            details.part = record.part;
        if (record.present & totalParts)
            details.totalParts = record.totalParts;
        if (record.present & selection)
            details.selection = EmbeddedCaptureMetadata::Selection{record.selectionX, record.selectionY,
                                                                   record.selectionWidth, record.selectionHeight};
        return true;
    }

    bool bytes(FlatText text, QByteArray &value) const
    {
        if (text.length == absent || quint64(text.offset) + text.length > quint64(area_.size()))
            return false;
        value = area_.sliced(text.offset, text.length).toByteArray();
        return true;
    }

private:
    bool inside(FlatText text) const { return quint64(text.offset) + text.length <= quint64(area_.size()); }
    bool text(FlatText text, std::optional<QString> &value) const
    {
        if (text.length == absent)
            return true;
        if (!inside(text))
            return false;
        value = QString::fromUtf8(area_.sliced(text.offset, text.length));
        return true;
    }
    bool url(FlatText text, std::optional<QUrl> &value) const
    {
        if (text.length == absent)
            return true;
        if (!inside(text))
            return false;
        // As QDataStream reads a URL: its encoded form, tolerantly.
        value = QUrl(QString::fromLatin1(area_.sliced(text.offset, text.length)));
        return true;
    }
    static bool allAbsent(const FlatRecord &record)
    {
        for (const FlatText &text : {record.pageURL, record.hostname, record.viewportPreset, record.viewportLabel,
                                     record.captureType, record.extensionVersion}) {
            if (text.length != absent)
                return false;
        }
        return true;
    }

    QByteArrayView area_;
};

// Records read per slice: enough to be worth a thread, few enough that every
// core gets some of a large library.
constexpr qsizetype recordsPerSlice = 4096;

} // namespace

QByteArray encode(const QString &rootPath, const HeaderCacheFile::Entries &entries)
{
    TextWriter texts;
    FlatHeader header{};
    header.rootPath = texts.add(rootPath.toUtf8());
    header.count = quint64(entries.size());
    std::vector<FlatRecord> records;
    records.reserve(size_t(entries.size()));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        records.push_back(recordOf(it.key(), it->header, texts));

    QByteArray payload;
    const qsizetype recordBytes = qsizetype(records.size() * sizeof(FlatRecord));
    payload.reserve(qsizetype(sizeof(header)) + recordBytes + texts.area().size());
    payload.append(reinterpret_cast<const char *>(&header), sizeof(header));
    payload.append(reinterpret_cast<const char *>(records.data()), recordBytes);
    payload.append(texts.area());
    return payload;
}

std::optional<HeaderCacheFile::Entries> decode(QByteArrayView payload, const QString &rootPath)
{
    FlatHeader header{};
    if (payload.size() < qsizetype(sizeof(header)))
        return std::nullopt;
    std::memcpy(&header, payload.data(), sizeof(header));
    const quint64 room = quint64(payload.size()) - sizeof(header);
    // Refused before anything is allocated for them: more records than the
    // payload can hold.
    if (header.count > room / sizeof(FlatRecord))
        return std::nullopt;
    const qsizetype count = qsizetype(header.count);
    const char *recordBytes = payload.data() + sizeof(header);
    const RecordReader reader(payload.sliced(qsizetype(sizeof(header)) + count * qsizetype(sizeof(FlatRecord))));
    QByteArray storedRoot;
    if (!reader.bytes(header.rootPath, storedRoot) || QString::fromUtf8(storedRoot) != rootPath)
        return std::nullopt;

    std::vector<std::pair<QByteArray, HeaderCacheFile::Entry>> decoded(static_cast<size_t>(count));
    std::vector<qsizetype> slices;
    for (qsizetype first = 0; first < count; first += recordsPerSlice)
        slices.push_back(first);
    std::atomic<bool> damaged = false;
    const auto readSlice = [&](qsizetype first) {
        const qsizetype end = std::min(count, first + recordsPerSlice);
        for (qsizetype i = first; i < end && !damaged.load(std::memory_order_relaxed); ++i) {
            FlatRecord record;
            std::memcpy(&record, recordBytes + i * qsizetype(sizeof(FlatRecord)), sizeof(record));
            auto &[path, entry] = decoded[size_t(i)];
            if (!reader.read(record, path, entry.header))
                damaged = true;
        }
    };
    if (slices.size() > 1)
        QtConcurrent::blockingMap(slices, readSlice);
    else if (!slices.empty())
        readSlice(slices.front());
    if (damaged)
        return std::nullopt;

    HeaderCacheFile::Entries entries;
    entries.reserve(count);
    for (auto &[path, entry] : decoded)
        entries.insert(std::move(path), std::move(entry));
    return entries;
}

} // namespace glimora::HeaderCacheFlatForm
