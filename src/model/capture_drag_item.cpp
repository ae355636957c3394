#include "model/capture_drag_item.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <limits>
#include <string>

namespace glimora {

namespace {

// Reads {"captureIDs": ["…", …]} event by event and gives up at the first
// event out of that shape: a value nested deeper than the identifiers, a
// non-string identifier, one identifier more than allowed, a repeated key.
// Other keys may hold plain values only.
class DragPayloadReader : public nlohmann::json_sax<Json> {
public:
    explicit DragPayloadReader(qsizetype maximumIDs) : maximumIDs_(maximumIDs) {}

    bool null() override { return plainValue(); }
    bool boolean(bool) override { return plainValue(); }
    bool number_integer(number_integer_t) override { return plainValue(); }
    bool number_unsigned(number_unsigned_t) override { return plainValue(); }
    bool number_float(number_float_t, const string_t &) override { return plainValue(); }
    bool binary(binary_t &) override { return false; }
    bool string(string_t &value) override
    {
        if (depth_ == 2) {
            if (ids_.size() >= maximumIDs_)
                return false;
            ids_.append(QString::fromStdString(value));
            return true;
        }
        return plainValue();
    }
    bool start_object(std::size_t) override { return depth_++ == 0; }
    bool end_object() override
    {
        --depth_;
        return true;
    }
    bool key(string_t &name) override
    {
        inIDs_ = name == "captureIDs";
        if (inIDs_ && sawIDs_)
            return false;
        sawIDs_ = sawIDs_ || inIDs_;
        return true;
    }
    bool start_array(std::size_t) override { return depth_ == 1 && inIDs_ && ++depth_ == 2; }
    bool end_array() override
    {
        --depth_;
        finishedIDs_ = true;
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

    // The identifiers, when the whole payload had the expected shape.
    std::optional<QStringList> ids() const { return finishedIDs_ ? std::optional(ids_) : std::nullopt; }

private:
    // A plain value is fine as another key's value only.
    bool plainValue() const { return depth_ == 1 && !inIDs_; }

    const qsizetype maximumIDs_;
    int depth_ = 0;
    bool inIDs_ = false;
    bool sawIDs_ = false;
    bool finishedIDs_ = false;
    QStringList ids_;
};

} // namespace

CaptureDragItem CaptureDragItem::fromJson(const Json &value)
{
    const Json &object = json::requireObject(value, {});
    return CaptureDragItem{json::decode<QStringList>(object, "captureIDs")};
}

Json CaptureDragItem::toJson() const
{
    Json ids = Json::array();
    for (const QString &id : captureIDs)
        ids.push_back(id.toStdString());
    return Json{{"captureIDs", ids}};
}

qsizetype CaptureDragItem::maximumPayloadBytes(qsizetype libraryCaptures)
{
    // A path has at most PATH_MAX bytes, each escaped to at most six, plus
    // its quotes and comma.
    constexpr qsizetype perCapture = 6 * PATH_MAX + 3;
    constexpr qsizetype base = 16 * 1024 * 1024;
    const qsizetype captures = std::max<qsizetype>(libraryCaptures, 0);
    if (captures > (std::numeric_limits<qsizetype>::max() - base) / perCapture)
        return std::numeric_limits<qsizetype>::max();
    return base + captures * perCapture;
}

std::unique_ptr<QMimeData> CaptureDragItem::toMimeData() const
{
    auto data = std::make_unique<QMimeData>();
    // Compact and without the escaped slashes of the stores' JSON: the
    // payload of a whole library's drag stays as small as it can be.
    data->setData(QString::fromLatin1(mimeType),
                  QByteArray::fromStdString(toJson().dump(-1, ' ', false, Json::error_handler_t::replace)));
    // Other applications receive the first capture's own file. An empty item
    // (which no drag source builds) offers no file rather than an empty URL.
    if (!captureIDs.isEmpty() && !captureIDs.first().isEmpty())
        data->setUrls({QUrl::fromLocalFile(captureIDs.first())});
    return data;
}

bool CaptureDragItem::mayCarryCaptures(const QMimeData *data, qsizetype libraryCaptures)
{
    const QString format = QString::fromLatin1(mimeType);
    return data && data->hasFormat(format) && data->data(format).size() <= maximumPayloadBytes(libraryCaptures);
}

std::optional<CaptureDragItem> CaptureDragItem::fromMimeData(const QMimeData *data, qsizetype libraryCaptures)
{
    const QString format = QString::fromLatin1(mimeType);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    // Fetched once: another program's data comes over the display server.
    const QByteArray payload = data->data(format);
    if (payload.size() > maximumPayloadBytes(libraryCaptures))
        return std::nullopt;
    DragPayloadReader reader(std::max<qsizetype>(libraryCaptures, 0));
    if (!Json::sax_parse(payload.cbegin(), payload.cend(), &reader))
        return std::nullopt;
    const auto ids = reader.ids();
    if (!ids)
        return std::nullopt;
    return CaptureDragItem{*ids};
}

QStringList CaptureDragItem::withoutRepeats(const QStringList &captureIDs)
{
    QSet<QString> seen;
    seen.reserve(captureIDs.size());
    QStringList unique;
    for (const QString &id : captureIDs) {
        if (!seen.contains(id)) {
            seen.insert(id);
            unique.append(id);
        }
    }
    return unique;
}

QStringList CaptureDragItem::resolvedIDs(const QStringList &captureIDs, const QSet<QString> &knownIDs)
{
    QStringList resolved;
    for (const QString &id : withoutRepeats(captureIDs)) {
        if (knownIDs.contains(id))
            resolved.append(id);
    }
    return resolved;
}

QStringList CaptureDragItem::resolvedIDs(const QStringList &captureIDs, const QList<Capture> &knownCaptures)
{
    QSet<QString> known;
    known.reserve(knownCaptures.size());
    for (const Capture &capture : knownCaptures)
        known.insert(capture.id);
    return resolvedIDs(captureIDs, known);
}

} // namespace glimora
