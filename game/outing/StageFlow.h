// The fishing scene's outing flow. For now its running flag, its water temperature and the outing's
// start and end times by mode; the clock, the scenery and the fish placement come with the outing
// code.
#pragma once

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

    bool IsTimeTimer() const { return mIsTimeTimer; }
    void IsTimeTimer(bool running) { mIsTimeTimer = running; }
    int getWaterTemperature() const { return mWaterTemperature; }
    void setWaterTemperature(int degrees) { mWaterTemperature = degrees; }

    // The start and end of the outing from the record of the current mode (tournament condition
    // row, mission row or free-fishing settings); 0:00 where the mode has none.
    static ClockTime StartTimeOfMode();
    // The end in force, with `extraHours` of the time-extension item. In the modes that end by the
    // clock an end the clock can never show is taken as 19:59, or time-up would never come.
    static ClockTime EndTimeOfMode(int extraHours = 0);
    // The time slot (0..13) of an hour of the clock.
    static int getTimeIndex(int hour);

  private:
    bool mIsTimeTimer = false;
    int mWaterTemperature = 0;
};

}  // namespace tarn
