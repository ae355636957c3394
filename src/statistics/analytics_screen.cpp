/*
 * Translates the sidebar's selection into the screen value the statistics record, with an inner
 * switch that gives the smart sections screens of their own.
 */
#include "statistics/analytics_screen.h"

namespace glimora {

std::optional<AnalyticsScreen> analyticsScreen(const std::optional<SidebarItem> &sidebarItem)
{
    if (!sidebarItem)
        return std::nullopt;
    switch (sidebarItem->kind()) {
    case SidebarItem::Case::allCaptures: return AnalyticsScreen::allCaptures;
    case SidebarItem::Case::recents: return AnalyticsScreen::recents;
    case SidebarItem::Case::favorites: return AnalyticsScreen::favorites;
    // This destination changes its name on the way: it is reported as "screenshots".
    case SidebarItem::Case::desktopScreenshots: return AnalyticsScreen::screenshots;
    case SidebarItem::Case::projects: return AnalyticsScreen::projects;
    case SidebarItem::Case::project: return AnalyticsScreen::project;
    case SidebarItem::Case::collections: return AnalyticsScreen::collections;
    case SidebarItem::Case::collection: return AnalyticsScreen::collection;
    case SidebarItem::Case::source: return AnalyticsScreen::source;
    case SidebarItem::Case::smart:
        // A smart item without a section counts as unorganised, so it still gives a screen.
        switch (sidebarItem->smartSection().value_or(SmartSection::unorganised)) {
        case SmartSection::unorganised: return AnalyticsScreen::smartUnorganised;
        case SmartSection::duplicates: return AnalyticsScreen::smartDuplicates;
        case SmartSection::cleanup: return AnalyticsScreen::smartCleanup;
        case SmartSection::sources: return AnalyticsScreen::smartSources;
        case SmartSection::rules: return AnalyticsScreen::smartRules;
        }
        break;
    }
    // Neither switch has a default label, so a value that matches no case ends up here and reports
    // nothing.
    return std::nullopt;
}

} // namespace glimora
