#pragma once

#include "foundation/date.h"
#include "foundation/json.h"
#include "model/capture_rule_action.h"
#include "model/capture_rule_condition.h"
#include "foundation/text_enum.h"

#include <QString>
#include <QUuid>

namespace glimora {

// Which captures a rule may act on (CaptureRule::Scope).
enum class CaptureRuleScope {
    // Every capture the rule has not yet been applied to.
    existingAndFuture,
    // Only captures dated at or after the rule's `activeFrom`.
    futureOnly,
};

template <> struct TextEnum<CaptureRuleScope> {
    static constexpr const char *typeName = "Scope";
    static constexpr std::array allCases{CaptureRuleScope::existingAndFuture, CaptureRuleScope::futureOnly};
    static constexpr std::array<const char *, 2> rawValues{"existingAndFuture", "futureOnly"};
};

// The user's standing instruction to organise captures: when a capture
// satisfies the condition, the action is carried out on it.
struct CaptureRule {
    using Condition = CaptureRuleCondition;
    using Action = CaptureRuleAction;
    using Scope = CaptureRuleScope;

    QUuid id;
    // Stored trimmed by the rule store, which refuses an empty name.
    QString name;
    bool isEnabled = true;
    Condition condition;
    Action action;
    Date createdAt;
    // How many captures the rule has been applied to.
    qint64 appliedCount = 0;
    Scope scope = Scope::existingAndFuture;
    // From when a futureOnly rule counts captures as new.
    Date activeFrom;

    // The stored form: "id" (UUID text), "name", "condition" and "action"
    // are required; "isEnabled" defaults to true, "createdAt" (ISO-8601 text)
    // to `decodingMoment`, "appliedCount" to 0, "scope" to existingAndFuture
    // and "activeFrom" (Unix seconds, a number) to the settled createdAt.
    static CaptureRule fromJson(const Json &value, Date decodingMoment, const QString &codingPath = {});
    // All nine keys; createdAt cut to whole seconds, activeFrom keeps its
    // fraction.
    Json toJson() const;

    friend bool operator==(const CaptureRule &a, const CaptureRule &b);
};

} // namespace glimora
