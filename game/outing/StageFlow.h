// The outing's flow. For now: its running flag, its water temperature, the outing's start and end
// times by mode, and the loading of the course's fish placement; the clock, the scenery and the
// hour slots grow here with the outing code.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Singleton.h"

namespace tarn {

class StageFlow : public Singleton<StageFlow> {
  public:
    struct ClockTime {
        int hour = 0;
        int minute = 0;
        friend bool operator==(const ClockTime&, const ClockTime&) = default;
    };
    // The clock shows the hours 6 to 19 (one time slot each); 19:59 is its last minute.
    static constexpr int FirstHour = 6;
    static constexpr int LastHour = 19;

    // The outing's running flag, set from creation.
    bool IsTimeTimer() const { return mIsTimeTimer; }
    void IsTimeTimer(bool running) { mIsTimeTimer = running; }
    // Whole degrees; the schools read it once per spawned fish to choose their depth.
    int getWaterTemperature() const { return mWaterTemperature; }
    void setWaterTemperature(int degrees) { mWaterTemperature = degrees; }

    // The base temperature of a course, season (4: the random one) and setting from the table.
    static int BaseWaterTemperature(int course, int season, int setting);

    // Instantiates "FishPlacement/<course>" (or "FishPlacement/Tutorial"), which rolls every fishing
    // point's fish, and records its "Summary" root with the fish registry. Null when it is missing.
    eng::GameObject* LoadFishPlacement(const std::string& courseName);

    // The start and end of the outing from the record of the current mode (tournament condition
    // row, mission row or free-fishing settings); 0:00 where the mode has none.
    static ClockTime StartTimeOfMode();
    // The end in force, with `extraHours` of the time-extension item. In the modes that end by the
    // clock an end the clock can never show is taken as 19:59, or time-up would never come.
    static ClockTime EndTimeOfMode(int extraHours = 0);
    // The time slot (0..13) of an hour of the clock.
    static int getTimeIndex(int hour);

  private:
    bool mIsTimeTimer = true;
    int mWaterTemperature = 18;
};

}  // namespace tarn
