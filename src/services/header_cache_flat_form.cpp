/*
 * Packs scanned header entries into one block of bytes and turns such a block back into entries: a
 * 16-byte header, a row of fixed-size records, then one area holding the texts that the header and
 * records point into. Encoding fills the text area while it builds the records, and joins the
 * three parts only once the offsets are known. Reading goes through Table::open, which checks the
 * bounds, the folder path and every record before a Table exists; the accessors rely on that and
 * do not check again. A Table only views the payload, so those bytes must outlive it. decode
 * copies the entries out, on several threads when there are many.
 */
#include "services/header_cache_flat_form.h"

#include "foundation/decoded_date.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentMap>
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
    // Zero is a present but empty text, so a default-made FlatText does not mean absent; that has
    // to be written explicitly.
    quint32 length = 0;
};
constexpr quint32 absent = std::numeric_limits<quint32>::max();

// Which optionals of the record are present.
enum Present : quint32 {
    // The bits share their names with record fields: pixelWidth alone is the bit,
    // record.pixelWidth the value. A record with both pixel sizes and no other optional flag has
    // present = 1 + 2 = 3.
    pixelWidth = 1u << 0,
    pixelHeight = 1u << 1,
    pageCount = 1u << 2,
    // The bits after this one are valid only when it is set, and part, totalParts and selection
    // only when capture is set as well; RecordReader::check refuses other combinations.
    embedded = 1u << 3,
    capturedAt = 1u << 4,
    viewport = 1u << 5,
    capture = 1u << 6,
    part = 1u << 7,
    totalParts = 1u << 8,
    selection = 1u << 9,
    // The mask of the ten bits above, 1023. A new flag has to widen it, or check refuses each
    // table in which the flag is set.
    allKnown = (1u << 10) - 1,
};

// The fields run from 8-byte numbers to 4-byte numbers to texts so that no gaps arise. The order
// is the disk format: after a change here, existing files would still pass their checksum but be
// misread, so the format version has to change too.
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
    // Fills the fourth 4-byte place. Without it the fields would take 204 bytes and the compiler
    // would add 4 bytes of padding with unspecified contents. It is written as zero, and check
    // refuses anything else.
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
// 128 + 16 + 64 = 208 bytes.
static_assert(sizeof(FlatRecord) == 16 * 8 + 4 * 4 + 8 * 8, "no padding: the bytes on disk are the struct");
static_assert(sizeof(FlatRecord) == Table::recordSize);

// Before the records: the folder path's text, then the entry count.
struct FlatHeader {
    // Its offset counts from the start of the text area like those in the records, not from the
    // start of the payload. With 3 records that area starts at byte 16 + 3 * 208 = 640.
    FlatText rootPath;
    quint64 count;
};

// Collects the texts of one payload back to back, without terminators or sharing of equal texts.
// The returned offsets have meaning only with this writer's area.
class TextWriter {
public:
    FlatText add(const QByteArray &bytes)
    {
        // The offset is taken before the append, so it is where the new bytes will start: after a
        // 12-byte folder path, a 20-byte text gets offset 12 and length 20.
        const FlatText text{quint32(area_.size()), quint32(bytes.size())};
        area_.append(bytes);
        return text;
    }
    FlatText add(const std::optional<QString> &value) { return value ? add(value->toUtf8()) : FlatText{0, absent}; }
    FlatText add(const std::optional<WebAddress> &value)
    {
        if (!value)
            return FlatText{0, absent};
        const QLatin1String text = value->encoded();
        // Wraps the address's own bytes without copying them; the append in add makes the one copy
        // needed.
        return add(QByteArray::fromRawData(text.data(), text.size()));
    }
    const QByteArray &area() const { return area_; }

private:
    QByteArray area_;
};

// Besides returning the record, appends its texts to `texts`, so the record must be stored with
// that writer's area.
FlatRecord recordOf(const QByteArray &path, const CaptureHeaderInfo &header, TextWriter &texts)
{
    // Zeroes the numbers, the flags and `reserved`, so values that are not set below reach the
    // disk as zero rather than as leftover memory.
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
    // An absent width and a present width of 0 both store 0; only the bit tells them apart. The
    // other optional numbers work the same way.
    record.pixelWidth = header.pixelWidth.value_or(0);
    flag(header.pixelHeight.has_value(), pixelHeight);
    record.pixelHeight = header.pixelHeight.value_or(0);
    flag(header.pageCount.has_value(), pageCount);
    record.pageCount = header.pageCount.value_or(0);
    // Marked absent before the early return and the nested conditions below. Left at their default
    // they would be present empty texts, and check would refuse the whole table for a capture
    // without embedded metadata.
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
        // The part numbers and the selection are written only inside this branch, which keeps
        // their bits from appearing without the capture bit.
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

// Checks and reads records against the text area.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView area) : area_(area) {}

    // Whether everything in the record is in place: known flags only, dates
    // that files can have, texts inside the area, and texts and flags of
    // optionals that are absent absent too.
    bool check(const FlatRecord &record) const
    {
        // A bit beyond the mask, such as 1024, means a record this code cannot interpret.
        if ((record.present & ~quint32(allKnown)) != 0 || record.reserved != 0)
            return false;
        // The path needs its own test for absence because fits accepts absent texts, while
        // Table::path dereferences the result unconditionally. The download source may be absent.
        if (!decodedReferenceDate(record.modifiedAt) || record.path.length == absent || !fits(record.path)
            || !fits(record.downloadedFrom))
            return false;
        const quint32 embeddedOnly = capturedAt | viewport | capture | part | totalParts | selection;
        if (!(record.present & embedded))
            return (record.present & embeddedOnly) == 0 && allAbsent(record);
        // Tested only when flagged, since read dereferences the decoded date in just that case.
        if ((record.present & capturedAt) && !decodedReferenceDate(record.capturedAt))
            return false;
        if (!fits(record.pageURL) || !fits(record.hostname) || !fits(record.extensionVersion))
            return false;
        if (record.present & viewport) {
            if (!fits(record.viewportPreset) || !fits(record.viewportLabel))
                return false;
        } else if (record.viewportPreset.length != absent || record.viewportLabel.length != absent) {
            return false;
        }
        // Without capture details, their type must be absent and their three dependent bits clear;
        // otherwise stored data would be silently dropped on reading.
        if (!(record.present & capture))
            return (record.present & (part | totalParts | selection)) == 0 && record.captureType.length == absent;
        return fits(record.captureType);
    }

    // The header of a record that passed `check`.
    CaptureHeaderInfo read(const FlatRecord &record) const
    {
        // Dereferences the decoded dates and slices the area without testing, so a record that has
        // not passed check must not come here.
        CaptureHeaderInfo header;
        header.modifiedAt = *decodedReferenceDate(record.modifiedAt);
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
        header.downloadedFrom = url(record.downloadedFrom);
        if (!(record.present & embedded))
            return header;
        EmbeddedCaptureMetadata &metadata = header.embedded.emplace();
        metadata.version = record.embeddedVersion;
        if (record.present & capturedAt)
            metadata.capturedAt = *decodedReferenceDate(record.capturedAt);
        metadata.pageURL = url(record.pageURL);
        metadata.hostname = text(record.hostname);
        metadata.extensionVersion = text(record.extensionVersion);
        if (record.present & viewport)
            metadata.viewport = EmbeddedCaptureMetadata::Viewport{text(record.viewportPreset),
                                                                  text(record.viewportLabel), record.viewportWidth,
                                                                  record.viewportHeight};
        if (!(record.present & capture))
            return header;
        EmbeddedCaptureMetadata::CaptureDetails &details = metadata.capture.emplace();
        details.type = text(record.captureType);
        if (record.present & part)
            details.part = record.part;
        if (record.present & totalParts)
            details.totalParts = record.totalParts;
        if (record.present & selection)
            details.selection = EmbeddedCaptureMetadata::Selection{record.selectionX, record.selectionY,
                                                                   record.selectionWidth, record.selectionHeight};
        return header;
    }

    // A text that is present and inside the area, as it is stored.
    std::optional<QByteArrayView> bytes(FlatText text) const
    {
        // Unlike fits alone, this also turns away absent texts. Table::open needs the full test
        // for the folder path, which belongs to no record and so is not covered by check.
        if (text.length == absent || !fits(text))
            return std::nullopt;
        return area_.sliced(text.offset, text.length);
    }

private:
    // Absent, or inside the area.
    bool fits(FlatText text) const
    {
        // The sum is made in 64 bits: in 32 bits, offset 4294967290 plus length 10 would wrap to 4
        // and seem to fit. A text ending exactly at the end of the area is accepted.
        return text.length == absent || quint64(text.offset) + text.length <= quint64(area_.size());
    }
    std::optional<QString> text(FlatText text) const
    {
        if (text.length == absent)
            return std::nullopt;
        return QString::fromUtf8(area_.sliced(text.offset, text.length));
    }
    std::optional<WebAddress> url(FlatText text) const
    {
        if (text.length == absent)
            return std::nullopt;
        // Stored from WebAddress::encoded() (a file that passed its checksum
        // holds what was written), so it needs no parsing.
        return WebAddress::fromEncoded(area_.sliced(text.offset, text.length));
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

    // A view, not a copy: the payload must stay alive and unchanged while the reader is used.
    QByteArrayView area_;
};

// Records read per slice: enough to be worth a thread, few enough that every
// core gets some of a large library.
constexpr qsizetype recordsPerSlice = 4096;

// The records are not aligned in the payload: each is copied out.
FlatRecord recordAt(QByteArrayView records, qsizetype index)
{
    // The index must be from 0 to below the record count, as nothing is tested here; index 2
    // starts at byte 416.
    FlatRecord record;
    std::memcpy(&record, records.data() + index * qsizetype(sizeof(FlatRecord)), sizeof(record));
    return record;
}

} // namespace

QByteArray encode(const QString &rootPath, const HeaderCacheFile::Entries &entries)
{
    TextWriter texts;
    FlatHeader header{};
    // Added first, so it has offset 0, but readers go by the stored offset and do not depend on
    // that.
    header.rootPath = texts.add(rootPath.toUtf8());
    header.count = quint64(entries.size());
    std::vector<FlatRecord> records;
    records.reserve(size_t(entries.size()));
    // Records follow the hash's iteration order, which is not sorted, so readers must not expect
    // neighbouring paths to be in order.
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

std::optional<quint64> declaredCount(QByteArrayView payloadHead)
{
    // Needs only the first 16 bytes and tests nothing but their presence. The caller uses the
    // count to bound the file size before the checksum has been verified, so it is a claim, not a
    // fact.
    FlatHeader header{};
    if (payloadHead.size() < qsizetype(sizeof(header)))
        return std::nullopt;
    std::memcpy(&header, payloadHead.data(), sizeof(header));
    return header.count;
}

std::optional<Table> Table::open(QByteArrayView payload, const QString &rootPath)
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
    // Cannot overflow after the test above, since the product is at most the payload's size.
    // Whatever follows the records is the text area, which may be empty.
    const qsizetype recordBytes = qsizetype(header.count) * qsizetype(sizeof(FlatRecord));
    const Table table(payload.sliced(qsizetype(sizeof(header)), recordBytes),
                      payload.sliced(qsizetype(sizeof(header)) + recordBytes));
    const RecordReader reader(table.area_);
    // Compared before the records are walked, so another folder's table is turned away at little
    // cost. The comparison is exact: a differently spelled path to the same folder does not match.
    const auto storedRoot = reader.bytes(header.rootPath);
    if (!storedRoot || QString::fromUtf8(*storedRoot) != rootPath)
        return std::nullopt;
    // Every record is checked here, so a damaged table is refused as a
    // whole and the entries read later need no checks of their own.
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (!reader.check(recordAt(table.records_, i)))
            return std::nullopt;
    }
    return table;
}

QByteArrayView Table::path(qsizetype index) const
{
    // The dereference relies on open having refused records without a path. The result points into
    // the payload and lives no longer than it.
    return *RecordReader(area_).bytes(recordAt(records_, index).path);
}

CaptureHeaderInfo Table::header(qsizetype index) const
{
    return RecordReader(area_).read(recordAt(records_, index));
}

std::optional<HeaderCacheFile::Entries> decode(QByteArrayView payload, const QString &rootPath)
{
    const std::optional<Table> table = Table::open(payload, rootPath);
    if (!table)
        return std::nullopt;
    const qsizetype count = table->size();
    // Sized in full up front so that each slice assigns to elements of its own; the threads then
    // need no lock, and the vector never reallocates under them.
    std::vector<std::pair<QByteArray, HeaderCacheFile::Entry>> decoded(static_cast<size_t>(count));
    std::vector<qsizetype> slices;
    for (qsizetype first = 0; first < count; first += recordsPerSlice)
        slices.push_back(first);
    // The last slice may be short: 10000 records give slices starting at 0, 4096 and 8192, the
    // last with 1808. toByteArray copies the path, so the entries do not depend on the payload
    // afterwards.
    const auto readSlice = [&](qsizetype first) {
        for (qsizetype i = first; i < std::min(count, first + recordsPerSlice); ++i)
            decoded[size_t(i)] = {table->path(i).toByteArray(), {table->header(i)}};
    };
    // Blocks until all slices are done, which keeps the locals that readSlice captures by
    // reference alive. A single slice is read on the calling thread, as handing it over would gain
    // nothing.
    if (slices.size() > 1)
        QtConcurrent::blockingMap(slices, readSlice);
    else if (!slices.empty())
        readSlice(slices.front());

    // Filled on one thread because QHash does not allow concurrent inserts. Should two records
    // have the same path, the later one replaces the earlier.
    HeaderCacheFile::Entries entries;
    entries.reserve(count);
    for (auto &[path, entry] : decoded)
        entries.insert(std::move(path), std::move(entry));
    return entries;
}

} // namespace glimora::HeaderCacheFlatForm
