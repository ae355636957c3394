/*
 * Answers what may be counted and sent, and records the user's decisions, from values in the user
 * defaults. Granting creates an install ID if there is none; declining keeps that ID and marks a
 * forget request as pending, since the request has to name it. clearForgetRequest then ends the
 * cycle by removing both.
 */
#include "statistics/analytics_consent.h"

#include "foundation/user_defaults.h"

#include <QUuid>
#include <algorithm>

namespace glimora {

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

} // namespace

bool AnalyticsConsent::noticeSeen() const
{
    return defaults_->boolValue(key(noticeSeenKey));
}

bool AnalyticsConsent::aggregateAllowed() const
{
    const QVariant stored = defaults_->value(key(aggregateAllowedKey));
    // Checks the stored type first, so a text or a number under this key cannot switch the
    // statistics off.
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    return true;
}

void AnalyticsConsent::setAggregateAllowed(bool allowed) const
{
    defaults_->setBool(key(aggregateAllowedKey), allowed);
}

UsageConsent AnalyticsConsent::usageConsent() const
{
    const auto stored = defaults_->string(key(usageConsentKey));
    if (!stored)
        return UsageConsent::unset;
    return fromRaw<UsageConsent>(*stored).value_or(UsageConsent::unset);
}

bool AnalyticsConsent::needsUsagePrompt() const
{
    if (usageConsent() == UsageConsent::unset)
        return true;
    // This applies to a refusal too: one stored with version 1 is asked about again once
    // currentConsentVersion is 2.
    return defaults_->integer(key(usageConsentVersionKey)) < currentConsentVersion;
}

bool AnalyticsConsent::isAllowed(AnalyticsTier tier) const
{
    if (!noticeSeen())
        return false;
    // Refusing aggregate statistics blocks usage statistics as well, even where usage consent is
    // granted.
    if (!aggregateAllowed())
        return false;
    if (tier == AnalyticsTier::aggregate)
        return true;
    return usageConsent() == UsageConsent::granted;
}

bool AnalyticsConsent::markMilestone(Milestone milestone) const
{
    QStringList stored = defaults_->stringList(key(milestonesKey)).value_or(QStringList());
    const QString raw = rawValue(milestone);
    if (stored.contains(raw))
        return false;
    stored.append(raw);
    stored.removeDuplicates();
    std::sort(stored.begin(), stored.end());
    defaults_->setStringList(key(milestonesKey), stored);
    return true;
}

void AnalyticsConsent::writeDecision(UsageConsent state) const
{
    defaults_->setString(key(usageConsentKey), rawValue(state));
    defaults_->setInteger(key(usageConsentVersionKey), currentConsentVersion);
    defaults_->setString(key(usageDecidedAtKey), clock_->now().iso8601());
}

void AnalyticsConsent::grant() const
{
    writeDecision(UsageConsent::granted);
    // Granting again before the forget request was answered cancels it, and the old ID stays in
    // use.
    defaults_->setBool(key(forgetPendingKey), false);
    if (!defaults_->string(key(installIDKey)))
        defaults_->setString(key(installIDKey), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void AnalyticsConsent::decline() const
{
    writeDecision(UsageConsent::declined);
    // Without an ID there is nothing to forget, so no request is made.
    if (defaults_->string(key(installIDKey)))
        defaults_->setBool(key(forgetPendingKey), true);
}

std::optional<QString> AnalyticsConsent::installID() const
{
    return defaults_->string(key(installIDKey));
}

bool AnalyticsConsent::forgetPending() const
{
    return defaults_->boolValue(key(forgetPendingKey));
}

void AnalyticsConsent::clearForgetRequest() const
{
    defaults_->setBool(key(forgetPendingKey), false);
    defaults_->remove(key(installIDKey));
}

} // namespace glimora
