// Usage events: category, action, label and a value, one call per event. The desktop version writes
// a log line; the recording version keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    int64_t value = 0;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value) {
        LogEvent(AnalyticsEvent{category, action, label, value});
    }
};

class DesktopAnalytics final : public IAnalytics {
  public:
    using IAnalytics::LogEvent;
    void LogEvent(const AnalyticsEvent& event) override;
};

class RecordingAnalytics final : public IAnalytics {
  public:
    using IAnalytics::LogEvent;
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
};

}  // namespace eng
