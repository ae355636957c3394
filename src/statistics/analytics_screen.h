#pragma once

#include "model/sidebar_item.h"
#include "statistics/analytics_values.h"

#include <optional>

namespace glimora {

// The screen reported when a sidebar destination is shown; none for no
// selection. Projects, collections and sources are reported without their
// names. No destination maps to `settings`: that screen is reported only
// when the settings panel opens.
std::optional<AnalyticsScreen> analyticsScreen(const std::optional<SidebarItem> &sidebarItem);

} // namespace glimora
