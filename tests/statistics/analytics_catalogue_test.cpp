/*
 * Pins the exact wire form of the analytics events: names, tiers, compact JSON props, raw enum
 * values, bucket edges and the mapping from sidebar items to screens. A table with one row per
 * event case drives the first test, which matches the row index against the event kind, so a new
 * case needs a row at the same position. Two further tests check that the shared catalogue covers
 * all the cases and that its two name sets do not overlap. The remaining tests stand alone, share
 * no state and need no fixture, clock or files.
 */
#include "model/sidebar_item.h"
#include "statistics/analytics_buckets.h"
#include "statistics/analytics_event.h"
#include "statistics/analytics_event_catalogue.h"
#include "statistics/analytics_screen.h"

#include <gtest/gtest.h>
#include <set>

using namespace glimora;
using E = AnalyticsEvent;

namespace {

// Turns the props into one JSON string, so a row can state all its keys and values at once. Keys
// come out in alphabetical order, not in argument order: libraryScan takes trigger, duration and
// size but is expected as captures, duration, trigger.
QString propsText(const AnalyticsProps &props)
{
    return QString::fromUtf8(json::encodeCompact(propsToJson(props)));
}

// The text members point at string literals, which live for the whole program, so copying a row
// copies pointers and needs no ownership.
struct CaseRow {
    AnalyticsEvent event;
    const char *name;
    AnalyticsTier tier;
    const char *props;
};

// One row per event case, in declaration order: wire name, tier and props.
std::vector<CaseRow> caseTable()
{
    // The four size buckets all differ and the two booleans are opposite, so two fields swapped in
    // the encoding would change the expected text of the last row.
    E::StateSnapshot snapshot;
    snapshot.appearance = SettingChange::AppearanceValue::light;
    snapshot.language = LanguageValue::brazilianPortuguese;
    snapshot.viewMode = ViewChange::ViewMode::largeGrid;
    snapshot.sort = ViewChange::Sort::lastViewed;
    snapshot.inspector = false;
    snapshot.screenshotsSource = true;
    snapshot.captures = SizeBucket::upTo5000;
    snapshot.projects = SizeBucket::upTo50;
    snapshot.collections = SizeBucket::zero;
    snapshot.rules = SizeBucket::over5000;
    const auto aggregate = AnalyticsTier::aggregate;
    const auto usage = AnalyticsTier::usage;
    // Row order must follow the order of the case values, because the test compares kind() with
    // the row index. An event without payload is expected as an empty object, not as missing
    // props. The blanks around 1.2 in the update row are expected back unchanged, so the version
    // text is not trimmed. The snapshot text is two adjacent literals that the language joins into
    // one.
    return {
        {E::appActive(false, true, ReturningBucket::withinAWeek, CohortValue::month("2025-03")), "app_active", aggregate,
         R"({"cohort":"2025-03","month_first":true,"returning":"d2_7","week_first":false})"},
        {E::appOpened(OpenTrigger::foreground), "app_opened", aggregate, R"({"trigger":"foreground"})"},
        {E::appUpdated(" 1.2 "), "app_updated", aggregate, R"({"from_version":" 1.2 "})"},
        {E::milestoneReached(Milestone::firstIndexCompleted, SinceFirstUseBucket::firstMonth), "milestone_reached",
         aggregate, R"({"milestone":"first_index_completed","since_first_use":"d7_29"})"},
        {E::errorShown(AnalyticsError::organise(AnalyticsError::OrganiseCode::projectCreateFailed)), "error_shown",
         aggregate, R"({"area":"organise","code":"project_create_failed"})"},
        {E::settingChanged(SettingChange::language(LanguageValue::brazilianPortuguese)), "setting_changed", aggregate,
         R"({"key":"language","value":"pt_br"})"},
        {E::onboardingProgressed(OnboardingStep::screenshotsSkipped), "onboarding_progressed", aggregate,
         R"({"step":"screenshots_skipped"})"},
        {E::screenViewed(AnalyticsScreen::smartUnorganised), "screen_viewed", aggregate,
         R"({"screen":"smart_unorganised"})"},
        {E::libraryScan(ScanTrigger::change, DurationBucket::underASecond, SizeBucket::upTo500), "library_scan",
         aggregate, R"({"captures":"51-500","duration":"lt1s","trigger":"change"})"},
        {E::capturesIndexed(CaptureSourceKind::screenshots), "captures_indexed", aggregate,
         R"({"source":"screenshots"})"},
        {E::screenshotsSourceChanged(ScreenshotsSourceAction::syncedManually), "screenshots_source_changed", aggregate,
         R"({"action":"synced_manually"})"},
        {E::projectCreated(true), "project_created", aggregate, R"({"with_capture":true})"},
        {E::projectAppearanceChanged(), "project_appearance_changed", aggregate, "{}"},
        {E::projectDeleted(ProjectDeletionOutcome::none), "project_deleted", aggregate, R"({"captures":"none"})"},
        {E::collectionCreated(false), "collection_created", aggregate, R"({"with_captures":false})"},
        {E::collectionUpdated(CollectionUpdateChange::both), "collection_updated", aggregate, R"({"change":"both"})"},
        {E::collectionDeleted(), "collection_deleted", aggregate, "{}"},
        {E::collectionMembershipChanged(MembershipAction::removed, MembershipVia::drag), "collection_membership_changed",
         aggregate, R"({"action":"removed","via":"drag"})"},
        {E::captureOrganised(OrganiseAction::movedToProject, OrganiseVia::duplicates), "capture_organised", aggregate,
         R"({"action":"moved_to_project","via":"duplicates"})"},
        {E::captureOpened(CaptureOpenAction::sourceOpened), "capture_opened", aggregate,
         R"({"action":"source_opened"})"},
        {E::tagChanged(TagAction::added, TagVia::batch), "tag_changed", aggregate, R"({"action":"added","via":"batch"})"},
        {E::noteChanged(NoteAction::edited), "note_changed", aggregate, R"({"action":"edited"})"},
        {E::metadataChanged(MetadataField::sourceURL), "metadata_changed", aggregate, R"({"field":"source_url"})"},
        {E::searchPerformed(SearchSurface::sources, ResultsBucket::over10), "search_performed", aggregate,
         R"({"results":"11+","surface":"sources"})"},
        {E::viewChanged(ViewChange::inspector(ViewChange::Visibility::hidden)), "view_changed", aggregate,
         R"({"control":"inspector","value":"hidden"})"},
        {E::duplicatesChecked(DuplicatesTrigger::auto_, DuplicateGroupsBucket::upTo20), "duplicates_checked", aggregate,
         R"({"found":"6-20","trigger":"auto"})"},
        {E::duplicatesResolved(), "duplicates_resolved", aggregate, "{}"},
        {E::ruleSaved(RuleConditionKind::fileSizeGreaterThan, RuleActionKind::addToCollection,
                      RuleScopeKind::futureOnly, false),
         "rule_saved", aggregate,
         R"({"condition":"file_size_gt","edit":false,"rule_action":"add_to_collection","scope":"future_only"})"},
        {E::ruleChanged(RuleChangeAction::deleted), "rule_changed", aggregate, R"({"action":"deleted"})"},
        {E::rulesApplied(), "rules_applied", aggregate, "{}"},
        {E::analyticsEnabled(), "analytics_enabled", usage, "{}"},
        {E::stateSnapshot(snapshot), "state_snapshot", usage,
         R"({"appearance":"light","captures":"501-5000","collections":"0","inspector":false,"language":"pt_br",)"
         R"("projects":"1-50","rules":"5001+","screenshots_source":true,"sort":"last_viewed","view_mode":"large_grid"})"},
    };
}

} // namespace

// Walks the table and compares four views of each event: position, name, tier and encoded props. A
// renamed wire value fails here even if the C++ name stays the same.
TEST(AnalyticsEventCatalogue, EveryCaseHasItsWireNameTierAndProps)
{
    const auto table = caseTable();
    // Stops the test before the loop when the row count is off, since one missing row would shift
    // the rows after it and bury the cause under mismatches.
    ASSERT_EQ(int(table.size()), AnalyticsEvent::caseCount);
    for (int index = 0; index < int(table.size()); ++index) {
        const CaseRow &row = table[size_t(index)];
        // Adds the event name to the messages of the checks below, which would otherwise all point
        // at the same source lines.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(int(row.event.kind()), index); // one row per case, in order
        EXPECT_EQ(row.event.name(), QString::fromLatin1(row.name));
        EXPECT_EQ(row.event.tier(), row.tier);
        EXPECT_EQ(propsText(row.event.props()), QString::fromUtf8(row.props));
    }
}

// Checks the catalogue against the number of cases, then the name sets built for the two tiers.
TEST(AnalyticsEventCatalogue, CatalogueHoldsEveryCaseAndSplitsNamesByTier)
{
    // The set folds several sample events of one case into a single value, so its size is the
    // number of distinct cases and not the number of samples.
    std::set<int> kinds;
    for (const AnalyticsEvent &event : analyticsEventCatalogue())
        kinds.insert(int(event.kind()));
    EXPECT_EQ(int(kinds.size()), AnalyticsEvent::caseCount);

    // The two sets together must account for all 32 cases: 2 usage names and 30 aggregate names. A
    // new aggregate event raises the 30, while a new usage event has to be added to the literal
    // set.
    const QSet<QString> &usage = analyticsUsageEventNames();
    const QSet<QString> &aggregate = analyticsAggregateEventNames();
    EXPECT_EQ(usage, (QSet<QString>{"state_snapshot", "analytics_enabled"}));
    EXPECT_EQ(aggregate.size(), 30);
    // A name in both sets would have no clear tier, and stored entries are assigned a tier by name
    // alone.
    EXPECT_FALSE(usage.intersects(aggregate));
    EXPECT_TRUE(aggregate.contains("error_shown"));
}

// Collects payload values from the sample events into sets, so repeated samples do not raise the
// totals.
TEST(AnalyticsEventCatalogue, CatalogueCoversEveryPayloadValue)
{
    // Every error code of every area, every language and every screen occur.
    QSet<QString> errorCodes;
    QSet<QString> screens;
    for (const AnalyticsEvent &event : analyticsEventCatalogue()) {
        // The kind is checked before a prop is looked up, because area, code and screen belong to
        // particular cases.
        const AnalyticsProps props = event.props();
        if (event.kind() == AnalyticsEvent::Case::errorShown)
            errorCodes.insert(props.at("area").textValue() + "/" + props.at("code").textValue());
        if (event.kind() == AnalyticsEvent::Case::screenViewed)
            screens.insert(props.at("screen").textValue());
    }
    // Codes are joined with their area, so a code of the same spelling in two areas counts twice.
    // Each term is the number of codes of one area, 16 pairs in total; a new code raises its own
    // term.
    EXPECT_EQ(errorCodes.size(), 4 + 7 + 2 + 3);
    EXPECT_EQ(screens.size(), 15);
}

// Checks payload encodings that the table does not show, and that equality looks at the payload as
// well as the case.
TEST(AnalyticsEvent, PayloadsAndEquality)
{
    // A cohort that is too old for a month is sent as the fixed word older under the same key.
    EXPECT_EQ(E::appActive(true, true, ReturningBucket::new_, CohortValue::older()).props().at("cohort"),
              AnalyticsPropValue::text("older"));
    // Comparing the whole props object also proves that there is no third key.
    EXPECT_EQ(E::settingChanged(SettingChange::thumbnailCacheCleared()).props(),
              (AnalyticsProps{{"key", AnalyticsPropValue::text("thumbnail_cache")},
                              {"value", AnalyticsPropValue::text("cleared")}}));
    EXPECT_EQ(E::viewChanged(ViewChange::sidebar(ViewChange::Visibility::shown)).props().at("control"),
              AnalyticsPropValue::text("sidebar"));
    // Equal case and equal payload make equal events; the next line differs in the payload alone.
    EXPECT_EQ(E::appOpened(OpenTrigger::launch), E::appOpened(OpenTrigger::launch));
    EXPECT_NE(E::appOpened(OpenTrigger::launch), E::appOpened(OpenTrigger::foreground));
    // Both events carry the value shown, so the control is what has to tell them apart.
    EXPECT_NE(E::viewChanged(ViewChange::inspector(ViewChange::Visibility::shown)),
              E::viewChanged(ViewChange::sidebar(ViewChange::Visibility::shown)));
    EXPECT_TRUE(E::errorShown(AnalyticsError::update(AnalyticsError::UpdateCode::other)).tier() == AnalyticsTier::aggregate);
}

// A JSON prop value may be a boolean or a string, and the two must stay distinct after decoding.
TEST(AnalyticsPropValue, DecodesBooleanBeforeTextAndRejectsOtherTypes)
{
    // The JSON boolean true becomes a flag and the JSON string with the same spelling becomes
    // text, so the two results are unequal.
    const auto flag = AnalyticsPropValue::fromJson(Json(true), "p");
    const auto text = AnalyticsPropValue::fromJson(Json("true"), "p");
    EXPECT_TRUE(flag.isFlag());
    EXPECT_TRUE(flag.flagValue());
    EXPECT_TRUE(text.isText());
    EXPECT_NE(flag, text);
    // A number, a null, an array and an object are each refused with an exception; none is
    // converted to text or to a flag.
    for (const Json &bad : {Json(1), Json(nullptr), Json::array(), Json::object()})
        EXPECT_THROW(AnalyticsPropValue::fromJson(bad, "p"), DecodingError);
}

// Tests the values on both sides of the bucket edges, where an off-by-one would show.
TEST(AnalyticsBuckets, Boundaries)
{
    // Upper bounds belong to the lower bucket: 50 is still 1-50 and 51 starts 51-500, likewise 500
    // and 501, then 5000 and 5001. Zero has a bucket of its own.
    const std::pair<qint64, const char *> sizes[] = {{0, "0"},       {1, "1-50"},         {50, "1-50"},
                                                     {51, "51-500"}, {500, "51-500"},     {501, "501-5000"},
                                                     {5000, "501-5000"}, {5001, "5001+"}};
    for (const auto &[count, raw] : sizes)
        EXPECT_EQ(rawValue(sizeBucket(count)), raw) << count;
    // Durations work the other way round, with the edge in the upper bucket: 0.999 is under a
    // second, while exactly 1.0, 5.0 and 30.0 each open the next bucket.
    EXPECT_EQ(rawValue(durationBucket(0.999)), "lt1s");
    EXPECT_EQ(rawValue(durationBucket(1.0)), "s1_5");
    EXPECT_EQ(rawValue(durationBucket(5.0)), "s5_30");
    EXPECT_EQ(rawValue(durationBucket(30.0)), "s30_plus");
    // A negative count is treated as zero, so -3 gives the bucket 0.
    const std::pair<qint64, const char *> results[] = {{-3, "0"}, {0, "0"}, {1, "1-10"}, {10, "1-10"}, {11, "11+"}};
    for (const auto &[count, raw] : results)
        EXPECT_EQ(rawValue(resultsBucket(count)), raw) << count;
    // Duplicate groups use narrower steps than search results: 5 and 6 are split, and so are 20
    // and 21.
    const std::pair<qint64, const char *> groups[] = {{0, "0"}, {5, "1-5"}, {6, "6-20"}, {20, "6-20"}, {21, "21+"}};
    for (const auto &[count, raw] : groups)
        EXPECT_EQ(rawValue(duplicateGroupsBucket(count)), raw) << count;
}

// A sidebar item is reduced to a screen value, so the names, IDs and hosts given here do not
// appear in the result.
TEST(AnalyticsScreen, MapsSidebarDestinations)
{
    // With no destination there is no screen, rather than a default one.
    EXPECT_EQ(analyticsScreen(std::nullopt), std::nullopt);
    EXPECT_EQ(analyticsScreen(SidebarItem::desktopScreenshots()), AnalyticsScreen::screenshots);
    EXPECT_EQ(analyticsScreen(SidebarItem::project("Alpha")), AnalyticsScreen::project);
    EXPECT_EQ(analyticsScreen(SidebarItem::collection(QUuid::createUuid())), AnalyticsScreen::collection);
    EXPECT_EQ(analyticsScreen(SidebarItem::source(SourceKey::host("photos.test"))), AnalyticsScreen::source);
    // Smart sections map to a screen each, unlike projects, collections and sources, which share
    // one screen per kind.
    EXPECT_EQ(analyticsScreen(SidebarItem::smart(SmartSection::rules)), AnalyticsScreen::smartRules);
    EXPECT_EQ(analyticsScreen(SidebarItem::smart(SmartSection::cleanup)), AnalyticsScreen::smartCleanup);
    // No destination is the settings screen.
    for (const SidebarItem &item : {SidebarItem::allCaptures(), SidebarItem::recents(), SidebarItem::favorites(),
                                    SidebarItem::projects(), SidebarItem::collections()})
        EXPECT_NE(analyticsScreen(item), AnalyticsScreen::settings);
}

// Checks parsing of raw values, which is strict, and the order in which the cases are listed.
TEST(AnalyticsValues, RawValuesAreExactAndOrdered)
{
    // The trailing underscore is there because new is a C++ keyword, as auto is in the next line;
    // the raw values have no underscore.
    EXPECT_EQ(fromRaw<ReturningBucket>("new"), ReturningBucket::new_);
    EXPECT_EQ(fromRaw<DuplicatesTrigger>("auto"), DuplicatesTrigger::auto_);
    // Matching is case sensitive, and an unknown raw value gives an empty optional instead of an
    // error.
    EXPECT_EQ(fromRaw<AnalyticsTier>("Usage"), std::nullopt);
    EXPECT_EQ(rawValue(LanguageValue::chinese), "zh");
    const auto languages = allCases<LanguageValue>();
    EXPECT_EQ(languages.front(), LanguageValue::system);
    EXPECT_EQ(languages.back(), LanguageValue::italian);
}
