#include "engine/host/Analytics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng {

void DesktopAnalytics::LogEvent(const AnalyticsEvent& e) {
    // No analytics service on the desktop: the event is a developer's trace, not a player's concern.
    Log::Debug(Format("analytics: {0} / {1} / {2} / {3}", e.category, e.action, e.label, e.value));
}

}  // namespace eng
