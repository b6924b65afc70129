// The words of the event screens: the personal goal of each event kind (prefix, number, suffix) and
// its all-clear line in both languages, as the current event screen, the previous event screen and
// the reward window each word them; the own rank; the time left in the event week; the unit file.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

class EventScreenTexts {
  public:
    // The three screens word a few goals differently.
    enum class Screen { Current, Previous, RewardWindow };

    // Prefix + goal + suffix, in English or Japanese.
    static std::string GoalText(int kind, int64_t goal, bool english, Screen screen);
    static std::string GoalPrefix(int kind, bool english, Screen screen);
    static std::string GoalSuffix(int kind, bool english);
    static std::string AllClearText(int kind, bool english, Screen screen);
    // "12位", or "12th" ("1st", "2nd", "3rd", every other rank "th"); "  -  位" / "  -  th" when not shown.
    static std::string RankText(int rank, bool english, bool shown = true);
    // Hours and minutes to the end of the event week.
    static std::string TimeLeftText(int remainHour, int remainMinute, int day, bool english);
    // The score unit's text file of a kind.
    static std::string UnitFile(int kind);
    // "event/event_description_" + group + "_" + index in the group, for a day.
    static std::string DescriptionFile(int day);
};

}  // namespace tarn
