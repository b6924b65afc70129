#include "engine/host/Analytics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng {

void DesktopAnalytics::LogEvent(const AnalyticsEvent& e) {
    Log::Info(Format("analytics: {0} / {1} / {2} / {3}", e.category, e.action, e.label, e.value));
}

}  // namespace eng
