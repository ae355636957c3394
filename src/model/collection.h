#pragma once

#include "foundation/date.h"
#include "foundation/json.h"
#include "model/container_appearance.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace glimora {

// A virtual group of captures: it refers to capture files by id without
// moving them, so a capture can be in any number of collections. The
// collection store owns the list and performs every change.
struct CaptureCollection {
    // One reference to a capture, with the file's identifier and size when it
    // was last seen, so the store can find the file again after it was moved
    // or renamed outside the application.
    struct Member {
        // The capture's id (its standardized file path).
        QString path;
        std::optional<quint64> fileID;
        // Absent only in members read from a file that lacked it.
        std::optional<qint64> fileSize;
        Date addedAt;
        // The file's creation date when it was last seen (its birth time, or
        // its modification time where the file system records none), in
        // whole seconds as stored. Inode numbers are reused, so a file found
        // under the member's identifier must have this date too. Absent in
        // members read from files that lacked it.
        std::optional<Date> fileCreatedAt;

        // The creation date as a member keeps it: cut to whole seconds, the
        // precision of the stored text.
        static Date storedFileDate(Date createdAt);

        // "path" and "addedAt" (ISO-8601 text) are required; "fileID" must be
        // a non-negative 64-bit integer, "fileSize" a signed one and
        // "fileCreatedAt" ISO-8601 text when given.
        static Member fromJson(const Json &value, const QString &codingPath = {});
        // "fileID", "fileSize" and "fileCreatedAt" only when present, never
        // as null.
        Json toJson() const;

        friend bool operator==(const Member &, const Member &) = default;
    };

    QUuid id;
    // Taken unchanged from the file; the store trims names it is given.
    QString name;
    Date createdAt;
    ContainerAppearance appearance;
    // Display order: newer batches first.
    QList<Member> members;

    // The JSON form with ISO-8601 dates. "id" and "name" are required; a
    // missing "createdAt" is `decodingMoment`; "appearance" absorbs any bad
    // value as bookmark on teal; "members" must be an array of valid members.
    static CaptureCollection fromJson(const Json &value, Date decodingMoment, const QString &codingPath = {});
    // All five keys, always.
    Json toJson() const;

    // The look of a collection whose stored appearance is missing or unusable.
    static ContainerAppearance fallbackAppearance();

    // All five fields; the name compares canonically with letter case.
    friend bool operator==(const CaptureCollection &a, const CaptureCollection &b);
};

// How much of a list of capture ids belongs to one collection.
enum class CollectionMembership { none, some, all };

// The canonical UUID text: 36 characters, upper-case hex in 8-4-4-4-12 groups.
QString uuidText(const QUuid &uuid);
// Accepts exactly the canonical form in either letter case (no braces, no
// "urn:"), else nothing.
std::optional<QUuid> uuidFromText(const QString &text);
// A JSON string in that form; anything else throws DecodingError.
QUuid decodeUUID(const Json &value, const QString &codingPath);

} // namespace glimora
