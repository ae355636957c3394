#pragma once

#include "statistics/analytics_payloads.h"
#include "statistics/analytics_prop_value.h"
#include "statistics/analytics_values.h"

#include <optional>

namespace glimora {

// One countable happening of the application. Each case has a snake_case wire
// name, props that tell its variants apart and a tier; only `stateSnapshot`
// and `analyticsEnabled` belong to the usage tier.
class AnalyticsEvent {
public:
    // The user's setup, recorded in the usage tier when it is due.
    struct StateSnapshot {
        SettingChange::AppearanceValue appearance = SettingChange::AppearanceValue::dark;
        LanguageValue language = LanguageValue::system;
        ViewChange::ViewMode viewMode = ViewChange::ViewMode::grid;
        ViewChange::Sort sort = ViewChange::Sort::newest;
        bool inspector = true;
        bool screenshotsSource = false;
        SizeBucket captures = SizeBucket::zero;
        SizeBucket projects = SizeBucket::zero;
        SizeBucket collections = SizeBucket::zero;
        SizeBucket rules = SizeBucket::zero;

        // The ten props of the snapshot event.
        AnalyticsProps props() const;
        friend bool operator==(const StateSnapshot &, const StateSnapshot &) = default;
    };

    // The cases in declaration order; `kind()` gives one of them.
    enum class Case {
        appActive, appOpened, appUpdated, milestoneReached, errorShown, settingChanged, onboardingProgressed,
        screenViewed, libraryScan, capturesIndexed, screenshotsSourceChanged, projectCreated,
        projectAppearanceChanged, projectDeleted, collectionCreated, collectionUpdated, collectionDeleted,
        collectionMembershipChanged, captureOrganised, captureOpened, tagChanged, noteChanged, metadataChanged,
        searchPerformed, viewChanged, duplicatesChecked, duplicatesResolved, ruleSaved, ruleChanged, rulesApplied,
        analyticsEnabled, stateSnapshot,
    };
    static constexpr int caseCount = int(Case::stateSnapshot) + 1;

    static AnalyticsEvent appActive(bool weekFirst, bool monthFirst, ReturningBucket returning, CohortValue cohort);
    static AnalyticsEvent appOpened(OpenTrigger trigger);
    static AnalyticsEvent appUpdated(QString fromVersion);
    static AnalyticsEvent milestoneReached(Milestone milestone, SinceFirstUseBucket sinceFirstUse);
    static AnalyticsEvent errorShown(AnalyticsError error);
    static AnalyticsEvent settingChanged(SettingChange change);
    static AnalyticsEvent onboardingProgressed(OnboardingStep step);
    static AnalyticsEvent screenViewed(AnalyticsScreen screen);
    static AnalyticsEvent libraryScan(ScanTrigger trigger, DurationBucket duration, SizeBucket captures);
    static AnalyticsEvent capturesIndexed(CaptureSourceKind source);
    static AnalyticsEvent screenshotsSourceChanged(ScreenshotsSourceAction action);
    static AnalyticsEvent projectCreated(bool withCapture);
    static AnalyticsEvent projectAppearanceChanged();
    static AnalyticsEvent projectDeleted(ProjectDeletionOutcome captures);
    static AnalyticsEvent collectionCreated(bool withCaptures);
    static AnalyticsEvent collectionUpdated(CollectionUpdateChange change);
    static AnalyticsEvent collectionDeleted();
    static AnalyticsEvent collectionMembershipChanged(MembershipAction action, MembershipVia via);
    static AnalyticsEvent captureOrganised(OrganiseAction action, OrganiseVia via);
    static AnalyticsEvent captureOpened(CaptureOpenAction action);
    static AnalyticsEvent tagChanged(TagAction action, TagVia via);
    static AnalyticsEvent noteChanged(NoteAction action);
    static AnalyticsEvent metadataChanged(MetadataField field);
    static AnalyticsEvent searchPerformed(SearchSurface surface, ResultsBucket results);
    static AnalyticsEvent viewChanged(ViewChange change);
    static AnalyticsEvent duplicatesChecked(DuplicatesTrigger trigger, DuplicateGroupsBucket found);
    static AnalyticsEvent duplicatesResolved();
    static AnalyticsEvent ruleSaved(RuleConditionKind condition, RuleActionKind action, RuleScopeKind scope, bool edit);
    static AnalyticsEvent ruleChanged(RuleChangeAction action);
    static AnalyticsEvent rulesApplied();
    static AnalyticsEvent analyticsEnabled();
    static AnalyticsEvent stateSnapshot(StateSnapshot snapshot);

    Case kind() const { return kind_; }
    // The wire name ("app_opened", …).
    QString name() const;
    // A fresh map of the event's props; empty for the payload-free cases.
    AnalyticsProps props() const;
    AnalyticsTier tier() const;

    // The snapshot of a `stateSnapshot` event.
    const std::optional<StateSnapshot> &snapshot() const { return snapshot_; }

    friend bool operator==(const AnalyticsEvent &, const AnalyticsEvent &) = default;

private:
    // A payload is kept as the props it becomes (each case's props name every
    // payload value), plus the snapshot record itself.
    AnalyticsEvent(Case kind, AnalyticsProps props) : kind_(kind), props_(std::move(props)) {}

    Case kind_;
    AnalyticsProps props_;
    std::optional<StateSnapshot> snapshot_;
};

} // namespace glimora
