/*
 * Builds one flat list of sample events by running each event factory over the values of its
 * payload enumerations, then derives two sets of wire names from that list. The sets ask each
 * listed event for its own tier and name, so an event case that is not added to the list is also
 * absent from its name set. The list is rebuilt on every call, while each name set is kept after
 * its first use.
 */
#include "statistics/analytics_event_catalogue.h"

namespace glimora {

namespace {

// E appears only in the template arguments, so callers must name the enumeration, while the
// callable's type is deduced. The values come from allCases, so a value it lists reaches the
// catalogue without a change here. Nesting these calls gives every combination of the
// enumerations.
template <TextEnumType E, typename F> void forEach(F &&body)
{
    for (E value : allCases<E>())
        body(value);
}

// Many catalogue events differ only in their props and share one wire name; the set folds them
// together, so the result holds names, not variants. Each call builds the whole catalogue, which
// is why the two callers below keep the result.
QSet<QString> namesOfTier(AnalyticsTier tier)
{
    QSet<QString> names;
    // The loop keeps the temporary list alive until it ends, so the reference to each event stays
    // valid.
    for (const AnalyticsEvent &event : analyticsEventCatalogue()) {
        if (event.tier() == tier)
            names.insert(event.name());
    }
    return names;
}

} // namespace

QList<AnalyticsEvent> analyticsEventCatalogue()
{
    using E = AnalyticsEvent;
    QList<AnalyticsEvent> list;
    // Takes the event by value so that each factory result can be moved into the list.
    const auto add = [&](AnalyticsEvent event) { list.append(std::move(event)); };
    const bool flags[] = {false, true};

    // Gives eight events for each returning bucket: two values of weekFirst, times two of
    // monthFirst, times the two cohort forms.
    for (bool weekFirst : flags)
        for (bool monthFirst : flags)
            forEach<ReturningBucket>([&](ReturningBucket returning) {
                // The cohort month is free text, so it cannot be enumerated; one fixed month
                // stands for that form, and the older form follows on the next line.
                add(E::appActive(weekFirst, monthFirst, returning, CohortValue::month(QStringLiteral("2026-10"))));
                add(E::appActive(weekFirst, monthFirst, returning, CohortValue::older()));
            });
    forEach<OpenTrigger>([&](OpenTrigger trigger) { add(E::appOpened(trigger)); });
    add(E::appUpdated(QStringLiteral("1.0.0")));
    forEach<Milestone>([&](Milestone milestone) {
        forEach<SinceFirstUseBucket>([&](SinceFirstUseBucket bucket) { add(E::milestoneReached(milestone, bucket)); });
    });
    // Each error area has its own code enumeration, and the factory used here fixes the area, so
    // the four areas need four separate loops.
    forEach<AnalyticsErrorLibraryCode>([&](auto code) { add(E::errorShown(AnalyticsError::library(code))); });
    forEach<AnalyticsErrorOrganiseCode>([&](auto code) { add(E::errorShown(AnalyticsError::organise(code))); });
    forEach<AnalyticsErrorRulesCode>([&](auto code) { add(E::errorShown(AnalyticsError::rules(code))); });
    forEach<AnalyticsErrorUpdateCode>([&](auto code) { add(E::errorShown(AnalyticsError::update(code))); });
    forEach<SettingChangeAppearanceValue>([&](auto value) { add(E::settingChanged(SettingChange::appearance(value))); });
    forEach<LanguageValue>([&](auto value) { add(E::settingChanged(SettingChange::language(value))); });
    // This setting change carries no payload, so a single event covers it.
    add(E::settingChanged(SettingChange::thumbnailCacheCleared()));
    forEach<OnboardingStep>([&](auto step) { add(E::onboardingProgressed(step)); });
    forEach<AnalyticsScreen>([&](auto screen) { add(E::screenViewed(screen)); });
    // A full cross product: the count is triggers times durations times sizes, so a new value in
    // one enumeration adds a whole block of events.
    forEach<ScanTrigger>([&](auto trigger) {
        forEach<DurationBucket>([&](auto duration) {
            forEach<SizeBucket>([&](auto size) { add(E::libraryScan(trigger, duration, size)); });
        });
    });
    forEach<CaptureSourceKind>([&](auto source) { add(E::capturesIndexed(source)); });
    forEach<ScreenshotsSourceAction>([&](auto action) { add(E::screenshotsSourceChanged(action)); });
    for (bool withCapture : flags)
        add(E::projectCreated(withCapture));
    add(E::projectAppearanceChanged());
    forEach<ProjectDeletionOutcome>([&](auto outcome) { add(E::projectDeleted(outcome)); });
    for (bool withCaptures : flags)
        add(E::collectionCreated(withCaptures));
    forEach<CollectionUpdateChange>([&](auto change) { add(E::collectionUpdated(change)); });
    add(E::collectionDeleted());
    forEach<MembershipAction>([&](auto action) {
        forEach<MembershipVia>([&](auto via) { add(E::collectionMembershipChanged(action, via)); });
    });
    forEach<OrganiseAction>([&](auto action) {
        forEach<OrganiseVia>([&](auto via) { add(E::captureOrganised(action, via)); });
    });
    forEach<CaptureOpenAction>([&](auto action) { add(E::captureOpened(action)); });
    forEach<TagAction>([&](auto action) { forEach<TagVia>([&](auto via) { add(E::tagChanged(action, via)); }); });
    forEach<NoteAction>([&](auto action) { add(E::noteChanged(action)); });
    forEach<MetadataField>([&](auto field) { add(E::metadataChanged(field)); });
    forEach<SearchSurface>([&](auto surface) {
        forEach<ResultsBucket>([&](auto results) { add(E::searchPerformed(surface, results)); });
    });
    forEach<ViewChange::Filter>([&](auto value) { add(E::viewChanged(ViewChange::filter(value))); });
    forEach<ViewChange::Time>([&](auto value) { add(E::viewChanged(ViewChange::time(value))); });
    forEach<ViewChange::Shape>([&](auto value) { add(E::viewChanged(ViewChange::shape(value))); });
    forEach<ViewChange::Sort>([&](auto value) { add(E::viewChanged(ViewChange::sort(value))); });
    forEach<ViewChange::ViewMode>([&](auto value) { add(E::viewChanged(ViewChange::viewMode(value))); });
    forEach<ViewChange::ProjectSortValue>([&](auto value) { add(E::viewChanged(ViewChange::projectSort(value))); });
    forEach<ViewChange::ProjectFilterValue>([&](auto value) { add(E::viewChanged(ViewChange::projectFilter(value))); });
    forEach<ViewChange::CleanupBucketValue>([&](auto value) { add(E::viewChanged(ViewChange::cleanupBucket(value))); });
    // Inspector and sidebar share one payload enumeration, so each value yields two events that
    // differ only in their control.
    forEach<ViewChange::Visibility>([&](auto value) {
        add(E::viewChanged(ViewChange::inspector(value)));
        add(E::viewChanged(ViewChange::sidebar(value)));
    });
    forEach<DuplicatesTrigger>([&](auto trigger) {
        forEach<DuplicateGroupsBucket>([&](auto found) { add(E::duplicatesChecked(trigger, found)); });
    });
    add(E::duplicatesResolved());
    // Every condition is paired with every action and scope, whether or not the pairing makes a
    // useful rule, and the edit flag doubles the count.
    forEach<RuleConditionKind>([&](auto condition) {
        forEach<RuleActionKind>([&](auto action) {
            forEach<RuleScopeKind>([&](auto scope) {
                for (bool edit : flags)
                    add(E::ruleSaved(condition, action, scope, edit));
            });
        });
    });
    forEach<RuleChangeAction>([&](auto action) { add(E::ruleChanged(action)); });
    add(E::rulesApplied());
    add(E::analyticsEnabled());

    // The first snapshot uses the struct's defaults, such as dark appearance, grid view and zero
    // sizes. The factory takes the snapshot by value, so changing this variable afterwards leaves
    // the events already listed as they are.
    AnalyticsEvent::StateSnapshot snapshot;
    add(E::stateSnapshot(snapshot));
    // The second sample moves every field off its default except rules, which stays at zero.
    snapshot.appearance = SettingChange::AppearanceValue::light;
    snapshot.language = LanguageValue::german;
    snapshot.viewMode = ViewChange::ViewMode::list;
    snapshot.sort = ViewChange::Sort::name;
    snapshot.inspector = false;
    snapshot.screenshotsSource = true;
    snapshot.captures = SizeBucket::upTo500;
    snapshot.projects = SizeBucket::upTo50;
    snapshot.collections = SizeBucket::upTo50;
    snapshot.rules = SizeBucket::zero;
    add(E::stateSnapshot(snapshot));
    // Only four fields change for the third sample; the rest carry over from the second, for
    // example sort by name, a hidden inspector and upTo50 projects. Reordering these blocks would
    // therefore change the samples.
    snapshot.appearance = SettingChange::AppearanceValue::system;
    snapshot.language = LanguageValue::brazilianPortuguese;
    snapshot.viewMode = ViewChange::ViewMode::largeGrid;
    snapshot.captures = SizeBucket::over5000;
    add(E::stateSnapshot(snapshot));
    return list;
}

const QSet<QString> &analyticsUsageEventNames()
{
    // The static set outlives the call, so callers may hold on to the returned reference.
    static const QSet<QString> names = namesOfTier(AnalyticsTier::usage);
    return names;
}

const QSet<QString> &analyticsAggregateEventNames()
{
    // Separate from the usage set, so the first call here walks the catalogue again even if the
    // other set already exists.
    static const QSet<QString> names = namesOfTier(AnalyticsTier::aggregate);
    return names;
}

} // namespace glimora
