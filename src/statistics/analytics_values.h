/*
 * Gives the statistics their closed vocabularies: the scoped enumerations come first, then a
 * TextEnum specialisation for each of them that ties its enumerators to fixed texts. Inside a
 * specialisation the two arrays run in parallel, so a value's text stands at the same index in
 * rawValues as the value does in allCases. Adding a value therefore means changing the
 * enumeration, allCases, and rawValues together with its written count. Some enumerations share
 * words at different positions, so translate between them case by case and not by casting the
 * number.
 */
#pragma once

#include "foundation/text_enum.h"

namespace glimora {

// The value enumerations of the usage statistics. Their raw values are the
// wire texts of the props; they are separate from the model's own enums, and
// callers translate their values into these when they record an event.
// Types that the catalogue names as nested (`ViewChange::Filter`) are declared
// here with their owner as prefix and aliased inside the owner.

// The two consent tiers: anonymous daily totals, and the tier that needs explicit consent.
enum class AnalyticsTier { aggregate, usage };

// Tells a fresh start of the application from a later event of the same run.
enum class OpenTrigger { launch, foreground };

// One-time steps of getting started; the order here is only the declaration order and enforces no
// sequence between them.
enum class Milestone { onboardingCompleted, folderConnected, firstIndexCompleted, firstMeaningfulUse };

// How long ago the application was last active. `new_` stands for the case "new", a C++ keyword.
enum class ReturningBucket { new_, nextDay, withinAWeek, withinAMonth, longer };

// The day limits differ from those of ReturningBucket: day 7 falls in firstMonth here but in
// withinAWeek there, so the two need separate calculations.
enum class SinceFirstUseBucket { sameDay, firstWeek, firstMonth, later };

// The value system is a choice of its own, so following the platform is not reported as the dark
// or light look it leads to.
enum class SettingChangeAppearanceValue { dark, light, system };

// The statistics value of an interface language.
enum class LanguageValue { system, english, spanish, chinese, korean, japanese, german, french, brazilianPortuguese, italian };

// Covers the story pages, the folder choice, the screenshots choice and the reset. Connecting and
// skipping screenshots are separate values, so a skipped step can be told from one that was never
// reached.
enum class OnboardingStep { storyNext, storyBack, storySkipped, storyFinished, folderChosen, screenshotsConnected, screenshotsSkipped, onboardingReset };

// Singular and plural are different screens: projects is the overview destination and project a
// single one, and likewise for collections. The sidebar mapping in analyticsScreen yields the
// first fourteen values.
enum class AnalyticsScreen { allCaptures, recents, favorites, screenshots, projects, project, collections, collection, source, smartUnorganised, smartDuplicates, smartCleanup, smartSources, smartRules, settings };

// Separates the first scan, scans caused by a change and scans asked for by hand.
enum class ScanTrigger { initial, change, manual };

// Coarse classes stand in for the measured time, so the exact duration is not part of the value.
enum class DurationBucket { underASecond, oneToFive, fiveToThirty, thirtyPlus };

// An empty set has its own class, which keeps "nothing there" apart from "a few". The upper limits
// are inclusive: 50 belongs to upTo50 and 51 to upTo500.
enum class SizeBucket { zero, upTo50, upTo500, upTo5000, over5000 };

// Holds only the kind of source; a folder's name or path has no place in it.
enum class CaptureSourceKind { library, screenshots };

// A sync started by hand is its own action, beside connecting and disconnecting.
enum class ScreenshotsSourceAction { connected, disconnected, syncedManually };

// The enumerator none is a real value with its own text, not the absence of a value.
enum class ProjectDeletionOutcome { kept, recycled, none };

// One value describes a whole update, so a change of name and appearance together needs the case
// both.
enum class CollectionUpdateChange { renamed, appearance, both };

// Has the same two words as TagAction but is a distinct type, so the compiler refuses one where
// the other is expected.
enum class MembershipAction { added, removed };

// The positions differ from OrganiseVia: inspector is 1 here, while 1 is drag there, so a cast
// between the two would report the wrong route.
enum class MembershipVia { menu, inspector, drag };

// Setting and clearing a favourite are two actions, so the direction of the change needs no
// further prop.
enum class OrganiseAction { movedToProject, renamed, recycled, favourited, unfavourited };

// Wider than MembershipVia: it adds the keyboard and the duplicates route.
enum class OrganiseVia { menu, drag, keyboard, inspector, duplicates };

// Opening the capture, revealing it and opening its source are kept apart, because a single
// "opened" would merge them.
enum class CaptureOpenAction { opened, revealed, sourceOpened };

enum class TagAction { added, removed };

// Tags have their own, shorter list of routes: the inspector, or a batch.
enum class TagVia { inspector, batch };

// Here edited sits between added and removed, so removed is 2 and not 1 as in TagAction.
enum class NoteAction { added, edited, removed };

// Names which field is concerned; what the field contains cannot be expressed in this type.
enum class MetadataField { sourceURL, viewport, kind };

// Tells where a search took place. The text that was searched for has no place in the value.
enum class SearchSurface { captures, projects, collections, sources };

// A search with no hits is a class of its own, so fruitless searches can be counted; 10 hits still
// belong to upTo10 and 11 to over10.
enum class ResultsBucket { zero, upTo10, over10 };

// `auto_` stands for the case "auto", a C++ keyword.
enum class DuplicatesTrigger { auto_, manual };

// Finer at the low end than SizeBucket: the limits are 5 and 20, and 0 again stands alone.
enum class DuplicateGroupsBucket { zero, upTo5, upTo20, over20 };

// Holds the kind of test only. The domain, format, shape or size that a rule compares with has no
// room here.
enum class RuleConditionKind { sourceDomainEquals, sourceDomainContains, isScreenshot, formatIs, shapeIs, fileSizeGreaterThan };

// As with the conditions, the target is left out: the value says that a rule moves captures to a
// project, not to which one.
enum class RuleActionKind { moveToProject, addToCollection, addTag, favourite };

// Tells whether a rule also covers captures that already exist or only those still to come.
enum class RuleScopeKind { existingAndFuture, futureOnly };

// Covers changes to an existing rule; creating one is not among the values.
enum class RuleChangeAction { enabled, disabled, deleted };

// The composite payloads' own enumerations, named as their owners' nested types.
enum class AnalyticsErrorLibraryCode { folderUnavailable, scanFailed, metadataSaveFailed, other };
// The four error enumerations end in other, which gives a failure without a specific code
// somewhere to go.
enum class AnalyticsErrorOrganiseCode { moveFailed, renameFailed, recycleFailed, projectCreateFailed, projectDeleteFailed, collectionFailed, other };
enum class AnalyticsErrorRulesCode { ruleFailed, other };
enum class AnalyticsErrorUpdateCode { checkFailed, installFailed, other };
enum class ViewChangeFilter { all, desktop, mobile, selectedArea, png, jpg, pdf };
// The value all is sent as a text like the rest, so removing a filter can be reported as well as
// setting one.
enum class ViewChangeTime { all, today, yesterday, thisWeek, thisMonth, older };
enum class ViewChangeShape { all, landscape, portrait, square, veryTall, veryWide };
// Starts with newest, whereas the project sort starts with name; a cast from one to the other
// would turn newest into name.
enum class ViewChangeSort { newest, oldest, name, size, lastViewed };
enum class ViewChangeViewMode { largeGrid, grid, list };
enum class ViewChangeProjectSortValue { name, newest, oldest, mostCaptures, leastCaptures };
enum class ViewChangeProjectFilterValue { all, withCaptures, empty, recentlyActive };
// The limits 30 and 90 are part of the names and of the texts, so a different limit calls for a
// new value and not for a new meaning of an old one.
enum class ViewChangeCleanupBucketValue { olderThan30, olderThan90, largeFiles, recentlyAdded };
enum class ViewChangeVisibility { shown, hidden };

// Pattern for the specialisations below: index 0 pairs AnalyticsTier::aggregate with "aggregate"
// and index 1 pairs usage with "usage".
template <> struct TextEnum<AnalyticsTier> {
    static constexpr const char *typeName = "AnalyticsTier";
    // The length is deduced from the list, so an enumerator forgotten here causes no compile error
    // by itself.
    static constexpr std::array allCases{AnalyticsTier::aggregate, AnalyticsTier::usage};
    // The length is written out. One string too many fails to compile, but one too few leaves a
    // null pointer in the last place, so the count has to match allCases.
    static constexpr std::array<const char *, 2> rawValues{"aggregate", "usage"};
};

template <> struct TextEnum<OpenTrigger> {
    static constexpr const char *typeName = "OpenTrigger";
    static constexpr std::array allCases{OpenTrigger::launch, OpenTrigger::foreground};
    static constexpr std::array<const char *, 2> rawValues{"launch", "foreground"};
};

template <> struct TextEnum<Milestone> {
    static constexpr const char *typeName = "Milestone";
    static constexpr std::array allCases{Milestone::onboardingCompleted, Milestone::folderConnected, Milestone::firstIndexCompleted, Milestone::firstMeaningfulUse};
    // The texts are snake case while the enumerators are camel case; nothing derives one from the
    // other, so both are kept by hand.
    static constexpr std::array<const char *, 4> rawValues{"onboarding_completed", "folder_connected", "first_index_completed", "first_meaningful_use"};
};

template <> struct TextEnum<ReturningBucket> {
    static constexpr const char *typeName = "ReturningBucket";
    static constexpr std::array allCases{ReturningBucket::new_, ReturningBucket::nextDay, ReturningBucket::withinAWeek, ReturningBucket::withinAMonth, ReturningBucket::longer};
    // The texts give whole days: a gap of 7 days belongs to "d2_7", 8 to "d8_30" and 31 to
    // "d31_plus". There is no text for a return on the same day.
    static constexpr std::array<const char *, 5> rawValues{"new", "d1", "d2_7", "d8_30", "d31_plus"};
};

template <> struct TextEnum<SinceFirstUseBucket> {
    static constexpr const char *typeName = "SinceFirstUseBucket";
    static constexpr std::array allCases{SinceFirstUseBucket::sameDay, SinceFirstUseBucket::firstWeek, SinceFirstUseBucket::firstMonth, SinceFirstUseBucket::later};
    // Day 0 stands alone, 6 is the last day of "d1_6", and 30 already belongs to "d30_plus", one
    // day earlier than in ReturningBucket.
    static constexpr std::array<const char *, 4> rawValues{"d0", "d1_6", "d7_29", "d30_plus"};
};

template <> struct TextEnum<SettingChangeAppearanceValue> {
    static constexpr const char *typeName = "SettingChangeAppearanceValue";
    static constexpr std::array allCases{SettingChangeAppearanceValue::dark, SettingChangeAppearanceValue::light, SettingChangeAppearanceValue::system};
    static constexpr std::array<const char *, 3> rawValues{"dark", "light", "system"};
};

template <> struct TextEnum<LanguageValue> {
    static constexpr const char *typeName = "LanguageValue";
    static constexpr std::array allCases{LanguageValue::system, LanguageValue::english, LanguageValue::spanish, LanguageValue::chinese, LanguageValue::korean, LanguageValue::japanese, LanguageValue::german, LanguageValue::french, LanguageValue::brazilianPortuguese, LanguageValue::italian};
    // Short language codes, not full locale names: Brazilian Portuguese is written "pt_br", in
    // lower case with an underscore, and Chinese has one code whatever the script.
    static constexpr std::array<const char *, 10> rawValues{"system", "en", "es", "zh", "ko", "ja", "de", "fr", "pt_br", "it"};
};

template <> struct TextEnum<OnboardingStep> {
    static constexpr const char *typeName = "OnboardingStep";
    static constexpr std::array allCases{OnboardingStep::storyNext, OnboardingStep::storyBack, OnboardingStep::storySkipped, OnboardingStep::storyFinished, OnboardingStep::folderChosen, OnboardingStep::screenshotsConnected, OnboardingStep::screenshotsSkipped, OnboardingStep::onboardingReset};
    static constexpr std::array<const char *, 8> rawValues{"story_next", "story_back", "story_skipped", "story_finished", "folder_chosen", "screenshots_connected", "screenshots_skipped", "onboarding_reset"};
};

template <> struct TextEnum<AnalyticsScreen> {
    static constexpr const char *typeName = "AnalyticsScreen";
    static constexpr std::array allCases{AnalyticsScreen::allCaptures, AnalyticsScreen::recents, AnalyticsScreen::favorites, AnalyticsScreen::screenshots, AnalyticsScreen::projects, AnalyticsScreen::project, AnalyticsScreen::collections, AnalyticsScreen::collection, AnalyticsScreen::source, AnalyticsScreen::smartUnorganised, AnalyticsScreen::smartDuplicates, AnalyticsScreen::smartCleanup, AnalyticsScreen::smartSources, AnalyticsScreen::smartRules, AnalyticsScreen::settings};
    // Fifteen strings, matched by position alone: "projects" is at index 4 and "project" at 5, so
    // swapping two neighbours would compile and mislabel both screens. The spelling "favorites"
    // differs from "favourited" in OrganiseAction, and both are fixed texts.
    static constexpr std::array<const char *, 15> rawValues{"all_captures", "recents", "favorites", "screenshots", "projects", "project", "collections", "collection", "source", "smart_unorganised", "smart_duplicates", "smart_cleanup", "smart_sources", "smart_rules", "settings"};
};

template <> struct TextEnum<ScanTrigger> {
    static constexpr const char *typeName = "ScanTrigger";
    static constexpr std::array allCases{ScanTrigger::initial, ScanTrigger::change, ScanTrigger::manual};
    static constexpr std::array<const char *, 3> rawValues{"initial", "change", "manual"};
};

template <> struct TextEnum<DurationBucket> {
    static constexpr const char *typeName = "DurationBucket";
    static constexpr std::array allCases{DurationBucket::underASecond, DurationBucket::oneToFive, DurationBucket::fiveToThirty, DurationBucket::thirtyPlus};
    // Times are in seconds. Neighbouring texts share their limits, as in "s1_5" and "s5_30", so
    // the code that picks the bucket settles where exactly 5 seconds goes.
    static constexpr std::array<const char *, 4> rawValues{"lt1s", "s1_5", "s5_30", "s30_plus"};
};

template <> struct TextEnum<SizeBucket> {
    static constexpr const char *typeName = "SizeBucket";
    static constexpr std::array allCases{SizeBucket::zero, SizeBucket::upTo50, SizeBucket::upTo500, SizeBucket::upTo5000, SizeBucket::over5000};
    // Written as number ranges with a hyphen, unlike the day and duration texts. A count of 500
    // gives "51-500", 501 gives "501-5000" and 5001 gives "5001+".
    static constexpr std::array<const char *, 5> rawValues{"0", "1-50", "51-500", "501-5000", "5001+"};
};

template <> struct TextEnum<CaptureSourceKind> {
    static constexpr const char *typeName = "CaptureSourceKind";
    static constexpr std::array allCases{CaptureSourceKind::library, CaptureSourceKind::screenshots};
    static constexpr std::array<const char *, 2> rawValues{"library", "screenshots"};
};

template <> struct TextEnum<ScreenshotsSourceAction> {
    static constexpr const char *typeName = "ScreenshotsSourceAction";
    static constexpr std::array allCases{ScreenshotsSourceAction::connected, ScreenshotsSourceAction::disconnected, ScreenshotsSourceAction::syncedManually};
    static constexpr std::array<const char *, 3> rawValues{"connected", "disconnected", "synced_manually"};
};

template <> struct TextEnum<ProjectDeletionOutcome> {
    static constexpr const char *typeName = "ProjectDeletionOutcome";
    static constexpr std::array allCases{ProjectDeletionOutcome::kept, ProjectDeletionOutcome::recycled, ProjectDeletionOutcome::none};
    // The text "none" is sent as it stands, so this outcome stays distinct from a missing prop.
    static constexpr std::array<const char *, 3> rawValues{"kept", "recycled", "none"};
};

template <> struct TextEnum<CollectionUpdateChange> {
    static constexpr const char *typeName = "CollectionUpdateChange";
    static constexpr std::array allCases{CollectionUpdateChange::renamed, CollectionUpdateChange::appearance, CollectionUpdateChange::both};
    static constexpr std::array<const char *, 3> rawValues{"renamed", "appearance", "both"};
};

template <> struct TextEnum<MembershipAction> {
    static constexpr const char *typeName = "MembershipAction";
    static constexpr std::array allCases{MembershipAction::added, MembershipAction::removed};
    // These texts also occur in TagAction, so a text alone does not tell which enumeration it came
    // from.
    static constexpr std::array<const char *, 2> rawValues{"added", "removed"};
};

template <> struct TextEnum<MembershipVia> {
    static constexpr const char *typeName = "MembershipVia";
    static constexpr std::array allCases{MembershipVia::menu, MembershipVia::inspector, MembershipVia::drag};
    static constexpr std::array<const char *, 3> rawValues{"menu", "inspector", "drag"};
};

template <> struct TextEnum<OrganiseAction> {
    static constexpr const char *typeName = "OrganiseAction";
    static constexpr std::array allCases{OrganiseAction::movedToProject, OrganiseAction::renamed, OrganiseAction::recycled, OrganiseAction::favourited, OrganiseAction::unfavourited};
    static constexpr std::array<const char *, 5> rawValues{"moved_to_project", "renamed", "recycled", "favourited", "unfavourited"};
};

template <> struct TextEnum<OrganiseVia> {
    static constexpr const char *typeName = "OrganiseVia";
    static constexpr std::array allCases{OrganiseVia::menu, OrganiseVia::drag, OrganiseVia::keyboard, OrganiseVia::inspector, OrganiseVia::duplicates};
    // The order follows OrganiseVia, with "drag" before "inspector"; copying the list from
    // MembershipVia would mislabel them.
    static constexpr std::array<const char *, 5> rawValues{"menu", "drag", "keyboard", "inspector", "duplicates"};
};

template <> struct TextEnum<CaptureOpenAction> {
    static constexpr const char *typeName = "CaptureOpenAction";
    static constexpr std::array allCases{CaptureOpenAction::opened, CaptureOpenAction::revealed, CaptureOpenAction::sourceOpened};
    static constexpr std::array<const char *, 3> rawValues{"opened", "revealed", "source_opened"};
};

template <> struct TextEnum<TagAction> {
    static constexpr const char *typeName = "TagAction";
    static constexpr std::array allCases{TagAction::added, TagAction::removed};
    static constexpr std::array<const char *, 2> rawValues{"added", "removed"};
};

template <> struct TextEnum<TagVia> {
    static constexpr const char *typeName = "TagVia";
    static constexpr std::array allCases{TagVia::inspector, TagVia::batch};
    static constexpr std::array<const char *, 2> rawValues{"inspector", "batch"};
};

template <> struct TextEnum<NoteAction> {
    static constexpr const char *typeName = "NoteAction";
    static constexpr std::array allCases{NoteAction::added, NoteAction::edited, NoteAction::removed};
    static constexpr std::array<const char *, 3> rawValues{"added", "edited", "removed"};
};

template <> struct TextEnum<MetadataField> {
    static constexpr const char *typeName = "MetadataField";
    static constexpr std::array allCases{MetadataField::sourceURL, MetadataField::viewport, MetadataField::kind};
    // The enumerator sourceURL becomes "source_url", with the capitals treated as one word.
    static constexpr std::array<const char *, 3> rawValues{"source_url", "viewport", "kind"};
};

template <> struct TextEnum<SearchSurface> {
    static constexpr const char *typeName = "SearchSurface";
    static constexpr std::array allCases{SearchSurface::captures, SearchSurface::projects, SearchSurface::collections, SearchSurface::sources};
    static constexpr std::array<const char *, 4> rawValues{"captures", "projects", "collections", "sources"};
};

template <> struct TextEnum<ResultsBucket> {
    static constexpr const char *typeName = "ResultsBucket";
    static constexpr std::array allCases{ResultsBucket::zero, ResultsBucket::upTo10, ResultsBucket::over10};
    // The limits meet without a gap or overlap: 0, then 1 to 10, then 11 and up.
    static constexpr std::array<const char *, 3> rawValues{"0", "1-10", "11+"};
};

template <> struct TextEnum<DuplicatesTrigger> {
    static constexpr const char *typeName = "DuplicatesTrigger";
    static constexpr std::array allCases{DuplicatesTrigger::auto_, DuplicatesTrigger::manual};
    // The underscore in auto_ exists only in C++; the text is plain "auto".
    static constexpr std::array<const char *, 2> rawValues{"auto", "manual"};
};

template <> struct TextEnum<DuplicateGroupsBucket> {
    static constexpr const char *typeName = "DuplicateGroupsBucket";
    static constexpr std::array allCases{DuplicateGroupsBucket::zero, DuplicateGroupsBucket::upTo5, DuplicateGroupsBucket::upTo20, DuplicateGroupsBucket::over20};
    // For example, 5 groups give "1-5", 6 give "6-20" and 21 give "21+".
    static constexpr std::array<const char *, 4> rawValues{"0", "1-5", "6-20", "21+"};
};

template <> struct TextEnum<RuleConditionKind> {
    static constexpr const char *typeName = "RuleConditionKind";
    static constexpr std::array allCases{RuleConditionKind::sourceDomainEquals, RuleConditionKind::sourceDomainContains, RuleConditionKind::isScreenshot, RuleConditionKind::formatIs, RuleConditionKind::shapeIs, RuleConditionKind::fileSizeGreaterThan};
    // The last text is shortened to "file_size_gt", so it cannot be rebuilt from the enumerator's
    // name by changing its case.
    static constexpr std::array<const char *, 6> rawValues{"source_domain_equals", "source_domain_contains", "is_screenshot", "format_is", "shape_is", "file_size_gt"};
};

template <> struct TextEnum<RuleActionKind> {
    static constexpr const char *typeName = "RuleActionKind";
    static constexpr std::array allCases{RuleActionKind::moveToProject, RuleActionKind::addToCollection, RuleActionKind::addTag, RuleActionKind::favourite};
    // The British spelling "favourite" belongs to the text and must match exactly.
    static constexpr std::array<const char *, 4> rawValues{"move_to_project", "add_to_collection", "add_tag", "favourite"};
};

template <> struct TextEnum<RuleScopeKind> {
    static constexpr const char *typeName = "RuleScopeKind";
    static constexpr std::array allCases{RuleScopeKind::existingAndFuture, RuleScopeKind::futureOnly};
    static constexpr std::array<const char *, 2> rawValues{"existing_and_future", "future_only"};
};

template <> struct TextEnum<RuleChangeAction> {
    static constexpr const char *typeName = "RuleChangeAction";
    static constexpr std::array allCases{RuleChangeAction::enabled, RuleChangeAction::disabled, RuleChangeAction::deleted};
    static constexpr std::array<const char *, 3> rawValues{"enabled", "disabled", "deleted"};
};

template <> struct TextEnum<AnalyticsErrorLibraryCode> {
    static constexpr const char *typeName = "AnalyticsErrorLibraryCode";
    static constexpr std::array allCases{AnalyticsErrorLibraryCode::folderUnavailable, AnalyticsErrorLibraryCode::scanFailed, AnalyticsErrorLibraryCode::metadataSaveFailed, AnalyticsErrorLibraryCode::other};
    static constexpr std::array<const char *, 4> rawValues{"folder_unavailable", "scan_failed", "metadata_save_failed", "other"};
};

template <> struct TextEnum<AnalyticsErrorOrganiseCode> {
    static constexpr const char *typeName = "AnalyticsErrorOrganiseCode";
    static constexpr std::array allCases{AnalyticsErrorOrganiseCode::moveFailed, AnalyticsErrorOrganiseCode::renameFailed, AnalyticsErrorOrganiseCode::recycleFailed, AnalyticsErrorOrganiseCode::projectCreateFailed, AnalyticsErrorOrganiseCode::projectDeleteFailed, AnalyticsErrorOrganiseCode::collectionFailed, AnalyticsErrorOrganiseCode::other};
    // The longest of the error lists. The texts keep creating and deleting a project apart, while
    // collection failures share one code.
    static constexpr std::array<const char *, 7> rawValues{"move_failed", "rename_failed", "recycle_failed", "project_create_failed", "project_delete_failed", "collection_failed", "other"};
};

template <> struct TextEnum<AnalyticsErrorRulesCode> {
    static constexpr const char *typeName = "AnalyticsErrorRulesCode";
    static constexpr std::array allCases{AnalyticsErrorRulesCode::ruleFailed, AnalyticsErrorRulesCode::other};
    // A single specific code covers rule failures, so the text does not tell which step of a rule
    // failed.
    static constexpr std::array<const char *, 2> rawValues{"rule_failed", "other"};
};

template <> struct TextEnum<AnalyticsErrorUpdateCode> {
    static constexpr const char *typeName = "AnalyticsErrorUpdateCode";
    static constexpr std::array allCases{AnalyticsErrorUpdateCode::checkFailed, AnalyticsErrorUpdateCode::installFailed, AnalyticsErrorUpdateCode::other};
    static constexpr std::array<const char *, 3> rawValues{"check_failed", "install_failed", "other"};
};

template <> struct TextEnum<ViewChangeFilter> {
    // The flat C++ name is used here, not the nested alias ViewChange::Filter.
    static constexpr const char *typeName = "ViewChangeFilter";
    static constexpr std::array allCases{ViewChangeFilter::all, ViewChangeFilter::desktop, ViewChangeFilter::mobile, ViewChangeFilter::selectedArea, ViewChangeFilter::png, ViewChangeFilter::jpg, ViewChangeFilter::pdf};
    // Mixes kinds of capture with file formats in one list, so one value names either a kind or a
    // format, never a pair.
    static constexpr std::array<const char *, 7> rawValues{"all", "desktop", "mobile", "selected_area", "png", "jpg", "pdf"};
};

template <> struct TextEnum<ViewChangeTime> {
    static constexpr const char *typeName = "ViewChangeTime";
    static constexpr std::array allCases{ViewChangeTime::all, ViewChangeTime::today, ViewChangeTime::yesterday, ViewChangeTime::thisWeek, ViewChangeTime::thisMonth, ViewChangeTime::older};
    static constexpr std::array<const char *, 6> rawValues{"all", "today", "yesterday", "this_week", "this_month", "older"};
};

template <> struct TextEnum<ViewChangeShape> {
    static constexpr const char *typeName = "ViewChangeShape";
    static constexpr std::array allCases{ViewChangeShape::all, ViewChangeShape::landscape, ViewChangeShape::portrait, ViewChangeShape::square, ViewChangeShape::veryTall, ViewChangeShape::veryWide};
    static constexpr std::array<const char *, 6> rawValues{"all", "landscape", "portrait", "square", "very_tall", "very_wide"};
};

template <> struct TextEnum<ViewChangeSort> {
    static constexpr const char *typeName = "ViewChangeSort";
    static constexpr std::array allCases{ViewChangeSort::newest, ViewChangeSort::oldest, ViewChangeSort::name, ViewChangeSort::size, ViewChangeSort::lastViewed};
    // The text "last_viewed" has no counterpart in the project sort, and the capture counts there
    // have none here.
    static constexpr std::array<const char *, 5> rawValues{"newest", "oldest", "name", "size", "last_viewed"};
};

template <> struct TextEnum<ViewChangeViewMode> {
    static constexpr const char *typeName = "ViewChangeViewMode";
    static constexpr std::array allCases{ViewChangeViewMode::largeGrid, ViewChangeViewMode::grid, ViewChangeViewMode::list};
    static constexpr std::array<const char *, 3> rawValues{"large_grid", "grid", "list"};
};

template <> struct TextEnum<ViewChangeProjectSortValue> {
    static constexpr const char *typeName = "ViewChangeProjectSortValue";
    static constexpr std::array allCases{ViewChangeProjectSortValue::name, ViewChangeProjectSortValue::newest, ViewChangeProjectSortValue::oldest, ViewChangeProjectSortValue::mostCaptures, ViewChangeProjectSortValue::leastCaptures};
    // The words "name", "newest" and "oldest" recur from ViewChangeSort in another order, so this
    // list has to follow its own allCases.
    static constexpr std::array<const char *, 5> rawValues{"name", "newest", "oldest", "most_captures", "least_captures"};
};

template <> struct TextEnum<ViewChangeProjectFilterValue> {
    static constexpr const char *typeName = "ViewChangeProjectFilterValue";
    static constexpr std::array allCases{ViewChangeProjectFilterValue::all, ViewChangeProjectFilterValue::withCaptures, ViewChangeProjectFilterValue::empty, ViewChangeProjectFilterValue::recentlyActive};
    // The text "empty" is a filter choice and does not mean that the value is missing.
    static constexpr std::array<const char *, 4> rawValues{"all", "with_captures", "empty", "recently_active"};
};

template <> struct TextEnum<ViewChangeCleanupBucketValue> {
    static constexpr const char *typeName = "ViewChangeCleanupBucketValue";
    static constexpr std::array allCases{ViewChangeCleanupBucketValue::olderThan30, ViewChangeCleanupBucketValue::olderThan90, ViewChangeCleanupBucketValue::largeFiles, ViewChangeCleanupBucketValue::recentlyAdded};
    // The numbers stand in the texts without a unit, and "recently_added" gives no limit at all.
    static constexpr std::array<const char *, 4> rawValues{"older_than_30", "older_than_90", "large_files", "recently_added"};
};

template <> struct TextEnum<ViewChangeVisibility> {
    static constexpr const char *typeName = "ViewChangeVisibility";
    static constexpr std::array allCases{ViewChangeVisibility::shown, ViewChangeVisibility::hidden};
    // Two words take the place of a boolean, so the value reads as a text like the other props.
    static constexpr std::array<const char *, 2> rawValues{"shown", "hidden"};
};

} // namespace glimora
