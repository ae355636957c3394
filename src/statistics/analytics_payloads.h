#pragma once

#include "statistics/analytics_values.h"

#include <QString>
#include <optional>
#include <variant>

namespace glimora {

// The cohort of an installation: the month of first use as "yyyy-MM" text,
// or `older` once that month lies a year back.
class CohortValue {
public:
    static CohortValue month(QString text) { return CohortValue(std::move(text)); }
    static CohortValue older() { return CohortValue(std::nullopt); }

    bool isOlder() const { return !month_.has_value(); }
    std::optional<QString> monthText() const { return month_; }
    // The prop text: the month text itself, or "older".
    QString propText() const { return month_.value_or(QStringLiteral("older")); }

    friend bool operator==(const CohortValue &, const CohortValue &) = default;

private:
    explicit CohortValue(std::optional<QString> month) : month_(std::move(month)) {}
    std::optional<QString> month_;
};

// An error shown to the user: the case is the "area" prop, its code the "code" prop.
class AnalyticsError {
public:
    using LibraryCode = AnalyticsErrorLibraryCode;
    using OrganiseCode = AnalyticsErrorOrganiseCode;
    using RulesCode = AnalyticsErrorRulesCode;
    using UpdateCode = AnalyticsErrorUpdateCode;

    static AnalyticsError library(LibraryCode code) { return AnalyticsError(code); }
    static AnalyticsError organise(OrganiseCode code) { return AnalyticsError(code); }
    static AnalyticsError rules(RulesCode code) { return AnalyticsError(code); }
    static AnalyticsError update(UpdateCode code) { return AnalyticsError(code); }

    QString area() const;
    QString code() const;

    friend bool operator==(const AnalyticsError &, const AnalyticsError &) = default;

private:
    using Code = std::variant<LibraryCode, OrganiseCode, RulesCode, UpdateCode>;
    explicit AnalyticsError(Code code) : code_(code) {}
    Code code_;
};

// A changed setting: the case is the "key" prop, its payload the "value" prop.
class SettingChange {
public:
    using AppearanceValue = SettingChangeAppearanceValue;

    static SettingChange appearance(AppearanceValue value) { return SettingChange(value); }
    static SettingChange language(LanguageValue value) { return SettingChange(value); }
    static SettingChange thumbnailCacheCleared() { return SettingChange(CacheCleared{}); }

    QString key() const;
    QString value() const;

    friend bool operator==(const SettingChange &, const SettingChange &) = default;

private:
    struct CacheCleared {
        friend bool operator==(CacheCleared, CacheCleared) { return true; }
    };
    using Value = std::variant<AppearanceValue, LanguageValue, CacheCleared>;
    explicit SettingChange(Value value) : value_(value) {}
    Value value_;
};

// A changed view control: the case is the "control" prop, the payload's raw
// value the "value" prop. Inspector and sidebar share the `Visibility` payload,
// so the control is kept beside the value.
class ViewChange {
public:
    using Filter = ViewChangeFilter;
    using Time = ViewChangeTime;
    using Shape = ViewChangeShape;
    using Sort = ViewChangeSort;
    using ViewMode = ViewChangeViewMode;
    using ProjectSortValue = ViewChangeProjectSortValue;
    using ProjectFilterValue = ViewChangeProjectFilterValue;
    using CleanupBucketValue = ViewChangeCleanupBucketValue;
    using Visibility = ViewChangeVisibility;

    enum class Control { filter, time, shape, sort, viewMode, projectSort, projectFilter, cleanupBucket, inspector, sidebar };

    static ViewChange filter(Filter value) { return ViewChange(Control::filter, rawValue(value)); }
    static ViewChange time(Time value) { return ViewChange(Control::time, rawValue(value)); }
    static ViewChange shape(Shape value) { return ViewChange(Control::shape, rawValue(value)); }
    static ViewChange sort(Sort value) { return ViewChange(Control::sort, rawValue(value)); }
    static ViewChange viewMode(ViewMode value) { return ViewChange(Control::viewMode, rawValue(value)); }
    static ViewChange projectSort(ProjectSortValue value) { return ViewChange(Control::projectSort, rawValue(value)); }
    static ViewChange projectFilter(ProjectFilterValue value) { return ViewChange(Control::projectFilter, rawValue(value)); }
    static ViewChange cleanupBucket(CleanupBucketValue value) { return ViewChange(Control::cleanupBucket, rawValue(value)); }
    static ViewChange inspector(Visibility value) { return ViewChange(Control::inspector, rawValue(value)); }
    static ViewChange sidebar(Visibility value) { return ViewChange(Control::sidebar, rawValue(value)); }

    Control controlCase() const { return control_; }
    // The "control" prop ("view_mode", "project_sort", …).
    QString control() const;
    // The "value" prop: the payload's raw value.
    QString value() const { return value_; }

    friend bool operator==(const ViewChange &, const ViewChange &) = default;

private:
    ViewChange(Control control, QString value) : control_(control), value_(std::move(value)) {}
    Control control_;
    QString value_;
};

} // namespace glimora
