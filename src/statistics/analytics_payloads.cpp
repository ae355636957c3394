/*
 * Turns typed payloads into the texts used as event props. Errors and setting changes hold a
 * variant, and the alternative it holds decides the text; a view change stores its control
 * separately and maps it with a switch.
 */
#include "statistics/analytics_payloads.h"

namespace glimora {

namespace {

// Merges several lambdas into one callable, so that std::visit picks the lambda by the type of the
// alternative held.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

QString AnalyticsError::area() const
{
    // The code itself is ignored, as its type alone gives the area. A new alternative without a
    // lambda here does not compile.
    return std::visit(Overloaded{
                          [](LibraryCode) { return QStringLiteral("library"); },
                          [](OrganiseCode) { return QStringLiteral("organise"); },
                          [](RulesCode) { return QStringLiteral("rules"); },
                          [](UpdateCode) { return QStringLiteral("update"); },
                      },
                      code_);
}

QString AnalyticsError::code() const
{
    // One generic lambda is enough, because every alternative is an enumeration with a raw value.
    return std::visit([](auto code) { return rawValue(code); }, code_);
}

QString SettingChange::key() const
{
    return std::visit(Overloaded{
                          [](AppearanceValue) { return QStringLiteral("appearance"); },
                          [](LanguageValue) { return QStringLiteral("language"); },
                          [](CacheCleared) { return QStringLiteral("thumbnail_cache"); },
                      },
                      value_);
}

QString SettingChange::value() const
{
    // The cleared cache has no payload, so it reports a fixed text.
    return std::visit(Overloaded{
                          [](AppearanceValue value) { return rawValue(value); },
                          [](LanguageValue value) { return rawValue(value); },
                          [](CacheCleared) { return QStringLiteral("cleared"); },
                      },
                      value_);
}

QString ViewChange::control() const
{
    switch (control_) {
    case Control::filter: return QStringLiteral("filter");
    case Control::time: return QStringLiteral("time");
    case Control::shape: return QStringLiteral("shape");
    case Control::sort: return QStringLiteral("sort");
    case Control::viewMode: return QStringLiteral("view_mode");
    case Control::projectSort: return QStringLiteral("project_sort");
    case Control::projectFilter: return QStringLiteral("project_filter");
    case Control::cleanupBucket: return QStringLiteral("cleanup_bucket");
    case Control::inspector: return QStringLiteral("inspector");
    case Control::sidebar: return QStringLiteral("sidebar");
    }
    // Reached only if the control holds none of the listed values; the result is then a null text.
    return {};
}

} // namespace glimora
