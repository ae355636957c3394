// Navigation state: what follows a change of the sidebar destination.

#include "library/library_view_model.h"

#include "statistics/analytics.h"
#include "statistics/analytics_screen.h"

namespace glimora {

void LibraryViewModel::sidebarSelectionDidChange(const std::optional<SidebarItem> &previous)
{
    if (sidebarSelection_) {
        if (const auto section = sidebarSelection_->smartSection(); section && *section != smartTab_)
            setSmartTab(*section);
    }
    if (sidebarSelection_ == previous)
        return;
    if (const auto screen = analyticsScreen(sidebarSelection_))
        track(AnalyticsEvent::screenViewed(*screen));
}

} // namespace glimora
