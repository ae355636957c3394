#pragma once

#include "foundation/clock.h"
#include "statistics/analytics_values.h"

#include <QString>
#include <optional>

namespace glimora {

class UserDefaults;

enum class UsageConsent { unset, granted, declined };
template <> struct TextEnum<UsageConsent> {
    static constexpr const char *typeName = "UsageConsent";
    static constexpr std::array allCases{UsageConsent::unset, UsageConsent::granted, UsageConsent::declined};
    static constexpr std::array<const char *, 3> rawValues{"unset", "granted", "declined"};
};

// The statistics consent and its small persistent markers, read and written
// straight through the user defaults (nothing is cached, so every query sees
// the latest answer). Callable from any thread: the store is thread-safe.
class AnalyticsConsent {
public:
    // User-defaults keys.
    static constexpr const char *noticeSeenKey = "statsNoticeSeen";
    static constexpr const char *aggregateAllowedKey = "aggregateAllowed";
    static constexpr const char *usageConsentKey = "usageConsent";
    static constexpr const char *usageConsentVersionKey = "usageConsentVersion";
    static constexpr const char *usageDecidedAtKey = "usageDecidedAt";
    static constexpr const char *milestonesKey = "analyticsMilestones";
    static constexpr const char *installIDKey = "analyticsInstallID";
    static constexpr const char *forgetPendingKey = "analyticsForgetPending";
    static constexpr const char *firstUseMonthKey = "firstUseMonth";
    static constexpr const char *lastActiveDayKey = "lastActiveDay";
    static constexpr const char *lastVersionKey = "analyticsLastVersion";
    static constexpr const char *endpointOverrideKey = "GlimoraAnalyticsEndpoint";

    // The version of the consent text that the prompt currently shows.
    static constexpr int currentConsentVersion = 1;

    explicit AnalyticsConsent(UserDefaults &defaults, const Clock &clock = Clock::system())
        : defaults_(&defaults), clock_(&clock) {}

    UserDefaults &defaults() const { return *defaults_; }

    bool noticeSeen() const;
    // True unless a Bool false is stored (any other stored type reads as true).
    bool aggregateAllowed() const;
    void setAggregateAllowed(bool allowed) const;
    // "granted" and "declined" as stored; anything else is `unset`.
    UsageConsent usageConsent() const;
    // Unset consent, or consent given to an older text.
    bool needsUsagePrompt() const;
    // Notice seen, then aggregate allowed, then (for usage) consent granted.
    bool isAllowed(AnalyticsTier tier) const;

    // Adds the milestone to the stored sorted set; false when already there.
    bool markMilestone(Milestone milestone) const;

    void grant() const;
    void decline() const;
    void writeDecision(UsageConsent state) const;

    std::optional<QString> installID() const;
    bool forgetPending() const;
    // After the endpoint answered the forget request: no ID, nothing pending.
    void clearForgetRequest() const;

private:
    UserDefaults *defaults_;
    const Clock *clock_;
};

} // namespace glimora
