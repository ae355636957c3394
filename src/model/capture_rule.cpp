/*
 * Decodes, encodes and compares the stored rules. Decoding reads the fields in order, handing the
 * condition and the action to their own decoders, and lets two small helpers separate keys that
 * must exist from those that may be absent or null. Dates use two forms, ISO-8601 text for
 * createdAt and Unix seconds for activeFrom, so reading and writing must change together.
 */
#include "model/capture_rule.h"

#include "model/capture_metadata.h"
#include "model/collection.h"

namespace glimora {

namespace {

// A required key: absent or null throws.
const Json &required(const Json &object, const char *key, const QString &codingPath)
{
    const auto it = object.find(key);
    // A missing key is reported at the enclosing object's path, a null one at the path of the key
    // itself.
    if (it == object.end())
        throw DecodingError::keyNotFound(QString::fromLatin1(key), codingPath);
    if (it->is_null())
        throw DecodingError::valueNotFound(QString::fromLatin1(key), json::joinPath(codingPath, QString::fromLatin1(key)));
    return *it;
}

// Absent and null both give a null pointer; otherwise the result points into `object` and is valid
// only as long as that stays unchanged.
const Json *optional(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

CaptureRule CaptureRule::fromJson(const Json &value, Date decodingMoment, const QString &codingPath)
{
    const Json &object = json::requireObject(value, codingPath);
    // Extends the path by one key, so that an error deep in a condition or action still tells
    // where it lies in the document.
    const auto pathOf = [&](const char *key) { return json::joinPath(codingPath, QString::fromLatin1(key)); };
    CaptureRule rule;
    rule.id = decodeUUID(required(object, "id", codingPath), pathOf("id"));
    rule.name = json::decode<QString>(object, "name", codingPath);
    rule.isEnabled = json::decodeIfPresent<bool>(object, "isEnabled", codingPath).value_or(true);
    rule.condition = Condition::fromJson(required(object, "condition", codingPath), pathOf("condition"));
    rule.action = Action::fromJson(required(object, "action", codingPath), pathOf("action"));
    const Json *createdAt = optional(object, "createdAt");
    // Has to be settled before activeFrom, which falls back on it: a rule stored with neither date
    // gets decodingMoment for both.
    rule.createdAt = createdAt ? json::asISO8601Date(*createdAt, pathOf("createdAt")) : decodingMoment;
    rule.appliedCount = json::decodeIfPresent<qint64>(object, "appliedCount", codingPath).value_or(0);
    const Json *scope = optional(object, "scope");
    rule.scope = scope ? decodeTextEnum<Scope>(*scope, pathOf("scope")) : Scope::existingAndFuture;
    const Json *activeFrom = optional(object, "activeFrom");
    rule.activeFrom = activeFrom ? json::asUnixDate(*activeFrom, pathOf("activeFrom")) : rule.createdAt;
    return rule;
}

Json CaptureRule::toJson() const
{
    Json object = Json::object();
    object["id"] = uuidText(id).toStdString();
    object["name"] = name.toStdString();
    object["isEnabled"] = isEnabled;
    object["condition"] = condition.toJson();
    object["action"] = action.toJson();
    object["createdAt"] = createdAt.iso8601().toStdString();
    object["appliedCount"] = appliedCount;
    // Qualified because the member toJson hides the free function of that name here.
    object["scope"] = glimora::toJson(scope);
    object["activeFrom"] = activeFrom.unixSeconds();
    return object;
}

bool operator==(const CaptureRule &a, const CaptureRule &b)
{
    // Names are compared canonically, so a composed and a decomposed spelling of the same name are
    // equal.
    return a.id == b.id && canonicallyEqual(a.name, b.name) && a.isEnabled == b.isEnabled && a.condition == b.condition
        && a.action == b.action && a.createdAt == b.createdAt && a.appliedCount == b.appliedCount
        && a.scope == b.scope && a.activeFrom == b.activeFrom;
}

} // namespace glimora
