/*
 * Builds, reads, writes and compares what a rule does to a capture: a kind together with a payload
 * that is a text, a collection id or nothing. The factories pair each kind with its payload type,
 * and the accessors, the JSON form and the comparison rely on that pairing. The same table of case
 * names serves reading and writing, so both directions agree on the stored names.
 */
#include "model/capture_rule_action.h"

#include "foundation/localization.h"
#include "model/capture_metadata.h"
#include "model/capture_rule_coding.h"
#include "model/collection.h"

namespace glimora {

namespace {

using Kind = CaptureRuleAction::Kind;

const char *caseName(Kind kind)
{
    // The kind's number is the index into the table, so the order of the enumerators and of the
    // raw values must match.
    return TextEnum<Kind>::rawValues[std::size_t(kind)];
}

const Json &payloadOf(const Json &caseObject, const QString &codingPath, Kind kind)
{
    return ruleCoding::payload(caseObject, codingPath, caseName(kind));
}

} // namespace

// Favourite is the one kind without a payload, so a default action is already complete;
// favourite() and the fallback returns build on this.
CaptureRuleAction::CaptureRuleAction()
    : CaptureRuleAction(Kind::favourite, std::monostate())
{
}

// Does not check that kind and payload belong together; that is up to the caller.
CaptureRuleAction::CaptureRuleAction(Kind kind, Payload payload)
    : kind_(kind)
    , payload_(std::move(payload))
{
}

CaptureRuleAction CaptureRuleAction::moveToProject(const QString &projectName)
{
    return {Kind::moveToProject, projectName};
}

CaptureRuleAction CaptureRuleAction::addToCollection(const QUuid &collectionID)
{
    return {Kind::addToCollection, collectionID};
}

CaptureRuleAction CaptureRuleAction::addTag(const QString &tag)
{
    return {Kind::addTag, tag};
}

CaptureRuleAction CaptureRuleAction::favourite()
{
    return {};
}

QString CaptureRuleAction::text() const
{
    // Kinds without a text payload give an empty string instead of throwing, as std::get would.
    const auto *value = std::get_if<QString>(&payload_);
    return value ? *value : QString();
}

QUuid CaptureRuleAction::collectionID() const
{
    const auto *value = std::get_if<QUuid>(&payload_);
    return value ? *value : QUuid();
}

bool CaptureRuleAction::isUsable() const
{
    switch (kind_) {
    case Kind::moveToProject:
    case Kind::addTag:
        // A project name or tag of nothing but spaces is as unusable as an empty one.
        return !text().trimmed().isEmpty();
    case Kind::addToCollection:
    case Kind::favourite:
        // Any id is accepted here, the null one included; whether the collection exists is not
        // looked at.
        return true;
    }
    return false;
}

CaptureRuleAction CaptureRuleAction::fromJson(const Json &value, const QString &codingPath)
{
    const auto [index, caseObject] = ruleCoding::readCase(value, TextEnum<Kind>::rawValues, codingPath);
    // The index found among the raw values picks the kind at the same position in allCases.
    const Kind kind = TextEnum<Kind>::allCases[index];
    const QString path = ruleCoding::payloadPath(codingPath, caseName(kind));
    switch (kind) {
    case Kind::moveToProject:
    case Kind::addTag:
        // Both text kinds decode alike, and the text is kept as stored, untrimmed; isUsable judges
        // it later.
        return {kind, json::as<QString>(payloadOf(*caseObject, codingPath, kind), path)};
    case Kind::addToCollection:
        return addToCollection(decodeUUID(payloadOf(*caseObject, codingPath, kind), path));
    case Kind::favourite:
        // Returns without asking for a payload.
        return favourite();
    }
    return {};
}

Json CaptureRuleAction::toJson() const
{
    const char *name = caseName(kind_);
    switch (kind_) {
    case Kind::moveToProject:
    case Kind::addTag:
        return ruleCoding::withPayload(name, text().toStdString());
    case Kind::addToCollection:
        return ruleCoding::withPayload(name, uuidText(collectionID()).toStdString());
    case Kind::favourite:
        return ruleCoding::withoutPayload(name);
    }
    return {};
}

bool operator==(const CaptureRuleAction &a, const CaptureRuleAction &b)
{
    // Equal alternatives are established first, because std::get below throws if b holds another
    // type than a.
    if (a.kind_ != b.kind_ || a.payload_.index() != b.payload_.index())
        return false;
    if (const auto *text = std::get_if<QString>(&a.payload_))
        return canonicallyEqual(*text, std::get<QString>(b.payload_));
    // Only an id or the empty payload is left here, and neither needs canonical comparison.
    return a.payload_ == b.payload_;
}

QString title(CaptureRuleAction::Kind kind)
{
    switch (kind) {
    case Kind::moveToProject:
        return localize(QStringLiteral("Move to Project"));
    case Kind::addToCollection:
        return localize(QStringLiteral("Add to Collection"));
    case Kind::addTag:
        return localize(QStringLiteral("Add Tag"));
    case Kind::favourite:
        return localize(QStringLiteral("Favourite"));
    }
    return {};
}

} // namespace glimora
