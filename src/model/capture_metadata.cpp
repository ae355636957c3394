#include "model/capture_metadata.h"

namespace glimora {

bool canonicallyEqual(const QString &a, const QString &b)
{
    // The plain comparison settles nearly every case without allocating.
    if (a == b)
        return true;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool canonicallyEqual(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!canonicallyEqual(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool CaptureMetadata::isDefault() const
{
    return !isFavorite && tags.isEmpty() && notes.isEmpty() && sourceURL.isEmpty() && viewport.isEmpty() && !kind
        && !lastViewedAt && appliedRuleIDs.isEmpty();
}

bool operator==(const CaptureMetadata &a, const CaptureMetadata &b)
{
    return a.isFavorite == b.isFavorite && canonicallyEqual(a.tags, b.tags) && canonicallyEqual(a.notes, b.notes)
        && canonicallyEqual(a.sourceURL, b.sourceURL) && canonicallyEqual(a.viewport, b.viewport) && a.kind == b.kind
        && a.lastViewedAt == b.lastViewedAt && canonicallyEqual(a.appliedRuleIDs, b.appliedRuleIDs);
}

namespace {

Json stringArray(const QStringList &list)
{
    Json array = Json::array();
    for (const QString &text : list)
        array.push_back(text.toStdString());
    return array;
}

} // namespace

CaptureMetadata CaptureMetadata::fromJson(const Json &value, const QString &codingPath)
{
    const Json &object = json::requireObject(value, codingPath);
    CaptureMetadata record;
    record.isFavorite = json::decodeIfPresent<bool>(object, "isFavorite", codingPath).value_or(false);
    record.tags = json::decodeIfPresent<QStringList>(object, "tags", codingPath).value_or(QStringList());
    record.notes = json::decodeIfPresent<QString>(object, "notes", codingPath).value_or(QString());
    record.sourceURL = json::decodeIfPresent<QString>(object, "sourceURL", codingPath).value_or(QString());
    record.viewport = json::decodeIfPresent<QString>(object, "viewport", codingPath).value_or(QString());
    // A kind written by another version (or by hand) must not cost the user
    // the rest of the record.
    if (const auto it = object.find("kind"); it != object.end() && it->is_string())
        record.kind = fromRaw<CaptureKind>(QString::fromStdString(it->get_ref<const std::string &>()));
    if (const auto it = object.find("lastViewedAt"); it != object.end() && !it->is_null())
        record.lastViewedAt = json::asReferenceDate(*it, json::joinPath(codingPath, QStringLiteral("lastViewedAt")));
    record.appliedRuleIDs = json::decodeIfPresent<QStringList>(object, "appliedRuleIDs", codingPath).value_or(QStringList());
    return record;
}

Json CaptureMetadata::toJson() const
{
    Json object = Json::object();
    object["isFavorite"] = isFavorite;
    object["tags"] = stringArray(tags);
    object["notes"] = notes.toStdString();
    object["sourceURL"] = sourceURL.toStdString();
    object["viewport"] = viewport.toStdString();
    if (kind)
        object["kind"] = glimora::toJson(*kind);
    if (lastViewedAt)
        object["lastViewedAt"] = lastViewedAt->secondsSinceReferenceDate();
    object["appliedRuleIDs"] = stringArray(appliedRuleIDs);
    return object;
}

} // namespace glimora
