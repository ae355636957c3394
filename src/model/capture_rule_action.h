#pragma once

#include "foundation/json.h"
#include "foundation/text_enum.h"

#include <QString>
#include <QUuid>
#include <variant>

namespace glimora {

// The one action of a capture rule (CaptureRule::Action).
//
// The payloads come from "rules.json", a file the user may edit by hand, so
// they are untrusted text. In particular the project name of moveToProject
// is NEVER a path: whoever carries the action out may only move a capture
// into a project of the current scan whose folder name is exactly that text,
// and must do nothing when there is none (a name such as "../elsewhere" or
// "/tmp" then simply names no project).
class CaptureRuleAction {
public:
    enum class Kind { moveToProject, addToCollection, addTag, favourite };

    // A project (folder) name as the user typed it; see the class comment.
    static CaptureRuleAction moveToProject(const QString &projectName);
    // The collection's id; whether it still exists does not matter here.
    static CaptureRuleAction addToCollection(const QUuid &collectionID);
    static CaptureRuleAction addTag(const QString &tag);
    static CaptureRuleAction favourite();

    // favourite.
    CaptureRuleAction();

    Kind kind() const { return kind_; }
    // The project name of moveToProject or the tag of addTag, else empty.
    QString text() const;
    // The collection of addToCollection, else the null UUID.
    QUuid collectionID() const;

    // A non-blank project name or tag; the other cases always.
    bool isUsable() const;

    // The single-key form, as for conditions: {"addTag": {"_0": "Invoices"}},
    // {"favourite": {}}.
    static CaptureRuleAction fromJson(const Json &value, const QString &codingPath = {});
    Json toJson() const;

    // Same case and equal payloads (texts canonically, ids as UUIDs).
    friend bool operator==(const CaptureRuleAction &a, const CaptureRuleAction &b);

private:
    using Payload = std::variant<std::monostate, QString, QUuid>;
    CaptureRuleAction(Kind kind, Payload payload);

    Kind kind_;
    Payload payload_;
};

template <> struct TextEnum<CaptureRuleAction::Kind> {
    using K = CaptureRuleAction::Kind;
    static constexpr const char *typeName = "Kind";
    static constexpr std::array allCases{K::moveToProject, K::addToCollection, K::addTag, K::favourite};
    static constexpr std::array<const char *, 4> rawValues{"moveToProject", "addToCollection", "addTag", "favourite"};
};

// The picker title in the interface language ("Move to Project").
QString title(CaptureRuleAction::Kind kind);

} // namespace glimora
