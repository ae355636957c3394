/*
 * Builds events through factory functions, each of which fixes a case and turns typed arguments
 * into props with the wire's key names. The props are made once, at creation, and name() and
 * tier() follow from the case alone. Since props are part of a counter's identity, a different
 * value means a separate daily counter. Renaming a key here therefore splits the counts, and it
 * changes what is sent.
 */
#include "statistics/analytics_event.h"

namespace glimora {

namespace {

AnalyticsPropValue text(const QString &value) { return AnalyticsPropValue::text(value); }
// Enum values go out as their raw values, so changing a raw value changes the wire format too.
template <TextEnumType E> AnalyticsPropValue text(E value) { return AnalyticsPropValue::text(rawValue(value)); }
AnalyticsPropValue flag(bool value) { return AnalyticsPropValue::flag(value); }

// Wire names in case order.
constexpr const char *wireNames[AnalyticsEvent::caseCount] = {
    "app_active", "app_opened", "app_updated", "milestone_reached", "error_shown", "setting_changed",
    "onboarding_progressed", "screen_viewed", "library_scan", "captures_indexed", "screenshots_source_changed",
    "project_created", "project_appearance_changed", "project_deleted", "collection_created", "collection_updated",
    "collection_deleted", "collection_membership_changed", "capture_organised", "capture_opened", "tag_changed",
    "note_changed", "metadata_changed", "search_performed", "view_changed", "duplicates_checked",
    "duplicates_resolved", "rule_saved", "rule_changed", "rules_applied", "analytics_enabled", "state_snapshot",
};

} // namespace

// The keys are written by hand and differ from the member names in places, such as view_mode for
// viewMode. Renaming a member must leave its key as it is.
AnalyticsProps AnalyticsEvent::StateSnapshot::props() const
{
    return {
        {QStringLiteral("appearance"), text(appearance)},
        {QStringLiteral("language"), text(language)},
        {QStringLiteral("view_mode"), text(viewMode)},
        {QStringLiteral("sort"), text(sort)},
        {QStringLiteral("inspector"), flag(inspector)},
        {QStringLiteral("screenshots_source"), flag(screenshotsSource)},
        {QStringLiteral("captures"), text(captures)},
        {QStringLiteral("projects"), text(projects)},
        {QStringLiteral("collections"), text(collections)},
        {QStringLiteral("rules"), text(rules)},
    };
}

// The cohort is no plain enum here and supplies its own text through propText(), while returning
// goes through the enum overload.
AnalyticsEvent AnalyticsEvent::appActive(bool weekFirst, bool monthFirst, ReturningBucket returning, CohortValue cohort)
{
    return AnalyticsEvent(Case::appActive, {{QStringLiteral("week_first"), flag(weekFirst)},
                                            {QStringLiteral("month_first"), flag(monthFirst)},
                                            {QStringLiteral("returning"), text(returning)},
                                            {QStringLiteral("cohort"), text(cohort.propText())}});
}

AnalyticsEvent AnalyticsEvent::appOpened(OpenTrigger trigger)
{
    return AnalyticsEvent(Case::appOpened, {{QStringLiteral("trigger"), text(trigger)}});
}

// The value is free text, so each distinct version gets a counter of its own.
AnalyticsEvent AnalyticsEvent::appUpdated(QString fromVersion)
{
    // The previous version goes out unchanged: no trimming, no validation.
    return AnalyticsEvent(Case::appUpdated, {{QStringLiteral("from_version"), text(fromVersion)}});
}

AnalyticsEvent AnalyticsEvent::milestoneReached(Milestone milestone, SinceFirstUseBucket sinceFirstUse)
{
    return AnalyticsEvent(Case::milestoneReached, {{QStringLiteral("milestone"), text(milestone)},
                                                   {QStringLiteral("since_first_use"), text(sinceFirstUse)}});
}

// Area and code are both read from the same error, so a caller cannot pair a code with the wrong
// area.
AnalyticsEvent AnalyticsEvent::errorShown(AnalyticsError error)
{
    return AnalyticsEvent(Case::errorShown,
                          {{QStringLiteral("area"), text(error.area())}, {QStringLiteral("code"), text(error.code())}});
}

// One SettingChange supplies the key and the value, which keeps the two matched.
AnalyticsEvent AnalyticsEvent::settingChanged(SettingChange change)
{
    return AnalyticsEvent(Case::settingChanged,
                          {{QStringLiteral("key"), text(change.key())}, {QStringLiteral("value"), text(change.value())}});
}

AnalyticsEvent AnalyticsEvent::onboardingProgressed(OnboardingStep step)
{
    return AnalyticsEvent(Case::onboardingProgressed, {{QStringLiteral("step"), text(step)}});
}

AnalyticsEvent AnalyticsEvent::screenViewed(AnalyticsScreen screen)
{
    return AnalyticsEvent(Case::screenViewed, {{QStringLiteral("screen"), text(screen)}});
}

// Duration and number of captures arrive as buckets. Nothing is rounded here, so the caller has to
// choose the right bucket beforehand.
AnalyticsEvent AnalyticsEvent::libraryScan(ScanTrigger trigger, DurationBucket duration, SizeBucket captures)
{
    return AnalyticsEvent(Case::libraryScan, {{QStringLiteral("trigger"), text(trigger)},
                                              {QStringLiteral("duration"), text(duration)},
                                              {QStringLiteral("captures"), text(captures)}});
}

// The props name only the source. A number of captures has no place in them; repeats are expressed
// by the count given to recordEvent.
AnalyticsEvent AnalyticsEvent::capturesIndexed(CaptureSourceKind source)
{
    return AnalyticsEvent(Case::capturesIndexed, {{QStringLiteral("source"), text(source)}});
}

AnalyticsEvent AnalyticsEvent::screenshotsSourceChanged(ScreenshotsSourceAction action)
{
    return AnalyticsEvent(Case::screenshotsSourceChanged, {{QStringLiteral("action"), text(action)}});
}

// The key is singular here but plural ("with_captures") in collectionCreated. They are two
// separate wire keys and must not be made alike.
AnalyticsEvent AnalyticsEvent::projectCreated(bool withCapture)
{
    return AnalyticsEvent(Case::projectCreated, {{QStringLiteral("with_capture"), flag(withCapture)}});
}

// With no props, all occurrences on one day share a single counter.
AnalyticsEvent AnalyticsEvent::projectAppearanceChanged()
{
    return AnalyticsEvent(Case::projectAppearanceChanged, {});
}

// The "captures" prop holds the deletion outcome here, but a size bucket in libraryScan. A reader
// of the data has to look at the event name first.
AnalyticsEvent AnalyticsEvent::projectDeleted(ProjectDeletionOutcome captures)
{
    return AnalyticsEvent(Case::projectDeleted, {{QStringLiteral("captures"), text(captures)}});
}

AnalyticsEvent AnalyticsEvent::collectionCreated(bool withCaptures)
{
    return AnalyticsEvent(Case::collectionCreated, {{QStringLiteral("with_captures"), flag(withCaptures)}});
}

AnalyticsEvent AnalyticsEvent::collectionUpdated(CollectionUpdateChange change)
{
    return AnalyticsEvent(Case::collectionUpdated, {{QStringLiteral("change"), text(change)}});
}

AnalyticsEvent AnalyticsEvent::collectionDeleted()
{
    return AnalyticsEvent(Case::collectionDeleted, {});
}

// "action" and "via" are also keys of captureOrganised and tagChanged, each with its own enums, so
// their values are to be read per event.
AnalyticsEvent AnalyticsEvent::collectionMembershipChanged(MembershipAction action, MembershipVia via)
{
    return AnalyticsEvent(Case::collectionMembershipChanged,
                          {{QStringLiteral("action"), text(action)}, {QStringLiteral("via"), text(via)}});
}

AnalyticsEvent AnalyticsEvent::captureOrganised(OrganiseAction action, OrganiseVia via)
{
    return AnalyticsEvent(Case::captureOrganised,
                          {{QStringLiteral("action"), text(action)}, {QStringLiteral("via"), text(via)}});
}

AnalyticsEvent AnalyticsEvent::captureOpened(CaptureOpenAction action)
{
    return AnalyticsEvent(Case::captureOpened, {{QStringLiteral("action"), text(action)}});
}

AnalyticsEvent AnalyticsEvent::tagChanged(TagAction action, TagVia via)
{
    return AnalyticsEvent(Case::tagChanged, {{QStringLiteral("action"), text(action)}, {QStringLiteral("via"), text(via)}});
}

AnalyticsEvent AnalyticsEvent::noteChanged(NoteAction action)
{
    return AnalyticsEvent(Case::noteChanged, {{QStringLiteral("action"), text(action)}});
}

AnalyticsEvent AnalyticsEvent::metadataChanged(MetadataField field)
{
    return AnalyticsEvent(Case::metadataChanged, {{QStringLiteral("field"), text(field)}});
}

// The text searched for is not a parameter, so it cannot end up in the props; the results come as
// a bucket.
AnalyticsEvent AnalyticsEvent::searchPerformed(SearchSurface surface, ResultsBucket results)
{
    return AnalyticsEvent(Case::searchPerformed,
                          {{QStringLiteral("surface"), text(surface)}, {QStringLiteral("results"), text(results)}});
}

// As with settings, one object supplies both parts, so the value belongs to the control it is sent
// with.
AnalyticsEvent AnalyticsEvent::viewChanged(ViewChange change)
{
    return AnalyticsEvent(Case::viewChanged,
                          {{QStringLiteral("control"), text(change.control())}, {QStringLiteral("value"), text(change.value())}});
}

// The number of groups found is passed as a bucket, not as an exact figure.
AnalyticsEvent AnalyticsEvent::duplicatesChecked(DuplicatesTrigger trigger, DuplicateGroupsBucket found)
{
    return AnalyticsEvent(Case::duplicatesChecked,
                          {{QStringLiteral("trigger"), text(trigger)}, {QStringLiteral("found"), text(found)}});
}

AnalyticsEvent AnalyticsEvent::duplicatesResolved()
{
    return AnalyticsEvent(Case::duplicatesResolved, {});
}

AnalyticsEvent AnalyticsEvent::ruleSaved(RuleConditionKind condition, RuleActionKind action, RuleScopeKind scope, bool edit)
{
    // The payload is labelled "action", but its prop key is "rule_action".
    return AnalyticsEvent(Case::ruleSaved, {{QStringLiteral("condition"), text(condition)},
                                            {QStringLiteral("rule_action"), text(action)},
                                            {QStringLiteral("scope"), text(scope)},
                                            {QStringLiteral("edit"), flag(edit)}});
}

// "action" is the change made to the rule here, while ruleSaved uses "rule_action" for what the
// rule does.
AnalyticsEvent AnalyticsEvent::ruleChanged(RuleChangeAction action)
{
    return AnalyticsEvent(Case::ruleChanged, {{QStringLiteral("action"), text(action)}});
}

AnalyticsEvent AnalyticsEvent::rulesApplied()
{
    return AnalyticsEvent(Case::rulesApplied, {});
}

AnalyticsEvent AnalyticsEvent::analyticsEnabled()
{
    return AnalyticsEvent(Case::analyticsEnabled, {});
}

// Keeps the typed snapshot beside the props made from it. Both come from the same value, so they
// agree as long as neither is changed later.
AnalyticsEvent AnalyticsEvent::stateSnapshot(StateSnapshot snapshot)
{
    AnalyticsEvent event(Case::stateSnapshot, snapshot.props());
    event.snapshot_ = snapshot;
    return event;
}

QString AnalyticsEvent::name() const
{
    // The case's number is the index, so wireNames must follow the order of Case. A name inserted
    // at the wrong place shifts the later ones and files counts under other events. Too many names
    // do not compile, but too few do, and leave the last cases without a name.
    return QString::fromLatin1(wireNames[int(kind_)]);
}

AnalyticsProps AnalyticsEvent::props() const
{
    return props_;
}

// Names the cases that need usage consent. A new case falls into the aggregate tier unless it is
// listed here, so one that requires consent has to be added. The upload sorts stored entries with
// entryTier, by name and props, and the two have to agree.
AnalyticsTier AnalyticsEvent::tier() const
{
    switch (kind_) {
    case Case::analyticsEnabled:
    case Case::stateSnapshot:
        return AnalyticsTier::usage;
    default:
        return AnalyticsTier::aggregate;
    }
}

} // namespace glimora
