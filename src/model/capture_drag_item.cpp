#include "model/capture_drag_item.h"

#include <QMimeData>
#include <QUrl>

namespace glimora {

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

std::unique_ptr<QMimeData> CaptureDragItem::toMimeData() const
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(mimeType), json::encodeCompact(toJson()));
    // Other applications receive the first capture's own file. An empty item
    // (which no drag source builds) offers no file rather than an empty URL.
    if (!captureIDs.isEmpty() && !captureIDs.first().isEmpty())
        data->setUrls({QUrl::fromLocalFile(captureIDs.first())});
    return data;
}

std::optional<CaptureDragItem> CaptureDragItem::fromMimeData(const QMimeData *data)
{
    const QString format = QString::fromLatin1(mimeType);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    const QByteArray payload = data->data(format);
    if (payload.size() > maximumPayloadBytes)
        return std::nullopt;
    try {
        return fromJson(json::parse(payload));
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

QStringList CaptureDragItem::resolvedIDs(const QStringList &captureIDs, const QSet<QString> &knownIDs)
{
    QStringList resolved;
    for (const QString &id : captureIDs) {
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
