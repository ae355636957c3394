/*
 * Converts collections and their members to and from JSON, along with the UUID text they use.
 * Decoding runs top down: the collection reads its own keys, then each member, and hands down a
 * coding path so that an error names the exact spot. A missing id or one bad member throws and
 * costs the whole collection, whereas a bad appearance is absorbed. Writing walks the same tree
 * and produces keys that the decoders accept.
 */
#include "model/collection.h"

#include "model/capture_metadata.h"

#include <cmath>

namespace glimora {

QString uuidText(const QUuid &uuid)
{
    // QUuid writes its hex digits in lower case, so the upper-casing is what gives the stored
    // form.
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

// Checks the shape by hand because QUuid::fromString also takes text in braces.
std::optional<QUuid> uuidFromText(const QString &text)
{
    // 32 hex digits and 4 hyphens make 36.
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The hyphens follow from the 8-4-4-4-12 groups: 8, then 8+1+4 = 13, then 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-'))
                return std::nullopt;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                       || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))) {
            return std::nullopt;
        }
    }
    return QUuid::fromString(text);
}

QUuid decodeUUID(const Json &value, const QString &codingPath)
{
    const QString text = json::as<QString>(value, codingPath);
    if (const auto uuid = uuidFromText(text))
        return *uuid;
    throw DecodingError::dataCorrupted(QStringLiteral("Attempted to decode UUID from invalid UUID string."), codingPath);
}

CaptureCollection::Member CaptureCollection::Member::fromJson(const Json &value, const QString &codingPath)
{
    const Json &object = json::requireObject(value, codingPath);
    Member member;
    member.path = json::decode<QString>(object, "path", codingPath);
    member.fileID = json::decodeIfPresent<quint64>(object, "fileID", codingPath);
    member.fileSize = json::decodeIfPresent<qint64>(object, "fileSize", codingPath);
    // The addition date has no default here, unlike a collection's "createdAt", so a member
    // without it is rejected.
    if (!object.contains("addedAt"))
        throw DecodingError::keyNotFound(QStringLiteral("addedAt"), codingPath);
    member.addedAt = json::asISO8601Date(object.at("addedAt"), json::joinPath(codingPath, QStringLiteral("addedAt")));
    // A missing key and an explicit null both leave the date empty; any other value has to parse.
    const auto fileCreatedAt = object.find("fileCreatedAt");
    if (fileCreatedAt != object.end() && !fileCreatedAt->is_null())
        member.fileCreatedAt =
            json::asISO8601Date(*fileCreatedAt, json::joinPath(codingPath, QStringLiteral("fileCreatedAt")));
    return member;
}

Json CaptureCollection::Member::toJson() const
{
    Json object = Json::object();
    object["path"] = path.toStdString();
    if (fileID)
        object["fileID"] = *fileID;
    if (fileSize)
        object["fileSize"] = *fileSize;
    object["addedAt"] = addedAt.iso8601().toStdString();
    if (fileCreatedAt)
        object["fileCreatedAt"] = fileCreatedAt->iso8601().toStdString();
    return object;
}

Date CaptureCollection::Member::storedFileDate(Date createdAt)
{
    // Floor rather than truncation rounds dates before 1970 down as well: 12.9 becomes 12 and -1.5
    // becomes -2.
    return Date::fromUnixSeconds(std::floor(createdAt.unixSeconds()));
}

ContainerAppearance CaptureCollection::fallbackAppearance()
{
    return ContainerAppearance{ContainerIcon::bookmark, ContainerColor::teal};
}

CaptureCollection CaptureCollection::fromJson(const Json &value, Date decodingMoment, const QString &codingPath)
{
    const Json &object = json::requireObject(value, codingPath);
    const auto pathOf = [&](const char *key) { return json::joinPath(codingPath, QString::fromLatin1(key)); };
    CaptureCollection collection;

    const auto id = object.find("id");
    if (id == object.end())
        throw DecodingError::keyNotFound(QStringLiteral("id"), codingPath);
    collection.id = decodeUUID(*id, pathOf("id"));
    collection.name = json::decode<QString>(object, "name", codingPath);

    const auto createdAt = object.find("createdAt");
    collection.createdAt = createdAt == object.end() || createdAt->is_null()
        ? decodingMoment
        : json::asISO8601Date(*createdAt, pathOf("createdAt"));

    // Must be set before the try block, since a throw leaves it in place. A null "appearance"
    // therefore gives bookmark on teal, while an empty object decodes without error and gives
    // folder on teal.
    collection.appearance = fallbackAppearance();
    if (const auto appearance = object.find("appearance"); appearance != object.end()) {
        try {
            collection.appearance = ContainerAppearance::fromJson(*appearance, pathOf("appearance"));
        } catch (const DecodingError &) {
            // A look the user can pick again is not worth the collection.
        }
    }

    if (const auto members = object.find("members"); members != object.end() && !members->is_null()) {
        const QString membersPath = pathOf("members");
        // Checked before the loop because a JSON object can be iterated too, and its values would
        // pass for members.
        json::requireArray(*members, membersPath);
        collection.members.reserve(qsizetype(members->size()));
        // Gives each member its own path, so an error in the third one is reported under
        // "members[2]".
        qsizetype index = 0;
        for (const auto &member : *members)
            collection.members.append(Member::fromJson(member, QStringLiteral("%1[%2]").arg(membersPath).arg(index++)));
    }
    return collection;
}

Json CaptureCollection::toJson() const
{
    // Starts as an array so that a collection without members writes [] and not null.
    Json memberArray = Json::array();
    for (const Member &member : members)
        memberArray.push_back(member.toJson());
    Json object = Json::object();
    object["id"] = uuidText(id).toStdString();
    object["name"] = name.toStdString();
    object["createdAt"] = createdAt.iso8601().toStdString();
    object["appearance"] = appearance.toJson();
    object["members"] = std::move(memberArray);
    return object;
}

bool operator==(const CaptureCollection &a, const CaptureCollection &b)
{
    // Member lists compare in order, so the same members arranged differently make two collections
    // unequal.
    return a.id == b.id && canonicallyEqual(a.name, b.name) && a.createdAt == b.createdAt
        && a.appearance == b.appearance && a.members == b.members;
}

} // namespace glimora
